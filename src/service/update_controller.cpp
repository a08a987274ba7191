#include "service/update_controller.h"

#include "core/json_data_file.h"
#include "service/identity_provider.h"
#include "service/release_version.h"
#include "service/service_text.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace klarvis {

namespace {

// Download pages open in the browser only over https: the address comes from the server.
bool isBrowserAddress(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    return !text.isEmpty() && url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void openExternalHttpUrl(const QString& text)
{
    if (text.isEmpty()) {
        qWarning().noquote() << "[UpdateBanner] downloadUrl ist leer — Abbruch.";
        return;
    }
    if (!isBrowserAddress(text)) {
        qWarning().noquote() << "[UpdateBanner] ungültige Download-URL (nur https wird geöffnet):" << text;
        return;
    }
    QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

// One key; anything near this size is not the program's file.
constexpr qint64 kMaxStateFileBytes = 64 * 1024;

// The settings reader would wait on a pipe in the file's place, read a file of any size, and read
// a file of the user's through a link, so such an entry is set aside (a link itself) before the
// file is read or replaced.
void setAsideUnusableStateFile()
{
    const QString path = UpdateController::updateStatePath();
    if (!datafile::foreignEntryReason(path).isEmpty()
        || datafile::readRegularFile(path, kMaxStateFileBytes).status == datafile::ReadStatus::Unopenable)
        datafile::moveAside(path, QStringLiteral("UpdateCheck"));
}

// The state file's text as the settings reader reads it: the one key in its [General] section,
// quoted with its escapes where the version holds anything but plain characters.
QByteArray stateFileText(const QString& dismissedVersion)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._+~-]*$"));
    QString value = dismissedVersion;
    if (!plain.match(value).hasMatch()) {
        value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        value = QLatin1Char('"') + value + QLatin1Char('"');
    }
    return "[General]\ndismissedVersion=" + value.toUtf8() + '\n';
}

QString readDismissedVersion()
{
    setAsideUnusableStateFile();
    QSettings state(UpdateController::updateStatePath(), QSettings::IniFormat);
    return state.value(QStringLiteral("dismissedVersion")).toString();
}

// The banner shows a release's version and the first line of its notes: neither may carry
// characters that reorder or break the row, and a version longer than any version is no offer at
// all. The channel is only compared, never shown, so it stays as the service sent it: " beta" is
// not the beta channel.
void cleanRelease(SupportApiClient::ReleaseInfo& release, const char* which)
{
    release.version = servicetext::withoutControls(release.version);
    release.releaseNotes = servicetext::withoutDirectionControls(release.releaseNotes);
    if (release.version.size() > ReleaseVersion::kMaxLength) {
        qWarning().noquote() << "[UpdateCheck] Version von" << which
                             << "unplausibel lang (" + QString::number(release.version.size())
                + " Zeichen) - abgelehnt";
        release.version.clear();
        release.valid = false;
    }
}

SupportApiClient::UpdateInfo cleanedOffer(SupportApiClient::UpdateInfo info)
{
    cleanRelease(info.latest, "latest");
    cleanRelease(info.latestStable, "latestStable");
    return info;
}

} // namespace

UpdateController::UpdateController(SupportApiClient* client, IIdentityProvider* identity,
                                   const ServerConfigData& config, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_identity(identity)
    , m_config(config)
    , m_downloader(new UpdateDownloader(config, this))
{
    QJSEngine::setObjectOwnership(m_downloader, QJSEngine::CppOwnership);
    connect(m_client, &SupportApiClient::updateInfoFinished, this, &UpdateController::onUpdateInfoResult);
}

QString UpdateController::updateStatePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/update-state.ini");
}

QString UpdateController::installedReleaseNotes() const
{
    static const QString notes = [] {
        QFile file(QStringLiteral(":/release-notes.md"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning().noquote() << "[WhatsNew] release-notes.md fehlt im Ressourcen-Bundle";
            return QString();
        }
        return QString::fromUtf8(file.readAll());
    }();
    return notes;
}

void UpdateController::triggerUpdateCheck()
{
    // One update-information request per program run, also after a failure.
    if (m_checkRequested)
        return;
    m_checkRequested = true;
    const QString version = m_identity->appVersion();
    const QString platform = m_identity->platform();
    qDebug().noquote() << "[UpdateCheck] starte Anfrage — version=" << version << "platform=" << platform;
    m_client->getUpdateInfo(m_config.productCode, version, platform);
}

void UpdateController::onUpdateInfoResult(bool ok, const SupportApiClient::UpdateInfo& reply, const QString& error)
{
    if (!ok) {
        qDebug().noquote() << "[UpdateCheck] fehlgeschlagen, ignoriert:" << error;
        return;
    }
    const SupportApiClient::UpdateInfo info = cleanedOffer(reply);
    m_info = info;
    const bool offered = info.updateAvailable && info.latest.valid;
    // Only a newer version is an update: an older one, however well signed, would be a step back.
    const bool newer = ReleaseVersion::isNewer(info.latest.version, m_identity->appVersion());
    if (offered && !newer)
        qWarning() << "[UpdateCheck] angebotene Version" << info.latest.version
                   << "ist nicht neuer als die installierte" << m_identity->appVersion() << "- abgelehnt";
    m_updateAvailable = offered && newer;
    emit supportServerFlagsChanged(info.bugReportsEnabled, info.featureRequestsEnabled);

    m_dismissedVersion = readDismissedVersion();
    const bool dismissed = !m_dismissedVersion.isEmpty() && m_dismissedVersion == info.latest.version;
    if (m_updateAvailable)
        m_downloader->prepareFor(info.latest.version, info.latest.sha256, info.latest.fileSize);
    else
        m_downloader->discardAll();
    m_bannerVisible = m_updateAvailable && !dismissed;

    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    qDebug().noquote() << "[UpdateCheck] latest=" << info.latest.version
                       << "channel=" << servicetext::forDisplay(info.latest.channel, 64)
                       << "available=" << flag(info.updateAvailable) << "isBetaTester=" << flag(info.isBetaTester)
                       << "bannerVisible=" << flag(m_bannerVisible);
    emit updateInfoChanged();
}

void UpdateController::dismissUpdateBanner()
{
    if (m_downloader->active() || !m_bannerVisible)
        return;
    m_bannerVisible = false;
    setAsideUnusableStateFile();
    // Through the data files' save, which never writes through a link in the file's place.
    const datafile::WriteResult written = datafile::writeBytes(updateStatePath(), stateFileText(m_info.latest.version));
    if (!written.ok())
        qWarning().noquote() << "[UpdateCheck] Zustand nicht speicherbar:" << updateStatePath() << written.error;
    m_dismissedVersion = m_info.latest.version;
    emit updateInfoChanged();
}

QString UpdateController::downloadNotice() const
{
    return servicetext::forDisplay(m_downloadNotice.translated());
}

void UpdateController::setDownloadNotice(const SourceText& notice)
{
    // The reason may quote the service's address.
    m_downloadNotice = notice.withCleanedArguments([](const QString& text) { return servicetext::forDisplay(text); });
}

void UpdateController::startUpdateDownload()
{
    if (!m_updateAvailable) {
        qWarning().noquote() << "[UpdateDownload] kein Update angeboten - nichts zu laden";
        return;
    }
    const QUrl url(m_info.latest.downloadUrl, QUrl::TolerantMode);
    SourceText reason;
    if (m_downloader->canDownload(url, m_info.latest.sha256, &reason)) {
        if (!m_downloadNotice.isEmpty()) {
            m_downloadNotice = {};
            emit downloadNoticeChanged();
        }
        m_downloader->start(url, m_info.latest.sha256, m_info.latest.fileSize, m_info.latest.version);
        return;
    }
    // An address the browser is not given either is refused as a whole, and the notice says so.
    if (!isBrowserAddress(m_info.latest.downloadUrl)) {
        setDownloadNotice(
            SourceText(staticMetaObject.className(), QT_TR_NOOP("Der Download wurde abgelehnt (%1).")).arg(reason));
        emit downloadNoticeChanged();
        qWarning().noquote() << "[UpdateDownload] eigener Download nicht möglich:" << reason.untranslated()
                             << "- Adresse wird auch im Browser nicht geöffnet:" << m_info.latest.downloadUrl;
        return;
    }
    setDownloadNotice(
        SourceText(staticMetaObject.className(), QT_TR_NOOP("Das Update wird im Browser geladen (%1).")).arg(reason));
    emit downloadNoticeChanged();
    qWarning().noquote() << "[UpdateDownload] eigener Download nicht möglich:" << reason.untranslated()
                         << "- weiche auf den Browser aus";
    openExternalHttpUrl(m_info.latest.downloadUrl);
}

void UpdateController::openUpdateDownload()
{
    if (!m_updateAvailable) {
        qWarning().noquote() << "[UpdateBanner] kein Update angeboten - Browser bleibt zu";
        return;
    }
    // What this application refused on its digest, signature or contents is not offered another
    // way, also after a retry that failed for another reason.
    if (m_downloader->packageRefused() || m_downloader->isRefusedOffer(m_info.latest.version, m_info.latest.sha256)
        || m_downloader->isRefusedAddress(QUrl(m_info.latest.downloadUrl, QUrl::TolerantMode))) {
        qWarning().noquote() << "[UpdateBanner] Paket wurde abgelehnt - Browser bleibt zu";
        return;
    }
    openExternalHttpUrl(m_info.latest.downloadUrl);
}

void UpdateController::openStableDownload()
{
    if (m_downloader->isRefusedAddress(QUrl(m_info.latestStable.downloadUrl, QUrl::TolerantMode))) {
        qWarning().noquote() << "[UpdateBanner] Paket wurde abgelehnt - Browser bleibt zu";
        return;
    }
    openExternalHttpUrl(m_info.latestStable.downloadUrl);
}

} // namespace klarvis
