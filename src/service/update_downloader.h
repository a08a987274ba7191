#pragma once

#include "core/json_data_file.h"
#include "core/server_config.h"
#include "core/source_text.h"
#include "service/download_transfer.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>


namespace klarvis {

class HttpTransport;
class InstallerHandover;
class PackageCheck;
struct PackageCheckResult;

// Fetches the installer package that the update service offers into the cache's "updates" folder,
// hashes it while the bytes arrive, fetches its detached signature "<package>.p7s", verifies both,
// reads what the package says it is (name and version) and hands it to the desktop's package
// installer. The checks read the whole package, so they run on a worker thread; everything else
// runs on the GUI thread.
class UpdateDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DownloadState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool active READ active NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool installing READ installing NOTIFY stateChanged)
    Q_PROPERTY(QString version READ version NOTIFY stateChanged)
    Q_PROPERTY(QString filePath READ filePath NOTIFY stateChanged)
    Q_PROPERTY(qint64 bytesReceived READ bytesReceived NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesTotal READ bytesTotal NOTIFY progressChanged)
    Q_PROPERTY(int progressPercent READ progressPercent NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // errorText untranslated, for a view that translates it in the language of the moment.
    Q_PROPERTY(QVariantMap errorMessage READ errorMessage NOTIFY errorTextChanged)
    Q_PROPERTY(bool packageRefused READ packageRefused NOTIFY errorTextChanged)

public:
    enum DownloadState { Idle = 0, Downloading = 1, Verifying = 2, Ready = 3, Failed = 4 };
    Q_ENUM(DownloadState)

    static constexpr qint64 kMaxFileSize = 524288000; // 500 MiB
    static constexpr qint64 kMaxSignatureSize = 64 * 1024;
    static constexpr int kTransferTimeoutMs = 30000;
    // Below this speed over a whole window a download ends as failed.
    static constexpr qint64 kMinBytesPerSecond = 1024;
    static constexpr int kSpeedWindowMs = 60000;
    // A download of no announced size that is not done by then ends as failed: above the speed
    // floor its cap of kMaxFileSize would be days away.
    static constexpr int kUnknownSizeTimeLimitMs = 60 * 60 * 1000;
    // The common name of the certificate that signs the packages.
    static const QString kExpectedSigner;
    // The Debian package name this application is installed under.
    static const QString kPackageName;

    UpdateDownloader(const ServerConfigData& config, QObject* parent = nullptr);
    ~UpdateDownloader() override;

    DownloadState state() const
    {
        return m_state;
    }
    bool active() const
    {
        return m_state == Downloading || m_state == Verifying;
    }
    bool ready() const
    {
        return m_state == Ready;
    }
    bool failed() const
    {
        return m_state == Failed;
    }
    // The package is being handed to the package installer; the application is about to quit.
    bool installing() const
    {
        return m_installing;
    }
    QString version() const
    {
        return m_version;
    }
    QString filePath() const
    {
        return m_filePath;
    }
    qint64 bytesReceived() const
    {
        return m_bytesReceived;
    }
    qint64 bytesTotal() const
    {
        return m_bytesTotal;
    }
    int progressPercent() const;
    QString progressText() const;
    // In the language the translators speak now.
    QString errorText() const;
    QVariantMap errorMessage() const
    {
        return m_error.toMap();
    }
    // The last failure refused the package itself (its digest, its signature, what the package
    // says it is, or a version that is not newer than the installed one), or came after such a
    // refusal of the same offer: no other way, the browser included, may offer it.
    bool packageRefused() const
    {
        return m_packageRefused;
    }
    // An offer (version and digest) or an address whose package was refused in this run; the
    // refusal holds until the service offers another version or digest.
    bool isRefusedOffer(const QString& version, const QString& sha256) const;
    bool isRefusedAddress(const QUrl& url) const;

    // The download policy against this downloader's base URL.
    bool canDownload(const QUrl& url, const QString& sha256, SourceText* reason = nullptr) const;
    static QString updatesDirPath();
    // Only a version newer than the installed one is downloaded, adopted or installed.
    static bool isNewerThanInstalled(const QString& version);

    void start(const QUrl& url, const QString& sha256, qint64 fileSize, const QString& version);
    void prepareFor(const QString& version, const QString& sha256, qint64 fileSize);
    void discardAll();

    // The certificates the signature must lead to and the signer's common name; by default the
    // pinned maker certificate and kExpectedSigner.
    void setSignatureTrust(const QString& expectedSigner, const QByteArray& trustedCertificatesPem);
    // Tests shorten the stall time-out and the speed window so a stalled or trickling server is
    // seen quickly.
    void setTransferTimeout(int ms);
    void setSpeedFloor(qint64 bytesPerSecond, int windowMs);
    void setUnknownSizeTimeLimit(int ms)
    {
        m_unknownSizeTimeLimitMs = ms;
    }

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void installAndQuit();
    Q_INVOKABLE void openContainingFolder() const;

signals:
    void stateChanged();
    void progressChanged();
    void errorTextChanged();
    void hashMismatchDetected(QString expected, QString actual);

private:
    enum class Fetch { Package, Signature };
    enum class Failure { Other, Refused };
    struct Offer
    {
        QString version;
        QString digest; // trimmed, lower case
        QUrl url;
    };
    struct PendingStart
    {
        QUrl url;
        QString sha256;
        qint64 fileSize = 0;
        QString version;
    };

    // A text of this class, translated where it is shown.
    static SourceText ui(const char* source);
    static SourceText transferFailure(QNetworkReply::NetworkError error, const QString& errorString, int status);

    void onReceived(const QByteArray& block);
    void onTotalKnown(qint64 total);
    void onProgressed();
    void onFinished(const DownloadTransfer::Result& result);
    void fail(const SourceText& userText, const QString& logText = {}, Failure kind = Failure::Other);
    void setState(DownloadState state);
    void abortWithFailure(const SourceText& userText, const QString& logText, Failure kind = Failure::Other);
    void refuseVersion(const QString& version);
    void finishPackage(QNetworkReply::NetworkError error, const QString& errorString, int status);
    void finishSignature(QNetworkReply::NetworkError error, const QString& errorString, int status);
    void discardSaveFile();
    // Fails the download when a file the program may neither remove nor replace holds the package's
    // or the signature's name; true then.
    bool refuseForeignFiles(const QString& packagePath);
    void refuseIdentity(const PackageCheckResult& result);
    void setOffer(const QString& version, const QString& sha256, const QUrl& url);
    void adoptChecked(const QString& path, const QString& version, const QString& sha256, qint64 fileSize,
                      const PackageCheckResult& result);
    void continueStart(const PendingStart& pending);
    void leaveAdoption();

    QUrl m_base;
    HttpTransport* m_network;
    DownloadTransfer* m_transfer;
    Fetch m_fetch = Fetch::Package;
    std::unique_ptr<datafile::SaveFile> m_saveFile;
    QByteArray m_signature;
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    DownloadState m_state = Idle;
    DownloadState m_stateBeforeAdoption = Idle;
    QString m_version;
    QString m_filePath;
    SourceText m_error;
    QString m_expectedDigest;
    qint64 m_expectedSize = 0;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesTotal = 0;
    bool m_packageRefused = false;
    Offer m_offer;
    QList<Offer> m_refusedOffers;
    QUrl m_packageUrl;
    bool m_installing = false;
    bool m_adopting = false;
    std::optional<PendingStart> m_pendingStart;
    QElapsedTimer m_progressTimer;
    int m_unknownSizeTimeLimitMs = kUnknownSizeTimeLimitMs;
    InstallerHandover* m_handover;
    PackageCheck* m_check;
};

} // namespace klarvis
