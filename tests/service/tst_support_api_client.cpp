/*
 * Runs the support client against a scripted HTTP server on the loopback interface and checks both
 * ends: what the server records and what the client's signals carry. A typical test sets a reply,
 * makes a client for the current server, attaches a signal spy, sends a request and waits. Later
 * tests turn to peers that misbehave, with oversized, endless and cut-off replies, redirect loops,
 * lost connections and a refusing proxy, where the request has to fail with a clear reason and
 * within bounds. Some tests read back the end of the application log, so logging is installed
 * before the first request.
 */
#include "core/app_info.h"
#include "fixtures/test_app.h"
#include "fixtures/test_http_proxy.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "log/log_manager.h"
#include "service/support_api_client.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace klarvis;
using klarvis::test::ScriptedReply;
using klarvis::test::TestCertificate;
using klarvis::test::TestHttpServer;

namespace {

// Text that is no JSON object gives an empty object, so a malformed body shows up in the tests as
// missing keys.
QJsonObject jsonOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// Fills the nine fields that become the nine keys of the body. The umlauts and quotes in the
// description put UTF-8 and JSON escaping to the test.
SupportApiClient::BugReportData fullBugReport()
{
    SupportApiClient::BugReportData data;
    data.appVersion = QStringLiteral("1.1.1");
    data.platform = QStringLiteral("linux-x64");
    data.operatingSystem = QStringLiteral("Debian GNU/Linux 12");
    data.title = QStringLiteral("Absturz beim Start");
    data.description = QStringLiteral("Ä ö ü \"zitiert\"");
    data.category = QStringLiteral("camera");
    data.logs = QStringLiteral("Zeile 1\nZeile 2");
    data.screenshotBase64 = QStringLiteral("iVBORw0KGgo=");
    data.screenshotMime = QStringLiteral("image/png");
    return data;
}

} // namespace

// QtTest calls initTestCase() once and init() before each test function, and again for each data
// row. A test can therefore set replies freely: the next row starts with a new server that has
// recorded nothing.
class TestSupportApiClient : public QObject
{
    Q_OBJECT

private:
    // The certificate this process trusts, made once for the whole run. Servers that should be
    // accepted start with it; the untrusted row makes a second one.
    TestCertificate m_cert;
    // Remade in init(), so requests() starts out empty. A test that needs plain HTTP replaces it
    // by a server without a certificate.
    std::unique_ptr<TestHttpServer> m_server;

    // A client talking to the trusted HTTPS server.
    std::unique_ptr<SupportApiClient> makeClient(int timeoutMs = 2000)
    {
        auto client = std::make_unique<SupportApiClient>();
        client->setServerUrl(m_server->baseUrlText());
        // This time-out counts silence on the line and not the whole duration, as
        // slowServerThatKeepsSendingIsNotCutOff() shows. The whole duration is bounded by the
        // deadline.
        client->setTransferTimeout(timeoutMs);
        return client;
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        // What the replies leave in the log is part of what is tested.
        LogManager::install();
        m_cert = TestCertificate::create();
        QVERIFY(!m_cert.isNull());
        // Has to come before the first client connects. Without it the HTTPS requests of these
        // tests would end the way the untrusted row does.
        TestCertificate::trust(m_cert.certificate);
    }

    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start(m_cert));
    }

    void bugReportAsTheServerReceivesIt()
    {
        m_server->setReply(QStringLiteral("/api/license/report-bug"),
                           ScriptedReply::json(200, R"({"success":true,"bugId":"B-17"})"));
        auto client = makeClient();
        // The spy is attached before the request goes out, so the signal cannot be missed.
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        // The returned number comes back as the last argument of the signal, which lets a caller
        // tell overlapping requests apart.
        const quint64 id = client->reportBug(fullBugReport());
        // wait() runs the event loop and returns false if no signal came in time, so a client that
        // stays silent fails the test instead of hanging it.
        QVERIFY(spy.wait(test::scaledMs(5000)));

        QCOMPARE(m_server->requests().size(), 1);
        const test::RecordedRequest& request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/license/report-bug"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // The expected value is built from the running system and the application's version, so it
        // holds on other platforms and after a version change.
        const QByteArray agent =
            QStringLiteral("klarVis/%1 (Qt; %2)").arg(AppInfo::version(), QSysInfo::prettyProductName()).toUtf8();
        QCOMPARE(request.header("user-agent"), agent);
        const QJsonObject body = jsonOf(request.body);
        // Parsing the body and writing it again gives the same bytes. So it is compact JSON with
        // nothing behind it, its keys in the sorted order that QJsonObject uses.
        QCOMPARE(request.body, QJsonDocument(body).toJson(QJsonDocument::Compact));
        // The field logs is sent as logsExcerpt; the other keys read below are named like their
        // fields.
        QCOMPARE(body.size(), 9);
        QCOMPARE(body.value("title").toString(), QStringLiteral("Absturz beim Start"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Ä ö ü \"zitiert\""));
        QCOMPARE(body.value("category").toString(), QStringLiteral("camera"));
        QCOMPARE(body.value("logsExcerpt").toString(), QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(body.value("screenshotMime").toString(), QStringLiteral("image/png"));
        QCOMPARE(body.value("operatingSystem").toString(), QStringLiteral("Debian GNU/Linux 12"));

        // The report signals carry, in this order: success, the identifier given by the service,
        // the message, the error code and the request number.
        const QList<QVariant> result = spy.first();
        QCOMPARE(result.at(0).toBool(), true);
        QCOMPARE(result.at(1).toString(), QStringLiteral("B-17"));
        QCOMPARE(result.at(2).toString(), QString());
        QCOMPARE(result.at(3).toString(), QString());
        QCOMPARE(result.at(4).toULongLong(), id);
    }

    void optionalKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("screenshot");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QStringList>("keys");
        // These keys are sent even when their fields are empty: the test leaves the title and the
        // other base fields unset.
        const QStringList base{"appVersion", "description", "operatingSystem", "platform", "title"};
        // A type without a screenshot is dropped, so neither of the two screenshot keys is sent.
        QTest::newRow("bug, nothing optional") << "bug"
                                               << ""
                                               << ""
                                               << "image/png" << base;
        // A screenshot brings its type key along even if the caller gave no type. Which value is
        // sent then is not checked here.
        QTest::newRow("bug, screenshot without type")
            << "bug"
            << ""
            << "AAAA"
            << "" << (base + QStringList{"screenshotBase64", "screenshotMime"});
        QTest::newRow("feature, category and screenshot")
            << "feature"
            << "ui"
            << "AAAA"
            << "image/jpeg" << (base + QStringList{"category", "screenshotBase64", "screenshotMime"});
        QTest::newRow("feature, nothing optional") << "feature"
                                                   << ""
                                                   << ""
                                                   << "" << base;
    }

    void optionalKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QString, category);
        QFETCH(QString, screenshot);
        QFETCH(QString, mime);
        QFETCH(QStringList, keys);
        auto client = makeClient();
        // Both kinds set the same three optional fields and leave the others at their defaults, so
        // one list of keys serves for both.
        if (kind == QLatin1String("bug")) {
            SupportApiClient::BugReportData data;
            data.category = category;
            data.screenshotBase64 = screenshot;
            data.screenshotMime = mime;
            client->reportBug(data);
        } else {
            SupportApiClient::FeatureRequestData data;
            data.category = category;
            data.screenshotBase64 = screenshot;
            data.screenshotMime = mime;
            client->submitFeatureRequest(data);
        }
        // Just the request matters here, so the test waits until the server has recorded it and
        // not for the client's signal.
        QVERIFY(m_server->waitForRequests(1));
        QStringList sent = jsonOf(m_server->requests().first().body).keys();
        // The expected keys are the base list with the optional ones behind it, so both lists are
        // sorted and compared without regard to order.
        sent.sort();
        keys.sort();
        QCOMPARE(sent, keys);
        // A missing title would be an undefined value, which differs from an empty string. So this
        // shows that the key is there and holds a string.
        QCOMPARE(jsonOf(m_server->requests().first().body).value("title"), QJsonValue(QString()));
    }

    void feedbackAndUpdateInfoBodies()
    {
        auto client = makeClient();
        SupportApiClient::FeedbackData feedback;
        feedback.rating = 4;
        // No comment is set yet: its key has to be absent, not present with an empty value.
        client->submitFeedback(feedback);
        feedback.comment = QStringLiteral("Gut");
        client->submitFeedback(feedback);
        // An empty product code, unlike an empty comment, is sent as an empty string.
        client->getUpdateInfo(QString(), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
        QVERIFY(m_server->waitForRequests(3));

        QJsonObject withoutComment;
        QJsonObject withComment;
        QJsonObject update;
        // The three requests are under way together and may arrive in any order, so a body is told
        // apart by its path and by whether it holds a comment.
        for (const test::RecordedRequest& request : m_server->requests()) {
            const QJsonObject body = jsonOf(request.body);
            if (request.path == QLatin1String("/api/license/update-info"))
                update = body;
            else if (body.contains("comment"))
                withComment = body;
            else
                withoutComment = body;
        }
        QCOMPARE(withoutComment.keys(), (QStringList{"appVersion", "operatingSystem", "platform", "rating"}));
        // The rating has to be a JSON number and not a text of digits.
        QVERIFY(withoutComment.value("rating").isDouble());
        QCOMPARE(withoutComment.value("rating").toInt(), 4);
        QCOMPARE(withComment.value("comment").toString(), QStringLiteral("Gut"));
        QCOMPARE(update.keys(), (QStringList{"currentVersion", "platform", "productCode"}));
        QCOMPARE(update.value("productCode"), QJsonValue(QString()));
    }

    void logExcerpt_data()
    {
        QTest::addColumn<QString>("logs");
        QTest::addColumn<QString>("expected");
        // The limit applies to the characters kept from the end of the log. The notice in front
        // comes on top of it and names the full length of the log.
        const qsizetype max = SupportApiClient::kMaxLogExcerpt;
        const QString prefix = QStringLiteral("[\u2026 Anfang gek\u00fcrzt, %1 Zeichen gesamt]\n");
        QTest::newRow("exactly the limit") << QString(max, 'a') << QString(max, 'a');
        // There is no line feed in the kept part and so no line start to move on to: the excerpt
        // begins in the middle of the line.
        QTest::newRow("one over, no line feed") << QString(max + 1, 'a') << prefix.arg(max + 1) + QString(max, 'a');
        // The text has 10 + 1 + (max - 5) + 5 = max + 11 characters, so its last max characters
        // begin with the first b. The excerpt then starts behind the first line feed in that part,
        // which leaves ende.
        const QString withLine =
            QString(10, 'x') + QStringLiteral("\n") + QString(max - 5, 'b') + QStringLiteral("\nende");
        QTest::newRow("cut at the first line start")
            << withLine << prefix.arg(withLine.size()) + QStringLiteral("ende");
        // The last max characters are max - 1 times c and the line feed. Nothing follows that line
        // feed, so the excerpt is the notice alone.
        const QString lastIsFeed = QString(max + 3, 'c') + QStringLiteral("\n");
        QTest::newRow("only line feed is the last") << lastIsFeed << prefix.arg(lastIsFeed.size());
    }

    void logExcerpt()
    {
        QFETCH(QString, logs);
        QFETCH(QString, expected);
        QCOMPARE(SupportApiClient::logExcerpt(logs), expected);
    }

    // How each kind of reply to a report becomes its signal.
    void messageReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errorCode");

        // The identifier has another key for each kind of report: bugId, requestId or feedbackId.
        QTest::newRow("bug 200 only success and id")
            << "bug" << 200 << QByteArray(R"({"success":true,"bugId":"B1"})") << true << "B1"
            << ""
            << "";
        QTest::newRow("feature 200 with message")
            << "feature" << 200 << QByteArray(R"({"success":true,"requestId":"F9","message":"Danke"})") << true << "F9"
            << "Danke"
            << "";
        // The body decides and not the status: success true counts even under HTTP 500.
        QTest::newRow("feedback 500 success true")
            << "feedback" << 500 << QByteArray(R"({"success":true,"feedbackId":"K2"})") << true << "K2"
            << ""
            << "";
        // A 429 that brings no code gets the one for its kind of request, whether the body is
        // HTML, empty or an empty object.
        QTest::newRow("bug 429 html") << "bug" << 429 << QByteArray("<html>slow down</html>") << false << ""
                                      << ""
                                      << "BUG_REPORT_RATE_LIMIT_EXCEEDED";
        QTest::newRow("feature 429 empty") << "feature" << 429 << QByteArray() << false << ""
                                           << ""
                                           << "FEATURE_REQUEST_RATE_LIMIT_EXCEEDED";
        QTest::newRow("feedback 429") << "feedback" << 429 << QByteArray("{}") << false << ""
                                      << ""
                                      << "FEEDBACK_RATE_LIMIT_EXCEEDED";
        // A code sent by the service wins over the one derived from the status.
        QTest::newRow("429 with own code")
            << "bug" << 429 << QByteArray(R"({"success":false,"errorCode":"RATE_LIMITED","message":"m"})") << false
            << ""
            << "m"
            << "RATE_LIMITED";
        // A 403 gets a code for bug reports alone; the two rows below show that features and
        // feedback are left without one.
        QTest::newRow("bug 403") << "bug" << 403 << QByteArray() << false << ""
                                 << ""
                                 << "NOT_BETA_TESTER";
        QTest::newRow("feature 403") << "feature" << 403 << QByteArray() << false << ""
                                     << ""
                                     << "";
        QTest::newRow("feedback 403") << "feedback" << 403 << QByteArray() << false << ""
                                      << ""
                                      << "";
        QTest::newRow("400 json error body")
            << "bug" << 400 << QByteArray(R"({"success":false,"errorCode":"INVALID_TITLE","message":"Titel"})") << false
            << ""
            << "Titel"
            << "INVALID_TITLE";
        QTest::newRow("404 without json") << "bug" << 404 << QByteArray("not here") << false << ""
                                          << ""
                                          << "";
        QTest::newRow("500 plain") << "bug" << 500 << QByteArray("oops") << false << ""
                                   << ""
                                   << "";
        // What is not a JSON object reads as a failure without any text, even under HTTP 200: the
        // broken object here, the array and the empty body below.
        QTest::newRow("malformed json") << "bug" << 200 << QByteArray(R"({"success":tru)") << false << ""
                                        << ""
                                        << "";
        QTest::newRow("json array") << "bug" << 200 << QByteArray("[true]") << false << ""
                                    << ""
                                    << "";
        QTest::newRow("empty 200") << "bug" << 200 << QByteArray() << false << ""
                                   << ""
                                   << "";
        // Only the JSON value true is success, neither the text nor the number 1 of the next row.
        // The identifier is still handed on from a reply that counts as failed.
        QTest::newRow("success as string")
            << "bug" << 200 << QByteArray(R"({"success":"true","bugId":"B"})") << false << "B"
            << ""
            << "";
        QTest::newRow("success as number") << "bug" << 200 << QByteArray(R"({"success":1})") << false << ""
                                           << ""
                                           << "";
        // Fields of the wrong type count as missing and do not spoil the others, so success stays
        // true while the three texts are empty.
        QTest::newRow("wrong types") << "bug" << 200
                                     << QByteArray(R"({"success":true,"bugId":5,"message":["x"],"errorCode":{}})")
                                     << true << ""
                                     << ""
                                     << "";
    }

    void messageReplies()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // Set as the default, the reply answers whatever path the kind of request uses.
        m_server->setDefaultReply(ScriptedReply::json(status, body));
        auto client = makeClient();
        // Each kind has a signal of its own, so the spy is made in the branch, before the request.
        // The first four arguments have the same meaning in all three, which lets the checks below
        // be shared.
        std::unique_ptr<QSignalSpy> spy;
        if (kind == QLatin1String("bug")) {
            spy = std::make_unique<QSignalSpy>(client.get(), &SupportApiClient::bugReportFinished);
            client->reportBug({});
        } else if (kind == QLatin1String("feature")) {
            spy = std::make_unique<QSignalSpy>(client.get(), &SupportApiClient::featureRequestFinished);
            client->submitFeatureRequest({});
        } else {
            spy = std::make_unique<QSignalSpy>(client.get(), &SupportApiClient::feedbackFinished);
            client->submitFeedback({});
        }
        QVERIFY(spy->wait());
        // Gives a second signal for the same request time to turn up: a request has to end exactly
        // once.
        QTest::qWait(50);
        QCOMPARE(spy->size(), 1);
        const QList<QVariant> result = spy->first();
        QTEST(result.at(0).toBool(), "success");
        QTEST(result.at(1).toString(), "identifier");
        QTEST(result.at(2).toString(), "message");
        QTEST(result.at(3).toString(), "errorCode");
    }

    // No answer from the service: success false, the network layer's text, no code.
    void transportFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("stall past the time-out") << "stall";
        QTest::newRow("connection closed") << "close";
        QTest::newRow("redirect to another host") << "redirect";
        QTest::newRow("redirect with credentials to the same server") << "credentials";
        QTest::newRow("untrusted certificate") << "untrusted";
        QTest::newRow("nobody listening") << "refused";
        QTest::newRow("empty base address") << "empty";
        QTest::newRow("plain http to another machine") << "plainRemote";
    }

    void transportFailures()
    {
        QFETCH(QString, failure);
        // The time-out is short so that the stall row ends soon.
        auto client = makeClient(300);
        // This server is trusted and ready to report success. If the redirect to it were followed,
        // the identifier stolen would show up in the result.
        TestHttpServer other;
        QVERIFY(other.start(m_cert));
        other.setDefaultReply(ScriptedReply::json(200, R"({"success":true,"bugId":"stolen"})"));
        std::unique_ptr<TestHttpServer> untrusted;

        ScriptedReply reply;
        if (failure == QLatin1String("stall")) {
            reply.stall = true;
        } else if (failure == QLatin1String("close")) {
            reply.close = true;
        } else if (failure == QLatin1String("redirect")) {
            QUrl target = other.baseUrl();
            target.setPath(QStringLiteral("/api/license/report-bug"));
            reply.redirectTo = target;
        } else if (failure == QLatin1String("credentials")) {
            // The redirect stays on the same server, but its address carries a user name and a
            // password. The target would answer with success, so following it would be noticed.
            QUrl target = m_server->baseUrl();
            target.setUserInfo(QStringLiteral("user:pw"));
            target.setPath(QStringLiteral("/api/v2/report-bug"));
            reply.redirectTo = target;
            m_server->setReply(QStringLiteral("/api/v2/report-bug"),
                               ScriptedReply::json(200, R"({"success":true,"bugId":"stolen"})"));
        } else if (failure == QLatin1String("untrusted")) {
            // This certificate was never handed to trust(), so the client has to refuse it
            // although the address is a loopback one.
            untrusted = std::make_unique<TestHttpServer>();
            QVERIFY(untrusted->start(TestCertificate::create()));
            client->setServerUrl(untrusted->baseUrlText());
        } else if (failure == QLatin1String("refused")) {
            // A server is started to get a free port and is gone at the end of the block, so
            // nothing listens there when the client connects.
            quint16 port = 0;
            {
                TestHttpServer gone;
                QVERIFY(gone.start(m_cert));
                port = gone.port();
            }
            client->setServerUrl(QStringLiteral("https://127.0.0.1:%1").arg(port));
        } else if (failure == QLatin1String("empty")) {
            client->setServerUrl(QString());
        } else {
            // Names under .invalid never resolve, so even a client that tried to connect would
            // reach no real machine.
            client->setServerUrl(QStringLiteral("http://klarvis.invalid"));
        }
        // In the rows that point the client to another address, this reply goes unused.
        m_server->setDefaultReply(reply);

        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        QVERIFY(spy.wait(test::scaledMs(5000)));
        QTest::qWait(50);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toBool(), false);
        QCOMPARE(spy.first().at(1).toString(), QString());
        // The text has to be there, as it is all a user learns when there is no answer and no
        // code.
        QVERIFY(!spy.first().at(2).toString().isEmpty());
        QCOMPARE(spy.first().at(3).toString(), QString());
        // A report can hold logs and a screenshot, so it must not reach a host it was not
        // addressed to.
        QVERIFY(other.requests().isEmpty());
        // The connection has to end at the certificate, before anything of the report is sent.
        if (untrusted)
            QVERIFY(untrusted->requests().isEmpty());
        // One request means that the redirect was not followed. The password from its address must
        // not appear in the text handed to the user.
        if (failure == QLatin1String("credentials")) {
            QCOMPARE(m_server->requests().size(), 1);
            QVERIFY2(!spy.first().at(2).toString().contains(QLatin1String("pw")),
                     qPrintable(spy.first().at(2).toString()));
        }
    }

    void redirectWithinTheServerIsFollowed()
    {
        // The target has the scheme, host and port of the server and carries no credentials, which
        // sets it apart from the refused redirects above.
        QUrl target = m_server->baseUrl();
        target.setPath(QStringLiteral("/api/v2/report-bug"));
        ScriptedReply redirect;
        redirect.redirectTo = target;
        m_server->setReply(QStringLiteral("/api/license/report-bug"), redirect);
        m_server->setReply(QStringLiteral("/api/v2/report-bug"),
                           ScriptedReply::json(200, R"({"success":true,"bugId":"R"})"));
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        QVERIFY(spy.wait(test::scaledMs(5000)));
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("R"));
        QCOMPARE(m_server->requests().size(), 2);
        // The report goes to the new address in full. A redirect that turned it into a request
        // without a body would fail here.
        QCOMPARE(m_server->requests().at(1).body, m_server->requests().at(0).body);
    }

    void slowServerThatKeepsSendingIsNotCutOff()
    {
        ScriptedReply reply = ScriptedReply::json(200, R"({"success":true,"feedbackId":"slow"})");
        // The body has 36 bytes, so in pieces of 4 bytes every 60 ms it takes about 540 ms. That
        // is longer than the 300 ms time-out of the client, while each pause is far shorter.
        reply.trickleMs = 60;
        reply.trickleBytes = 4;
        m_server->setDefaultReply(reply);
        auto client = makeClient(300);
        QSignalSpy spy(client.get(), &SupportApiClient::feedbackFinished);
        client->submitFeedback({});
        QVERIFY(spy.wait(test::scaledMs(5000)));
        QCOMPARE(spy.first().at(0).toBool(), true);
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("slow"));
    }

    void loopbackHttpIsAllowed()
    {
        TestHttpServer plain;
        // Started without a certificate, the server speaks plain HTTP. On the loopback interface
        // the data does not leave the machine.
        QVERIFY(plain.start());
        plain.setDefaultReply(ScriptedReply::json(200, R"({"success":true,"bugId":"P"})"));
        auto client = makeClient();
        client->setServerUrl(plain.baseUrlText());
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug({});
        QVERIFY(spy.wait(test::scaledMs(5000)));
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("P"));
    }

    void serviceAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.org/x" << true;
        // Plain HTTP passes for the loopback address of both IP versions and for the name
        // localhost, with or without a port.
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("http localhost") << "http://localhost/x" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:80/x" << true;
        // The same scheme to another machine is refused, since a report would cross the network
        // unencrypted.
        QTest::newRow("http remote") << "http://api.example.org/x" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // A bare path has neither a scheme nor a host, so there is nothing to check and nowhere to
        // send to.
        QTest::newRow("relative") << "/api/license/legal/eula" << false;
    }

    void serviceAddresses()
    {
        QFETCH(QString, url);
        QTEST(SupportApiClient::isAllowedServiceUrl(QUrl(url)), "allowed");
    }

    void updateInfoReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<bool>("updateAvailable");
        QTest::addColumn<bool>("bugReportsEnabled");

        const QString invalid = QStringLiteral("Ungültige JSON-Antwort von /update-info");
        // The size has a fraction and is cut to a whole number, 1234.9 to 1234. The latest entry
        // is valid here, where it has both a version and a download address.
        QTest::newRow("full")
            << 200
            << QByteArray(R"({"updateAvailable":true,"isBetaTester":true,"bugReportsEnabled":false,)"
                          R"("latest":{"version":"1.2.0","downloadUrl":"https:\/\/d\/x.deb","fileSize":1234.9,)"
                          R"("sha256":"ab","channel":"stable"}})")
            << true << ""
            << "1.2.0" << true << qint64(1234) << true << false;
        // Without an object to read, the information keeps its defaults, and bug reports are
        // enabled by default.
        QTest::newRow("204 empty") << 204 << QByteArray() << false << invalid << "" << false << qint64(0) << false
                                   << true;
        // An empty object is an answer even under HTTP 500: the request succeeds, and the values
        // are the defaults.
        QTest::newRow("500 empty object") << 500 << QByteArray("{}") << true << ""
                                          << "" << false << qint64(0) << false << true;
        QTest::newRow("array") << 200 << QByteArray("[]") << false << invalid << "" << false << qint64(0) << false
                               << true;
        // The text true is not true and the number 0 is not false, so both switches keep their
        // defaults. A latest entry that is a text counts as absent.
        QTest::newRow("latest as string, types wrong")
            << 200 << QByteArray(R"({"latest":"1.2","updateAvailable":"true","bugReportsEnabled":0})") << true << ""
            << "" << false << qint64(0) << false << true;
        // A size written as text counts as no size, and without a download address the entry is
        // not valid.
        QTest::newRow("size as text, no address")
            << 200 << QByteArray(R"({"latest":{"version":"2.0","fileSize":"99"}})") << true << ""
            << "2.0" << false << qint64(0) << false << true;
        // Sizes that no 64-bit integer holds are implausible, never "no size".
        const qint64 implausible = std::numeric_limits<qint64>::max();
        // 2^63 is one more than the largest qint64. Converting such a double is undefined in C++,
        // so the range has to be checked before the conversion. The maximum stands for an
        // implausible size, which a caller can tell from 0, no size.
        QTest::newRow("size of 2^63") << 200
                                      << QByteArray(R"({"latest":{"version":"2.0","fileSize":9223372036854775808}})")
                                      << true << ""
                                      << "2.0" << false << implausible << false << true;
        QTest::newRow("size far beyond") << 200 << QByteArray(R"({"latest":{"version":"2.0","fileSize":1e300}})")
                                         << true << ""
                                         << "2.0" << false << implausible << false << true;
        // A number too far below zero is treated the same way; it becomes neither a negative size
        // nor 0.
        QTest::newRow("negative size far beyond")
            << 200 << QByteArray(R"({"latest":{"version":"2.0","fileSize":-1e19}})") << true << ""
            << "2.0" << false << implausible << false << true;
        // This is 2^63 - 1024, the largest double below 2^63, so the range check must let it pass
        // unchanged.
        QTest::newRow("largest size that fits")
            << 200 << QByteArray(R"({"latest":{"version":"2.0","fileSize":9223372036854774784}})") << true << ""
            << "2.0" << false << qint64(9223372036854774784) << false << true;
    }

    void updateInfoReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->setDefaultReply(ScriptedReply::json(status, body));
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::updateInfoFinished);
        client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
        QVERIFY(spy.wait(test::scaledMs(5000)));
        // This signal has an order of its own: success, the information, the error text. There is
        // no error code.
        const auto info = spy.first().at(1).value<SupportApiClient::UpdateInfo>();
        QTEST(spy.first().at(0).toBool(), "success");
        QTEST(spy.first().at(2).toString(), "error");
        QTEST(info.latest.version, "version");
        QTEST(info.latest.valid, "valid");
        QTEST(info.latest.fileSize, "fileSize");
        QTEST(info.updateAvailable, "updateAvailable");
        QTEST(info.bugReportsEnabled, "bugReportsEnabled");
        // No row mentions feature requests, so this is the default. It has to hold for failed
        // replies as well.
        QVERIFY(info.featureRequestsEnabled);
    }

    void legalDocumentReplies_data()
    {
        QTest::addColumn<QString>("overridePath");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expectedTarget");

        // The blank in the kind is percent-encoded in the path; sent as it is, it would split the
        // request line.
        QTest::newRow("by kind") << "" << 200
                                 << QByteArray(R"({"kind":"terms","version":"2.1","contentMarkdown":"AGB"})") << true
                                 << ""
                                 << "2.1"
                                 << "/api/license/legal/eula%20x";
        // A given address replaces the one built from the kind. Its query is kept, with the blank
        // in it encoded.
        QTest::newRow("override address") << "/api/license/legal/eula?product=KLAR VIS" << 200
                                          << QByteArray(R"({"version":"3","contentMarkdown":"x"})") << true << ""
                                          << "3"
                                          << "/api/license/legal/eula?product=KLAR%20VIS";
        QTest::newRow("404") << "" << 404 << QByteArray("nope") << false << "HTTP 404"
                             << ""
                             << "/api/license/legal/eula%20x";
        // A document without text is a failure, yet the fields that could be read are handed on,
        // here the version 9.
        QTest::newRow("empty markdown keeps the fields")
            << "" << 200 << QByteArray(R"({"version":"9","contentMarkdown":""})") << false << "Leerer Markdown-Inhalt"
            << "9"
            << "/api/license/legal/eula%20x";
        // A reply that is not JSON has no text either, so it ends with the same message as an
        // empty one.
        QTest::newRow("not json") << "" << 200 << QByteArray("<html>") << false << "Leerer Markdown-Inhalt"
                                  << ""
                                  << "/api/license/legal/eula%20x";
    }

    void legalDocumentReplies()
    {
        QFETCH(QString, overridePath);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expectedTarget);
        m_server->setDefaultReply(ScriptedReply::json(status, body));
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::legalDocumentFinished);
        // The warning has to be announced before the request. QtTest then expects it and fails the
        // test if it does not come.
        if (status == 404)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] \"eula x\" HTTP 404"));
        client->getLegalDocument(QStringLiteral("eula x"),
                                 overridePath.isEmpty() ? QString() : m_server->baseUrlText() + overridePath);
        QVERIFY(spy.wait(test::scaledMs(5000)));
        // The legal signal carries success, the kind that was asked for, the document and the
        // error text, in this order.
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("eula x"));
        QTEST(spy.first().at(0).toBool(), "success");
        QTEST(spy.first().at(3).toString(), "error");
        QTEST(spy.first().at(2).value<SupportApiClient::LegalDocument>().version, "version");
        const test::RecordedRequest& request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // The target is compared in its encoded form, so the encoding itself is checked and not
        // just the path it stands for.
        QCOMPARE(QString::fromLatin1(request.target), expectedTarget);
        QVERIFY(request.header("content-type").isEmpty());
        QVERIFY(request.header("user-agent").startsWith("klarVis/"));
    }

    // A reply is cut off once its body passes the bound of its kind, counted while it arrives;
    // the request then fails as it would for any reply that does not answer.
    void oversizedRepliesAreCutOff_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("size"); // -1: the body never ends
        QTest::addColumn<QString>("error");

        // The message names the bound and not the size of the reply, which is unknown for a body
        // that does not end.
        const QString tooLarge = QStringLiteral("Antwort zu groß: mehr als %1 Bytes, abgebrochen");
        const QString jsonBound = tooLarge.arg(SupportApiClient::kMaxReplyBytes);
        QTest::newRow("endless update information") << "update" << 200 << qint64(-1) << jsonBound;
        QTest::newRow("endless update error page") << "update" << 500 << qint64(-1) << jsonBound;
        // One byte over is the smallest size that has to fail. The log rows further down include
        // an error page of exactly the bound, which is read to its end.
        QTest::newRow("update information one byte over")
            << "update" << 200 << SupportApiClient::kMaxReplyBytes + 1 << jsonBound;
        QTest::newRow("endless bug report answer") << "bug" << 200 << qint64(-1) << jsonBound;
        QTest::newRow("endless legal text")
            << "legal" << 200 << qint64(-1) << tooLarge.arg(SupportApiClient::kMaxLegalTextBytes);
        QTest::newRow("legal text one byte over") << "legal" << 200 << SupportApiClient::kMaxLegalTextBytes + 1
                                                  << tooLarge.arg(SupportApiClient::kMaxLegalTextBytes);
        // An error page is no text: its bound is that of any answer, and its status is the failure.
        QTest::newRow("large legal error page") << "legal" << 404 << 3 * SupportApiClient::kMaxReplyBytes << "HTTP 404";
        QTest::newRow("endless legal error page") << "legal" << 404 << qint64(-1) << "HTTP 404";
    }

    void oversizedRepliesAreCutOff()
    {
        QFETCH(QString, request);
        QFETCH(int, status);
        QFETCH(qint64, size);
        QFETCH(QString, error);
        ScriptedReply reply;
        reply.status = status;
        if (size < 0) {
            reply.endless = true;
            // Blanks are valid whitespace in front of JSON, so the content gives no reason to give
            // up before the bound.
            reply.body = QByteArray(64 * 1024, ' ');
        } else if (request == QLatin1String("legal")) {
            // Valid JSON of exactly `size` bytes, so only its size can refuse it.
            const QByteArray head = "{\"version\":\"1\",\"contentMarkdown\":\"";
            // Subtracts the head and the two closing characters, a quote and a brace, so that the
            // whole body has exactly the wanted size.
            reply.body = head + QByteArray(size - head.size() - 2, 'a') + "\"}";
        } else {
            // The padding goes between two members, where JSON allows blanks. Read in full, this
            // body would count as a success.
            const QByteArray head = R"({"latest":{},)";
            const QByteArray tail = R"("x":1})";
            reply.body = head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
        }
        // Guards the arithmetic above: a body that came out shorter might fit the bound and would
        // test nothing.
        QCOMPARE(size < 0 || reply.body.size() == size, true);
        m_server->setDefaultReply(reply);
        // Longer than the default of makeClient(), so that the size bound ends the transfer and
        // not the time-out.
        auto client = makeClient(5000);

        bool success = true;
        QString text;
        if (request == QLatin1String("update")) {
            QSignalSpy spy(client.get(), &SupportApiClient::updateInfoFinished);
            client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
            QVERIFY(spy.wait(test::scaledMs(10000)));
            success = spy.first().at(0).toBool();
            text = spy.first().at(2).toString();
        } else if (request == QLatin1String("bug")) {
            QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
            client->reportBug({});
            QVERIFY(spy.wait(test::scaledMs(10000)));
            success = spy.first().at(0).toBool();
            text = spy.first().at(2).toString();
        } else {
            // The warning belongs to the error pages. Expecting it for the rows with status 200
            // would make them fail.
            if (status >= 400)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] \"eula\" HTTP 404"));
            QSignalSpy spy(client.get(), &SupportApiClient::legalDocumentFinished);
            client->getLegalDocument(QStringLiteral("eula"));
            QVERIFY(spy.wait(test::scaledMs(10000)));
            success = spy.first().at(0).toBool();
            // The document takes the third place in this signal, so the error text is the fourth
            // argument and not the third as in the other two branches.
            text = spy.first().at(3).toString();
        }
        QVERIFY(!success);
        QCOMPARE(text, error);
    }

    void legalTextsOfAFewMebibytesArrive()
    {
        // Three mebibytes have to fit under kMaxLegalTextBytes. Comparing the size of the text
        // shows that nothing was cut off.
        const QByteArray markdown(3 * 1024 * 1024, 'a');
        m_server->setDefaultReply(
            ScriptedReply::json(200, "{\"version\":\"7\",\"contentMarkdown\":\"" + markdown + "\"}"));
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::legalDocumentFinished);
        client->getLegalDocument(QStringLiteral("privacy"));
        QVERIFY(spy.wait(test::scaledMs(10000)));
        QVERIFY(spy.first().at(0).toBool());
        QCOMPARE(spy.first().at(2).value<SupportApiClient::LegalDocument>().contentMarkdown.size(), markdown.size());
    }

    // What a reply carries into the log stays within one line of bounded length: line breaks and
    // control characters are escapes, and a long body is cut with a note of its size.
    void repliesInTheLogStayOneLine_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logged"); // what the reply's line carries of the body

        // Made to look like an entry of its own: a line feed followed by a time stamp, a level and
        // a tag. It ends with a terminal escape sequence, which must not reach a log viewer
        // either.
        const QByteArray forged = "kaputt\n2024-01-01 00:00:00.000 [INF] [UpdateDownload] Fertig, geprueft und "
                                  "signiert von Orvantis Code Signing\r\n\x1b[2J";
        // The same bytes with the line breaks and the escape character written out as text, as the
        // log has to show them.
        const QString escaped = QStringLiteral("kaputt\\n2024-01-01 00:00:00.000 [INF] [UpdateDownload] Fertig, "
                                               "geprueft und signiert von Orvantis Code Signing\\r\\n\\x1b[2J");
        QTest::newRow("update error page with forged lines") << "update" << forged << escaped;
        // The legal line quotes the body, as the logging stream writes text values.
        QTest::newRow("legal error page with forged lines")
            << "legal" << forged << escaped.left(escaped.indexOf("\\x1b"));
        // Exactly kMaxReplyBytes long, so it is still read to its end and its full size can be
        // named. The first 2000 bytes are x and the others y, so a cut at another place would
        // show.
        const QByteArray large = QByteArray(2000, 'x') + QByteArray(SupportApiClient::kMaxReplyBytes - 2000, 'y');
        QTest::newRow("large legal error page")
            << "legal" << large
            << QString(2000, 'x') + QStringLiteral(" … [gekürzt, %1 Bytes gesamt]").arg(large.size());
        // One that announces more than its bound is cut off before its body; one that does not
        // announce its size is cut off once it passes the bound.
        QTest::newRow("legal error page announced past its bound")
            << "legal" << large + "zz"
            << QStringLiteral(" … [gekürzt, mehr als %1 Bytes]").arg(SupportApiClient::kMaxReplyBytes);
        // The word endless stands for a body without end, which the test puts in its place. The
        // total is unknown then, so the note says more than the bound.
        QTest::newRow("endless legal error page") << "legal" << QByteArray("endless")
                                                  << QString(2000, 'x')
                + QStringLiteral(" … [gekürzt, mehr als %1 Bytes]").arg(SupportApiClient::kMaxReplyBytes);
        // A multi-byte character is not cut in half.
        QTest::newRow("cut at a character boundary")
            << "update" << QByteArray(1999, 'x') + QByteArray("ü") + "rest"
            << QString(1999, 'x') + QStringLiteral(" … [gekürzt, 2005 Bytes gesamt]");
    }

    void repliesInTheLogStayOneLine()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, body);
        QFETCH(QString, logged);
        ScriptedReply reply;
        // Both are error statuses, under which the client writes the body of the reply to its log.
        reply.status = request == QLatin1String("update") ? 500 : 404;
        reply.body = body;
        if (body == "endless") {
            reply.endless = true;
            reply.body = QByteArray(64 * 1024, 'x');
        }
        m_server->setDefaultReply(reply);
        auto client = makeClient();
        if (request == QLatin1String("update")) {
            QSignalSpy spy(client.get(), &SupportApiClient::updateInfoFinished);
            client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
            QVERIFY(spy.wait(test::scaledMs(10000)));
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegalDoc\\] \"eula\" HTTP 404"));
            QSignalSpy spy(client.get(), &SupportApiClient::legalDocumentFinished);
            client->getLegalDocument(QStringLiteral("eula"));
            QVERIFY(spy.wait(test::scaledMs(10000)));
        }

        const QStringList lines = LogManager::tail(20).split(QLatin1Char('\n'));
        // The tags end where the body begins, the legal one with the opening quote. Looking for
        // tag + logged below thus also shows that the body starts right there.
        const QString tag = request == QLatin1String("update") ? QStringLiteral("[UpdateInfo] HTTP 500 Antwort: ")
                                                               : QStringLiteral("[LegalDoc] \"eula\" HTTP 404 \"");
        // The log is shared by the whole run and may still hold lines of earlier rows with the
        // same tag, so the search goes backwards and takes the newest.
        const auto line = std::find_if(lines.rbegin(), lines.rend(), [&](const QString& l) { return l.contains(tag); });
        QVERIFY2(line != lines.rend(), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(line->contains(tag + logged), qPrintable(*line));
        // Nothing the server sent starts a line of its own.
        for (const QString& each : lines)
            QVERIFY2(!each.startsWith(QLatin1String("2024-01-01")) && !each.contains(QChar(0x1b)), qPrintable(each));
        // At most 2000 characters of the body are kept; the time stamp, the tag and the note about
        // the size have to fit into the rest.
        QVERIFY(line->size() < 3000);
    }

    // However the client gives up on a request, its connection ends there: the server sees it
    // closed, so nothing goes on reading (or growing) for a reply nobody waits for.
    void givenUpRequestsCloseTheirConnection_data()
    {
        QTest::addColumn<QString>("scenario");
        // Over plain HTTP a reply is read straight from the socket: where a reader without bounds
        // never comes back from endless header fields.
        QTest::addColumn<bool>("tls");
        QTest::newRow("header fields without end") << "endlessHeaders" << false;
        QTest::newRow("header fields without end, TLS") << "endlessHeaders" << true;
        QTest::newRow("header fields trickled past the deadline") << "slowHeaders" << false;
        QTest::newRow("body trickled past the deadline") << "slowBody" << true;
        QTest::newRow("stall past the time-out") << "stall" << true;
        QTest::newRow("client gone while header fields stream in") << "destroyed" << false;
    }

    void givenUpRequestsCloseTheirConnection()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, tls);
        // Replaces the server from init() before makeClient() below asks it for its address.
        if (!tls) {
            m_server = std::make_unique<TestHttpServer>();
            QVERIFY(m_server->start());
        }
        ScriptedReply reply;
        if (scenario == QLatin1String("endlessHeaders") || scenario == QLatin1String("destroyed")) {
            reply.endlessHeaders = true;
        } else if (scenario == QLatin1String("slowHeaders")) {
            reply.endlessHeaders = true;
            // The same endless fields sent slowly: something keeps arriving, so a time-out that
            // counts silence does not end this.
            reply.trickleMs = 20;
        } else if (scenario == QLatin1String("slowBody")) {
            // Data keeps moving, so only the deadline ends it.
            reply = ScriptedReply::json(200, "{\"success\":true,\"bugId\":\"" + QByteArray(400, 'x') + "\"}");
            reply.trickleMs = 50;
        } else {
            reply.stall = true;
        }
        m_server->setDefaultReply(reply);
        // The time-out ends only the stall; the trickles keep going past it but not past the deadline.
        const bool trickles = scenario.startsWith(QLatin1String("slow"));
        // With the deadline cut to 600 ms below, the 300 ms of the stall row run out first. In the
        // other rows the time-out lies far beyond the deadline, so it cannot be what ends the
        // request.
        auto client = makeClient(scenario == QLatin1String("stall") ? 300 : trickles ? 60000 : 5000);
        client->setDeadlineCap(600);
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        // Here the client goes away in the middle of the reply. No signal is expected then, just
        // the closed connection.
        if (scenario == QLatin1String("destroyed")) {
            // Waits until the server has the request; otherwise the client might be gone before
            // there was a connection to close.
            QVERIFY(m_server->waitForRequests(1));
            client.reset();
        } else {
            QVERIFY(spy.wait(test::scaledMs(10000)));
            QCOMPARE(spy.first().at(0).toBool(), false);
            QVERIFY(!spy.first().at(2).toString().isEmpty());
            QCOMPARE(spy.first().at(3).toString(), QString());
        }
        // A request that was given up is not tried again.
        QCOMPARE(m_server->requests().size(), 1);
        // Polled instead of read once, as the server may notice the closing a little after the
        // client has given up.
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, test::scaledMs(10000));
    }

    // A check is answered in seconds; a report with a screenshot may need minutes on a slow line.
    void deadlinesFitTheRequest_data()
    {
        QTest::addColumn<bool>("legalText");
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        // The rows give a range and not a value, so the constants behind deadlineFor() can be
        // adjusted within it.
        QTest::newRow("update check") << false << qint64(120) << 20000 << 31000;
        QTest::newRow("feedback") << false << qint64(300) << 20000 << 31000;
        QTest::newRow("legal text") << true << qint64(0) << 30000 << 120000;
        // At 32 KiB/s these 32 KiB take one second, so the deadline stays near that of a small
        // request.
        QTest::newRow("report with logs") << false << qint64(32 * 1024) << 30000 << 40000;
        // The largest screenshot, Base64, at 32 KiB/s: about 3.5 minutes of upload.
        QTest::newRow("report with a 5 MiB screenshot") << false << qint64(7 * 1024 * 1024) << 240000 << 300000;
    }

    void deadlinesFitTheRequest()
    {
        QFETCH(bool, legalText);
        QFETCH(qint64, bodyBytes);
        // For the largest row, 7 MiB at 32 KiB/s take 224 s. The lower limit of 240 s is above
        // that, so such an upload can finish even on a line this slow.
        const int deadline = SupportApiClient::deadlineFor(legalText, bodyBytes);
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        QVERIFY2(deadline >= atLeastMs && deadline <= atMostMs, qPrintable(QString::number(deadline)));
    }

    // The service keeps no state in the client: what one answer sets never travels with the next.
    void cookiesAreNeitherKeptNorSent()
    {
        ScriptedReply update = ScriptedReply::json(200, R"({"updateAvailable":false})");
        // Path=/ makes the cookie apply to the path of the second request too, so a client that
        // kept cookies would send it there.
        update.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=abc; Path=/")));
        m_server->setReply(QStringLiteral("/api/license/update-info"), update);
        m_server->setReply(QStringLiteral("/api/license/report-bug"),
                           ScriptedReply::json(200, R"({"success":true,"bugId":"B"})"));
        // Both requests go through this one client and one after the other, so the cookie has
        // arrived before the second is sent.
        auto client = makeClient();
        QSignalSpy updateSpy(client.get(), &SupportApiClient::updateInfoFinished);
        client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
        QVERIFY(updateSpy.wait(test::scaledMs(5000)));
        QSignalSpy bugSpy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        QVERIFY(bugSpy.wait(test::scaledMs(5000)));
        QCOMPARE(m_server->requests().size(), 2);
        for (const test::RecordedRequest& request : m_server->requests())
            QCOMPARE(request.header("cookie"), QByteArray());
    }

    // A report that the connection lost on the way may have arrived: it is never sent again.
    void aBrokenConnectionSendsNoSecondReport_data()
    {
        QTest::addColumn<int>("resetAfterBytes");
        QTest::newRow("reset before any answer") << 0;
        // Seven bytes are HTTP/1. and hold no status yet.
        QTest::newRow("reset within the status line") << 7;
        QTest::newRow("reset within the body") << 120;
    }

    void aBrokenConnectionSendsNoSecondReport()
    {
        QFETCH(int, resetAfterBytes);
        // The 200 letters make the body long enough for the last row to end inside it.
        ScriptedReply reply = ScriptedReply::json(200, "{\"success\":true,\"bugId\":\"" + QByteArray(200, 'x') + "\"}");
        reply.resetAfterBytes = resetAfterBytes;
        m_server->setDefaultReply(reply);
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        QVERIFY(spy.wait(test::scaledMs(10000)));
        QCOMPARE(spy.first().at(0).toBool(), false);
        // A second request would mean that the report was repeated on a new connection, and the
        // service might then hold it twice.
        QCOMPARE(m_server->requests().size(), 1);
    }

    void overlappingRequestsEachGetTheirOwnResult()
    {
        // The server uses the title of the request as the identifier in its reply, so a result
        // handed to the wrong request would show.
        m_server->setHandler([](const test::RecordedRequest& request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            ScriptedReply reply = ScriptedReply::json(200,
                                                      QByteArray(R"({"success":true,"bugId":")")
                                                          + body.value("title").toString().toUtf8() + "\"}");
            // The delay lets the second request overtake the first.
            reply.delayMs = body.value("title").toString() == QLatin1String("slow") ? 300 : 0;
            return reply;
        });
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        SupportApiClient::BugReportData slow;
        slow.title = QStringLiteral("slow");
        SupportApiClient::BugReportData fast;
        fast.title = QStringLiteral("fast");
        // The slow report goes first, so the results have to come in the opposite order of
        // sending.
        const quint64 slowId = client->reportBug(slow);
        const quint64 fastId = client->reportBug(fast);
        QVERIFY(slowId != fastId);
        KLARVIS_TRY_COMPARE(spy.size(), 2);
        // The identifier and the request number both have to be those of the fast report; a client
        // that kept just its latest number would give it to the slow one as well.
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("fast"));
        QCOMPARE(spy.at(0).at(4).toULongLong(), fastId);
        QCOMPARE(spy.at(1).at(4).toULongLong(), slowId);
    }
    // The message of the last log line of a request's failure, after its tag and without a source
    // location (debug builds add one).
    static QString failureLine(const QString& path)
    {
        // QtTest does not run this helper as a test although it stands among the slots, because it
        // takes a parameter and returns a value.
        const QStringList lines = LogManager::tail(40).split(QLatin1Char('\n'));
        const QString tag = QStringLiteral("[SupportApi] POST ") + path + QStringLiteral(" fehlgeschlagen: ");
        const auto line = std::find_if(lines.rbegin(), lines.rend(), [&](const QString& l) { return l.contains(tag); });
        // Without such a line the result is empty, which fails the comparison in the callers.
        if (line == lines.rend())
            return {};
        const QString message = test::withoutLogLocation(*line);
        // The tag is looked up again in the shortened line, as its place may have changed there.
        return message.mid(message.indexOf(tag) + tag.size());
    }

    // A report answered by "send it here again" goes out twice at most, and the user and the log
    // learn why it failed.
    void aRedirectLoopSendsTheReportTwiceAtMost_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("307 to the same address") << 307;
        QTest::newRow("308 to the same address") << 308;
    }

    void aRedirectLoopSendsTheReportTwiceAtMost()
    {
        QFETCH(int, status);
        ScriptedReply redirect;
        redirect.status = status;
        // The target is the address that was just asked, and the default reply redirects there
        // again. The server would go on without end, so the client has to stop the loop.
        redirect.redirectTo = m_server->baseUrl().resolved(QUrl(QStringLiteral("/api/license/report-bug")));
        m_server->setDefaultReply(redirect);
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        QVERIFY(spy.wait(test::scaledMs(10000)));
        // A third request might still be on its way when the signal comes; the pause gives it time
        // to be recorded.
        QTest::qWait(200);
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests().at(1).body, m_server->requests().at(0).body);
        QCOMPARE(spy.first().at(0).toBool(), false);
        const QString message = spy.first().at(2).toString();
        QVERIFY2(message.startsWith(QLatin1String("Umleitungsschleife")), qPrintable(message));
        QCOMPARE(failureLine(QStringLiteral("/api/license/report-bug")), message);
    }

    // An answer cut off after its head, or with broken chunks, fails for the transport's reason:
    // it is not read as the service's (empty, invalid) answer.
    void answersCutOffAfterTheHeadFailWithTheirReason_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("reason"); // start of what the caller gets and the log says
        // Announces 40 bytes and sends none. Taken for an answer, this would be reported as
        // invalid JSON.
        QTest::newRow("closed after the head")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n")
            << "Die Verbindung wurde vor dem Ende der Antwort geschlossen (";
        // Part of the announced 40 bytes arrives. Half an object has to be reported as a lost
        // connection and not as bad JSON.
        QTest::newRow("closed within the body")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"updateAvailable\":")
            << "Die Verbindung wurde vor dem Ende der Antwort geschlossen (";
        // The chunk of two bytes is followed by XX where a line break has to stand. The two bytes
        // alone form an empty object, which would count as a success if the broken framing went
        // unnoticed.
        QTest::newRow("broken chunk framing")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}XX\r\n0\r\n\r\n")
            << "Ungültige Antwort des Servers (";
    }

    void answersCutOffAfterTheHeadFailWithTheirReason()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, reason);
        ScriptedReply reply;
        reply.raw = raw;
        m_server->setDefaultReply(reply);
        auto client = makeClient();
        // Written to the log ahead of the request, so that the checks at the end look at what this
        // row added and not at the lines of earlier ones.
        const QString marker = QStringLiteral("[Test] cut-off answer: ") + QString::fromLatin1(QTest::currentDataTag());
        // noquote() writes the marker as it is, since it is searched for literally below.
        qInfo().noquote() << marker;
        QSignalSpy spy(client.get(), &SupportApiClient::updateInfoFinished);
        client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
        QVERIFY(spy.wait(test::scaledMs(10000)));
        QCOMPARE(spy.first().at(0).toBool(), false);
        const QString error = spy.first().at(2).toString();
        QVERIFY2(error.startsWith(reason), qPrintable(error));
        QCOMPARE(failureLine(QStringLiteral("/api/license/update-info")), error);
        // Not taken for an answer: no "HTTP 200 ... 0 Bytes", no invalid JSON.
        const QString log = LogManager::tail(40);
        const QString since = log.mid(log.lastIndexOf(marker));
        QVERIFY2(!since.contains(QLatin1String("JSON")) && !since.contains(QLatin1String("HTTP 200")),
                 qPrintable(since));
    }

    // Behind a proxy every request goes through it; one that refuses is named in the log.
    void requestsGoThroughTheEnvironmentsProxy_data()
    {
        QTest::addColumn<bool>("refusing");
        QTest::newRow("tunnel opened") << false;
        QTest::newRow("tunnel refused") << true;
    }

    // A proxy that refuses the sign-in, to CONNECT or in the service's place (a plain address behind
    // a plain proxy), with its page or a body that never ends: every request fails at once, named
    // as the proxy's refusal, on a network thread that is free again; the proxy's body is neither
    // read nor taken for the service's answer.
    void proxyRefusalIsNamedOnEveryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("tunnel");
        QTest::addColumn<int>("body");
        // An ordinary page, chunks without end and a length of a gigabyte: a client that wanted to
        // read the refusal to its end would not get done with the last two.
        const QList<QPair<const char*, test::TestHttpProxy::EndlessRefusal>>
            bodies{{"page", test::TestHttpProxy::EndlessRefusal::Page},
                   {"endless chunks", test::TestHttpProxy::EndlessRefusal::Chunked},
                   {"a gigabyte announced", test::TestHttpProxy::EndlessRefusal::Announced}};
        // Five kinds of request, two ways through the proxy and three bodies make 30 rows, each
        // named after its combination.
        for (const char* path : {"update check", "legal text", "bug report", "feature request", "feedback"}) {
            for (const bool tunnel : {true, false}) {
                for (const auto& [name, body] : bodies)
                    QTest::addRow("%s, %s, %s", path, tunnel ? "CONNECT" : "plain", name)
                        << QString::fromLatin1(path) << tunnel << int(body);
            }
        }
    }

    void proxyRefusalIsNamedOnEveryPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, tunnel);
        QFETCH(int, body);
        // The service for the rows without a tunnel. For a plain address a client hands the whole
        // request to the proxy instead of asking for a CONNECT, so the proxy can answer in its
        // place.
        TestHttpServer plain;
        QVERIFY(plain.start());
        test::TestHttpProxy proxy;
        QVERIFY(proxy.start());
        proxy.setEndlessRefusal(test::TestHttpProxy::EndlessRefusal(body));
        // QVERIFY and QCOMPARE leave the function when they fail, so the variables are removed by
        // a guard. Left in place, they would send later tests to a proxy that is gone.
        const auto restore = qScopeGuard([] {
            qunsetenv("https_proxy");
            qunsetenv("http_proxy");
        });
        // Both variables are set, because the scheme of the service address decides which one
        // applies.
        qputenv("https_proxy", proxy.address());
        qputenv("http_proxy", proxy.address());
        auto client = makeClient();
        // makeClient() gives the HTTPS address, which leads to a CONNECT; the plain loopback
        // address avoids the tunnel.
        if (!tunnel)
            client->setServerUrl(plain.baseUrlText());
        const QString marker = QStringLiteral("[Test] proxy refusal: ") + QString::fromLatin1(QTest::currentDataTag());
        qInfo().noquote() << marker;

        // All five spies are attached, and the pointer then selects the one for this row, so the
        // wait and the first check are written once.
        QSignalSpy update(client.get(), &SupportApiClient::updateInfoFinished);
        QSignalSpy legal(client.get(), &SupportApiClient::legalDocumentFinished);
        QSignalSpy bug(client.get(), &SupportApiClient::bugReportFinished);
        QSignalSpy feature(client.get(), &SupportApiClient::featureRequestFinished);
        QSignalSpy feedback(client.get(), &SupportApiClient::feedbackFinished);
        QSignalSpy* spy = nullptr;
        if (path == QLatin1String("update check")) {
            spy = &update;
            client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
        } else if (path == QLatin1String("legal text")) {
            spy = &legal;
            client->getLegalDocument(QStringLiteral("eula"), {});
        } else if (path == QLatin1String("bug report")) {
            spy = &bug;
            client->reportBug(fullBugReport());
        } else if (path == QLatin1String("feature request")) {
            spy = &feature;
            client->submitFeatureRequest({});
        } else {
            spy = &feedback;
            client->submitFeedback({});
        }
        QVERIFY(spy->wait(test::scaledMs(20000)));
        const QList<QVariant> result = spy->first();
        QCOMPARE(result.at(0).toBool(), false);
        // The update and legal signals have no error code, so their text has to be the agreed one
        // that names the sign-in. The report signals carry a text with the status and the code
        // beside it.
        if (spy == &update) {
            QCOMPARE(result.at(2).toString(), SupportApiClient::proxySignInRefusedText());
        } else if (spy == &legal) {
            QCOMPARE(result.at(3).toString(), SupportApiClient::proxySignInRefusedText());
            QVERIFY(!result.at(2).value<SupportApiClient::LegalDocument>().valid);
        } else {
            QCOMPARE(result.at(2).toString(), QStringLiteral("Proxy hat die Verbindung abgelehnt (HTTP 407)"));
            QCOMPARE(result.at(3).toString(), QLatin1String(SupportApiClient::kProxySignInRefused));
        }
        QVERIFY(!proxy.refusalRanOut());
        // The client has to hang up early. Some bytes are sent before the proxy notices, so the
        // limit is 16 MiB and not 0, which is still far below a gigabyte.
        QVERIFY2(proxy.refusalBodyBytes() < 16 * 1024 * 1024, QByteArray::number(proxy.refusalBodyBytes()));
        // Neither server may have seen the request: a refusal by the proxy must not lead to a
        // direct connection.
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(plain.requests().isEmpty());
        // A tunnel is asked for with CONNECT. On the plain way the request line holds the full
        // address of the service, which shows that the proxy was really used.
        const QByteArray line = proxy.requestLines().first();
        QVERIFY2(tunnel ? line.startsWith("CONNECT ") : line.contains(" http://127.0.0.1:"), line.constData());
        // The proxy's page is not read as the service's answer: no "HTTP 407" answer, no invalid JSON.
        const QString log = LogManager::tail(40);
        const QString since = log.mid(log.lastIndexOf(marker));
        QVERIFY2(!since.contains(QLatin1String("JSON")) && !since.contains(QLatin1String(" HTTP 407 ")),
                 qPrintable(since));

        // The thread takes the next request.
        update.clear();
        // The proxy still refuses, so this request fails too; what counts is that it ends. A
        // network thread stuck in the first body would never come to it.
        client->getUpdateInfo(QStringLiteral("KLARVIS"), QStringLiteral("1.1.1"), QStringLiteral("linux-x64"));
        QVERIFY(update.wait(test::scaledMs(20000)));
        // One refusal for each of the two requests, so neither was repeated.
        QCOMPARE(proxy.refusalsStarted(), 2);
    }

    void requestsGoThroughTheEnvironmentsProxy()
    {
        QFETCH(bool, refusing);
        test::TestHttpProxy proxy;
        QVERIFY(proxy.start());
        proxy.setRefuseTunnels(refusing);
        // The guard stands before the variable is set, so it is removed again on every way out of
        // the test.
        const auto restore = qScopeGuard([] { qunsetenv("https_proxy"); });
        qputenv("https_proxy", proxy.address());
        m_server->setDefaultReply(ScriptedReply::json(200, R"({"success":true,"bugId":"viaProxy"})"));
        auto client = makeClient();
        QSignalSpy spy(client.get(), &SupportApiClient::bugReportFinished);
        client->reportBug(fullBugReport());
        QVERIFY(spy.wait(test::scaledMs(10000)));
        // One line at the proxy means one CONNECT, with no second try after a refusal.
        QCOMPARE(proxy.requestLines().size(), 1);
        QVERIFY(proxy.requestLines().first().startsWith("CONNECT 127.0.0.1:"));
        QCOMPARE(spy.first().at(0).toBool(), !refusing);
        // With the tunnel refused, the server must see nothing; with it open, the report arrives
        // once.
        QCOMPARE(m_server->requests().size(), refusing ? 0 : 1);
        if (refusing) {
            // This refusal comes with 403 and not with the 407 of a sign-in, and the log line has
            // to name that status.
            const QString line = failureLine(QStringLiteral("/api/license/report-bug"));
            QVERIFY2(line.startsWith(QLatin1String("Proxy hat die Verbindung abgelehnt (HTTP 403)")), qPrintable(line));
        } else {
            QCOMPARE(spy.first().at(1).toString(), QStringLiteral("viaProxy"));
        }
    }
};

// The waits and queued signals in these tests need the event loop of an application object.
QTEST_MAIN(TestSupportApiClient)
#include "tst_support_api_client.moc"
