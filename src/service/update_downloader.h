#pragma once

#include "core/server_config.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

#include <memory>
#include <optional>

class QNetworkReply;
class QSaveFile;

namespace klarvis {

class HttpTransport;
class InstallerHandover;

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
    Q_PROPERTY(bool packageRefused READ packageRefused NOTIFY errorTextChanged)

public:
    enum DownloadState { Idle = 0, Downloading = 1, Verifying = 2, Ready = 3, Failed = 4 };
    Q_ENUM(DownloadState)

    static constexpr qint64 kMaxFileSize = 524288000; // 500 MiB
    static constexpr qint64 kMaxSignatureSize = 64 * 1024;
    // An error page is only counted, never kept; past this the transfer is cut off.
    static constexpr qint64 kMaxErrorBodySize = 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 5;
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
    QString errorText() const
    {
        return m_errorText;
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
    bool canDownload(const QUrl& url, const QString& sha256, QString* reason = nullptr) const;
    static QString updatesDirPath();
    // Only a version newer than the installed one is downloaded, adopted or installed.
    static bool isNewerThanInstalled(const QString& version);

    void start(const QUrl& url, const QString& sha256, qint64 fileSize, const QString& version);
    void prepareFor(const QString& version, const QString& sha256, qint64 fileSize);
    void discardAll();

    // The certificates the signature must lead to and the signer's common name; by default the
    // pinned maker certificate and kExpectedSigner.
    void setSignatureTrust(const QString& expectedSigner, const QByteArray& trustedCertificatesPem);
    // Tests shorten the stall time-out so a stalled server is seen quickly.
    void setTransferTimeout(int ms)
    {
        m_transferTimeoutMs = ms;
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
    struct CheckResult;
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

    void onReadyRead();
    void onDownloadProgress(qint64 received, qint64 total);
    void onRedirected(const QUrl& url);
    void onFinished();
    void cleanupReply();
    void fail(const QString& userText, const QString& logText = {}, Failure kind = Failure::Other);
    void setState(DownloadState state);
    void abortWithFailure(const QString& userText, const QString& logText, Failure kind = Failure::Other);
    void refuseVersion(const QString& version);

    QNetworkReply* sendRequest(const QUrl& url);
    void finishPackage(QNetworkReply::NetworkError error, const QString& errorString, int status);
    void finishSignature(QNetworkReply::NetworkError error, const QString& errorString, int status);
    void discardSaveFile();
    void removeInstaller(const QString& path) const;
    // Runs the signature check (and, for an adopted package, the digest) off the GUI thread;
    // `done` runs on the GUI thread unless the downloader is gone or the job was overtaken.
    // The package must also say it is `version` of this application.
    void runCheck(const QString& path, const QString& expectedDigest, const QString& version,
                  std::function<void(const CheckResult&)> done);
    void refuseIdentity(const CheckResult& result);
    void setOffer(const QString& version, const QString& sha256, const QUrl& url);
    void adoptChecked(const QString& path, const QString& version, const QString& sha256, qint64 fileSize,
                      const CheckResult& result);
    void continueStart(const PendingStart& pending);
    void leaveAdoption();

    QUrl m_base;
    HttpTransport* m_network;
    QPointer<QNetworkReply> m_reply;
    Fetch m_fetch = Fetch::Package;
    std::unique_ptr<QSaveFile> m_saveFile;
    QByteArray m_signature;
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    DownloadState m_state = Idle;
    DownloadState m_stateBeforeAdoption = Idle;
    QString m_version;
    QString m_filePath;
    QString m_errorText;
    QString m_expectedDigest;
    qint64 m_expectedSize = 0;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesTotal = 0;
    qint64 m_errorBodyBytes = 0;
    bool m_packageRefused = false;
    Offer m_offer;
    QList<Offer> m_refusedOffers;
    QUrl m_packageUrl;
    bool m_cancelRequested = false;
    bool m_ownAbort = false;
    bool m_installing = false;
    bool m_adopting = false;
    std::optional<PendingStart> m_pendingStart;
    int m_transferTimeoutMs = kTransferTimeoutMs;
    int m_redirects = 0;
    quint64 m_checkGeneration = 0;
    QElapsedTimer m_progressTimer;
    InstallerHandover* m_handover;
    QString m_expectedSigner;
    QByteArray m_trustedPem;
};

} // namespace klarvis
