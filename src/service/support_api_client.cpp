#include "service/support_api_client.h"

#include <QNetworkAccessManager>

namespace klarvis {

SupportApiClient::SupportApiClient(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

void SupportApiClient::setServerUrl(const QString& url)
{
    m_serverUrl = url;
}

} // namespace klarvis
