/*
 * Talks to the support service over HTTP: sends bug reports, feature requests and feedback, and
 * asks for update information and legal texts. The public methods build a JSON body or an address
 * and pass it through post, get or getFullUrl to send, which checks the address and hands the
 * request to a transport living on its own thread. There the body is collected in an Answer under
 * a size bound and a deadline. A copy of it is queued back to the client's thread, where a handler
 * turns it into a finished signal. Refused addresses end in the same signals, also asynchronously.
 */
#include "service/support_api_client.h"

#include "core/app_info.h"
#include "core/error_messages.h"
#include "log/log_text.h"
#include "service/download_policy.h"
#include "service/http_transport.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace klarvis {

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Malformed JSON and valid JSON that is not an object, such as an array, both come back as an
// empty object. Callers can then read their keys without a check and get empty or fallback values.
QJsonObject bodyObject(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object() : QJsonObject();
}

// A missing key or a value of another type reads as empty.
QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Only a real JSON boolean counts: the string "true" or the number 1 yields `fallback`, just as a
// missing key does.
bool flag(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

// Without a status line the attribute is an invalid variant, which converts to 0. Code that
// compares with 400 therefore treats "no status yet" like a successful one.
int httpStatus(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// What every JSON answer may be at most.
qint64 jsonBound(int)
{
    return SupportApiClient::kMaxReplyBytes;
}

// The first bytes of a body as text for the log, cut at a character boundary.
QString loggedStart(const QByteArray& bytes)
{
    qsizetype size = qMin(bytes.size(), SupportApiClient::kLoggedBodyBytes);
    // `bytes.at(size)` is the first byte left out. While it is a UTF-8 continuation byte
    // (10xxxxxx) the cut lies inside a character and moves back. If the bound splits the two bytes
    // C3 BC, the byte at the cut is BC, one step back finds the lead byte C3, and both are left
    // out.
    if (size < bytes.size()) {
        while (size > 0 && (static_cast<unsigned char>(bytes.at(size)) & 0xC0) == 0x80)
            --size;
    }
    return QString::fromUtf8(bytes.left(size));
}

// The start of a body for the log, with a note when more came; `bound` is what it passed when
// it was too large.
QString bodyForLog(const QByteArray& body, bool tooLarge, qint64 bound)
{
    QString logged = loggedStart(body);
    if (tooLarge)
        logged += QStringLiteral(" \u2026 [gek\u00fcrzt, mehr als %1 Bytes]").arg(bound);
    else if (body.size() > SupportApiClient::kLoggedBodyBytes)
        logged += QStringLiteral(" \u2026 [gek\u00fcrzt, %1 Bytes gesamt]").arg(body.size());
    return logged;
}

// An empty object, which is also what a missing or mistyped key gives, returns a default
// ReleaseInfo.
SupportApiClient::ReleaseInfo parseReleaseInfo(const QJsonObject& object)
{
    SupportApiClient::ReleaseInfo release;
    if (object.isEmpty())
        return release;
    release.version = text(object, "version");
    release.channel = text(object, "channel");
    release.platform = text(object, "platform");
    release.downloadUrl = text(object, "downloadUrl");
    release.sha256 = text(object, "sha256");
    release.releaseNotes = text(object, "releaseNotes");
    release.releasedAt = text(object, "releasedAt");
    const QJsonValue size = object.value(QLatin1String("fileSize"));
    if (size.isDouble()) {
        // 2^63 and beyond do not fit the integer: such a size is implausible, not "no size".
        constexpr double kBeyond = 9223372036854775808.0;
        // JSON numbers arrive as doubles, and converting one outside the range of qint64 is
        // undefined, so the range is tested first. A value of 1024.7 becomes 1024; one of 2^63 or
        // more, or of -2^63 or less, becomes the largest qint64. The upper test must exclude 2^63
        // itself, since the largest qint64 is 2^63 - 1.
        const double value = size.toDouble();
        release.fileSize = std::isfinite(value) && value > -kBeyond && value < kBeyond
            ? static_cast<qint64>(value)
            : std::numeric_limits<qint64>::max();
    }
    release.valid = !release.version.isEmpty() && !release.downloadUrl.isEmpty();
    return release;
}

// The two keys go in together or not at all: a MIME type without image data is dropped.
void addScreenshot(QJsonObject& object, const QString& base64, const QString& mime)
{
    if (base64.isEmpty())
        return;
    object.insert(QStringLiteral("screenshotBase64"), base64);
    object.insert(QStringLiteral("screenshotMime"), mime);
}

// The installation's identity that every message starts with.
template <typename Data>
QJsonObject identityFields(const Data& data)
{
    return QJsonObject{{QStringLiteral("appVersion"), data.appVersion},
                       {QStringLiteral("platform"), data.platform},
                       {QStringLiteral("operatingSystem"), data.operatingSystem}};
}

// An empty value leaves the key out instead of sending an empty string.
void addIfSet(QJsonObject& object, const char* key, const QString& value)
{
    if (!value.isEmpty())
        object.insert(QLatin1String(key), value);
}

} // namespace

// What one request yielded. It is filled on the network thread by the reply's callbacks and copied
// to the client's thread once the reply has finished, so a handler works on a value that nobody
// else changes. Several fields may be set at once, so the order in which a handler tests them
// decides what gets reported.
struct SupportApiClient::Answer
{
    int status = 0;                  // 0 when the reply carries none
    QString errorString;             // the network layer's own text
    bool transportFailure = false;   // no answer of the service came back
    QByteArray body;                 // as far as it was read
    bool tooLarge = false;           // the body passed its bound and the reply was aborted
    bool deadlinePassed = false;     // the request took longer than its kind may
    QString redirectRefusal;         // why a redirect was not followed, empty when none was refused
    bool proxySignInRefused = false; // the proxy answered 407
};

int SupportApiClient::deadlineFor(bool isLegalText, qint64 bodyBytes)
{
    if (isLegalText)
        return kLegalTextDeadlineMs;
    // Allows extra time for the upload: a body of exactly kSlowUploadBytesPerSecond bytes adds
    // 1000 ms to the short deadline, one of half that size 500 ms. A negative size counts as 0.
    // The sum is computed in 64 bits and capped because the timer takes an int.
    const qint64 uploadMs = qMax<qint64>(0, bodyBytes) * 1000 / kSlowUploadBytesPerSecond;
    return static_cast<int>(qMin<qint64>(kShortDeadlineMs + uploadMs, std::numeric_limits<int>::max()));
}

// The transport is created without a parent because an object with one cannot be moved to another
// thread; the destructor deletes it explicitly. The thread object itself is a child of the client.
SupportApiClient::SupportApiClient(QObject* parent)
    : QObject(parent)
    , m_networkThread(new QThread(this))
    , m_network(new HttpTransport)
{
    // Registered so that the finished signals can carry these types through queued connections.
    qRegisterMetaType<UpdateInfo>();
    qRegisterMetaType<LegalDocument>();
    m_networkThread->setObjectName(QStringLiteral("SupportApiClient network"));
    m_network->moveToThread(m_networkThread);
    m_networkThread->start();
}

// Sends still queued for the transport run before the deletion, and their replies then die with
// it. The deletion has to come before quit, since it needs the thread's event loop. The client
// must not be destroyed on the network thread: the blocking call would wait for itself.
SupportApiClient::~SupportApiClient()
{
    // The replies go with their manager, on their own thread; nothing is handed back after this.
    QMetaObject::invokeMethod(
        m_network, [network = m_network] { delete network; }, Qt::BlockingQueuedConnection);
    m_networkThread->quit();
    m_networkThread->wait();
}

// The address is not checked here but at each send. Requests already handed over keep the address
// they were built with.
void SupportApiClient::setServerUrl(const QString& url)
{
    m_serverUrl = url;
}

bool SupportApiClient::isAllowedServiceUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    // Plain HTTP is accepted only for this machine, by the name localhost or by a loopback IP
    // address. Any other host name does not parse as an address, so QHostAddress stays null and is
    // not loopback; nothing is looked up in DNS.
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

// Keeps the end of the log, where the latest lines are, and drops what precedes the first line
// feed so that the excerpt does not start in the middle of a line. A tail without a line feed is
// kept as it is. The note in front gives the full length and comes on top of kMaxLogExcerpt.
QString SupportApiClient::logExcerpt(const QString& logs)
{
    const qsizetype length = logs.size();
    if (length <= kMaxLogExcerpt)
        return logs;
    QString tail = logs.right(kMaxLogExcerpt);
    const qsizetype lineFeed = tail.indexOf(QLatin1Char('\n'));
    if (lineFeed >= 0)
        tail.remove(0, lineFeed + 1);
    return QStringLiteral("[\u2026 Anfang gek\u00fcrzt, %1 Zeichen gesamt]\n").arg(length) + tail;
}

QString SupportApiClient::refusalText(const QString& url)
{
    return tr("Adresse nicht erlaubt (nur HTTPS): %1").arg(url);
}

QString SupportApiClient::proxySignInRefusedText()
{
    return errors::friendlyMessage(QLatin1String(kProxySignInRefused), {});
}

QString SupportApiClient::tooLargeText(qint64 bound)
{
    return QStringLiteral("Antwort zu gro\u00df: mehr als %1 Bytes, abgebrochen").arg(bound);
}

// A null `body` means GET, any other POST, even an empty one. False means that the address was
// refused: nothing was sent and `handler` will not be called, so the caller must report the
// failure itself. After true the handler runs later on the client's thread, as long as the client
// still exists.
bool SupportApiClient::send(QNetworkRequest request, const QByteArray* body, BodyBound bound, AnswerHandler handler)
{
    if (!isAllowedServiceUrl(request.url())) {
        qWarning().noquote() << "[SupportApi]" << refusalText(request.url().toDisplayString());
        return false;
    }
    request.setRawHeader("User-Agent", AppInfo::userAgent());
    // Ends a request on which no data moves for this long. A server that trickles bytes keeps
    // resetting it, which is why there is also a deadline for the whole request.
    request.setTransferTimeout(m_transferTimeoutMs);
    // A report carries logs and screenshots, and every answer must come from the address that
    // was checked above: no request follows a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const bool isPost = body != nullptr;
    // Copied because the lambda below runs after this call has returned, when the caller's body
    // may be gone.
    const QByteArray payload = isPost ? *body : QByteArray();
    // GET requests get the legal text deadline, since legal texts are the only thing fetched by
    // GET here. The cap can shorten a deadline but not lengthen it; 0 or less switches it off.
    int deadlineMs = deadlineFor(!isPost, payload.size());
    if (m_deadlineCapMs > 0)
        deadlineMs = qMin(deadlineMs, m_deadlineCapMs);
    // On the network thread: the body is taken as it arrives and the reply aborted once it passes
    // its bound or its deadline; the answer comes back to this object's thread as a value.
    QMetaObject::invokeMethod(
        m_network,
        [this, request, isPost, payload, bound, handler, deadlineMs] {
            // A network access manager may be used only from its own thread, so the reply is
            // created here. The connections below have the reply as their context and therefore
            // run on this thread too, which is why the shared Answer needs no lock.
            QNetworkReply* reply = isPost ? m_network->post(request, payload) : m_network->get(request);
            const auto answer = std::make_shared<Answer>();
            const auto take = [reply, answer, bound] {
                // An aborted or timed-out reply is closed and has nothing more to give.
                if (answer->tooLarge || !reply->isOpen())
                    return;
                if (!HttpTransport::readInto(reply, &answer->body, bound(httpStatus(reply)))) {
                    // Set before the abort, because aborting emits finished, whose handler calls
                    // `take` again and reads the flag. The same order holds for each abort below.
                    answer->tooLarge = true;
                    reply->abort();
                }
            };
            // A reply that announces more than its bound is cut off before its body.
            connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, answer, bound] {
                const qint64 limit = bound(httpStatus(reply));
                // Without a Content-Length the header is invalid and nothing is cut off here; the
                // bound then takes effect in `take` as the bytes arrive.
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                if (!answer->tooLarge && length.isValid() && length.toLongLong() > limit) {
                    answer->tooLarge = true;
                    reply->abort();
                    return;
                }
                HttpTransport::reserveAnnounced(reply, &answer->body, limit);
            });
            // The transport keeps redirects on the checked server; an address there that carries
            // credentials would send them, as the downloader, too, refuses.
            connect(reply, &QNetworkReply::redirected, reply, [reply, answer](const QUrl& target) {
                SourceText reason;
                if (carriesUserInfo(target, &reason)) {
                    answer->redirectRefusal = tr("Umleitung abgelehnt: %1").arg(reason.translated());
                    reply->abort();
                }
            });
            // A child of the reply, so it goes with it and cannot fire for a reply already
            // deleted. It runs from the creation of the reply and is not restarted by progress or
            // redirects.
            auto* deadline = new QTimer(reply);
            deadline->setSingleShot(true);
            connect(deadline, &QTimer::timeout, reply, [reply, answer] {
                answer->deadlinePassed = true;
                reply->abort();
            });
            deadline->start(deadlineMs);
            connect(reply, &QNetworkReply::readyRead, reply, take);
            connect(reply, &QNetworkReply::finished, reply, [this, reply, answer, take, handler, deadlineMs, isPost] {
                // Takes what is left in the reply before its status and error are evaluated.
                take();
                answer->status = httpStatus(reply);
                answer->proxySignInRefused = reply->error() == QNetworkReply::ProxyAuthenticationRequiredError;
                // An abort leaves only a general "cancelled" text in the reply, so the deadline
                // and a refused redirect put their own reason in its place.
                answer->errorString = answer->deadlinePassed
                    ? QStringLiteral("Keine vollst\u00e4ndige Antwort nach %1 ms, abgebrochen").arg(deadlineMs)
                    : !answer->redirectRefusal.isEmpty() ? answer->redirectRefusal
                                                         : reply->errorString();
                // A cut-off, malformed or refused answer is no answer of the service, whatever
                // status its head carried: its true reason is what the caller reports.
                answer->transportFailure = answer->deadlinePassed || !answer->redirectRefusal.isEmpty()
                    || (!answer->tooLarge && HttpTransport::failedInTransport(reply));
                if (answer->transportFailure)
                    qInfo().noquote() << "[SupportApi]" << (isPost ? "POST" : "GET") << reply->request().url().path()
                                      << "fehlgeschlagen:" << LogText::oneLine(answer->errorString);
                // Deferred, because the reply is still emitting the signal that runs this code.
                reply->deleteLater();
                QMetaObject::invokeMethod(
                    this, [handler, result = *answer] { handler(result); }, Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
    return true;
}

bool SupportApiClient::post(const QString& path, const QByteArray& body, AnswerHandler handler)
{
    // Server address and path are simply joined, so `path` has to bring its leading slash. The
    // pointer to `body` need only last for this call, as send copies the bytes.
    return send(QNetworkRequest(QUrl(m_serverUrl + path, QUrl::TolerantMode)), &body, jsonBound, std::move(handler));
}

bool SupportApiClient::get(const QString& path, BodyBound bound, AnswerHandler handler)
{
    return getFullUrl(QUrl(m_serverUrl + path, QUrl::TolerantMode), std::move(bound), std::move(handler));
}

bool SupportApiClient::getFullUrl(const QUrl& url, BodyBound bound, AnswerHandler handler)
{
    return send(QNetworkRequest(url), nullptr, std::move(bound), std::move(handler));
}

quint64 SupportApiClient::reportBug(const BugReportData& data)
{
    return sendReport(Message::BugReport, data, data.logs);
}

quint64 SupportApiClient::submitFeatureRequest(const FeatureRequestData& data)
{
    return sendReport(Message::FeatureRequest, data, {});
}

// Shared by bug reports and feature requests. The latter pass no logs, and then the body has no
// logsExcerpt key.
quint64 SupportApiClient::sendReport(Message message, const ReportData& data, const QString& logs)
{
    QJsonObject object = identityFields(data);
    object.insert(QStringLiteral("title"), data.title);
    object.insert(QStringLiteral("description"), data.description);
    addIfSet(object, "category", data.category);
    if (!logs.isEmpty())
        object.insert(QStringLiteral("logsExcerpt"), logExcerpt(logs));
    addScreenshot(object, data.screenshotBase64, data.screenshotMime);
    return sendMessage(message, compact(object));
}

quint64 SupportApiClient::submitFeedback(const FeedbackData& data)
{
    QJsonObject object = identityFields(data);
    // Sent whatever its value, unlike the comment, which is left out when empty.
    object.insert(QStringLiteral("rating"), data.rating);
    addIfSet(object, "comment", data.comment);
    return sendMessage(Message::Feedback, compact(object));
}

quint64 SupportApiClient::sendMessage(Message message, const QByteArray& body)
{
    // Indexed by the numeric value of Message, as are kIdKeys and kRateCodes in finishMessage. A
    // new or moved enumerator needs all three tables changed in the same order.
    static const char* const kPaths[] = {"/api/license/report-bug", "/api/license/feature-request",
                                         "/api/license/feedback"};
    // Taken before sending and returned at once. Because the result comes through the event loop,
    // the caller knows the id before the signal that carries it is emitted.
    const quint64 id = m_nextRequestId++;
    const bool sent = post(QLatin1String(kPaths[static_cast<int>(message)]), body,
                           [this, message, id](const Answer& answer) { finishMessage(message, answer, id); });
    // The refusal text is built now, so a later setServerUrl does not change which address it
    // names.
    if (!sent) {
        // Still asynchronous, like every other result.
        QTimer::singleShot(0, this, [this, message, refusal = refusalText(m_serverUrl), id] {
            switch (message) {
            case Message::BugReport: emit bugReportFinished(false, {}, refusal, {}, id); break;
            case Message::FeatureRequest: emit featureRequestFinished(false, {}, refusal, {}, id); break;
            case Message::Feedback: emit feedbackFinished(false, {}, refusal, {}, id); break;
            }
        });
    }
    return id;
}

// Turns an answer into the one signal that belongs to `message`. The failures are tested first,
// because the body is worth parsing only if it came whole from the service. An unreadable body
// gives an empty object and so ends as a failure without text.
void SupportApiClient::finishMessage(Message message, const Answer& answer, quint64 id)
{
    const int status = answer.status;
    bool success = false;
    QString identifier;
    QString text;
    QString errorCode;
    // Comes first because a 407 and its page are from the proxy. The code is what lets the
    // receiver recognise this case; the text is the network layer's own.
    if (answer.proxySignInRefused) {
        text = answer.errorString;
        errorCode = QLatin1String(kProxySignInRefused);
    } else if (answer.tooLarge) {
        text = tooLargeText(kMaxReplyBytes);
    } else if (answer.transportFailure) {
        text = answer.errorString;
    } else {
        const QJsonObject object = bodyObject(answer.body);
        static const char* const kIdKeys[] = {"bugId", "requestId", "feedbackId"};
        success = flag(object, "success", false);
        // Qualified because the local variable `text` hides the function of that name.
        identifier = klarvis::text(object, kIdKeys[static_cast<int>(message)]);
        text = klarvis::text(object, "message");
        errorCode = klarvis::text(object, "errorCode");
        // A code from the service takes precedence; the status only fills a gap. Feedback answered
        // with 429 and no errorCode gets FEEDBACK_RATE_LIMIT_EXCEEDED, while a 403 gets a code
        // only for a bug report.
        if (!success && errorCode.isEmpty()) {
            if (status == 429) {
                static const char* const kRateCodes[] = {"BUG_REPORT_RATE_LIMIT_EXCEEDED",
                                                         "FEATURE_REQUEST_RATE_LIMIT_EXCEEDED",
                                                         "FEEDBACK_RATE_LIMIT_EXCEEDED"};
                errorCode = QLatin1String(kRateCodes[static_cast<int>(message)]);
            } else if (status == 403 && message == Message::BugReport) {
                errorCode = QStringLiteral("NOT_BETA_TESTER");
            }
        }
    }

    switch (message) {
    case Message::BugReport: emit bugReportFinished(success, identifier, text, errorCode, id); break;
    case Message::FeatureRequest: emit featureRequestFinished(success, identifier, text, errorCode, id); break;
    case Message::Feedback: emit feedbackFinished(success, identifier, text, errorCode, id); break;
    }
}

// Ends in one updateInfoFinished, whose last argument is the error text and is empty on success.
// There is no request id, so receivers cannot tell overlapping calls apart.
void SupportApiClient::getUpdateInfo(const QString& productCode, const QString& currentVersion, const QString& platform)
{
    QJsonObject request;
    request.insert(QStringLiteral("productCode"), productCode);
    request.insert(QStringLiteral("currentVersion"), currentVersion);
    request.insert(QStringLiteral("platform"), platform);
    const bool sent = post(QStringLiteral("/api/license/update-info"), compact(request), [this](const Answer& answer) {
        // The proxy's page is not the service's answer.
        if (answer.proxySignInRefused) {
            emit updateInfoFinished(false, UpdateInfo(), proxySignInRefusedText());
            return;
        }
        if (answer.tooLarge) {
            emit updateInfoFinished(false, UpdateInfo(), tooLargeText(kMaxReplyBytes));
            return;
        }
        if (answer.transportFailure) {
            emit updateInfoFinished(false, UpdateInfo(), answer.errorString);
            return;
        }
        // For a 200 only the size is logged; for other statuses the start of the body is,
        // flattened to one line.
        if (answer.status == 200)
            qDebug() << "[UpdateInfo] HTTP" << answer.status << "Antwort:" << answer.body.size() << "Bytes";
        else
            qDebug().noquote() << "[UpdateInfo] HTTP" << answer.status
                               << "Antwort:" << LogText::oneLine(bodyForLog(answer.body, false, kMaxReplyBytes));

        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        if (!document.isObject()) {
            qDebug().noquote() << "[UpdateInfo] Antwort ist kein JSON-Objekt, Rohtext:"
                               << LogText::oneLine(loggedStart(answer.body));
            emit updateInfoFinished(false, UpdateInfo(), QStringLiteral("Ungültige JSON-Antwort von /update-info"));
            return;
        }
        const QJsonObject object = document.object();
        UpdateInfo info;
        // A missing or mistyped entry turns into an empty object and so into a release that is not
        // valid, without failing the whole answer.
        info.latest = parseReleaseInfo(object.value(QLatin1String("latest")).toObject());
        info.latestStable = parseReleaseInfo(object.value(QLatin1String("latestStable")).toObject());
        info.isBetaTester = flag(object, "isBetaTester", false);
        info.updateAvailable = flag(object, "updateAvailable", false);
        // The two reporting features count as enabled unless the service says otherwise, whereas
        // beta status and an available update must be stated explicitly.
        info.bugReportsEnabled = flag(object, "bugReportsEnabled", true);
        info.featureRequestsEnabled = flag(object, "featureRequestsEnabled", true);
        emit updateInfoFinished(true, info, QString());
    });
    if (!sent) {
        QTimer::singleShot(0, this, [this, refusal = refusalText(m_serverUrl)] {
            emit updateInfoFinished(false, UpdateInfo(), refusal);
        });
    }
}

// The signal repeats the requested `kind`, so a receiver can match the result to its request even
// when it failed; `doc.kind` is what the service itself stated.
void SupportApiClient::getLegalDocument(const QString& kind, const QString& overrideUrl)
{
    // An error body is as small as any other answer; only the text itself may be larger.
    const BodyBound bound = [](int status) { return status >= 400 ? kMaxReplyBytes : kMaxLegalTextBytes; };
    const AnswerHandler handler = [this, kind](const Answer& answer) {
        if (answer.proxySignInRefused) {
            emit legalDocumentFinished(false, kind, LegalDocument(), proxySignInRefusedText());
            return;
        }
        if (answer.transportFailure) {
            emit legalDocumentFinished(false, kind, LegalDocument(), answer.errorString);
            return;
        }
        // Tested before `tooLarge`, so an error page over its bound is still reported by its
        // status. It also means that the check below sees only statuses under 400, for which
        // kMaxLegalTextBytes was the bound that applied.
        if (answer.status >= 400) {
            qWarning() << "[LegalDoc]" << kind << "HTTP" << answer.status
                       << bodyForLog(answer.body, answer.tooLarge, kMaxReplyBytes);
            emit legalDocumentFinished(false, kind, LegalDocument(), QStringLiteral("HTTP %1").arg(answer.status));
            return;
        }
        if (answer.tooLarge) {
            emit legalDocumentFinished(false, kind, LegalDocument(), tooLargeText(kMaxLegalTextBytes));
            return;
        }
        const QJsonObject object = bodyObject(answer.body);
        LegalDocument doc;
        doc.kind = text(object, "kind");
        doc.version = text(object, "version");
        doc.contentMarkdown = text(object, "contentMarkdown");
        doc.changeSummary = text(object, "changeSummary");
        doc.effectiveFrom = text(object, "effectiveFrom");
        // The text alone decides: version, summary and date may be missing, but a document without
        // content is reported as a failure.
        doc.valid = !doc.contentMarkdown.isEmpty();
        if (doc.valid)
            emit legalDocumentFinished(true, kind, doc, QString());
        else
            emit legalDocumentFinished(false, kind, doc, QStringLiteral("Leerer Markdown-Inhalt"));
    };
    // An override replaces the whole address, server included, yet passes the same check in send.
    // Otherwise `kind` is percent-encoded so that it stays one path segment: "a/b" becomes
    // "a%2Fb".
    const bool sent = overrideUrl.isEmpty()
        ? get(QStringLiteral("/api/license/legal/") + QString::fromLatin1(QUrl::toPercentEncoding(kind)), bound,
              handler)
        : getFullUrl(QUrl(overrideUrl, QUrl::TolerantMode), bound, handler);
    if (!sent) {
        // Names the address that was actually refused, the override if there was one.
        const QString refusal = refusalText(overrideUrl.isEmpty() ? m_serverUrl : overrideUrl);
        QTimer::singleShot(0, this, [this, kind, refusal] {
            emit legalDocumentFinished(false, kind, LegalDocument(), refusal);
        });
    }
}

} // namespace klarvis
