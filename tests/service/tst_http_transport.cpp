/*
 * Sends real requests through HttpTransport to scripted servers and proxies on the loopback and
 * checks both ends: the status, body and error a reply reports, and the requests and connections
 * that the other side saw. initTestCase() first creates and trusts the certificate that the TLS
 * tests share, and init() puts a new plain server in place before each test row, so its request
 * counts start at zero. A started reply is normally handed to finish(), which turns the event loop
 * until the reply ends and gathers an Outcome. Proxies are chosen through environment variables,
 * which belong to the whole process, so each test that sets one clears it again through a scope
 * guard.
 */
#include "fixtures/test_app.h"
#include "fixtures/test_http_proxy.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "service/http_transport.h"

#include <QHostInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace klarvis;
using klarvis::test::ScriptedReply;
using klarvis::test::TestCertificate;
using klarvis::test::TestHttpProxy;
using klarvis::test::TestHttpServer;

namespace {

// What a finished reply delivered.
struct Outcome
{
    // Stays 0 when no complete, acceptable head came from the server. The rows for broken heads
    // and failing proxies rely on that.
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
};

// Waits for a reply to end and collects what it delivered. The reply is not deleted here, so
// callers can still ask it for its address or error text afterwards.
Outcome finish(QNetworkReply* reply)
{
    Outcome outcome;
    // The spy is in place before isFinished() is asked, so an end that comes while waiting is not
    // missed. A reply that is already finished skips the wait, since its signal would not come
    // again.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The body is taken as it arrives, as the service client and the downloader take it.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&outcome, reply] { outcome.body += reply->readAll(); });
    if (!reply->isFinished() && !finished.wait(test::scaledMs(10000)))
        return outcome;
    // Fetches what arrived after the last readyRead. An aborted or closed reply is no longer open,
    // and reading from it would only draw a warning from Qt.
    if (reply->isOpen())
        outcome.body += reply->readAll();
    outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    outcome.error = reply->error();
    outcome.errorText = reply->errorString();
    return outcome;
}

// A request to `server` through `proxy` (named in https_proxy as libcurl reads it), finished.
Outcome fetchThrough(const TestHttpProxy& proxy, const TestHttpServer& server)
{
    // Declared before the transport and therefore destroyed after it: the variable stands for as
    // long as the transport lives and is cleared on every way out.
    const auto restore = qScopeGuard([] { qunsetenv("https_proxy"); });
    qputenv("https_proxy", proxy.address());
    HttpTransport transport;
    QNetworkRequest request(server.baseUrl().resolved(QUrl(QStringLiteral("/p"))));
    request.setTransferTimeout(5000);
    return finish(transport.get(request));
}

} // namespace

class TestHttpTransport : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() before each test row, so replies scripted in one row never reach the
    // next.
    std::unique_ptr<TestHttpServer> m_server;
    // Made once in initTestCase() and used by every TLS server whose certificate is meant to be
    // accepted.
    TestCertificate m_trusted;

    // setPath() takes the path as decoded text, so callers write blanks and umlauts plainly and
    // QUrl encodes them.
    QNetworkRequest requestFor(const QString& path) const
    {
        QUrl url = m_server->baseUrl();
        url.setPath(path);
        QNetworkRequest request(url);
        // Shorter than the 10000 ms that finish() asks for, so a hanging transfer ends with an
        // error of its own before the test's wait runs out.
        request.setTransferTimeout(5000);
        return request;
    }

private slots:
    // A failure here makes Qt Test skip all the test functions, which fits, as the TLS tests
    // cannot work without the certificate.
    void initTestCase()
    {
        test::setApplicationNames();
        m_trusted = TestCertificate::create();
        QVERIFY(!m_trusted.isNull());
        TestCertificate::trust(m_trusted.certificate);
    }

    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start());
    }

    // How a reply's end is found, and what a malformed or oversized head gives.
    void replies_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        const auto ok = QNetworkReply::NoError;
        const auto broken = QNetworkReply::ProtocolFailure;
        const auto cut = QNetworkReply::RemoteHostClosedError;
        QTest::newRow("announced length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << 200 << QByteArray("hello") << ok;
        // The extension ";x=1" is ignored, the chunks of 5 and 6 bytes join to the 11 bytes of
        // "hello world", and the trailer field stays out of the body.
        QTest::newRow("chunks with an extension and a trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\n6\r\n world\r\n"
                          "0\r\nX-Trailer: 1\r\n\r\n")
            << 200 << QByteArray("hello world") << ok;
        // With neither a length nor chunks, the closing of the connection is the regular end and
        // no error. The rows that announce an end and miss it expect the opposite.
        QTest::newRow("until the connection ends")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\nall of it") << 200 << QByteArray("all of it") << ok;
        // The interim head must be passed over whole: the status reported is 200, not 100.
        QTest::newRow("interim answer first")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") << 200
            << QByteArray("ok") << ok;
        QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nok") << 200
                                         << QByteArray("ok") << ok;
        // A 204 has no body by definition, so the missing length does not matter.
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << 204 << QByteArray() << ok;
        // An HTTP error status becomes a network error as with Qt's own replies, but the body
        // stays readable for callers that want the server's explanation.
        QTest::newRow("error status keeps its body")
            << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}") << 404 << QByteArray("{}")
            << QNetworkReply::ContentNotFoundError;
        // Three of ten bytes came. They are still delivered and the status is 200, so only the
        // error tells a caller that the body is incomplete.
        QTest::newRow("closed before the announced length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc") << 200 << QByteArray("abc") << cut;
        QTest::newRow("closed within the chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel") << 200 << QByteArray("hel")
            << cut;
        // A line end must follow the five bytes of the chunk, but "XX" does. The bytes before the
        // break have already been handed out.
        QTest::newRow("broken chunk framing")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhelloXX\r\n0\r\n\r\n") << 200
            << QByteArray("hello") << broken;
        // The status line did arrive, yet the status is 0: it is reported only once the head is
        // complete.
        QTest::newRow("closed within the head")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << 0 << QByteArray() << cut;
        // Lengths 2 and 3 give two different ends for the same body. Neither is picked; the head
        // is refused and none of the body is delivered.
        QTest::newRow("conflicting lengths")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc") << 0 << QByteArray()
            << broken;
        QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n") << 0
                                         << QByteArray() << broken;
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n") << 0 << QByteArray() << broken;
        QTest::newRow("compressed transfer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nxx") << 0 << QByteArray() << broken;
        // Every field of a kind counts, and only chunks are taken: a coding is never undone.
        const QByteArray gzipChunk = "HTTP/1.1 200 OK\r\n%1\r\n\r\n5\r\nhello\r\n0\r\n\r\n";
        QTest::newRow("compressed, then chunked in a second field")
            << QByteArray(gzipChunk).replace("%1", "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked") << 0
            << QByteArray() << broken;
        QTest::newRow("compressed and chunked in one field")
            << QByteArray(gzipChunk).replace("%1", "Transfer-Encoding: gzip, chunked") << 0 << QByteArray() << broken;
        QTest::newRow("chunked twice")
            << QByteArray(gzipChunk).replace("%1", "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked") << 0
            << QByteArray() << broken;
        // Names of transfer codings are compared without regard to letter case, so this one is
        // accepted, unlike the rows before it.
        QTest::newRow("chunked in capitals")
            << QByteArray(gzipChunk).replace("%1", "Transfer-Encoding: Chunked") << 200 << QByteArray("hello") << ok;
        // The loop includes its upper bound, which gives kMaxHeaderFields + 1 fields. The
        // Content-Length added in the row comes on top.
        QByteArray manyFields = "HTTP/1.1 200 OK\r\n";
        for (int i = 0; i <= HttpTransport::kMaxHeaderFields; ++i)
            manyFields += "X-" + QByteArray::number(i) + ": 1\r\n";
        QTest::newRow("one header field too many") << manyFields + "Content-Length: 0\r\n\r\n"
                                                   << 0 << QByteArray() << broken;
        // The value alone is as long as the whole head may be, so the status line and the field
        // name take it past the bound. The row follows the constant if that is changed.
        QTest::newRow("head past its bound")
            << "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(HttpTransport::kMaxHeaderBytes, 'a') + "\r\n\r\n"
            << 0 << QByteArray() << broken;
    }

    // The same raw bytes answer whatever path is asked for, so the row's text alone decides the
    // outcome.
    void replies()
    {
        QFETCH(QByteArray, raw);
        ScriptedReply scripted;
        scripted.raw = raw;
        m_server->setDefaultReply(scripted);
        HttpTransport transport;
        const Outcome outcome = finish(transport.get(requestFor(QStringLiteral("/r"))));
        QTEST(outcome.error, "error");
        QTEST(outcome.status, "status");
        QTEST(outcome.body, "body");
    }

    // One request per connection, with the caller's headers and nothing kept from earlier answers.
    void requestAsSent()
    {
        // This reply answers both requests below. Its cookie would come back with the POST if the
        // transport kept any.
        ScriptedReply first = ScriptedReply::json(200, "{}");
        first.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("id=1")));
        m_server->setDefaultReply(first);
        HttpTransport transport;
        QNetworkRequest request = requestFor(QStringLiteral("/a b/ä"));
        QUrl url = request.url();
        url.setQuery(QStringLiteral("x=1&y=z"));
        request.setUrl(url);
        request.setRawHeader("User-Agent", "klarVis-test");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QCOMPARE(finish(transport.get(request)).error, QNetworkReply::NoError);
        QCOMPARE(finish(transport.post(request, "{\"a\":1}")).error, QNetworkReply::NoError);

        // Each request was finished before the next began, so the list is in the order of sending:
        // the GET first, then the POST.
        QCOMPARE(m_server->requests().size(), 2);
        const test::RecordedRequest& get = m_server->requests().at(0);
        QCOMPARE(get.method, QByteArray("GET"));
        // The blank becomes %20 and the umlaut its two UTF-8 bytes, %C3%A4, while the query passes
        // unchanged.
        QCOMPARE(get.target, QByteArray("/a%20b/%C3%A4?x=1&y=z"));
        QCOMPARE(get.header("host"), QByteArray("127.0.0.1:") + QByteArray::number(m_server->port()));
        QCOMPARE(get.header("user-agent"), QByteArray("klarVis-test"));
        // A GET has no body and must not announce one, even though a content type is set on the
        // request.
        QCOMPARE(get.header("content-length"), QByteArray());
        const test::RecordedRequest& post = m_server->requests().at(1);
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.body, QByteArray("{\"a\":1}"));
        QCOMPARE(post.header("content-type"), QByteArray("application/json"));
        QCOMPARE(post.header("cookie"), QByteArray());
        QCOMPARE(post.header("connection"), QByteArray("close"));
    }

    void redirects_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("target"); // "here", "other" (another port), "loop", "file"
        QTest::addColumn<int>("policy");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<QByteArray>("followedWith"); // method of the second request, empty when none
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("requestsSeen"); // by both servers; 0 when not counted

        const int noLessSafe = QNetworkRequest::NoLessSafeRedirectPolicy;
        const int sameOrigin = QNetworkRequest::SameOriginRedirectPolicy;
        const auto ok = QNetworkReply::NoError;
        const QByteArray post = "POST";
        // 307 demands the same method and body again, so the server sees the POST twice.
        QTest::newRow("307 keeps the POST") << 307 << "here" << sameOrigin << ok << post << post << 2;
        // After a 303 the answer is fetched with a GET and the body is left behind. The next row
        // asks the same of a 302 that follows a POST, as browsers do it.
        QTest::newRow("303 continues as a GET") << 303 << "here" << noLessSafe << ok << QByteArray("GET") << post << 2;
        QTest::newRow("302 after a POST continues as a GET")
            << 302 << "here" << noLessSafe << ok << QByteArray("GET") << post << 2;
        // Another port is another origin, even on the same address. The count of 1 shows that the
        // second server was never asked.
        QTest::newRow("same origin only: another port refused")
            << 307 << "other" << sameOrigin << QNetworkReply::InsecureRedirectError << QByteArray() << post << 1;
        QTest::newRow("another port allowed") << 307 << "other" << noLessSafe << ok << QByteArray() << post << 2;
        // A body goes out twice at most, however often the server asks for it again.
        QTest::newRow("307 loop of a POST")
            << 307 << "loop" << noLessSafe << QNetworkReply::TooManyRedirectsError << post << post << 2;
        QTest::newRow("308 loop of a POST")
            << 308 << "loop" << sameOrigin << QNetworkReply::TooManyRedirectsError << post << post << 2;
        // The test allows three redirects: the first request and three followed ones make the four
        // seen here.
        QTest::newRow("loop of a GET ends at the maximum")
            << 307 << "loop" << noLessSafe << QNetworkReply::TooManyRedirectsError << QByteArray("GET")
            << QByteArray("GET") << 4;
        // Only HTTP addresses are followed; a file address ends the reply after the one request
        // already made.
        QTest::newRow("to a file") << 307 << "file" << noLessSafe << QNetworkReply::ProtocolUnknownError << QByteArray()
                                   << post << 1;
    }

    void redirects()
    {
        QFETCH(int, status);
        QFETCH(QString, target);
        QFETCH(int, policy);
        QFETCH(QByteArray, followedWith);
        QFETCH(QByteArray, method);
        QFETCH(int, requestsSeen);
        TestHttpServer other;
        QVERIFY(other.start());
        other.setDefaultReply(ScriptedReply::json(200, "{\"from\":\"other\"}"));
        // The target starts as /next on the same server. "loop" points back to /start, whose reply
        // is the redirect itself, so the chain never ends by itself.
        QUrl location = m_server->baseUrl();
        location.setPath(QStringLiteral("/next"));
        if (target == QLatin1String("other"))
            location = other.baseUrl().resolved(QUrl(QStringLiteral("/next")));
        else if (target == QLatin1String("loop"))
            location.setPath(QStringLiteral("/start"));
        else if (target == QLatin1String("file"))
            location = QUrl(QStringLiteral("file:///etc/passwd"));
        ScriptedReply redirect;
        redirect.status = status;
        redirect.redirectTo = location;
        m_server->setReply(QStringLiteral("/start"), redirect);
        m_server->setReply(QStringLiteral("/next"), ScriptedReply::json(200, "{\"from\":\"here\"}"));

        HttpTransport transport;
        QNetworkRequest request = requestFor(QStringLiteral("/start"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, policy);
        request.setMaximumRedirectsAllowed(3);
        QNetworkReply* reply = method == "POST" ? transport.post(request, "report") : transport.get(request);
        // Attached before finish() turns the event loop, so that redirects reported from there are
        // counted.
        QSignalSpy redirected(reply, &QNetworkReply::redirected);
        const Outcome outcome = finish(reply);
        QTEST(outcome.error, "error");
        if (outcome.error == QNetworkReply::NoError) {
            QCOMPARE(outcome.status, 200);
            QCOMPARE(redirected.size(), 1);
            // After a redirect the reply's address is that of the last request, as with Qt's own
            // replies.
            QCOMPARE(reply->url(), location);
        }
        // The requests of m_server come first and those of the second server after them. With a
        // single redirect, entry 0 is the original request and entry 1 the followed one, whichever
        // server received it.
        const QList<test::RecordedRequest> all = m_server->requests() + other.requests();
        QCOMPARE(all.size(), requestsSeen);
        if (outcome.error == QNetworkReply::TooManyRedirectsError && method == "POST")
            QVERIFY2(reply->errorString().contains(QLatin1String("Umleitungsschleife")),
                     qPrintable(reply->errorString()));
        if (!followedWith.isEmpty()) {
            QCOMPARE(all.at(1).method, followedWith);
            // Entry 0 is the original request and is skipped. Each later one must have the
            // expected method, with the body "report" for a POST and none for a GET.
            for (const test::RecordedRequest& each : all.mid(1)) {
                QCOMPARE(each.method, followedWith);
                QCOMPARE(each.body, followedWith == "POST" ? QByteArray("report") : QByteArray());
            }
        }
        if (outcome.error == QNetworkReply::InsecureRedirectError)
            QVERIFY(other.requests().isEmpty());
    }

    // A redirect the caller checks itself is followed only once allowed.
    void userVerifiedRedirect()
    {
        ScriptedReply redirect;
        redirect.redirectTo = m_server->baseUrl().resolved(QUrl(QStringLiteral("/next")));
        m_server->setReply(QStringLiteral("/start"), redirect);
        m_server->setReply(QStringLiteral("/next"), ScriptedReply::json(200, "{}"));
        HttpTransport transport;
        QNetworkRequest request = requestFor(QStringLiteral("/start"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply* refused = transport.get(request);
        // The abort comes from inside the signal, while the transport is still handling the
        // redirect. It has to cope with that and must not ask for /next.
        connect(refused, &QNetworkReply::redirected, refused, &QNetworkReply::abort);
        QCOMPARE(finish(refused).error, QNetworkReply::OperationCanceledError);
        QCOMPARE(m_server->requests().size(), 1);

        QNetworkReply* allowed = transport.get(request);
        connect(allowed, &QNetworkReply::redirected, allowed, &QNetworkReply::redirectAllowed);
        const Outcome outcome = finish(allowed);
        QCOMPARE(outcome.error, QNetworkReply::NoError);
        QCOMPARE(outcome.body, QByteArray("{}"));
        // One request from the refused attempt plus two from the allowed one, /start and /next.
        QCOMPARE(m_server->requests().size(), 3);
    }

    // However a reply is given up while the server keeps sending, its connection ends at once.
    void givingUpClosesTheConnection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inHead");
        // Two parts of the answer and four ways to give up make eight rows; the two time-out rows
        // below are added by hand.
        for (const bool inHead : {true, false}) {
            const char* part = inHead ? "header fields" : "body";
            for (const char* how : {"abort", "close", "delete reply", "delete transport"})
                QTest::addRow("%s during an endless %s", how, part) << QString::fromLatin1(how) << inHead;
        }
        QTest::newRow("time-out of a stalled server") << "time-out" << false;
        QTest::newRow("time-out while header fields trickle in") << "time-out" << true;
    }

    void givingUpClosesTheConnection()
    {
        QFETCH(QString, how);
        QFETCH(bool, inHead);
        ScriptedReply reply;
        if (how == QLatin1String("time-out") && !inHead) {
            reply.stall = true;
        } else {
            reply.endlessHeaders = inHead;
            reply.endless = !inHead;
            // Header fields come slowly enough that the give-up, not their bound, ends the reply.
            reply.trickleMs = inHead ? 5 : 0;
        }
        m_server->setDefaultReply(reply);
        // Held by pointer so that one row can destroy the transport in the middle of a transfer.
        auto transport = std::make_unique<HttpTransport>();
        QNetworkRequest request = requestFor(QStringLiteral("/endless"));
        // Replaces the 5000 ms of requestFor(). In the row with trickling header fields data keeps
        // arriving, and the time-out must still take effect.
        if (how == QLatin1String("time-out"))
            request.setTransferTimeout(200);
        // Becomes null when the reply is deleted, whether directly or along with its transport.
        QPointer<QNetworkReply> pending = transport->get(request);
        QSignalSpy finished(pending.data(), &QNetworkReply::finished);
        // Giving up before the request reached the server would test something else: a connection
        // that may not even exist yet.
        QVERIFY(m_server->waitForRequests(1));
        // Well into the body, when that is where it is given up.
        KLARVIS_TRY_VERIFY(inHead || how == QLatin1String("time-out") || pending->bytesAvailable() > 0);
        if (how == QLatin1String("abort"))
            pending->abort();
        else if (how == QLatin1String("close"))
            pending->close();
        else if (how == QLatin1String("delete reply"))
            delete pending.data();
        else if (how == QLatin1String("delete transport"))
            transport.reset();
        // In the two delete rows there is no reply left to ask, so for those only the server's
        // count of connections is checked.
        if (how == QLatin1String("abort") || how == QLatin1String("close") || how == QLatin1String("time-out")) {
            KLARVIS_TRY_COMPARE(finished.size(), 1);
            QCOMPARE(pending->error(), QNetworkReply::OperationCanceledError);
            // Given up by the caller: nothing more to read, as with Qt's own replies.
            QCOMPARE(pending->isOpen(), how == QLatin1String("time-out"));
        }
        // Seen from the server's side, where a transfer left running would show as an open
        // connection however the reply looked.
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, test::scaledMs(10000));
    }
    // Trust is the default TLS configuration's, and every failure of it ends before a byte of the
    // request is sent.
    void tls_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::newRow("trusted") << "trusted" << QNetworkReply::NoError;
        QTest::newRow("self-signed, not trusted") << "untrusted" << QNetworkReply::SslHandshakeFailedError;
        // The certificate is trusted but issued for elsewhere.test, so only the comparison of
        // names can refuse it.
        QTest::newRow("trusted, for another host") << "wrong name" << QNetworkReply::SslHandshakeFailedError;
    }

    void tls()
    {
        QFETCH(QString, certificate);
        TestCertificate used = m_trusted;
        if (certificate == QLatin1String("untrusted")) {
            // A new certificate that is never passed to trust(), so its signature leads to nothing
            // the client knows.
            used = TestCertificate::create();
        } else if (certificate == QLatin1String("wrong name")) {
            used = TestCertificate::create(QStringLiteral("DNS:elsewhere.test"));
            TestCertificate::trust(used.certificate);
        }
        QVERIFY(!used.isNull());
        TestHttpServer server;
        QVERIFY(server.start(used));
        server.setDefaultReply(ScriptedReply::json(200, "{}"));
        HttpTransport transport;
        QNetworkRequest request(server.baseUrl().resolved(QUrl(QStringLiteral("/t"))));
        request.setTransferTimeout(5000);
        // A POST with a body, so that anything sent in spite of a failed handshake would reach the
        // server as a recorded request.
        const Outcome outcome = finish(transport.post(request, "secret"));
        QTEST(outcome.error, "error");
        QCOMPARE(server.requests().size(), outcome.error == QNetworkReply::NoError ? 1 : 0);
        // A failed handshake must not leave its connection open either.
        KLARVIS_TRY_COMPARE(server.openConnections(), 0);
    }

    // libcurl looks names up itself: the tests' lookup guard still answers for it. This machine's
    // own name may well lead to 127.0.0.1, but no test may look up anything but the loopback's.
    void nameLookupStaysGuarded()
    {
        m_server->setDefaultReply(ScriptedReply::json(200, "{}"));
        QUrl url = m_server->baseUrl();
        url.setHost(QHostInfo::localHostName());
        // The test would prove nothing with an empty name or "localhost", because the guard lets
        // the loopback's own name through.
        QVERIFY(!url.host().isEmpty() && url.host() != QLatin1String("localhost"));
        HttpTransport transport;
        QNetworkRequest request(url);
        request.setTransferTimeout(5000);
        // The server is running and would answer, so this error can only come from the lookup of
        // the name.
        QCOMPARE(finish(transport.get(request)).error, QNetworkReply::HostNotFoundError);
        QVERIFY(m_server->requests().isEmpty());
    }

    // The environment's proxy, as every Linux program takes it; a failure of the proxy says so.
    void proxies_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<QString>("proxy"); // "forwarding", "refusing", "unknown"
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<QByteArray>("seenByProxy"); // start of its request line, empty when bypassed

        const auto ok = QNetworkReply::NoError;
        QTest::newRow("plain request forwarded")
            << false << QByteArray("http_proxy") << QByteArray() << "forwarding" << ok << QByteArray("GET http://");
        QTest::newRow("TLS through a tunnel")
            << true << QByteArray("https_proxy") << QByteArray() << "forwarding" << ok << QByteArray("CONNECT ");
        QTest::newRow("TLS through a tunnel, upper-case variable")
            << true << QByteArray("HTTPS_PROXY") << QByteArray() << "forwarding" << ok << QByteArray("CONNECT ");
        QTest::newRow("no_proxy bypasses it")
            << true << QByteArray("https_proxy") << QByteArray("127.0.0.1") << "forwarding" << ok << QByteArray();
        // The proxy did receive the CONNECT before it refused, so its request line is expected
        // although the reply fails.
        QTest::newRow("tunnel refused") << true << QByteArray("https_proxy") << QByteArray() << "refusing"
                                        << QNetworkReply::ProxyConnectionRefusedError << QByteArray("CONNECT ");
        // The proxy's name cannot be resolved, so no connection is made and no proxy sees a line.
        QTest::newRow("proxy name unknown") << true << QByteArray("https_proxy") << QByteArray() << "unknown"
                                            << QNetworkReply::ProxyNotFoundError << QByteArray();
    }

    // A proxy's answer to CONNECT is bounded like any answer, and its failure named as the proxy's.
    void tunnelAnswerIsBounded_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        // Sixty short fields must pass: the bound may not get in the way of an ordinary answer.
        QByteArray many;
        for (int i = 0; i < 60; ++i)
            many += "X-Via-" + QByteArray::number(i) + ": 1\r\n";
        QByteArray tooMany;
        for (int i = 0; i <= HttpTransport::kMaxHeaderFields; ++i)
            tooMany += "X-Via-" + QByteArray::number(i) + ": 1\r\n";
        QTest::newRow("some fields") << many << QNetworkReply::NoError;
        QTest::newRow("one field too many") << tooMany << QNetworkReply::UnknownProxyError;
        // Grows until the size is past the bound, so the row keeps its meaning when the constant
        // changes.
        QByteArray large;
        for (int i = 0; large.size() <= HttpTransport::kMaxHeaderBytes; ++i)
            large += "X-Via-" + QByteArray::number(i) + ": " + QByteArray(1000, 'a') + "\r\n";
        QTest::newRow("past the head's bound") << large << QNetworkReply::UnknownProxyError;
        // libcurl reads a proxy's answer a byte at a time, holding the thread: a far smaller bound.
        QByteArray pastProxyBound;
        for (int i = 0; pastProxyBound.size() <= HttpTransport::kMaxProxyHeaderBytes; ++i)
            pastProxyBound += "X-Via-" + QByteArray::number(i) + ": " + QByteArray(100, 'a') + "\r\n";
        QTest::newRow("past the proxy's bound") << pastProxyBound << QNetworkReply::UnknownProxyError;
        // The same bound reached by one long line and not by many: the size has to be counted
        // within a line too.
        QTest::newRow("one field past the proxy's bound")
            << "X-Long: " + QByteArray(HttpTransport::kMaxProxyHeaderBytes, 'a') + "\r\n"
            << QNetworkReply::UnknownProxyError;
        // Whether libcurl or the transport stops first, the caller must get the same error and the
        // same text.
        QTest::newRow("one field longer than libcurl takes")
            << "X-Long: " + QByteArray(HttpTransport::kMaxHeaderBytes, 'a') + "\r\n"
            << QNetworkReply::UnknownProxyError;
    }

    void tunnelAnswerIsBounded()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QNetworkReply::NetworkError, error);
        TestHttpServer server;
        // The server speaks TLS because only an https address is reached through CONNECT, and the
        // fields under test belong to the answer to that.
        QVERIFY(server.start(m_trusted));
        server.setDefaultReply(ScriptedReply::json(200, "{\"via\":1}"));
        TestHttpProxy forward;
        QVERIFY(forward.start());
        forward.setTunnelFields(fields);
        const Outcome outcome = fetchThrough(forward, server);
        QVERIFY2(outcome.error == error, qPrintable(outcome.errorText));
        if (error == QNetworkReply::NoError) {
            QCOMPARE(outcome.body, QByteArray("{\"via\":1}"));
        } else {
            // What the proxy answered must never appear as the server's status, so it stays 0.
            QCOMPARE(outcome.status, 0);
            QVERIFY2(outcome.errorText.startsWith(HttpTransport::tr("Der Antwortkopf des Proxys ist zu groß")),
                     qPrintable(outcome.errorText));
        }
    }

    // A proxy that refuses the sign-in, to CONNECT or in the server's place (a plain address behind
    // a plain proxy), with its page or a body or head that never ends: the refusal is named as the
    // proxy's at once, without a status of the server, and nothing past its status line is read
    // (libcurl would read a body to its end, and a head a byte at a time, holding the thread, here
    // the GUI thread, while more keeps coming).
    void proxyRefusalEndsAtItsHead_data()
    {
        using Refusal = TestHttpProxy::EndlessRefusal;
        QTest::addColumn<bool>("tunnel");
        // The kind of refusal travels as an int and is cast back in the test.
        QTest::addColumn<int>("body");
        const QList<QPair<const char*, Refusal>> bodies{{"page", Refusal::Page},
                                                        {"endless chunks", Refusal::Chunked},
                                                        {"a gigabyte announced", Refusal::Announced},
                                                        {"header fields without end", Refusal::HeaderLines},
                                                        {"a header field without end", Refusal::OneHeaderLine},
                                                        {"an empty body", Refusal::Plain}};
        // Two ways through the proxy and six kinds of answer make twelve rows.
        for (const bool tunnel : {true, false}) {
            for (const auto& [name, body] : bodies)
                QTest::addRow("%s, %s", tunnel ? "CONNECT" : "plain", name) << tunnel << int(body);
        }
    }

    void proxyRefusalEndsAtItsHead()
    {
        QFETCH(bool, tunnel);
        QFETCH(int, body);
        TestHttpServer server;
        // The server's scheme picks the way: with TLS the proxy gets a CONNECT, without it the
        // whole request.
        QVERIFY(tunnel ? server.start(m_trusted) : server.start());
        TestHttpProxy forward;
        QVERIFY(forward.start());
        forward.setEndlessRefusal(TestHttpProxy::EndlessRefusal(body));
        // fetchThrough() sets https_proxy. Together with http_proxy, set here, the proxy is used
        // for either scheme.
        const auto restore = qScopeGuard([] { qunsetenv("http_proxy"); });
        qputenv("http_proxy", forward.address());
        const Outcome outcome = fetchThrough(forward, server);
        QCOMPARE(outcome.error, QNetworkReply::ProxyAuthenticationRequiredError);
        QCOMPARE(outcome.status, 0);
        // The proxy's page must not reach the caller as if the server had sent it.
        QVERIFY2(outcome.body.isEmpty(), outcome.body.left(200).constData());
        QCOMPARE(outcome.errorText, HttpTransport::tr("Proxy hat die Verbindung abgelehnt (HTTP %1)").arg(407));
        // The refusal is final: the transport does not try the proxy a second time.
        QCOMPARE(forward.refusalsStarted(), 1);
        QVERIFY(forward.requestLines().first().startsWith(tunnel ? "CONNECT " : "GET http://"));
        QVERIFY(!forward.refusalRanOut());
        // What the system buffers before the connection closes, no more.
        QVERIFY2(forward.refusalBodyBytes() < 16 * 1024 * 1024, QByteArray::number(forward.refusalBodyBytes()));
        QVERIFY(server.requests().isEmpty());
    }

    // libcurl names a proxy it cannot use with the whole variable: no text of a reply carries the
    // user name or password of any address, however the password is written.
    void proxyCredentialsStayOutOfTexts_data()
    {
        QTest::addColumn<QByteArray>("proxy");

        // Listens only to obtain a free port. It is closed when this function returns, before the
        // rows run, so a connection to that port is then refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QByteArray nobody = "127.0.0.1:" + QByteArray::number(closed.serverPort());
        // One proxy that refuses the connection and one whose name is unknown: different failures
        // with different texts, and neither may show the credentials.
        for (const QByteArray& host : {nobody, QByteArray("proxy.klarvis.invalid:3128")}) {
            // Each password holds a character with a meaning in addresses: "#" starts the
            // fragment, "/" the path, "%" an escape, and "@" ends the user information. A simple
            // split of the address would cut it in the wrong place.
            for (const char* password :
                 {"Pr0x#yS3cret", "Pr0x/yS3cret", "Pr0x yS3cret", "Pr0x%yS3cret", "Pr0x@yS3cret"})
                QTest::addRow("%s, password %s", host.constData(), password)
                    << "http://alice:" + QByteArray(password) + "@" + host;
            // Forms that no address parser reads as user information: libcurl quotes them whole.
            QTest::addRow("%s, no scheme", host.constData()) << "alice:Pr0x#yS3cret@" + host;
            QTest::addRow("%s, apostrophe and blank", host.constData()) << "http://alice:Pr0x yS3'cret@" + host;
            QTest::addRow("%s, scheme mark in the password", host.constData()) << "http://alice:Pr0x://yS3cret@" + host;
        }
    }

    void proxyCredentialsStayOutOfTexts()
    {
        QFETCH(QByteArray, proxy);
        const auto restore = qScopeGuard([] {
            qunsetenv("https_proxy");
            qunsetenv("http_proxy");
        });
        // Both variables are set because the loop below asks one https and one http server, and
        // each scheme reads its own.
        qputenv("https_proxy", proxy);
        qputenv("http_proxy", proxy);
        TestHttpServer server;
        QVERIFY(server.start(m_trusted));
        server.setDefaultReply(ScriptedReply::json(200, "{}"));
        HttpTransport transport;
        for (const QUrl& url : {server.baseUrl(), m_server->baseUrl()}) {
            QNetworkRequest request(url.resolved(QUrl(QStringLiteral("/p"))));
            request.setTransferTimeout(5000);
            const Outcome outcome = finish(transport.get(request));
            QVERIFY(outcome.error != QNetworkReply::NoError);
            // Without a text the search below would find nothing and pass for the wrong reason.
            QVERIFY(!outcome.errorText.isEmpty());
            // The password is searched for in two parts, so a half-removed one is noticed:
            // Pr0x#yS3cret cut at the "#" still leaves Pr0x or yS3cret.
            for (const char* secret : {"alice", "Pr0x", "yS3cret"})
                QVERIFY2(!outcome.errorText.contains(QLatin1String(secret)), qPrintable(outcome.errorText));
        }
        // A failing proxy must not be bypassed: neither server may receive the request directly.
        QVERIFY(server.requests().isEmpty());
        QVERIFY(m_server->requests().isEmpty());
    }

    void proxies()
    {
        QFETCH(bool, tls);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, noProxy);
        QFETCH(QString, proxy);
        QFETCH(QByteArray, seenByProxy);
        TestHttpServer server;
        QVERIFY(tls ? server.start(m_trusted) : server.start());
        server.setDefaultReply(ScriptedReply::json(200, "{\"via\":1}"));
        TestHttpProxy forward;
        QVERIFY(forward.start());
        forward.setRefuseTunnels(proxy == QLatin1String("refusing"));
        // Clears every name that a row may set, not just its own, so that no row inherits a proxy
        // from the one before.
        const auto restore = qScopeGuard([] {
            for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "no_proxy"})
                qunsetenv(name);
        });
        // The guard answers "not found" for any name but the loopback's.
        qputenv(variable.constData(),
                proxy == QLatin1String("unknown") ? QByteArray("http://proxy.klarvis.invalid:3128")
                                                  : forward.address());
        if (!noProxy.isEmpty())
            qputenv("no_proxy", noProxy);

        // Created once the variables are set, so it does not matter when they are read.
        HttpTransport transport;
        QNetworkRequest request(server.baseUrl().resolved(QUrl(QStringLiteral("/p?q=1"))));
        request.setTransferTimeout(5000);
        const Outcome outcome = finish(transport.get(request));
        QTEST(outcome.error, "error");
        if (outcome.error == QNetworkReply::NoError) {
            QCOMPARE(outcome.body, QByteArray("{\"via\":1}"));
            QCOMPARE(server.requests().size(), 1);
            // The proxy may be asked with the full address, but the server must see path and query
            // as usual, with nothing lost on the way.
            QCOMPARE(server.requests().first().target, QByteArray("/p?q=1"));
        } else {
            QVERIFY(server.requests().isEmpty());
            // The text has to begin by naming the proxy, so the user does not look for the fault
            // at the server.
            QVERIFY2(outcome.errorText.startsWith(QLatin1String("Proxy")), qPrintable(outcome.errorText));
        }
        if (seenByProxy.isEmpty()) {
            QVERIFY(forward.requestLines().isEmpty());
        } else {
            // One request makes one line at the proxy, so a repeated attempt would fail here.
            QCOMPARE(forward.requestLines().size(), 1);
            QVERIFY2(forward.requestLines().first().startsWith(seenByProxy),
                     forward.requestLines().first().constData());
        }
    }
};

// Creates the application object whose event loop finish() and the waiting macros turn. The
// servers and replies here do their work within it.
QTEST_MAIN(TestHttpTransport)
#include "tst_http_transport.moc"
