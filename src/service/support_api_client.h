#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace klarvis {

// Client of the maker's support and update service. GUI thread.
class SupportApiClient : public QObject
{
    Q_OBJECT

public:
    explicit SupportApiClient(QObject* parent = nullptr);

    void setServerUrl(const QString& url);
    QString serverUrl() const { return m_serverUrl; }

private:
    QNetworkAccessManager* m_network = nullptr;
    QString m_serverUrl;
};

} // namespace klarvis
