#include "service/http_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>
#include <utility>

namespace klarvis {

namespace {

// A chunk-size line is a hexadecimal number with optional extensions: a few dozen bytes.
constexpr qsizetype kMaxChunkLine = 1024;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isHttpScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int defaultPort(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// What QNetworkAccessManager reports for an HTTP error status.
QNetworkReply::NetworkError errorForStatus(int status)
{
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
    default: return status < 500 ? QNetworkReply::UnknownContentError : QNetworkReply::UnknownServerError;
    }
}

QNetworkReply::NetworkError errorForSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyAuthenticationRequiredError: return QNetworkReply::UnknownProxyError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

// One request and its answer on a connection of its own. Lives on the transport's thread.
class TransportReply final : public QNetworkReply
{
public:
    TransportReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, const QByteArray& body,
                   QObject* parent);
    ~TransportReply() override;

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    enum class Stage { Connecting, Head, Body, Done };
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class ChunkStage { Size, Data, DataEnd, Trailer };

    void connectTo(const QUrl& url);
    void sendRequest();
    void onReadyRead();
    void onClosed();
    void onSocketError(QAbstractSocket::SocketError error);
    // Parses what has arrived; may finish or fail the reply.
    void process();
    // False once the head is complete or the reply failed; true while more of it is needed.
    bool readHead();
    void headComplete();
    void readBody();
    qint64 takeChunked();
    void deliver(const QByteArray& bytes);
    void handleRedirect(const QUrl& target);
    void followRedirect();
    void complete();
    void fail(NetworkError error, const QString& text);
    void stopNetwork();
    void restartStall();

    QByteArray m_method;
    QByteArray m_payload;
    QPointer<QTcpSocket> m_socket;
    QTimer* m_stall = nullptr;
    Stage m_stage = Stage::Connecting;
    Framing m_framing = Framing::None;
    ChunkStage m_chunkStage = ChunkStage::Size;
    QByteArray m_in;      // arrived, not yet parsed
    QByteArray m_content; // body bytes for the reader, from m_contentPos on
    qsizetype m_contentPos = 0;
    qsizetype m_headBytes = 0;
    int m_headFields = 0;
    bool m_haveStatusLine = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_fields;
    qint64 m_remaining = 0; // of the body (Length) or of the current chunk
    qint64 m_received = 0;
    qint64 m_total = -1;
    int m_redirects = 0;
    QUrl m_redirectTarget;
    bool m_awaitingApproval = false;
    bool m_done = false;
};

TransportReply::TransportReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                               const QByteArray& body, QObject* parent)
    : QNetworkReply(parent)
    , m_method(operation == QNetworkAccessManager::PostOperation ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET"))
    , m_payload(body)
    , m_stall(new QTimer(this))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_stall->setSingleShot(true);
    connect(m_stall, &QTimer::timeout, this, [this] {
        fail(OperationCanceledError,
             HttpTransport::tr("Zeitüberschreitung: %1 ms lang kamen keine Daten")
                 .arg(this->request().transferTimeout()));
    });
    connect(this, &QNetworkReply::redirectAllowed, this, [this] {
        if (m_awaitingApproval && !m_done) {
            m_awaitingApproval = false;
            // Not from inside the caller's handler of `redirected`.
            QMetaObject::invokeMethod(
                this, [this] { followRedirect(); }, Qt::QueuedConnection);
        }
    });
    // Like Qt's replies: the caller connects its handlers before anything happens.
    QMetaObject::invokeMethod(
        this, [this] { connectTo(url()); }, Qt::QueuedConnection);
}

TransportReply::~TransportReply()
{
    stopNetwork();
}

void TransportReply::connectTo(const QUrl& target)
{
    if (m_done)
        return;
    if (!isHttpScheme(target) || target.host().isEmpty()) {
        fail(ProtocolUnknownError, HttpTransport::tr("Nicht unterstützte Adresse: %1").arg(target.toDisplayString()));
        return;
    }
    m_stage = Stage::Connecting;
    m_in.clear();
    m_headBytes = 0;
    m_headFields = 0;
    m_haveStatusLine = false;
    m_fields.clear();
    const bool tls = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    QTcpSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &TransportReply::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &TransportReply::onClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, &TransportReply::onSocketError);
    connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64) {
        restartStall();
        if (m_socket && !m_payload.isEmpty())
            emit uploadProgress(qMax<qint64>(0, m_payload.size() - m_socket->bytesToWrite()), m_payload.size());
    });
    restartStall();
    const quint16 port = static_cast<quint16>(target.port(defaultPort(target)));
    if (tls) {
        auto* ssl = static_cast<QSslSocket*>(socket);
        ssl->setSslConfiguration(request().sslConfiguration());
        connect(ssl, &QSslSocket::encrypted, this, &TransportReply::sendRequest);
        ssl->connectToHostEncrypted(target.host(), port);
    } else {
        connect(socket, &QTcpSocket::connected, this, &TransportReply::sendRequest);
        socket->connectToHost(target.host(), port);
    }
}

void TransportReply::sendRequest()
{
    if (!m_socket || m_done)
        return;
    const QUrl target = url();
    QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (target.hasQuery())
        path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = target.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (target.port(defaultPort(target)) != defaultPort(target))
        host += ':' + QByteArray::number(target.port());

    QByteArray head = m_method + ' ' + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    const QNetworkRequest& sent = request();
    for (const QByteArray& name : sent.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        const QByteArray value = sent.rawHeader(name);
        // Framing is this transport's own business, and a line break would start a field of its own.
        if (lower == "host" || lower == "content-length" || lower == "connection" || lower == "transfer-encoding"
            || name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n'))
            continue;
        head += name + ": " + value + "\r\n";
    }
    if (m_method == "POST")
        head += "Content-Length: " + QByteArray::number(m_payload.size()) + "\r\n";
    // One request per connection; the body comes exactly as it is stored.
    head += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
    m_stage = Stage::Head;
    m_socket->write(head);
    if (m_method == "POST")
        m_socket->write(m_payload);
    restartStall();
}

void TransportReply::onReadyRead()
{
    if (!m_socket || m_done)
        return;
    m_in += m_socket->readAll();
    process();
}

void TransportReply::onClosed()
{
    if (!m_socket || m_done)
        return;
    // What came before the end still counts.
    const QTcpSocket* closing = m_socket;
    m_in += m_socket->readAll();
    process();
    // A redirect found in those last bytes has moved on to a connection of its own.
    if (m_done || m_socket != closing)
        return;
    if (m_stage == Stage::Body && m_framing == Framing::UntilClose)
        complete();
    else
        fail(RemoteHostClosedError, HttpTransport::tr("Die Verbindung wurde vor dem Ende der Antwort geschlossen"));
}

void TransportReply::onSocketError(QAbstractSocket::SocketError error)
{
    if (!m_socket || m_done)
        return;
    if (error == QAbstractSocket::RemoteHostClosedError) {
        onClosed();
        return;
    }
    fail(errorForSocket(error), m_socket->errorString());
}

void TransportReply::process()
{
    if (m_stage == Stage::Head && readHead())
        return;
    if (m_done || m_awaitingApproval)
        return;
    if (m_stage == Stage::Body)
        readBody();
}

bool TransportReply::readHead()
{
    qsizetype start = 0;
    while (!m_done) {
        const qsizetype end = m_in.indexOf('\n', start);
        if (end < 0) {
            if (m_headBytes + (m_in.size() - start) > HttpTransport::kMaxHeaderBytes)
                fail(ProtocolFailure, HttpTransport::tr("Der Antwortkopf des Servers ist zu groß"));
            break;
        }
        QByteArray line = m_in.mid(start, end - start);
        m_headBytes += end + 1 - start;
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (m_headBytes > HttpTransport::kMaxHeaderBytes) {
            fail(ProtocolFailure, HttpTransport::tr("Der Antwortkopf des Servers ist zu groß"));
            break;
        }
        if (!m_haveStatusLine) {
            if (line.isEmpty())
                continue;
            const QList<QByteArray> parts = line.split(' ');
            bool ok = false;
            const int status = parts.value(1).toInt(&ok);
            if (!parts.value(0).startsWith("HTTP/1.") || parts.value(1).size() != 3 || !ok || status < 100) {
                fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
                break;
            }
            m_status = status;
            m_reason = line.mid(parts.value(0).size() + 5).trimmed();
            m_haveStatusLine = true;
            continue;
        }
        if (line.isEmpty()) {
            if (m_status >= 100 && m_status < 200) {
                // An interim answer; the real one follows on the same connection.
                if (m_status == 101) {
                    fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
                    break;
                }
                m_haveStatusLine = false;
                m_fields.clear();
                m_headFields = 0;
                continue;
            }
            m_in.remove(0, start);
            headComplete();
            return false;
        }
        if (++m_headFields > HttpTransport::kMaxHeaderFields) {
            fail(ProtocolFailure, HttpTransport::tr("Der Antwortkopf des Servers ist zu groß"));
            break;
        }
        if ((line.startsWith(' ') || line.startsWith('\t')) && !m_fields.isEmpty()) {
            m_fields.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
            break;
        }
        m_fields.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (!m_done)
        m_in.remove(0, start);
    return !m_done;
}

void TransportReply::headComplete()
{
    QByteArray location;
    QByteArray transferEncoding;
    QList<QByteArray> lengths;
    for (const auto& [name, value] : std::as_const(m_fields)) {
        const QByteArray lower = name.toLower();
        if (lower == "location")
            location = value;
        else if (lower == "transfer-encoding")
            transferEncoding = value.toLower();
        else if (lower == "content-length")
            lengths.append(value);
    }

    m_stage = Stage::Body;
    m_received = 0;
    m_total = -1;
    if (m_status == 204 || m_status == 304 || operation() == QNetworkAccessManager::HeadOperation) {
        m_framing = Framing::None;
    } else if (!transferEncoding.isEmpty()) {
        if (transferEncoding != "chunked") {
            fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
            return;
        }
        m_framing = Framing::Chunked;
        m_chunkStage = ChunkStage::Size;
    } else if (!lengths.isEmpty()) {
        bool ok = true;
        qint64 length = -1;
        for (const QByteArray& text : std::as_const(lengths)) {
            bool digits = !text.isEmpty();
            for (char c : text)
                digits = digits && c >= '0' && c <= '9';
            const qint64 value = digits ? text.toLongLong(&ok) : -1;
            if (!digits || !ok || (length >= 0 && value != length)) {
                ok = false;
                break;
            }
            length = value;
        }
        if (!ok) {
            fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
            return;
        }
        m_framing = Framing::Length;
        m_remaining = length;
        m_total = length;
    } else {
        m_framing = Framing::UntilClose;
    }

    // Only an answer whose end can be found counts as one: a malformed head is a failure without
    // a status, as when nothing came at all.
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(m_reason));
    for (const auto& [name, value] : std::as_const(m_fields)) {
        // Several fields of one name read as one list, as Qt's own replies give them.
        const QByteArray before = rawHeader(name);
        setRawHeader(name, before.isEmpty() ? value : before + ", " + value);
    }

    const auto policy = static_cast<QNetworkRequest::RedirectPolicy>(
        request()
            .attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy)
            .toInt());
    if (isRedirect(m_status) && !location.isEmpty()) {
        const QUrl target = url().resolved(QUrl::fromEncoded(location));
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, target);
        if (policy != QNetworkRequest::ManualRedirectPolicy) {
            handleRedirect(target);
            return;
        }
    }
    emit metaDataChanged();
}

void TransportReply::handleRedirect(const QUrl& target)
{
    // The redirect's own body is of no use; its connection ends here.
    stopNetwork();
    m_stage = Stage::Connecting;
    if (m_redirects >= request().maximumRedirectsAllowed()) {
        fail(TooManyRedirectsError, HttpTransport::tr("Zu viele Umleitungen"));
        return;
    }
    if (!target.isValid() || !isHttpScheme(target)) {
        fail(ProtocolUnknownError, HttpTransport::tr("Nicht unterstützte Adresse: %1").arg(target.toDisplayString()));
        return;
    }
    const auto policy = static_cast<QNetworkRequest::RedirectPolicy>(
        request()
            .attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy)
            .toInt());
    const bool downgrade = url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && target.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    if ((policy == QNetworkRequest::NoLessSafeRedirectPolicy && downgrade)
        || (policy == QNetworkRequest::SameOriginRedirectPolicy && !sameOrigin(url(), target))) {
        fail(InsecureRedirectError, HttpTransport::tr("Umleitung abgelehnt: %1").arg(target.toDisplayString()));
        return;
    }
    m_redirectTarget = target;
    if (policy == QNetworkRequest::UserVerifiedRedirectPolicy) {
        m_awaitingApproval = true;
        emit redirected(target);
        return;
    }
    emit redirected(target);
    if (!m_done)
        followRedirect();
}

void TransportReply::followRedirect()
{
    if (m_done)
        return;
    ++m_redirects;
    // As browsers do: a 303, and a 301 or 302 after a POST, continue as a GET without the body.
    if (m_status == 303 || (m_method == "POST" && (m_status == 301 || m_status == 302))) {
        m_method = "GET";
        m_payload.clear();
        setOperation(QNetworkAccessManager::GetOperation);
    }
    m_status = 0;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, QVariant());
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QVariant());
    setAttribute(QNetworkRequest::RedirectionTargetAttribute, QVariant());
    for (const QByteArray& name : rawHeaderList())
        setRawHeader(name, QByteArray());
    setUrl(m_redirectTarget);
    connectTo(m_redirectTarget);
}

void TransportReply::readBody()
{
    switch (m_framing) {
    case Framing::None: complete(); return;
    case Framing::UntilClose:
        if (!m_in.isEmpty())
            deliver(std::exchange(m_in, {}));
        return;
    case Framing::Length: {
        const qint64 take = qMin<qint64>(m_remaining, m_in.size());
        if (take > 0) {
            m_remaining -= take;
            QByteArray part = m_in.left(take);
            m_in.clear(); // anything past the announced length is not part of the answer
            deliver(part);
            if (m_done)
                return;
        }
        if (m_remaining == 0)
            complete();
        return;
    }
    case Framing::Chunked:
        if (takeChunked() == 1 && !m_done)
            complete();
        return;
    }
}

// Moves whole or partial chunks into the content; 1 once the last chunk and its trailer have come,
// 0 while more is needed, -1 after a failure.
qint64 TransportReply::takeChunked()
{
    QByteArray out;
    qsizetype pos = 0;
    qint64 result = 0;
    while (!m_done) {
        if (m_chunkStage == ChunkStage::Size || m_chunkStage == ChunkStage::DataEnd
            || m_chunkStage == ChunkStage::Trailer) {
            const qsizetype end = m_in.indexOf('\n', pos);
            if (end < 0) {
                if (m_in.size() - pos > kMaxChunkLine)
                    fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
                break;
            }
            QByteArray line = m_in.mid(pos, end - pos).trimmed();
            pos = end + 1;
            if (m_chunkStage == ChunkStage::DataEnd) {
                if (!line.isEmpty()) {
                    fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
                    break;
                }
                m_chunkStage = ChunkStage::Size;
                continue;
            }
            if (m_chunkStage == ChunkStage::Trailer) {
                m_headBytes += line.size() + 2;
                if (m_headBytes > HttpTransport::kMaxHeaderBytes) {
                    fail(ProtocolFailure, HttpTransport::tr("Der Antwortkopf des Servers ist zu groß"));
                    break;
                }
                if (line.isEmpty()) {
                    result = 1;
                    break;
                }
                continue;
            }
            const qsizetype semicolon = line.indexOf(';');
            const QByteArray hex = (semicolon >= 0 ? line.left(semicolon) : line).trimmed();
            bool ok = !hex.isEmpty() && hex.size() <= 15;
            const qint64 size = ok ? hex.toLongLong(&ok, 16) : -1;
            if (!ok || size < 0) {
                fail(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
                break;
            }
            if (size == 0) {
                m_chunkStage = ChunkStage::Trailer;
                continue;
            }
            m_remaining = size;
            m_chunkStage = ChunkStage::Data;
            continue;
        }
        const qint64 take = qMin<qint64>(m_remaining, m_in.size() - pos);
        if (take <= 0)
            break;
        out += m_in.mid(pos, take);
        pos += take;
        m_remaining -= take;
        if (m_remaining == 0)
            m_chunkStage = ChunkStage::DataEnd;
    }
    if (m_done)
        return -1;
    m_in.remove(0, pos);
    if (!out.isEmpty()) {
        deliver(out);
        if (m_done)
            return -1;
    }
    return result;
}

void TransportReply::deliver(const QByteArray& bytes)
{
    if (m_contentPos > 0) {
        m_content.remove(0, m_contentPos);
        m_contentPos = 0;
    }
    m_content += bytes;
    m_received += bytes.size();
    // Progress is the body (or the request) moving: header fields trickling in are not.
    restartStall();
    emit readyRead();
    if (!m_done)
        emit downloadProgress(m_received, m_total);
}

void TransportReply::complete()
{
    if (m_done)
        return;
    m_done = true;
    m_stage = Stage::Done;
    stopNetwork();
    setFinished(true);
    if (m_status >= 400) {
        const NetworkError error = errorForStatus(m_status);
        setError(error,
                 HttpTransport::tr("Der Server antwortete mit %1 %2").arg(m_status).arg(QString::fromLatin1(m_reason)));
        emit errorOccurred(error);
    }
    emit readChannelFinished();
    emit finished();
}

void TransportReply::fail(NetworkError error, const QString& text)
{
    if (m_done)
        return;
    m_done = true;
    m_stage = Stage::Done;
    m_awaitingApproval = false;
    stopNetwork();
    setError(error, text);
    setFinished(true);
    emit errorOccurred(error);
    emit finished();
}

void TransportReply::abort()
{
    if (m_done)
        return;
    // Nothing more is read: the device closes first, as with Qt's own replies.
    QNetworkReply::close();
    m_content.clear();
    m_contentPos = 0;
    fail(OperationCanceledError, HttpTransport::tr("Vorgang abgebrochen"));
}

void TransportReply::close()
{
    if (m_done) {
        QNetworkReply::close();
        return;
    }
    abort();
}

qint64 TransportReply::bytesAvailable() const
{
    return m_content.size() - m_contentPos + QNetworkReply::bytesAvailable();
}

qint64 TransportReply::readData(char* data, qint64 maxSize)
{
    const qint64 available = m_content.size() - m_contentPos;
    if (available <= 0)
        return m_done ? -1 : 0;
    // Read in pieces without moving the rest each time.
    const qint64 count = qMin<qint64>(maxSize, available);
    std::memcpy(data, m_content.constData() + m_contentPos, static_cast<size_t>(count));
    m_contentPos += count;
    if (m_contentPos == m_content.size()) {
        m_content.clear();
        m_contentPos = 0;
    }
    return count;
}

void TransportReply::stopNetwork()
{
    m_stall->stop();
    if (!m_socket)
        return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    // At once, whatever the peer still sends: no thread goes on reading for a reply given up.
    socket->abort();
    socket->deleteLater();
}

void TransportReply::restartStall()
{
    const int timeout = request().transferTimeout();
    if (timeout > 0 && !m_done)
        m_stall->start(timeout);
}

} // namespace

HttpTransport::HttpTransport(QObject* parent)
    : QObject(parent)
{ }

QNetworkReply* HttpTransport::get(const QNetworkRequest& request)
{
    return new TransportReply(QNetworkAccessManager::GetOperation, request, {}, this);
}

QNetworkReply* HttpTransport::post(const QNetworkRequest& request, const QByteArray& body)
{
    return new TransportReply(QNetworkAccessManager::PostOperation, request, body, this);
}

} // namespace klarvis
