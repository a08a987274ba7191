/*
 * Starts HTTP requests as TransportReply objects that share one CurlDriver, and gives callers
 * static helpers to judge a reply and read its body. Each reply is a child of the transport, which
 * deletes those still there when it goes. errorForStatus() maps a status to a Qt error, and
 * failedInTransport() uses that map to tell a broken transfer from an HTTP error answer. The
 * reading helpers append to the caller's buffer.
 */
#include "service/http_transport.h"

#include "log/log_text.h"
#include "service/curl_driver.h"
#include "service/transport_reply.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace klarvis {

HttpTransport::HttpTransport(QObject* parent)
    : QObject(parent)
    , m_driver(new CurlDriver(this))
{
    // libcurl reads the proxy variables at each request: what they hold is masked in every text.
    LogText::takeProxyCredentials();
}

HttpTransport::~HttpTransport()
{
    // The replies leave the multi handle before it goes.
    const QList<TransportReply*> replies = findChildren<TransportReply*>(Qt::FindDirectChildrenOnly);
    // Left to ~QObject, the driver, being the earlier child, would be deleted ahead of the
    // replies.
    qDeleteAll(replies);
}

QNetworkReply* HttpTransport::get(const QNetworkRequest& request)
{
    return new TransportReply(m_driver, QNetworkAccessManager::GetOperation, request, {}, this);
}

QNetworkReply* HttpTransport::post(const QNetworkRequest& request, const QByteArray& body)
{
    return new TransportReply(m_driver, QNetworkAccessManager::PostOperation, request, body, this);
}

QNetworkReply::NetworkError HttpTransport::errorForStatus(int status)
{
    // What QNetworkAccessManager reports for an HTTP error status.
    switch (status) {
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    // Statuses without a case of their own fall into two groups: 429 gives UnknownContentError,
    // 502 gives UnknownServerError.
    default: return status < 500 ? QNetworkReply::UnknownContentError : QNetworkReply::UnknownServerError;
    }
}

bool HttpTransport::failedInTransport(const QNetworkReply* reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 with ContentNotFoundError is a complete answer from the server. A 404 with a time-out
    // error broke off on the way, and a status of 0 means that no answer came.
    return status < 400 || error != errorForStatus(status);
}

void HttpTransport::reserveAnnounced(const QNetworkReply* reply, QByteArray* body, qint64 limit)
{
    bool number = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&number);
    // The announced length only saves regrowing the buffer. One above the limit is ignored, so a
    // header cannot cause a huge allocation.
    if (number && length > body->size() && length <= limit)
        body->reserve(static_cast<qsizetype>(length));
}

qint64 HttpTransport::appendAvailable(QNetworkReply* reply, QByteArray* body, qint64 most)
{
    const qint64 wanted = qMin(reply->bytesAvailable(), most);
    if (wanted <= 0)
        return 0;
    const qsizetype before = body->size();
    // The reply is read straight into the grown buffer, which is then cut to what arrived. A
    // failed read returns -1, counts as 0 and leaves the earlier content as it was.
    body->resize(before + static_cast<qsizetype>(wanted));
    const qint64 got = qMax<qint64>(0, reply->read(body->data() + before, wanted));
    body->resize(before + static_cast<qsizetype>(got));
    return got;
}

// With a limit of 100 and 60 bytes in the buffer, at most 41 are read. A total of 100 passes; 101
// is cut back to 100 and gives false. True means within the limit so far, not that the body is
// complete.
bool HttpTransport::readInto(QNetworkReply* reply, QByteArray* body, qint64 limit)
{
    // One byte past the limit is enough to know that the body is too large.
    appendAvailable(reply, body, qMax<qint64>(0, limit + 1 - body->size()));
    if (body->size() <= limit)
        return true;
    body->truncate(static_cast<qsizetype>(limit));
    return false;
}

} // namespace klarvis
