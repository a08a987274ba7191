#pragma once

#include "app/qml_singleton.h"
#include "app/server_config.h"
#include "service/update_downloader.h"

#include <QObject>

namespace klarvis {

class IIdentityProvider;
class SupportApiClient;
class UpdateDownloader;

// What QML sees as Updates: the one update check of a run, the banner and the download. GUI thread.
class UpdateController : public QObject, public QmlSingleton<UpdateController>
{
    Q_OBJECT
    Q_PROPERTY(klarvis::UpdateDownloader* download READ download CONSTANT)

public:
    UpdateController(SupportApiClient* client, IIdentityProvider* identity, const ServerConfigData& config,
                     QObject* parent = nullptr);

    UpdateDownloader* download() const { return m_downloader; }

    Q_INVOKABLE void triggerUpdateCheck();

signals:
    void supportServerFlagsChanged(bool bugReports, bool featureRequests);

private:
    SupportApiClient* m_client;
    IIdentityProvider* m_identity;
    ServerConfigData m_config;
    UpdateDownloader* m_downloader;
    bool m_checkRequested = false;
};

} // namespace klarvis
