#include "service/support_api_client.h"

#include "core/app_info.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>

namespace klarvis {

namespace {

QByteArray klarvisUserAgent()
{
    static const QByteArray value = QStringLiteral("klarVis/%1 (Qt; %2)")
                                        .arg(AppInfo::version(), QSysInfo::prettyProductName())
                                        .toUtf8();
    return value;
}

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
    if (size.isDouble())
        release.fileSize = static_cast<qint64>(size.toDouble());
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

QNetworkReply* SupportApiClient::send(QNetworkRequest request, const QByteArray* body)
{
    if (!isAllowedServiceUrl(request.url())) {
        qWarning().noquote() << "[SupportApi]" << refusalText(request.url().toDisplayString());
        return nullptr;
    }
    request.setRawHeader("User-Agent", klarvisUserAgent());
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
    QJsonObject object = identityFields(data);
    object.insert(QStringLiteral("title"), data.title);
    object.insert(QStringLiteral("description"), data.description);
    addIfSet(object, "category", data.category);
    if (!data.logs.isEmpty())
        object.insert(QStringLiteral("logsExcerpt"), logExcerpt(data.logs));
    addScreenshot(object, data.screenshotBase64, data.screenshotMime);
    return sendMessage(Message::BugReport, compact(object));
}

quint64 SupportApiClient::submitFeatureRequest(const FeatureRequestData& data)
{
    QJsonObject object = identityFields(data);
    object.insert(QStringLiteral("title"), data.title);
    object.insert(QStringLiteral("description"), data.description);
    addIfSet(object, "category", data.category);
    addScreenshot(object, data.screenshotBase64, data.screenshotMime);
    return sendMessage(Message::FeatureRequest, compact(object));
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
    connect(reply, &QNetworkReply::finished, this, [this, message, reply, id] { finishMessage(message, reply, id); });
    return id;
}

void SupportApiClient::finishMessage(Message message, QNetworkReply* reply, quint64 id)
{
    reply->deleteLater();
    const int status = httpStatus(reply);

    bool success = false;
    QString identifier;
    QString text;
    QString errorCode;
    if (isTransportFailure(reply)) {
        text = reply->errorString();
    } else {
        const QJsonObject object = bodyObject(reply->readAll());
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
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (isTransportFailure(reply)) {
            emit updateInfoFinished(false, UpdateInfo(), reply->errorString());
            return;
        }
        const int status = httpStatus(reply);
        const QByteArray body = reply->readAll();
        constexpr qsizetype kLoggedBytes = 2000;
        if (status == 200) {
            qDebug() << "[UpdateInfo] HTTP" << status << "Antwort:" << body.size() << "Bytes";
        } else {
            QString logged = QString::fromUtf8(body.left(kLoggedBytes));
            if (body.size() > kLoggedBytes)
                logged += QStringLiteral(" \u2026 [gek\u00fcrzt, %1 Bytes gesamt]").arg(body.size());
            qDebug().noquote() << "[UpdateInfo] HTTP" << status << "Antwort:" << logged;
        }

        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!document.isObject()) {
            qDebug().noquote() << "[UpdateInfo] Antwort ist kein JSON-Objekt, Rohtext:"
                               << QString::fromUtf8(body.left(kLoggedBytes));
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
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind] {
        reply->deleteLater();
        if (isTransportFailure(reply)) {
            emit legalDocumentFinished(false, kind, LegalDocument(), reply->errorString());
            return;
        }
        const int status = httpStatus(reply);
        const QByteArray body = reply->readAll();
        if (status >= 400) {
            qWarning() << "[LegalDoc]" << kind << "HTTP" << status << QString::fromUtf8(body);
            emit legalDocumentFinished(false, kind, LegalDocument(), QStringLiteral("HTTP %1").arg(status));
            return;
        }
        const QJsonObject object = bodyObject(body);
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
