#include "service/support_api_client.h"

#include "app/app_info.h"
#include "log/log_text.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace klarvis {

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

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

bool flag(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

int httpStatus(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The network layer buffers at most this much of a reply that has not been read yet, so a reply
// cut off at its bound never held much more than the bound.
constexpr qint64 kReadStep = 64 * 1024;

// The body of one reply as far as it was read; never more than its bound.
struct ReplyBody
{
    QByteArray bytes;
    bool tooLarge = false;
};

// The largest body a reply may have, given its HTTP status (0 while none is known).
using BodyBound = std::function<qint64(int status)>;

// Takes what has arrived; past the bound the reply is aborted and its body marked too large.
void take(QNetworkReply* reply, ReplyBody& body, const BodyBound& bound)
{
    // An aborted or timed-out reply is closed and has nothing more to give.
    if (body.tooLarge || !reply->isOpen())
        return;
    body.bytes += reply->readAll();
    const qint64 limit = bound(httpStatus(reply));
    if (body.bytes.size() > limit) {
        body.bytes.truncate(limit);
        body.tooLarge = true;
        reply->abort();
    }
}

// Reads the reply's body while it arrives, rather than all of it at the end.
std::shared_ptr<ReplyBody> readBounded(QNetworkReply* reply, BodyBound bound)
{
    auto body = std::make_shared<ReplyBody>();
    reply->setReadBufferSize(kReadStep);
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply, body, bound = std::move(bound)] { take(reply, *body, bound); });
    return body;
}

qint64 jsonBound(int)
{
    return SupportApiClient::kMaxReplyBytes;
}

// The first bytes of a body as text for the log, cut at a character boundary.
QString loggedStart(const QByteArray& bytes)
{
    qsizetype size = qMin(bytes.size(), SupportApiClient::kLoggedBodyBytes);
    if (size < bytes.size()) {
        while (size > 0 && (static_cast<unsigned char>(bytes.at(size)) & 0xC0) == 0x80)
            --size;
    }
    return QString::fromUtf8(bytes.left(size));
}

// The start of a body for the log, with a note when more came.
QString bodyForLog(const ReplyBody& body)
{
    QString logged = loggedStart(body.bytes);
    if (body.tooLarge)
        logged += QStringLiteral(" \u2026 [gek\u00fcrzt, mehr als %1 Bytes]").arg(body.bytes.size());
    else if (body.bytes.size() > SupportApiClient::kLoggedBodyBytes)
        logged += QStringLiteral(" \u2026 [gek\u00fcrzt, %1 Bytes gesamt]").arg(body.bytes.size());
    return logged;
}

// No answer of the service came back: the network failed, or a redirect was refused (its body
// belongs to the redirect, not to the service's answer).
bool isTransportFailure(QNetworkReply* reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError)
        return false;
    return httpStatus(reply) == 0 || error == QNetworkReply::InsecureRedirectError
        || error == QNetworkReply::TooManyRedirectsError;
}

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
        const double value = size.toDouble();
        release.fileSize = std::isfinite(value) && value > -kBeyond && value < kBeyond
            ? static_cast<qint64>(value)
            : std::numeric_limits<qint64>::max();
    }
    release.valid = !release.version.isEmpty() && !release.downloadUrl.isEmpty();
    return release;
}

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

void addIfSet(QJsonObject& object, const char* key, const QString& value)
{
    if (!value.isEmpty())
        object.insert(QLatin1String(key), value);
}

} // namespace

SupportApiClient::SupportApiClient(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    qRegisterMetaType<UpdateInfo>();
    qRegisterMetaType<LegalDocument>();
}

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
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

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

QString SupportApiClient::tooLargeText(qint64 bound)
{
    return QStringLiteral("Antwort zu gro\u00df: mehr als %1 Bytes, abgebrochen").arg(bound);
}

QNetworkReply* SupportApiClient::send(QNetworkRequest request, const QByteArray* body)
{
    if (!isAllowedServiceUrl(request.url())) {
        qWarning().noquote() << "[SupportApi]" << refusalText(request.url().toDisplayString());
        return nullptr;
    }
    request.setRawHeader("User-Agent", AppInfo::userAgent());
    request.setTransferTimeout(m_transferTimeoutMs);
    if (!body)
        return m_network->get(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A report carries logs and screenshots: it never follows a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return m_network->post(request, *body);
}

QNetworkReply* SupportApiClient::post(const QString& path, const QByteArray& body)
{
    return send(QNetworkRequest(QUrl(m_serverUrl + path, QUrl::TolerantMode)), &body);
}

QNetworkReply* SupportApiClient::get(const QString& path)
{
    return getFullUrl(QUrl(m_serverUrl + path, QUrl::TolerantMode));
}

QNetworkReply* SupportApiClient::getFullUrl(const QUrl& url)
{
    return send(QNetworkRequest(url), nullptr);
}

quint64 SupportApiClient::reportBug(const BugReportData& data)
{
    return sendReport(Message::BugReport, data, data.logs);
}

quint64 SupportApiClient::submitFeatureRequest(const FeatureRequestData& data)
{
    return sendReport(Message::FeatureRequest, data, {});
}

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
    object.insert(QStringLiteral("rating"), data.rating);
    addIfSet(object, "comment", data.comment);
    return sendMessage(Message::Feedback, compact(object));
}

quint64 SupportApiClient::sendMessage(Message message, const QByteArray& body)
{
    static const char* const kPaths[] = {"/api/license/report-bug", "/api/license/feature-request",
                                         "/api/license/feedback"};
    const quint64 id = m_nextRequestId++;
    QNetworkReply* reply = post(QLatin1String(kPaths[static_cast<int>(message)]), body);
    if (!reply) {
        // Still asynchronous, like every other result.
        QTimer::singleShot(0, this, [this, message, refusal = refusalText(m_serverUrl), id] {
            switch (message) {
            case Message::BugReport: emit bugReportFinished(false, {}, refusal, {}, id); break;
            case Message::FeatureRequest: emit featureRequestFinished(false, {}, refusal, {}, id); break;
            case Message::Feedback: emit feedbackFinished(false, {}, refusal, {}, id); break;
            }
        });
        return id;
    }
    const auto answer = readBounded(reply, jsonBound);
    connect(reply, &QNetworkReply::finished, this, [this, message, reply, id, answer] {
        take(reply, *answer, jsonBound);
        finishMessage(message, reply, answer->bytes, answer->tooLarge, id);
    });
    return id;
}

void SupportApiClient::finishMessage(Message message, QNetworkReply* reply, const QByteArray& body, bool tooLarge,
                                     quint64 id)
{
    reply->deleteLater();
    const int status = httpStatus(reply);

    bool success = false;
    QString identifier;
    QString text;
    QString errorCode;
    if (tooLarge) {
        text = tooLargeText(kMaxReplyBytes);
    } else if (isTransportFailure(reply)) {
        text = reply->errorString();
    } else {
        const QJsonObject object = bodyObject(body);
        static const char* const kIdKeys[] = {"bugId", "requestId", "feedbackId"};
        success = flag(object, "success", false);
        identifier = klarvis::text(object, kIdKeys[static_cast<int>(message)]);
        text = klarvis::text(object, "message");
        errorCode = klarvis::text(object, "errorCode");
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

void SupportApiClient::getUpdateInfo(const QString& productCode, const QString& currentVersion,
                                     const QString& platform)
{
    QJsonObject request;
    request.insert(QStringLiteral("productCode"), productCode);
    request.insert(QStringLiteral("currentVersion"), currentVersion);
    request.insert(QStringLiteral("platform"), platform);
    QNetworkReply* reply = post(QStringLiteral("/api/license/update-info"), compact(request));
    if (!reply) {
        QTimer::singleShot(0, this, [this, refusal = refusalText(m_serverUrl)] {
            emit updateInfoFinished(false, UpdateInfo(), refusal);
        });
        return;
    }
    const auto body = readBounded(reply, jsonBound);
    connect(reply, &QNetworkReply::finished, this, [this, reply, body] {
        reply->deleteLater();
        take(reply, *body, jsonBound);
        if (body->tooLarge) {
            emit updateInfoFinished(false, UpdateInfo(), tooLargeText(kMaxReplyBytes));
            return;
        }
        if (isTransportFailure(reply)) {
            emit updateInfoFinished(false, UpdateInfo(), reply->errorString());
            return;
        }
        const int status = httpStatus(reply);
        if (status == 200)
            qDebug() << "[UpdateInfo] HTTP" << status << "Antwort:" << body->bytes.size() << "Bytes";
        else
            qDebug().noquote() << "[UpdateInfo] HTTP" << status << "Antwort:" << LogText::oneLine(bodyForLog(*body));

        const QJsonDocument document = QJsonDocument::fromJson(body->bytes);
        if (!document.isObject()) {
            qDebug().noquote() << "[UpdateInfo] Antwort ist kein JSON-Objekt, Rohtext:"
                               << LogText::oneLine(loggedStart(body->bytes));
            emit updateInfoFinished(false, UpdateInfo(), QStringLiteral("Ungültige JSON-Antwort von /update-info"));
            return;
        }
        const QJsonObject object = document.object();
        UpdateInfo info;
        info.latest = parseReleaseInfo(object.value(QLatin1String("latest")).toObject());
        info.latestStable = parseReleaseInfo(object.value(QLatin1String("latestStable")).toObject());
        info.isBetaTester = flag(object, "isBetaTester", false);
        info.updateAvailable = flag(object, "updateAvailable", false);
        info.bugReportsEnabled = flag(object, "bugReportsEnabled", true);
        info.featureRequestsEnabled = flag(object, "featureRequestsEnabled", true);
        emit updateInfoFinished(true, info, QString());
    });
}

void SupportApiClient::getLegalDocument(const QString& kind, const QString& overrideUrl)
{
    QNetworkReply* reply = overrideUrl.isEmpty()
        ? get(QStringLiteral("/api/license/legal/") + QString::fromLatin1(QUrl::toPercentEncoding(kind)))
        : getFullUrl(QUrl(overrideUrl, QUrl::TolerantMode));
    if (!reply) {
        const QString refusal = refusalText(overrideUrl.isEmpty() ? m_serverUrl : overrideUrl);
        QTimer::singleShot(0, this, [this, kind, refusal] {
            emit legalDocumentFinished(false, kind, LegalDocument(), refusal);
        });
        return;
    }
    // An error body is as small as any other answer; only the text itself may be larger.
    const BodyBound bound = [](int status) { return status >= 400 ? kMaxReplyBytes : kMaxLegalTextBytes; };
    const auto body = readBounded(reply, bound);
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind, body, bound] {
        reply->deleteLater();
        take(reply, *body, bound);
        const int status = httpStatus(reply);
        if (!body->tooLarge && isTransportFailure(reply)) {
            emit legalDocumentFinished(false, kind, LegalDocument(), reply->errorString());
            return;
        }
        if (status >= 400) {
            qWarning() << "[LegalDoc]" << kind << "HTTP" << status << bodyForLog(*body);
            emit legalDocumentFinished(false, kind, LegalDocument(), QStringLiteral("HTTP %1").arg(status));
            return;
        }
        if (body->tooLarge) {
            emit legalDocumentFinished(false, kind, LegalDocument(), tooLargeText(kMaxLegalTextBytes));
            return;
        }
        const QJsonObject object = bodyObject(body->bytes);
        LegalDocument doc;
        doc.kind = text(object, "kind");
        doc.version = text(object, "version");
        doc.contentMarkdown = text(object, "contentMarkdown");
        doc.changeSummary = text(object, "changeSummary");
        doc.effectiveFrom = text(object, "effectiveFrom");
        doc.valid = !doc.contentMarkdown.isEmpty();
        if (doc.valid)
            emit legalDocumentFinished(true, kind, doc, QString());
        else
            emit legalDocumentFinished(false, kind, doc, QStringLiteral("Leerer Markdown-Inhalt"));
    });
}

} // namespace klarvis
