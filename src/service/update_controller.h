/*
 * Holds the one update offer of a run and decides what QML may do with it. A request goes out
 * through the client, the reply is cleaned and stored as a whole, and from it the availability
 * flag and the banner are worked out; the getters only read that stored result, which is why they
 * share a single change signal. The actions work on the same stored offer: the program's own
 * downloader comes first, the browser is the way out when the download policy refuses the address.
 */
#pragma once

#include "core/qml_singleton.h"
#include "core/server_config.h"
#include "core/source_text.h"
#include "service/support_api_client.h"
#include "service/update_downloader.h"

#include <QObject>
#include <QString>

namespace klarvis {

class IIdentityProvider;

// What QML sees as Updates: the one update check of a run, the offered update and its banner, the
// dismissed version, the download (own or in the browser) and the notes of this build. GUI thread.
class UpdateController : public QObject, public QmlSingleton<UpdateController>
{
    Q_OBJECT
    Q_PROPERTY(QString installedReleaseNotes READ installedReleaseNotes CONSTANT)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateInfoChanged)
    Q_PROPERTY(QString updateVersion READ updateVersion NOTIFY updateInfoChanged)
    Q_PROPERTY(QString updateChannel READ updateChannel NOTIFY updateInfoChanged)
    Q_PROPERTY(QString updateDownloadUrl READ updateDownloadUrl NOTIFY updateInfoChanged)
    Q_PROPERTY(QString updateReleaseNotes READ updateReleaseNotes NOTIFY updateInfoChanged)
    Q_PROPERTY(QString latestStableVersion READ latestStableVersion NOTIFY updateInfoChanged)
    Q_PROPERTY(QString latestStableDownloadUrl READ latestStableDownloadUrl NOTIFY updateInfoChanged)
    Q_PROPERTY(bool isBetaTester READ isBetaTester NOTIFY updateInfoChanged)
    Q_PROPERTY(bool updateBannerVisible READ updateBannerVisible NOTIFY updateInfoChanged)
    Q_PROPERTY(klarvis::UpdateDownloader* download READ download CONSTANT)
    Q_PROPERTY(QString downloadNotice READ downloadNotice NOTIFY downloadNoticeChanged)
    // downloadNotice untranslated, for a view that translates it in the language of the moment.
    Q_PROPERTY(QVariantMap downloadNoticeMessage READ downloadNoticeMessage NOTIFY downloadNoticeChanged)

public:
    // Both pointers are used later without a null check, so they must stay valid as long as the
    // controller; config is copied.
    UpdateController(SupportApiClient* client, IIdentityProvider* identity, const ServerConfigData& config,
                     QObject* parent = nullptr);

    static QString updateStatePath();

    QString installedReleaseNotes() const;
    // More than the server's flag: the release must also be valid and newer than the installed
    // version.
    bool updateAvailable() const
    {
        return m_updateAvailable;
    }
    QString updateVersion() const
    {
        return m_info.latest.version;
    }
    QString updateChannel() const
    {
        return m_info.latest.channel;
    }
    QString updateDownloadUrl() const
    {
        return m_info.latest.downloadUrl;
    }
    QString updateReleaseNotes() const
    {
        return m_info.latest.releaseNotes;
    }
    QString latestStableVersion() const
    {
        return m_info.latestStable.version;
    }
    QString latestStableDownloadUrl() const
    {
        return m_info.latestStable.downloadUrl;
    }
    bool isBetaTester() const
    {
        return m_info.isBetaTester;
    }
    // Can be false while updateAvailable is true. If 2.4.0 was dismissed, an offer of 2.4.0 keeps
    // the banner hidden and an offer of 2.5.0 shows it again.
    bool updateBannerVisible() const
    {
        return m_bannerVisible;
    }
    UpdateDownloader* download() const
    {
        return m_downloader;
    }
    // In the language the translators speak now.
    QString downloadNotice() const;
    QVariantMap downloadNoticeMessage() const
    {
        return m_downloadNotice.toMap();
    }

    // Ignored while a download is active. If the state file cannot be written, the banner still
    // stays hidden for this run.
    Q_INVOKABLE void dismissUpdateBanner();
    Q_INVOKABLE void startUpdateDownload();
    Q_INVOKABLE void openUpdateDownload();
    Q_INVOKABLE void openStableDownload();

public slots:
    void triggerUpdateCheck();
    void onUpdateInfoResult(bool ok, const klarvis::SupportApiClient::UpdateInfo& info, const QString& error);

signals:
    void updateInfoChanged();
    void downloadNoticeChanged();
    // Emitted before the banner is worked out, so a receiver must not read updateBannerVisible
    // here.
    void supportServerFlagsChanged(bool bugReports, bool featureRequests);

private:
    // Does not signal; the caller emits downloadNoticeChanged afterwards.
    void setDownloadNotice(const SourceText& notice);

    SupportApiClient* m_client;
    IIdentityProvider* m_identity;
    ServerConfigData m_config;
    UpdateDownloader* m_downloader;
    SupportApiClient::UpdateInfo m_info;
    // Not cleared after a failed request, so there is no second attempt in the same run.
    bool m_checkRequested = false;
    bool m_updateAvailable = false;
    bool m_bannerVisible = false;
    QString m_dismissedVersion;
    SourceText m_downloadNotice;
};

} // namespace klarvis
