#include "service/update_controller.h"

#include "service/update_downloader.h"

#include <QJSEngine>

namespace klarvis {

UpdateController::UpdateController(SupportApiClient* client, IIdentityProvider* identity,
                                   const ServerConfigData& config, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_identity(identity)
    , m_config(config)
    , m_downloader(new UpdateDownloader(config, this))
{
    QJSEngine::setObjectOwnership(m_downloader, QJSEngine::CppOwnership);
}

void UpdateController::triggerUpdateCheck()
{
    // One update-information request per program run.
    if (m_checkRequested)
        return;
    m_checkRequested = true;
}

} // namespace klarvis
