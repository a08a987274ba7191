#include "service/transport_reply.h"

#include "log/log_text.h"
#include "service/curl_driver.h"
#include "service/http_transport.h"

#include <QSslConfiguration>
#include <QTimer>

#include <cstring>
#include <utility>

namespace klarvis {

namespace {

// Reads of a few pieces keep a big download from costing a wake-up per 16 KiB; larger ones only
// spread it over more fresh memory (a page fault per 4 KiB, here and in each reader's buffer).
constexpr long kReceiveBufferBytes = 64 * 1024;
// libcurl reads on while the socket has data; past this much unread body the transfer waits for
// the reader, so a fast line does not pile a download up in memory. A few reads' worth: what the
// reader takes at once lands in a buffer of this size on its side too.
constexpr qsizetype kMaxUnreadBytes = 256 * 1024;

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

// Whether the connection for `target` speaks TLS: to the server, or to a proxy the environment
// names with "https://". Only the variables libcurl reads for a plain http address, in its order:
// not the whole list whose values the logs mask.
bool usesTls(const QUrl& target)
{
    if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    for (const char* name : {"http_proxy", "all_proxy", "ALL_PROXY"}) {
        const QByteArray proxy = qgetenv(name).trimmed();
        if (!proxy.isEmpty())
            return proxy.toLower().startsWith("https://");
    }
    return false;
}

bool isDigits(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

TransportReply::TransportReply(CurlDriver* driver, QNetworkAccessManager::Operation operation,
                               const QNetworkRequest& request, const QByteArray& body, QObject* parent)
    : QNetworkReply(parent)
    , m_driver(driver)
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
        // The timer runs from the first progress on; later progress only moved the deadline.
        const qint64 remainingMs = m_stallDeadline.remainingTime();
        if (remainingMs > 0) {
            m_stall->start(static_cast<int>(remainingMs));
            return;
        }
        fail(OperationCanceledError, stallText());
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
        this, [this] { start(); }, Qt::QueuedConnection);
}

TransportReply::~TransportReply()
{
    stopNetwork();
}

QNetworkRequest::RedirectPolicy TransportReply::redirectPolicy() const
{
    return static_cast<QNetworkRequest::RedirectPolicy>(
        request()
            .attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy)
            .toInt());
}

void TransportReply::start()
{
    if (m_done)
        return;
    const QUrl target = url();
    if (!isHttpScheme(target) || target.host().isEmpty()) {
        fail(ProtocolUnknownError, HttpTransport::tr("Nicht unterstützte Adresse: %1").arg(target.toDisplayString()));
        return;
    }
    m_headBytes = 0;
    m_headFields = 0;
    m_haveStatusLine = false;
    m_headDone = false;
    m_tunnelHead = false;
    m_setUpReads = 0;
    m_fields.clear();
    m_redirectPending = false;
    m_paused = false;
    m_ownError = NoError;
    m_errorText[0] = '\0';
    m_easy = curl_easy_init();
    if (!m_easy || !m_driver) {
        fail(UnknownNetworkError, HttpTransport::tr("Netzwerkfehler: %1").arg(QStringLiteral("curl_easy_init")));
        return;
    }

    const QByteArray address = target.toEncoded(QUrl::RemoveFragment);
    curl_easy_setopt(m_easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are this transport's business: each is checked against the request's policy.
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(m_easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // One request per connection: nothing of an earlier answer is left on the line.
    curl_easy_setopt(m_easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(m_easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_easy, CURLOPT_PROXY_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(m_easy, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    // The same trust as Qt's own sockets: the configuration's CA certificates beside the system's
    // (libcurl's CA folder stays in use next to the in-memory list).
    // Only a secure connection reads them: the TLS library and the certificates cost a plain
    // one time and memory for nothing.
    const QByteArray& authorities =
        usesTls(target) ? m_driver->caBundle(request().sslConfiguration().caCertificates()) : QByteArray();
    if (!authorities.isEmpty()) {
        curl_blob blob{const_cast<char*>(authorities.constData()), static_cast<size_t>(authorities.size()),
                       CURL_BLOB_COPY};
        curl_easy_setopt(m_easy, CURLOPT_CAINFO_BLOB, &blob);
        curl_easy_setopt(m_easy, CURLOPT_PROXY_CAINFO_BLOB, &blob);
    }
    // A proxy's answer to CONNECT comes through the same bounds as any answer; it is told apart
    // from the service's as it comes.
    curl_easy_setopt(m_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 0L);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &TransportReply::onHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &TransportReply::onBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &TransportReply::onProgress);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);

    const QNetworkRequest& sent = request();
    bool hasContentType = false;
    for (const QByteArray& name : sent.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        const QByteArray value = sent.rawHeader(name);
        // Framing is this transport's own business, and a line break would start a field of its own.
        if (lower == "host" || lower == "content-length" || lower == "connection" || lower == "transfer-encoding"
            || lower == "expect" || name.contains('\r') || name.contains('\n') || value.contains('\r')
            || value.contains('\n') || name.contains(':') || name.isEmpty())
            continue;
        hasContentType = hasContentType || lower == "content-type";
        m_headerList = curl_slist_append(m_headerList, (name + ": " + value).constData());
    }
    // The body comes exactly as it is stored; no waiting for a "100 Continue" before it.
    for (const char* field : {"Accept-Encoding: identity", "Connection: close", "Expect:"})
        m_headerList = curl_slist_append(m_headerList, field);
    if (m_method == "POST") {
        if (!hasContentType)
            m_headerList = curl_slist_append(m_headerList, "Content-Type:");
        curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_payload.size()));
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_payload.constData());
    } else {
        curl_easy_setopt(m_easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headerList);

    restartStall();
    if (!m_driver->add(m_easy))
        fail(UnknownNetworkError, HttpTransport::tr("Netzwerkfehler: %1").arg(QStringLiteral("curl_multi_add_handle")));
}

size_t TransportReply::onHeader(char* data, size_t size, size_t count, void* self)
{
    return static_cast<TransportReply*>(self)->takeHeaderLine(data, size * count);
}

size_t TransportReply::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* reply = static_cast<TransportReply*>(self);
    const size_t bytes = size * count;
    if (reply->unreadBytes() >= kMaxUnreadBytes) {
        // libcurl keeps this piece and offers it again once resumed.
        reply->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    reply->storeContent(data, static_cast<qsizetype>(bytes));
    reply->m_received += static_cast<qint64>(bytes);
    reply->m_bodyPending = true;
    // Progress is the body (or the request) moving: header fields trickling in are not.
    reply->restartStall();
    if (reply->m_driver)
        reply->m_driver->markDirty(reply);
    return bytes;
}

int TransportReply::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto* reply = static_cast<TransportReply*>(self);
    // The stall bound holds even while libcurl keeps the thread, when its timer cannot fire.
    if (reply->m_stallDeadline.hasExpired()) {
        reply->refuse(OperationCanceledError, reply->stallText());
        return 1;
    }
    // While the connection is set up, libcurl reads a proxy's answer to CONNECT a byte at a time,
    // calling here after each byte and returning to the event loop only once the socket runs dry
    // (a line may reach 16 KiB, and lines may come without end): a refusal ends right after its
    // status line, any other answer at the proxy's bound, whether or not its line is complete.
    if (!reply->m_headDone && reply->settingUp()) {
        if (reply->tunnelStatus() >= 300)
            return 1;
        if (reply->m_headBytes + ++reply->m_setUpReads > HttpTransport::kMaxProxyHeaderBytes) {
            reply->refuse(UnknownProxyError, HttpTransport::tr("Der Antwortkopf des Proxys ist zu groß"));
            return 1;
        }
    }
    if (uploaded > reply->m_uploaded) {
        reply->m_uploaded = uploaded;
        reply->restartStall();
        if (reply->m_driver)
            reply->m_driver->markDirty(reply);
    }
    return 0;
}

size_t TransportReply::refuse(NetworkError error, const QString& text)
{
    m_ownError = error;
    m_ownText = text;
    return 0;
}

long TransportReply::tunnelStatus() const
{
    // libcurl records a proxy's answer to CONNECT once its status line is read.
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &status);
    return status;
}

bool TransportReply::inTunnelHead() const
{
    return m_tunnelHead && tunnelStatus() != 0;
}

bool TransportReply::settingUp() const
{
    // libcurl marks the moment the request goes out once the tunnel stands.
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(m_easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    return pretransfer == 0;
}

size_t TransportReply::refuseHead(bool tooLarge)
{
    if (inTunnelHead())
        return refuse(UnknownProxyError,
                      tooLarge ? HttpTransport::tr("Der Antwortkopf des Proxys ist zu groß")
                               : HttpTransport::tr("Ungültige Antwort des Proxys"));
    return refuse(ProtocolFailure,
                  tooLarge ? HttpTransport::tr("Der Antwortkopf des Servers ist zu groß")
                           : HttpTransport::tr("Ungültige Antwort des Servers"));
}

size_t TransportReply::takeHeaderLine(const char* data, size_t size)
{
    // The bound covers every head of the request, interim answers and trailers included.
    m_headBytes += static_cast<qsizetype>(size);
    m_setUpReads = 0;
    if (m_headBytes > (inTunnelHead() ? HttpTransport::kMaxProxyHeaderBytes : HttpTransport::kMaxHeaderBytes))
        return refuseHead(true);
    QByteArray line(data, static_cast<qsizetype>(size));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (m_headDone)
        return size; // a trailer after the last chunk
    if (!m_haveStatusLine) {
        if (line.isEmpty())
            return size;
        // Until a tunnel stands, a head may be the proxy's answer to CONNECT.
        m_tunnelHead = tunnelStatus() / 100 != 2;
        const QList<QByteArray> parts = line.split(' ');
        bool ok = false;
        const int status = parts.value(1).toInt(&ok);
        if (!parts.value(0).startsWith("HTTP/1.") || parts.value(1).size() != 3 || !ok || status < 100)
            return refuseHead(false);
        // A proxy's refusal of the sign-in, to CONNECT or in the server's place (a plain address
        // behind a plain proxy): it is no answer of the server, and its body is not read, however
        // long it is. With basic sign-in only, libcurl has nothing else to try.
        if (status == 407)
            return refuse(ProxyAuthenticationRequiredError,
                          HttpTransport::tr("Proxy hat die Verbindung abgelehnt (HTTP %1)").arg(status));
        m_status = status;
        m_reason = line.mid(parts.value(0).size() + 5).trimmed();
        m_haveStatusLine = true;
        return size;
    }
    if (line.isEmpty()) {
        const long tunnel = m_tunnelHead ? tunnelStatus() : 0;
        if (tunnel != 0) {
            // A refusal ends with its head: libcurl would read its body to the end before it
            // reports it, however long it is, holding the thread while more keeps coming.
            if (tunnel >= 300)
                return 0;
            // The proxy's answer ends; the service's own follows through the tunnel, with a bound
            // of its own.
            m_haveStatusLine = false;
            m_tunnelHead = false;
            m_fields.clear();
            m_headFields = 0;
            m_headBytes = 0;
            m_status = 0;
            return size;
        }
        if (m_status < 200) {
            // An interim answer; the real one follows on the same connection.
            if (m_status == 101)
                return refuseHead(false);
            m_haveStatusLine = false;
            m_fields.clear();
            m_headFields = 0;
            return size;
        }
        return headComplete(size);
    }
    if (++m_headFields > HttpTransport::kMaxHeaderFields)
        return refuseHead(true);
    if ((line.startsWith(' ') || line.startsWith('\t')) && !m_fields.isEmpty()) {
        m_fields.last().second += ' ' + line.trimmed();
        return size;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return refuseHead(false);
    m_fields.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size;
}

size_t TransportReply::headComplete(size_t size)
{
    QByteArray location;
    QList<QByteArray> codings;
    QByteArray length;
    for (const auto& [name, value] : std::as_const(m_fields)) {
        const QByteArray lower = name.toLower();
        if (lower == "location") {
            location = value;
        } else if (lower == "transfer-encoding") {
            // Every field of the kind counts: the codings of all of them apply, in their order.
            for (const QByteArray& coding : value.split(','))
                codings.append(coding.trimmed().toLower());
        } else if (lower == "content-length") {
            // One length, in digits: two that differ leave the end of the body in doubt.
            if (!isDigits(value) || (!length.isEmpty() && value != length))
                return refuse(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));
            length = value;
        }
    }
    // Chunks and nothing else: a coding would be undone by libcurl, with no bound on what it makes.
    const bool chunked = !codings.isEmpty();
    if (chunked && codings != QList<QByteArray>{QByteArrayLiteral("chunked")})
        return refuse(ProtocolFailure, HttpTransport::tr("Ungültige Antwort des Servers"));

    m_received = 0;
    m_total = !chunked && !length.isEmpty() ? length.toLongLong() : -1;
    // Only an answer whose head is complete counts as one: a broken head is a failure without a
    // status, as when nothing came at all.
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(m_reason));
    for (const auto& [name, value] : std::as_const(m_fields)) {
        // Several fields of one name read as one list, as Qt's own replies give them.
        const QByteArray before = rawHeader(name);
        setRawHeader(name, before.isEmpty() ? value : before + ", " + value);
    }
    if (isRedirect(m_status) && !location.isEmpty()) {
        const QUrl target = url().resolved(QUrl::fromEncoded(location));
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, target);
        if (redirectPolicy() != QNetworkRequest::ManualRedirectPolicy) {
            // The redirect's own body is of no use: its transfer and connection end here.
            m_redirectPending = true;
            m_redirectTarget = target;
            return 0;
        }
    }
    m_headDone = true;
    m_metaPending = true;
    if (m_driver)
        m_driver->markDirty(this);
    return size;
}

void TransportReply::dispatch()
{
    const QPointer<TransportReply> self(this);
    if (m_done)
        return;
    if (m_uploaded > m_uploadSignalled && !m_payload.isEmpty()) {
        m_uploadSignalled = m_uploaded;
        emit uploadProgress(m_uploaded, m_payload.size());
        if (!self || m_done)
            return;
    }
    if (m_metaPending) {
        m_metaPending = false;
        emit metaDataChanged();
        if (!self || m_done)
            return;
    }
    if (m_bodyPending) {
        m_bodyPending = false;
        emit readyRead();
        if (!self || m_done)
            return;
        emit downloadProgress(m_received, m_total);
        if (!self || m_done)
            return;
    }
    resumeIfDrained();
}

void TransportReply::resumeIfDrained()
{
    if (!m_paused || m_resumeQueued || m_done || unreadBytes() >= kMaxUnreadBytes)
        return;
    // Not from inside a reader's call: libcurl may hand on the kept piece at once.
    m_resumeQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_resumeQueued = false;
            if (!m_paused || m_done || !m_easy || !m_driver)
                return;
            m_paused = false;
            m_driver->resume(m_easy);
        },
        Qt::QueuedConnection);
}

void TransportReply::transferDone(CURLcode code)
{
    long proxyStatus = 0;
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &proxyStatus);
    const QString detail = QString::fromUtf8(m_errorText[0] ? m_errorText : curl_easy_strerror(code)).trimmed();
    stopNetwork();
    if (m_done)
        return;
    if (m_ownError != NoError) {
        fail(m_ownError, m_ownText);
        return;
    }
    if (m_redirectPending) {
        handleRedirect();
        return;
    }
    if (code == CURLE_OK && !m_headDone) {
        // libcurl takes a head cut off by the end of the connection for a whole one.
        fail(RemoteHostClosedError, HttpTransport::tr("Die Verbindung wurde vor dem Ende der Antwort geschlossen"));
        return;
    }
    if (code == CURLE_OK) {
        // Whatever came last is read before the end.
        dispatch();
        complete();
        return;
    }
    failWith(code, proxyStatus, detail);
}

void TransportReply::failWith(CURLcode code, long proxyStatus, const QString& detail)
{
    if (proxyStatus >= 300) {
        fail(proxyStatus == 407 ? ProxyAuthenticationRequiredError : ProxyConnectionRefusedError,
             HttpTransport::tr("Proxy hat die Verbindung abgelehnt (HTTP %1)").arg(proxyStatus));
        return;
    }
    NetworkError error = UnknownNetworkError;
    QString what;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
        error = ProxyNotFoundError;
        what = HttpTransport::tr("Proxy nicht gefunden");
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        error = HostNotFoundError;
        what = HttpTransport::tr("Server nicht gefunden");
        break;
    case CURLE_COULDNT_CONNECT:
        error = ConnectionRefusedError;
        what = HttpTransport::tr("Keine Verbindung zum Server");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        error = TimeoutError;
        what = HttpTransport::tr("Zeitüberschreitung");
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        error = SslHandshakeFailedError;
        what = HttpTransport::tr("Sichere Verbindung fehlgeschlagen");
        break;
    case CURLE_RECV_ERROR:
        // So does a line of a proxy's answer to CONNECT past libcurl's own bound.
        if (detail.contains(QLatin1String("CONNECT response too large"), Qt::CaseInsensitive)) {
            error = UnknownProxyError;
            what = HttpTransport::tr("Der Antwortkopf des Proxys ist zu groß");
            break;
        }
        // Broken chunk framing comes as a receive error, too.
        if (detail.contains(QLatin1String("chunked"), Qt::CaseInsensitive)) {
            error = ProtocolFailure;
            what = HttpTransport::tr("Ungültige Antwort des Servers");
            break;
        }
        Q_FALLTHROUGH();
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
        error = RemoteHostClosedError;
        what = HttpTransport::tr("Die Verbindung wurde vor dem Ende der Antwort geschlossen");
        break;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_HTTP2:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_OUT_OF_MEMORY:
        error = ProtocolFailure;
        what = HttpTransport::tr("Ungültige Antwort des Servers");
        break;
    default: what = HttpTransport::tr("Netzwerkfehler: %1").arg(QString::fromLatin1(curl_easy_strerror(code)));
    }
    fail(error, what + QStringLiteral(" (") + detail + QLatin1Char(')'));
}

void TransportReply::handleRedirect()
{
    const QUrl target = m_redirectTarget;
    const bool repeatsBody = m_method == "POST" && (m_status == 307 || m_status == 308);
    if (repeatsBody && m_bodyRepeats >= 1) {
        // A request body goes out twice at most: an answer asking for it again is a loop.
        fail(TooManyRedirectsError,
             HttpTransport::tr("Umleitungsschleife: der Server verlangt die Anfrage samt Inhalt erneut (%1), sie wird "
                               "nicht noch einmal gesendet")
                 .arg(target.toDisplayString()));
        return;
    }
    if (m_redirects >= request().maximumRedirectsAllowed()) {
        fail(TooManyRedirectsError, HttpTransport::tr("Zu viele Umleitungen"));
        return;
    }
    if (!target.isValid() || !isHttpScheme(target)) {
        fail(ProtocolUnknownError, HttpTransport::tr("Nicht unterstützte Adresse: %1").arg(target.toDisplayString()));
        return;
    }
    const QNetworkRequest::RedirectPolicy policy = redirectPolicy();
    const bool downgrade = url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && target.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    if ((policy == QNetworkRequest::NoLessSafeRedirectPolicy && downgrade)
        || (policy == QNetworkRequest::SameOriginRedirectPolicy && !sameOrigin(url(), target))) {
        fail(InsecureRedirectError, HttpTransport::tr("Umleitung abgelehnt: %1").arg(target.toDisplayString()));
        return;
    }
    if (policy == QNetworkRequest::UserVerifiedRedirectPolicy) {
        m_awaitingApproval = true;
        emit redirected(target);
        return;
    }
    const QPointer<TransportReply> self(this);
    emit redirected(target);
    if (self && !m_done)
        followRedirect();
}

void TransportReply::followRedirect()
{
    if (m_done)
        return;
    ++m_redirects;
    // As browsers do: a 303, and a 301 or 302 after a POST, continue as a GET without the body;
    // a 307 or 308 sends the body once more.
    if (m_status == 303 || (m_method == "POST" && (m_status == 301 || m_status == 302))) {
        m_method = "GET";
        m_payload.clear();
        setOperation(QNetworkAccessManager::GetOperation);
    } else if (m_method == "POST") {
        ++m_bodyRepeats;
    }
    m_status = 0;
    m_uploaded = 0;
    m_uploadSignalled = 0;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, QVariant());
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QVariant());
    setAttribute(QNetworkRequest::RedirectionTargetAttribute, QVariant());
    for (const QByteArray& name : rawHeaderList())
        setRawHeader(name, QByteArray());
    setUrl(m_redirectTarget);
    start();
}

void TransportReply::complete()
{
    if (m_done)
        return;
    m_done = true;
    stopNetwork();
    setFinished(true);
    if (m_status >= 400) {
        const NetworkError error = HttpTransport::errorForStatus(m_status);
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
    m_awaitingApproval = false;
    stopNetwork();
    // libcurl names a proxy it cannot use with the whole variable, password and all.
    setError(error, LogText::withoutSecrets(text));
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
    m_contentEnd = 0;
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
    return unreadBytes() + QNetworkReply::bytesAvailable();
}

qint64 TransportReply::readData(char* data, qint64 maxSize)
{
    const qint64 available = unreadBytes();
    if (available <= 0)
        return m_done ? -1 : 0;
    // Read in pieces without moving the rest each time.
    const qint64 count = qMin<qint64>(maxSize, available);
    std::memcpy(data, m_content.constData() + m_contentPos, static_cast<size_t>(count));
    m_contentPos += count;
    if (m_contentPos == m_contentEnd) {
        m_contentPos = 0;
        m_contentEnd = 0;
    }
    resumeIfDrained();
    return count;
}

void TransportReply::stopNetwork()
{
    m_stall->stop();
    m_stallDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
    if (m_easy) {
        // At once, whatever the peer still sends: a transfer removed before its end closes its
        // connection.
        if (m_driver)
            m_driver->remove(m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    curl_slist_free_all(m_headerList);
    m_headerList = nullptr;
}

QString TransportReply::stallText() const
{
    return HttpTransport::tr("Zeitüberschreitung: %1 ms lang kamen keine Daten").arg(request().transferTimeout());
}

void TransportReply::restartStall()
{
    const int timeout = request().transferTimeout();
    if (timeout <= 0 || m_done)
        return;
    // A deadline per piece, not a timer restart: a large download brings thousands of pieces.
    m_stallDeadline.setRemainingTime(timeout);
    if (!m_stall->isActive())
        m_stall->start(timeout);
}

void TransportReply::storeContent(const char* data, qsizetype size)
{
    // The unread rest moves to the front once the read part is at least as large, so each byte
    // moves at most once.
    const qsizetype unread = unreadBytes();
    if (m_contentPos > 0 && unread <= m_contentPos) {
        if (unread > 0)
            std::memmove(m_content.data(), m_content.constData() + m_contentPos, static_cast<size_t>(unread));
        m_contentPos = 0;
        m_contentEnd = unread;
    }
    // The buffer only grows, and its memory stays for the following pieces: fresh memory for
    // each would cost a page fault per 4 KiB of a download.
    if (m_contentEnd + size > m_content.size())
        m_content.resize(qMax(m_contentEnd + size, qMin<qsizetype>(2 * m_content.size(), kMaxUnreadBytes)));
    std::memcpy(m_content.data() + m_contentEnd, data, static_cast<size_t>(size));
    m_contentEnd += size;
}

} // namespace klarvis
