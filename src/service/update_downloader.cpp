/*
 * Brings an update package onto the disk, checks it and hands it to the installer. A start first
 * tries to adopt a package from an earlier run; failing that, the received blocks go into a save
 * file and a running digest, then the detached signature is fetched over the same transfer, both
 * get their final names and a check reports back through a callback. The state gates which calls
 * are accepted, and m_fetch tells the transfer's handlers which of the two files they are serving.
 * Refused offers are remembered separately from the current error, so a retry does not wipe them
 * out.
 */
#include "service/update_downloader.h"

#include "core/app_info.h"
#include "core/json_data_file.h"
#include "core/system_error_text.h"
#include "service/download_policy.h"
#include "service/download_transfer.h"
#include "service/http_transport.h"
#include "service/installer_handover.h"
#include "service/package_check.h"
#include "service/release_version.h"
#include "service/service_text.h"
#include "service/update_files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>


namespace klarvis {

// The signer handed to the package check on construction; setSignatureTrust can replace it.
const QString UpdateDownloader::kExpectedSigner = QStringLiteral("Orvantis Code Signing");
// Handed to each package check as the expected package name; a properly signed package that is not
// the offered one is refused by the identity part of the check.
const QString UpdateDownloader::kPackageName = QStringLiteral("klarvis");

namespace {

// Shared by every download of the process: a new download does not start from -1 again.
int s_lastNotifiedPercent = -1;

// Binary units with two decimals in the default locale: 1536 bytes become "1.50 KiB" in English.
QString dataSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A failed write's reason in the interface's language where the system's answer is known (the
// system's own words would be in the system's language); else what the writer said.
SourceText withReason(const SourceText& text, int systemError, const QString& error)
{
    return systemError != 0 ? text.arg(systemErrorSource(systemError)) : text.arg(error);
}

} // namespace

// m_transfer is built from m_network and m_base, so the class has to declare those two before it:
// members are initialised in the order of their declaration, not in the order written here.
UpdateDownloader::UpdateDownloader(const ServerConfigData& config, QObject* parent)
    : QObject(parent)
    , m_base(QUrl(config.downloadsBaseUrl, QUrl::TolerantMode))
    , m_network(new HttpTransport(this))
    , m_transfer(new DownloadTransfer(m_network, m_base, this))
    , m_handover(new InstallerHandover(this))
    , m_check(new PackageCheck(this))
{
    m_check->setTrust(kExpectedSigner, {});
    m_transfer->setLimits({kTransferTimeoutMs, kMinBytesPerSecond, kSpeedWindowMs});
    connect(m_transfer, &DownloadTransfer::received, this, &UpdateDownloader::onReceived);
    connect(m_transfer, &DownloadTransfer::totalKnown, this, &UpdateDownloader::onTotalKnown);
    connect(m_transfer, &DownloadTransfer::progressed, this, &UpdateDownloader::onProgressed);
    connect(m_transfer, &DownloadTransfer::finished, this, &UpdateDownloader::onFinished);
    // Needs an existing application object, so the downloader must not be created before
    // QCoreApplication.
    connect(m_handover, &InstallerHandover::quitRequested, qApp, &QCoreApplication::quit);
}

UpdateDownloader::~UpdateDownloader()
{
    // A partial package never shows up under its final name.
    discardSaveFile();
    // The child objects are deleted only in the QObject destructor, when this class's own members
    // are already gone, so the transfer is stopped while they still exist.
    m_transfer->abort();
}

void UpdateDownloader::setTransferTimeout(int ms)
{
    // Limits are read, changed and written back as a whole, so that the speed floor and the
    // maximum duration set elsewhere survive.
    DownloadTransfer::Limits limits = m_transfer->limits();
    limits.stallTimeoutMs = ms;
    m_transfer->setLimits(limits);
}

void UpdateDownloader::setSpeedFloor(qint64 bytesPerSecond, int windowMs)
{
    DownloadTransfer::Limits limits = m_transfer->limits();
    limits.floorBytesPerSecond = bytesPerSecond;
    limits.floorWindowMs = windowMs;
    m_transfer->setLimits(limits);
}

void UpdateDownloader::setSignatureTrust(const QString& expectedSigner, const QByteArray& trustedCertificatesPem)
{
    m_check->setTrust(expectedSigner, trustedCertificatesPem);
}

// Returns -1 while the total is unknown. The multiplication comes before the integer division,
// which cuts off the rest: 999 of 1000 bytes give 99, and 100 appears only when all announced
// bytes are there.
int UpdateDownloader::progressPercent() const
{
    if (m_bytesTotal < 1)
        return -1;
    return static_cast<int>(m_bytesReceived * 100 / m_bytesTotal);
}

QString UpdateDownloader::progressText() const
{
    if (m_bytesTotal < 1)
        return dataSize(m_bytesReceived);
    return QStringLiteral("%1 / %2").arg(dataSize(m_bytesReceived), dataSize(m_bytesTotal));
}

// Only builds the path; continueStart creates the folder when a download needs it.
QString UpdateDownloader::updatesDirPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updates");
}

bool UpdateDownloader::isNewerThanInstalled(const QString& version)
{
    return ReleaseVersion::isNewer(version, AppInfo::version());
}

bool UpdateDownloader::canDownload(const QUrl& url, const QString& sha256, SourceText* reason) const
{
    // The namespace prefix is required: inside the class the member of the same name hides the
    // free function. The member's part is to supply the configured base address.
    return klarvis::canDownload(url, sha256, m_base, reason);
}

// Signals a real change only. Code that changes the version, the path or m_installing while the
// state stays the same has to emit stateChanged itself.
void UpdateDownloader::setState(DownloadState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

// The digest is stored trimmed and in lower case, because isRefusedOffer compares it exactly: "
// AB12" and "ab12" have to count as the same offer.
void UpdateDownloader::setOffer(const QString& version, const QString& sha256, const QUrl& url)
{
    m_offer = Offer{version, sha256.trimmed().toLower(), url};
}

// Version and digest must both match. If 2.4.0 was refused with one digest, a 2.4.0 offered with
// another digest is a different offer and may be tried.
bool UpdateDownloader::isRefusedOffer(const QString& version, const QString& sha256) const
{
    const QString digest = sha256.trimmed().toLower();
    return std::any_of(m_refusedOffers.cbegin(), m_refusedOffers.cend(),
                       [&](const Offer& refused) { return refused.version == version && refused.digest == digest; });
}

// Path segments are normalised on both sides, so that a path /a/../setup matches /setup. Offers
// noted by prepareFor without an address are skipped, otherwise they would match an empty one.
bool UpdateDownloader::isRefusedAddress(const QUrl& url) const
{
    const QUrl address = url.adjusted(QUrl::NormalizePathSegments);
    return std::any_of(m_refusedOffers.cbegin(), m_refusedOffers.cend(), [&](const Offer& refused) {
        return !refused.url.isEmpty() && refused.url.adjusted(QUrl::NormalizePathSegments) == address;
    });
}

// The class name is the translation context under which QT_TR_NOOP registers the texts of this
// class; with another context the translators would not find them.
SourceText UpdateDownloader::ui(const char* source)
{
    return SourceText(staticMetaObject.className(), source);
}

QString UpdateDownloader::errorText() const
{
    return servicetext::forDisplay(m_error.translated());
}

// Reports and records only: it neither stops the transfer nor removes a file, so callers do that
// first. The error and the refusal flag are set before the signals go out, so a receiver of
// stateChanged already reads the matching text. With an empty logText the untranslated user text
// is logged.
void UpdateDownloader::fail(const SourceText& userText, const QString& logText, Failure kind)
{
    qWarning().noquote() << "[UpdateDownload] Fehlgeschlagen:" << (logText.isEmpty() ? userText.untranslated() : logText);
    // The text may quote the service's address or the network layer's words about it; it is kept
    // untranslated, so that it is shown in the language of the moment.
    m_error = userText.withCleanedArguments([](const QString& text) { return servicetext::forDisplay(text); });
    // A refusal sticks to its offer: a later failure of the same offer (a retry that meets a
    // server error) still names the package as refused.
    if (kind == Failure::Refused && !isRefusedOffer(m_offer.version, m_offer.digest))
        m_refusedOffers.append(m_offer);
    m_packageRefused = isRefusedOffer(m_offer.version, m_offer.digest);
    emit errorTextChanged();
    setState(Failed);
}

// Filed as a refusal of the current m_offer, which also keeps the browser from being offered for
// the same version and digest.
void UpdateDownloader::refuseVersion(const QString& version)
{
    const QString installed = AppInfo::version();
    fail(ui(QT_TR_NOOP("Die angebotene Version %1 ist nicht neuer als die installierte Version %2."))
             .arg(version)
             .arg(installed),
         QStringLiteral("Version %1 ist nicht neuer als die installierte %2 - abgelehnt").arg(version, installed),
         Failure::Refused);
}

// The cheap checks of address, version text and version order come before anything touches the
// disk. After them the start either ends with an adopted package, waits in m_pendingStart for a
// running check, or goes straight on to continueStart.
void UpdateDownloader::start(const QUrl& url, const QString& sha256, qint64 fileSize, const QString& version)
{
    if (active()) {
        qWarning().noquote() << "[UpdateDownload] Start ignoriert, es laeuft bereits einer";
        return;
    }
    // Must precede the checks: fail() files a refusal under m_offer, and a leftover offer would
    // take the blame for this one.
    setOffer(version, sha256, url);
    SourceText reason;
    if (!canDownload(url, sha256, &reason)) {
        fail(ui(QT_TR_NOOP("Der Download wurde abgelehnt: %1.")).arg(reason),
             QStringLiteral("URL abgelehnt: %1 (%2)").arg(url.toString(), reason.untranslated()));
        return;
    }
    // An empty name means that no file name can be formed from the version; further down it
    // becomes part of a path.
    if (setupFileNameFor(version).isEmpty()) {
        fail(ui(QT_TR_NOOP("Die Versionsangabe des Servers ist unbrauchbar.")),
             QStringLiteral("Version unbrauchbar: %1").arg(version));
        return;
    }
    // An older or the same version would be a step back, however well it is signed.
    if (!isNewerThanInstalled(version)) {
        refuseVersion(version);
        return;
    }
    const PendingStart pending{url, sha256, fileSize, version};
    // An installer of this version from an earlier run is checked first (off the GUI thread); the
    // download goes on only when it is absent or refused.
    prepareFor(version, sha256, fileSize);
    // This also protects a package that is being handed over: prepareFor then returns at once, the
    // state is still Ready, and the file is not overwritten by a new download.
    if (m_state == Ready)
        return;
    if (m_state == Verifying) {
        // The running check decides. adoptChecked drops this request when the package passes,
        // leaveAdoption carries it out when it does not.
        m_pendingStart = pending;
        return;
    }
    continueStart(pending);
}

// Runs directly from start() or later from leaveAdoption(). Each early return has gone through
// fail(), so the caller has nothing left to report. The members describing the current package are
// changed only after the folder and the file names have passed their checks.
void UpdateDownloader::continueStart(const PendingStart& pending)
{
    const qint64 fileSize = pending.fileSize;
    // A missing size is accepted, with three consequences: no percentage until the transfer
    // reports a total, kMaxFileSize as the cap in onReceived, and a limit on the total duration.
    if (fileSize < 1)
        qWarning().noquote() << "[UpdateDownload] Server nennt keine Dateigroesse; nur Pruefsumme greift";
    if (fileSize > kMaxFileSize) {
        fail(ui(QT_TR_NOOP("Der Server meldet eine unplausible Dateigröße (%1).")).arg(dataSize(fileSize)),
             QStringLiteral("fileSize unplausibel: %1").arg(fileSize));
        return;
    }
    QDir dir(updatesDirPath());
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        fail(ui(QT_TR_NOOP("Der Ordner für Updates ließ sich nicht anlegen: %1")).arg(nativePath(dir.absolutePath())));
        return;
    }
    // A link to a folder of the user's, or another account's folder, is left as it is.
    if (!datafile::isOwnFolder(dir.absolutePath())) {
        fail(ui(QT_TR_NOOP("Der Ordner für Updates ist kein eigener Ordner des Programms (eine Verknüpfung oder "
                           "der Ordner eines anderen Kontos): %1")).arg(nativePath(dir.absolutePath())));
        return;
    }
    // Only this user may put a package where the installer will be taken from.
    QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString filePath = dir.absoluteFilePath(setupFileNameFor(pending.version));
    if (refuseForeignFiles(filePath))
        return;
    m_filePath = filePath;
    // Blocks are written through this object under a temporary name; the final name appears only
    // with the commit in finishSignature.
    m_saveFile = std::make_unique<datafile::SaveFile>(m_filePath);
    const datafile::WriteResult opened = m_saveFile->open();
    if (!opened.ok()) {
        m_saveFile.reset();
        fail(withReason(ui(QT_TR_NOOP("Die Datei ließ sich nicht anlegen: %1")), opened.systemError, opened.error));
        return;
    }

    // The digest object is reused, so bytes of an earlier attempt would otherwise count towards
    // this package.
    m_digest.reset();
    m_expectedDigest = pending.sha256.trimmed();
    m_expectedSize = fileSize;
    m_version = pending.version;
    m_bytesReceived = 0;
    // An unannounced size such as -1 becomes 0, which progressPercent reports as unknown;
    // onTotalKnown may fill in the total later.
    m_bytesTotal = qMax<qint64>(0, fileSize);
    m_error = {};
    // Clears the flag for this attempt only. The offer stays in m_refusedOffers, so isRefusedOffer
    // still answers true and a new failure sets the flag again.
    m_packageRefused = false;
    emit errorTextChanged();
    m_progressTimer.start();
    m_packageUrl = pending.url;
    // Set before the transfer starts, since the handlers use it to decide where a block belongs.
    m_fetch = Fetch::Package;
    m_signature.clear();

    DownloadTransfer::Limits limits = m_transfer->limits();
    // With a known size the byte cap and the speed floor already bound the time. Without one, a
    // server could keep sending at an acceptable speed for very long, so the duration is limited
    // as well.
    limits.maxDurationMs = fileSize < 1 ? m_unknownSizeTimeLimitMs : 0;
    m_transfer->setLimits(limits);

    qInfo().noquote() << "[UpdateDownload] Start" << pending.url.toString() << "->" << nativePath(m_filePath);
    m_transfer->start(pending.url);
    setState(Downloading);
    emit stateChanged(); // version and filePath changed as well
    emit progressChanged();
}

// The transfer is stopped first, so that no further block arrives for a save file that is gone.
// Callers that quote the save file's error must build their text before this call, because the
// file object is destroyed here.
void UpdateDownloader::abortWithFailure(const SourceText& userText, const QString& logText, Failure kind)
{
    m_transfer->abort();
    discardSaveFile();
    m_signature.clear();
    fail(userText, logText, kind);
}

// Serves both files: the small signature is collected in memory, the package goes block by block
// to the disk and into the digest.
void UpdateDownloader::onReceived(const QByteArray& block)
{
    if (m_fetch == Fetch::Signature) {
        // Tested before appending, so m_signature itself does not grow beyond the limit.
        if (m_signature.size() + block.size() > kMaxSignatureSize) {
            abortWithFailure(
                ui(QT_TR_NOOP("Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen."))
                    .arg(ui(QT_TR_NOOP("Signaturdatei ist zu groß"))),
                QStringLiteral("Signatur groesser als %1 Bytes").arg(kMaxSignatureSize), Failure::Refused);
            return;
        }
        m_signature += block;
        return;
    }
    // The save file is gone after a failure or a cancel; a block that still arrives then is
    // dropped.
    if (!m_saveFile)
        return;
    m_bytesReceived += block.size();
    // Without an announced size the cap is the largest size ever accepted.
    const qint64 cap = m_expectedSize >= 1 ? m_expectedSize : kMaxFileSize;
    // Exactly the cap is allowed. With 1000 bytes announced, blocks of 600 and 400 pass; one more
    // byte ends the download before it is hashed or written.
    if (m_bytesReceived > cap) {
        abortWithFailure(ui(QT_TR_NOOP("Der Download ist größer als vom Server angekündigt.")),
                         QStringLiteral("mehr Daten als fileSize: %1 > %2").arg(m_bytesReceived).arg(cap));
        return;
    }
    // Hashing the blocks as they come gives the digest at the end of the transfer without reading
    // the package again.
    m_digest.addData(block);
    if (!m_saveFile->write(block)) {
        abortWithFailure(withReason(ui(QT_TR_NOOP("Die Datei ließ sich nicht schreiben: %1")), m_saveFile->systemError(),
                                    m_saveFile->errorString()),
                         {});
    }
}

// The length of the signature is ignored, otherwise it would replace the package's total in the
// progress display.
void UpdateDownloader::onTotalKnown(qint64 total)
{
    if (m_fetch != Fetch::Package)
        return;
    // Refused at the head: none of a body longer than the offer is read.
    if (m_expectedSize >= 1 && total > m_expectedSize) {
        abortWithFailure(
            ui(QT_TR_NOOP("Der Download ist größer als vom Server angekündigt.")),
            QStringLiteral("Content-Length groesser als fileSize: %1 > %2").arg(total).arg(m_expectedSize));
        return;
    }
    if (total == m_bytesTotal)
        return;
    m_bytesTotal = total;
    emit progressChanged();
}

void UpdateDownloader::onProgressed()
{
    if (m_fetch != Fetch::Package)
        return;
    const int percent = progressPercent();
    // A new whole percent is signalled at once, anything else only after 100 ms. With an unknown
    // size the percentage stays at -1, so the timer alone keeps the byte count moving without a
    // signal for each block.
    if (percent != s_lastNotifiedPercent || m_progressTimer.elapsed() > 99) {
        s_lastNotifiedPercent = percent;
        m_progressTimer.restart();
        emit progressChanged();
    }
}

// Does nothing when no save file is open, so failure paths may call it without asking.
void UpdateDownloader::discardSaveFile()
{
    if (m_saveFile) {
        m_saveFile->cancel();
        m_saveFile.reset();
    }
}

// Outcomes decided by the transfer itself end here for either file. Done and NetworkError go on to
// the finish method of the file being fetched, which tells them apart by the error code.
void UpdateDownloader::onFinished(const DownloadTransfer::Result& result)
{
    switch (result.outcome) {
    case DownloadTransfer::Outcome::RedirectRefused:
        abortWithFailure(ui(QT_TR_NOOP("Die Umleitung des Servers wurde abgelehnt: %1.")).arg(result.refusalReason),
                         QStringLiteral("Umleitung abgelehnt: %1 (%2)")
                             .arg(result.refusedUrl.toString(), result.refusalReason.untranslated()));
        return;
    // The window is shown in whole seconds, at least 1: 20000 ms give 20, and 500 ms would give 0
    // without the lower bound.
    case DownloadTransfer::Outcome::TooSlow: {
        const DownloadTransfer::Limits& limits = m_transfer->limits();
        abortWithFailure(ui(QT_TR_NOOP("Der Download ist fehlgeschlagen: %1"))
                             .arg(ui(QT_TR_NOOP("weniger als %1 pro Sekunde über %2 Sekunden"))
                                      .arg(dataSize(limits.floorBytesPerSecond))
                                      .arg(qMax(1, limits.floorWindowMs / 1000))),
                         QStringLiteral("zu langsam: weniger als %1 Bytes/s ueber %2 ms")
                             .arg(limits.floorBytesPerSecond)
                             .arg(limits.floorWindowMs));
        return;
    }
    case DownloadTransfer::Outcome::TooLong: {
        // Whole minutes, rounded down but at least 1: both 90000 ms and 30000 ms are shown as 1.
        const int minutes = qMax(1, m_transfer->limits().maxDurationMs / 60000);
        abortWithFailure(ui(QT_TR_NOOP("Der Download ist fehlgeschlagen: %1"))
                             .arg(ui(QT_TR_NOOP("ohne angekündigte Größe nach %1 Minuten nicht fertig")).arg(minutes)),
                         QStringLiteral("ohne Dateigroesse nach %1 ms nicht fertig")
                             .arg(m_transfer->limits().maxDurationMs));
        return;
    }
    case DownloadTransfer::Outcome::Done:
    case DownloadTransfer::Outcome::NetworkError: break;
    }
    if (m_fetch == Fetch::Package)
        finishPackage(result.error, result.errorString, result.status);
    else
        finishSignature(result.error, result.errorString, result.status);
}

// The proxy case comes first because a proxy's refusal carries HTTP 407, which the general branch
// for 400 and above would blame on the server.
SourceText UpdateDownloader::transferFailure(QNetworkReply::NetworkError error, const QString& errorString, int status)
{
    // The request never reached the server: the user's proxy settings are what to look at.
    if (error == QNetworkReply::ProxyAuthenticationRequiredError)
        return ui(
            QT_TR_NOOP("Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys."));
    // From 400 on a server has answered, for instance with 503, and the status says more than the
    // network layer's text. Below that, for instance after a broken connection, that text is used.
    return status >= 400
        ? ui(QT_TR_NOOP("Der Server hat die Datei nicht geliefert (HTTP %1). Bitte später erneut versuchen."))
              .arg(status)
        : ui(QT_TR_NOOP("Der Download ist fehlgeschlagen: %1")).arg(errorString);
}

// Three gates in a fixed order: transport, length, digest. Each failure discards the save file
// before it is reported, so nothing reaches the final name. Only a wrong digest passes
// Failure::Refused; a network error or a short download says nothing against the package itself.
void UpdateDownloader::finishPackage(QNetworkReply::NetworkError error, const QString& errorString, int status)
{
    if (error != QNetworkReply::NoError) {
        discardSaveFile();
        fail(transferFailure(error, errorString, status),
             QStringLiteral("Netzwerkfehler %1 (HTTP %2): %3").arg(int(error)).arg(status).arg(errorString));
        return;
    }
    // Too many bytes were already stopped in onReceived, so a difference here means a short file.
    // Without an announced size the digest alone decides.
    if (m_expectedSize >= 1 && m_bytesReceived != m_expectedSize) {
        discardSaveFile();
        fail(ui(QT_TR_NOOP("Der Download ist unvollständig (%1 von %2)."))
                 .arg(dataSize(m_bytesReceived))
                 .arg(dataSize(m_expectedSize)));
        return;
    }
    // The state stays Verifying while the signature is fetched. That is why cancel() asks the
    // transfer whether it is running and does not go by the state.
    setState(Verifying);
    const QString actual = QString::fromLatin1(m_digest.result().toHex());
    // The computed hex digits are lower case, the server's may be upper case.
    if (actual.compare(m_expectedDigest, Qt::CaseInsensitive) != 0) {
        discardSaveFile();
        qWarning().noquote() << "[UpdateDownload] Pruefsumme weicht ab. Erwartet:" << m_expectedDigest
                             << "Berechnet:" << actual;
        emit hashMismatchDetected(m_expectedDigest, actual);
        fail(ui(QT_TR_NOOP("Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein. Die "
                           "Datei wurde verworfen.")),
             {}, Failure::Refused);
        return;
    }
    // The detached signature comes next, under the same policy; the package keeps its temporary
    // name until both are here.
    m_fetch = Fetch::Signature;
    m_signature.clear();
    // The transfer is started again from the handler of its own finished signal, so it has to be
    // ready for a new start at the moment it emits that signal.
    m_transfer->start(signatureUrlFor(m_packageUrl));
}

// Puts the signature and the package in place and starts the check. The save file opened in
// continueStart must still be there, because it is committed here.
void UpdateDownloader::finishSignature(QNetworkReply::NetworkError error, const QString& errorString, int status)
{
    // Only reports the refusal; removing the files is up to the caller. It captures nothing but
    // this, so the check's callback can keep a copy after this method has returned.
    const auto refuseSignature = [this](const auto& reason) {
        const SourceText text =
            ui(QT_TR_NOOP("Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen."))
                .arg(reason);
        qWarning().noquote() << "[UpdateDownload] Signatur abgelehnt:" << SourceText("", "%1").arg(reason).untranslated()
                             << "- Datei geloescht";
        fail(text, {}, Failure::Refused);
    };
    if (error != QNetworkReply::NoError) {
        discardSaveFile();
        // The server saying that there is no signature counts as an unsigned package and is a
        // refusal. Other errors, such as 503 or a lost connection, leave the question open and may
        // be retried.
        if (status == 404 || status == 410) {
            refuseSignature(SourceText("Authenticode", QT_TRANSLATE_NOOP("Authenticode", "Datei ist nicht signiert")));
            return;
        }
        fail(transferFailure(error, errorString, status),
             QStringLiteral("Netzwerkfehler %1 (HTTP %2): %3").arg(int(error)).arg(status).arg(errorString));
        return;
    }

    // Another account's file may have taken a name while the package came.
    if (refuseForeignFiles(m_filePath)) {
        discardSaveFile();
        m_signature.clear();
        return;
    }
    // The signature is written before the package is committed, so this download's package does
    // not appear under its final name without a signature beside it.
    const QString signaturePath = signatureFileNameFor(m_filePath);
    const datafile::WriteResult written = datafile::writeBytes(signaturePath, m_signature);
    if (!written.ok()) {
        discardSaveFile();
        fail(withReason(ui(QT_TR_NOOP("Die geprüfte Datei ließ sich nicht ablegen: %1")), written.systemError,
                        written.error));
        return;
    }
    m_signature.clear();
    const datafile::WriteResult committed = m_saveFile->commit();
    if (!committed.ok()) {
        m_saveFile.reset();
        // Otherwise the signature just written would stay behind without its package.
        updatefiles::removeUpdateFile(signaturePath, QStringLiteral("Signatur eines nicht abgelegten Pakets"));
        fail(withReason(ui(QT_TR_NOOP("Die geprüfte Datei ließ sich nicht ablegen: %1")), committed.systemError,
                        committed.error));
        return;
    }
    m_saveFile.reset();

    // The digest is left empty because finishPackage has already compared it. The callback runs
    // later and reads m_filePath and m_version at that time, so both must still describe this
    // package; cancel() drops the check before it removes the file.
    m_check->start(m_filePath, {}, kPackageName, m_version, [this, refuseSignature](const PackageCheckResult& result) {
        // The signature is judged first: what a package says about its own name and version counts
        // only once its signature holds.
        if (!result.signatureOk) {
            updatefiles::removeInstaller(m_filePath, QStringLiteral("Paket mit ungueltiger Signatur"));
            refuseSignature(result.reason);
            return;
        }
        if (!result.identityOk) {
            refuseIdentity(result);
            return;
        }
        qInfo().noquote() << "[UpdateDownload] Fertig, geprueft und signiert von" << result.signer << ":"
                          << nativePath(m_filePath) << m_bytesReceived << "Bytes";
        setState(Ready);
    });
}

// Shared by the check after a download and the one before installing. The second caller clears
// m_installing first, because fail() signals from in here.
void UpdateDownloader::refuseIdentity(const PackageCheckResult& result)
{
    updatefiles::removeInstaller(m_filePath, QStringLiteral("Paket ist nicht das angebotene"));
    qWarning().noquote() << "[UpdateDownload] Paket abgelehnt:" << result.identityReason << "- enthaelt"
                         << result.fields.package << result.fields.version << "- angeboten" << kPackageName << m_version
                         << "- installiert" << AppInfo::version() << "- Datei verworfen";
    fail(ui(QT_TR_NOOP("Das Paket ist nicht das angebotene Update (%1). Die Datei wurde verworfen."))
             .arg(result.identityReason),
         {}, Failure::Refused);
}

// True means that the failure has been reported and the caller only has to stop. Both names are
// tested, since the signature is written beside the package and could hit a foreign file just as
// well.
bool UpdateDownloader::refuseForeignFiles(const QString& packagePath)
{
    for (const QString& path : {packagePath, signatureFileNameFor(packagePath)}) {
        const QString reason = datafile::notOwnFileReason(path, true);
        if (reason.isEmpty())
            continue;
        // Neither replaced nor followed: the user decides what becomes of it.
        fail(ui(QT_TR_NOOP("Unter dem Namen des Updates liegt eine Datei, die das Programm weder ersetzen noch "
                           "löschen darf: %1. Bitte entferne sie und lade das Update erneut."))
                 .arg(nativePath(path)),
             QStringLiteral("fremde Datei unter dem Namen des Updates (%1), nicht ueberschrieben: %2")
                 .arg(reason, nativePath(path)));
        return true;
    }
    return false;
}

// Reduces the updates folder to the offered version and, if its package is there, starts the check
// that may adopt it. On return the state is Verifying only if such a check was started here;
// otherwise it is unchanged. Nothing is touched during a download or a handover, whose files would
// be among those removed.
void UpdateDownloader::prepareFor(const QString& version, const QString& sha256, qint64 fileSize)
{
    if (active() || m_installing)
        return;
    updatefiles::removeLeftovers(updatesDirPath());
    if (!isNewerThanInstalled(version)) {
        qWarning() << "[UpdateDownload] Version" << version << "ist nicht neuer als die installierte"
                   << AppInfo::version() << "- nicht uebernommen";
        return;
    }
    // When start() has just set the same version and digest, the offer is left alone: replacing it
    // would drop its address, and isRefusedAddress could not recognise it after a refusal.
    if (m_offer.version != version || m_offer.digest != sha256.trimmed().toLower())
        setOffer(version, sha256, {});
    const QString fileName = setupFileNameFor(version);
    QDir dir(updatesDirPath());
    if (fileName.isEmpty() || !datafile::isOwnFolder(dir.absolutePath()))
        return;
    // Both names of the offered version must survive the loop; without its signature file the kept
    // package would fail the check.
    const QString keepSignature = signatureFileNameFor(fileName);
    for (const QString& name : updatefiles::installerFiles(dir)) {
        if (name != fileName && name != keepSignature)
            updatefiles::removeUpdateFile(dir.filePath(name), QStringLiteral("altes Setup"));
    }
    const QString path = dir.absoluteFilePath(fileName);
    const QFileInfo info(path);
    // A signature alone cannot be adopted, so it is removed and the version has to be loaded
    // again.
    if (!info.isFile()) {
        updatefiles::removeUpdateFile(signatureFileNameFor(path), QStringLiteral("Signatur ohne Paket"));
        return;
    }
    // Comparing the size costs nothing and spares reading a whole package that cannot match.
    if (fileSize >= 1 && info.size() != fileSize) {
        updatefiles::removeInstaller(path, QStringLiteral("vorhandene Datei hatte die falsche Groesse,"));
        return;
    }
    // Digest and signature read the whole package: both run off the GUI thread meanwhile.
    const QString expected = sha256.trimmed();
    // Adoption may start from Idle, Failed or Ready. If it is refused or cancelled, this state is
    // restored, so that an earlier failure, for example, remains visible.
    m_stateBeforeAdoption = m_state;
    // Tells cancel() that the file under check comes from an earlier run and must not be deleted.
    m_adopting = true;
    setState(Verifying);
    // An empty digest is what the download and install paths pass once it has been compared. Here
    // a missing one is replaced by "-", which equals no hex digest.
    m_check->start(path, expected.isEmpty() ? QStringLiteral("-") : expected, kPackageName, version,
                   [this, path, version, expected, fileSize](const PackageCheckResult& result) {
                       adoptChecked(path, version, expected, fileSize, result);
                   });
}

// The members change only when the file is readable and digest, signature and identity all hold. A
// rejected file is deleted but not reported through fail(), so the offer does not count as refused
// and a waiting start may download it afresh.
void UpdateDownloader::adoptChecked(const QString& path, const QString& version, const QString& sha256, qint64 fileSize,
                                    const PackageCheckResult& result)
{
    m_adopting = false;
    if (!result.readable || result.actualDigest.compare(sha256, Qt::CaseInsensitive) != 0 || !result.signatureOk
        || !result.identityOk) {
        if (!result.readable) {
            // Unreadable now is not proof of a bad file: it stays for a later check.
        } else if (result.actualDigest.compare(sha256, Qt::CaseInsensitive) != 0) {
            updatefiles::removeInstaller(path, QStringLiteral("vorhandene Datei hatte die falsche Pruefsumme,"),
                                         {QStringLiteral("berechnet %1, erwartet %2").arg(result.actualDigest, sha256),
                                          QtWarningMsg});
        } else if (!result.signatureOk) {
            updatefiles::removeInstaller(path, QStringLiteral("vorhandene Datei mit ungueltiger Signatur"),
                                         {result.reason, QtWarningMsg});
        } else {
            qWarning().noquote() << "[UpdateDownload] vorhandene Datei ist nicht das angebotene Paket:"
                                 << result.identityReason << "- enthaelt" << result.fields.package
                                 << result.fields.version << "- angeboten" << version << "- installiert"
                                 << AppInfo::version();
            updatefiles::removeInstaller(path, QStringLiteral("vorhandene Datei ist nicht das angebotene Paket"));
        }
        leaveAdoption();
        return;
    }
    // Without an announced size the size on disk is used. A file of 5000 bytes thus shows 5000 of
    // 5000, or 100 percent, and installAndQuit has a value to compare with.
    const qint64 size = fileSize >= 1 ? fileSize : QFileInfo(path).size();
    m_filePath = path;
    m_version = version;
    m_expectedDigest = sha256;
    m_expectedSize = size;
    m_bytesTotal = size;
    m_bytesReceived = size;
    emit progressChanged();
    qInfo().noquote() << "[UpdateDownload] bereits geladen, geprueft und signiert von" << result.signer << ":"
                      << QFileInfo(path).fileName();
    // The adopted package fulfils the waiting request. Left in place, the request would start an
    // unwanted download after a later adoption that fails.
    m_pendingStart.reset();
    setState(Ready);
    emit stateChanged(); // version and filePath
}

// Ends an adoption that failed: first the earlier state is restored, then a start that waited for
// the result goes on with its download.
void UpdateDownloader::leaveAdoption()
{
    // A package adopted before may have been the one just refused.
    if (m_stateBeforeAdoption == Ready && !QFileInfo(m_filePath).isFile()) {
        m_filePath.clear();
        m_version.clear();
        m_stateBeforeAdoption = Idle;
    }
    setState(m_stateBeforeAdoption);
    emit stateChanged();
    if (m_pendingStart) {
        // Copied before the reset, which destroys the stored value, and cleared before
        // continueStart so that the request is carried out once.
        const PendingStart pending = *m_pendingStart;
        m_pendingStart.reset();
        continueStart(pending);
    }
}

// Used when the server offers nothing newer. Removes the installers and goes from Ready to Idle,
// because the path would point to a deleted file; a Failed state keeps its message.
void UpdateDownloader::discardAll()
{
    if (active() || m_installing)
        return;
    QDir dir(updatesDirPath());
    if (!datafile::isOwnFolder(dir.absolutePath()))
        return;
    updatefiles::removeLeftovers(updatesDirPath());
    for (const QString& name : updatefiles::installerFiles(dir))
        updatefiles::removeUpdateFile(dir.filePath(name), QStringLiteral("kein Update noetig, Setup"));
    if (m_state == Ready) {
        m_filePath.clear();
        m_version.clear();
        setState(Idle);
        emit stateChanged();
    }
}

// Tells three situations apart: a running transfer of either file, a check of a package from an
// earlier run, and a check of a package just downloaded. The first and the last discard what was
// loaded, the second returns to the state before it.
void UpdateDownloader::cancel()
{
    if (!active())
        return;
    // Dropped at once, so that a cancelled start does not come back to life through a later
    // adoption.
    m_pendingStart.reset();
    if (m_transfer->running()) {
        m_transfer->abort();
        discardSaveFile();
        m_signature.clear();
        m_bytesReceived = 0;
        emit progressChanged();
        setState(Idle);
        return;
    }
    // A check running on the worker: its result is dropped. A fresh download is not trusted
    // without it; a package from an earlier run stays for a later check.
    m_check->drop();
    if (m_adopting) {
        m_adopting = false;
        setState(m_stateBeforeAdoption);
        return;
    }
    // By now the package is committed under its final name, so discarding the save file would no
    // longer remove it.
    updatefiles::removeInstaller(m_filePath, QStringLiteral("Pruefung des Downloads abgebrochen"));
    m_bytesReceived = 0;
    emit progressChanged();
    setState(Idle);
}

// Clears the message and the progress for a new attempt. Files on disk stay, and so do the
// remembered refusals, so isRefusedOffer still knows the offer.
void UpdateDownloader::reset()
{
    if (active() || m_installing)
        return;
    m_error = {};
    m_packageRefused = false;
    emit errorTextChanged();
    m_bytesReceived = 0;
    m_bytesTotal = 0;
    emit progressChanged();
    setState(Idle);
}

// Checks again what made the package Ready, because any amount of time may lie in between: version
// and size at once, signature and identity through the package check. Only its callback hands the
// file over.
void UpdateDownloader::installAndQuit()
{
    if (m_state != Ready || m_installing)
        return;
    if (!isNewerThanInstalled(m_version)) {
        refuseVersion(m_version);
        return;
    }
    const QFileInfo info(m_filePath);
    if (!info.isFile() || (m_expectedSize >= 1 && info.size() != m_expectedSize)) {
        fail(ui(QT_TR_NOOP("Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut.")),
             QStringLiteral("Datei fehlt oder Groesse weicht ab: %1").arg(m_filePath));
        return;
    }
    // Handing over runs until the application quits; a second request meanwhile is refused.
    m_installing = true;
    // The state is still Ready, so setState would not signal that an installation has begun.
    emit stateChanged();
    m_check->start(m_filePath, {}, kPackageName, m_version, [this](const PackageCheckResult& result) {
        // If the state left Ready while the check ran, nothing is handed over and only the flag is
        // taken back.
        if (m_state != Ready) {
            m_installing = false;
            emit stateChanged();
            return;
        }
        if (!result.signatureOk) {
            updatefiles::removeInstaller(m_filePath, QStringLiteral("Signatur vor der Installation nicht mehr in Ordnung"));
            m_installing = false;
            fail(ui(QT_TR_NOOP("Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut."))
                     .arg(result.reason),
                 {}, Failure::Refused);
            emit stateChanged();
            return;
        }
        if (!result.identityOk) {
            // Cleared before refuseIdentity, whose signals should no longer find an installation
            // in progress.
            m_installing = false;
            refuseIdentity(result);
            emit stateChanged();
            return;
        }
        // On failure the package is kept and the message names its folder, so the user can start
        // it by hand. On success the quit follows through the handover's quitRequested signal.
        if (!m_handover->handOver(m_filePath)) {
            m_installing = false;
            fail(ui(QT_TR_NOOP("Das Setup ließ sich nicht starten. Die Datei liegt unter %1."))
                     .arg(nativePath(updatesDirPath())));
            emit stateChanged();
        }
    });
}

void UpdateDownloader::openContainingFolder() const
{
    // Opens the folder and not m_filePath, which is empty until a package has been started or
    // adopted.
    QDesktopServices::openUrl(QUrl::fromLocalFile(updatesDirPath()));
}

} // namespace klarvis
