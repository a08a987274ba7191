#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkRequest;
class QThread;

namespace klarvis {

class HttpTransport;

// The one way to the maker's support and update service: JSON POSTs and GETs of legal documents,
// every result only as a signal (exactly one per request). Lives on the GUI thread; the network
// transport and its replies live on a thread of their own, which reads each reply while it
// arrives and hands back the answer as a value. Requests may overlap.
class SupportApiClient : public QObject
{
    Q_OBJECT

public:
    // A request that has not ended after this long without any data moving is aborted.
    static constexpr int kTransferTimeoutMs = 10000;
    // However slowly data keeps moving, a request ends at its deadline, so a trickling server
    // cannot keep a send pending: a legal text gets kLegalTextDeadlineMs, every POST
    // kShortDeadlineMs plus the time its body takes at kSlowUploadBytesPerSecond (a screenshot
    // needs minutes on a slow line, an update check a fraction of a second).
    static constexpr int kShortDeadlineMs = 30000;
    static constexpr int kLegalTextDeadlineMs = 60000;
    static constexpr qint64 kSlowUploadBytesPerSecond = 32 * 1024;
    // Longer log texts are cut at a line start, with a note of the full length.
    static constexpr qsizetype kMaxLogExcerpt = 30720;
    // A reply is aborted as soon as its body passes its bound: JSON answers and error bodies are
    // small, a legal text may be a few MiB. The bytes are counted while they arrive.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    static constexpr qint64 kMaxLegalTextBytes = 4 * 1024 * 1024;
    // This much of a body goes into the log.
    static constexpr qsizetype kLoggedBodyBytes = 2000;
    // The error code a message's result carries when the proxy refused the sign-in: the request
    // never reached the service.
    static constexpr const char* kProxySignInRefused = "PROXY_AUTHENTICATION_REQUIRED";
    // The user's text for that refusal, in the interface's language: the error an update check or
    // a legal text's fetch fails with when the proxy refused the sign-in.
    static QString proxySignInRefusedText();

    // What a bug report and a feature request both carry.
    struct ReportData
    {
        QString appVersion;
        QString platform;
        QString operatingSystem;
        QString title;
        QString description;
        QString category;
        QString screenshotBase64;
        QString screenshotMime;
    };

    struct BugReportData : ReportData
    {
        QString logs;
    };

    struct FeatureRequestData : ReportData
    { };

    struct FeedbackData
    {
        QString appVersion;
        QString platform;
        QString operatingSystem;
        qint32 rating = 0;
        QString comment;
    };

    struct ReleaseInfo
    {
        QString version;
        QString channel;
        QString platform;
        QString downloadUrl;
        qint64 fileSize = 0;
        QString sha256;
        QString releaseNotes;
        QString releasedAt;
        bool valid = false;
    };

    struct UpdateInfo
    {
        ReleaseInfo latest;
        ReleaseInfo latestStable;
        bool isBetaTester = false;
        bool updateAvailable = false;
        bool bugReportsEnabled = true;
        bool featureRequestsEnabled = true;
    };

    struct LegalDocument
    {
        QString kind;
        QString version;
        QString contentMarkdown;
        QString changeSummary;
        QString effectiveFrom;
        bool valid = false;
    };

    explicit SupportApiClient(QObject* parent = nullptr);
    // Requests still in flight are abandoned: no signal follows for them.
    ~SupportApiClient() override;

    void setServerUrl(const QString& url);
    QString serverUrl() const
    {
        return m_serverUrl;
    }
    // Tests shorten the time-out so a stalled server is seen quickly.
    void setTransferTimeout(int ms)
    {
        m_transferTimeoutMs = ms;
    }
    // Tests cap every request's deadline so a trickling server is seen quickly; 0 lifts the cap.
    void setDeadlineCap(int ms)
    {
        m_deadlineCapMs = ms;
    }

    // Each returns the id that its result signal carries, so a caller can tell its replies apart.
    quint64 reportBug(const BugReportData& data);
    quint64 submitFeatureRequest(const FeatureRequestData& data);
    quint64 submitFeedback(const FeedbackData& data);
    void getUpdateInfo(const QString& productCode, const QString& currentVersion, const QString& platform);
    // `overrideUrl`, when set, is the whole address; otherwise the kind's path below the base URL.
    void getLegalDocument(const QString& kind, const QString& overrideUrl = {});

    // The log text as a bug report carries it: whole up to kMaxLogExcerpt, else its tail from a
    // line start behind a note of the full length.
    static QString logExcerpt(const QString& logs);
    // A service address may be plain HTTP only when it names this machine.
    static bool isAllowedServiceUrl(const QUrl& url);
    // The overall deadline in ms of a request that sends `bodyBytes`, or of a legal text's GET.
    static int deadlineFor(bool isLegalText, qint64 bodyBytes);

signals:
    void bugReportFinished(bool success, QString bugId, QString message, QString errorCode, quint64 requestId);
    void featureRequestFinished(bool success, QString requestId, QString message, QString errorCode,
                                quint64 requestTag);
    void feedbackFinished(bool success, QString feedbackId, QString message, QString errorCode, quint64 requestId);
    void updateInfoFinished(bool success, klarvis::SupportApiClient::UpdateInfo info, QString error);
    void legalDocumentFinished(bool success, QString kind, klarvis::SupportApiClient::LegalDocument doc, QString error);

private:
    enum class Message { BugReport, FeatureRequest, Feedback };
    // What came back for one request.
    struct Answer;
    // The largest body a reply may have, given its HTTP status (0 while none is known).
    using BodyBound = std::function<qint64(int status)>;
    using AnswerHandler = std::function<void(const Answer&)>;

    // False (and logged) when the address may not be used; otherwise `handler` runs on this
    // object's thread with the answer. A GET when `body` is null.
    bool send(QNetworkRequest request, const QByteArray* body, BodyBound bound, AnswerHandler handler);
    bool post(const QString& path, const QByteArray& body, AnswerHandler handler);
    bool get(const QString& path, BodyBound bound, AnswerHandler handler);
    bool getFullUrl(const QUrl& url, BodyBound bound, AnswerHandler handler);
    static QString refusalText(const QString& url);
    static QString tooLargeText(qint64 bound);
    quint64 sendMessage(Message message, const QByteArray& body);
    // A bug report or a feature request; `logs` is sent only when it is not empty.
    quint64 sendReport(Message message, const ReportData& data, const QString& logs);
    void finishMessage(Message message, const Answer& answer, quint64 id);

    // A reply is read on its own thread, so it is cut off at its bound even while the GUI thread
    // is busy (drawing the window, say) and could not take the bytes as fast as they come.
    QThread* m_networkThread = nullptr;
    HttpTransport* m_network = nullptr; // lives on m_networkThread
    QString m_serverUrl;
    quint64 m_nextRequestId = 1;
    int m_transferTimeoutMs = kTransferTimeoutMs;
    int m_deadlineCapMs = 0;
};

} // namespace klarvis

Q_DECLARE_METATYPE(klarvis::SupportApiClient::UpdateInfo)
Q_DECLARE_METATYPE(klarvis::SupportApiClient::LegalDocument)
