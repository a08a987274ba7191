#include "app/installation_identity.h"
#include "core/platform_info.h"
#include "fixtures/test_app.h"
#include "fixtures/test_http_server.h"
#include "fixtures/test_timeouts.h"
#include "log/crash_handler.h"
#include "log/log_manager.h"
#include "log/log_text.h"
#include "service/support_api_client.h"
#include "service/support_controller.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace klarvis;
using klarvis::test::ScriptedReply;
using klarvis::test::TestHttpServer;

namespace {

const QByteArray kCrashReport = "=== klarVis Crash Report ===\r\n"
                                "ExceptionCode: 0xC0000005 (ACCESS_VIOLATION)\r\n"
                                "Module:        libklarvis.so+0x1A2B\r\n"
                                "Log:\r\nletzte Zeile\r\n";

QJsonObject bodyOf(const test::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QByteArray imageBytes(const char* format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TestSupportController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<SupportApiClient> m_client;
    InstallationIdentity m_identity;
    std::unique_ptr<SupportController> m_support;

    void writeCrash()
    {
        test::writeFile(CrashHandler::crashFilePath(), kCrashReport);
    }

    // Waits for the result of the request in flight.
    void waitUntilSettled()
    {
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!m_support->bugReportPending(), test::scaledMs(5000));
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        LogManager::install();
    }

    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->start());
        m_client = std::make_unique<SupportApiClient>();
        m_client->setServerUrl(m_server->baseUrlText());
        m_client->setTransferTimeout(test::scaledMs(1000));
        m_support = std::make_unique<SupportController>(m_client.get(), &m_identity);
        CrashHandler::clearCrashReport();
    }

    void cleanup()
    {
        m_support.reset();
        m_client.reset();
        m_server.reset();
    }

    void requestsCarryTheIdentity_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("bug report") << "bug"
                                    << "/api/license/report-bug";
        QTest::newRow("bug report with logs") << "bugLogs"
                                              << "/api/license/report-bug";
        QTest::newRow("feature request") << "feature"
                                         << "/api/license/feature-request";
        QTest::newRow("feedback") << "feedback"
                                  << "/api/license/feedback";
    }

    void requestsCarryTheIdentity()
    {
        QFETCH(QString, kind);
        m_server->setDefaultReply(
            ScriptedReply::json(200, R"({"success":true,"bugId":"1","requestId":"2","feedbackId":"3"})"));
        QSignalSpy state(m_support.get(), &SupportController::bugReportStateChanged);
        qInfo() << "eine Zeile fuer den Log-Auszug";
        QString expectedLogs;
        if (kind == QLatin1String("bug")) {
            m_support->submitBugReport(QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("AAAA"),
                                       QStringLiteral("image/png"), QStringLiteral("ui"));
        } else if (kind == QLatin1String("bugLogs")) {
            expectedLogs = m_support->getLogTail(200);
            m_support->submitBugReportWithLogs(QStringLiteral("T"), QStringLiteral("D"), {}, {}, true);
        } else if (kind == QLatin1String("feature")) {
            m_support->submitFeatureRequest(QStringLiteral("T"), QStringLiteral("D"));
        } else {
            m_support->submitFeedback(5, QStringLiteral("super"));
        }
        QCOMPARE(state.size(), 1);
        QVERIFY(m_support->bugReportPending());
        waitUntilSettled();
        QCOMPARE(state.size(), 2);
        QVERIFY(m_support->bugReportSuccess());
        QCOMPARE(m_support->bugReportError(), QString());

        QCOMPARE(m_server->requests().size(), 1);
        QTEST(m_server->requests().first().path, "path");
        const QJsonObject body = bodyOf(m_server->requests().first());
        QCOMPARE(body.value("appVersion").toString(), m_identity.appVersion());
        QCOMPARE(body.value("platform").toString(), QStringLiteral("linux-x64"));
        QCOMPARE(body.value("operatingSystem").toString(), QSysInfo::prettyProductName());
        if (kind == QLatin1String("bug")) {
            QCOMPARE(body.value("category").toString(), QStringLiteral("ui"));
            QCOMPARE(body.value("screenshotBase64").toString(), QStringLiteral("AAAA"));
            QVERIFY(!body.contains("logsExcerpt"));
        } else if (kind == QLatin1String("bugLogs")) {
            QVERIFY(expectedLogs.contains(QLatin1String("eine Zeile fuer den Log-Auszug")));
            QCOMPARE(body.value("logsExcerpt").toString(), expectedLogs);
        } else if (kind == QLatin1String("feedback")) {
            QCOMPARE(body.value("rating").toInt(), 5);
            QCOMPARE(body.value("comment").toString(), QStringLiteral("super"));
        }
    }

    // Each kind of failure gives its text; nothing is marked as sent.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");

        const QString unreachable = QStringLiteral("Server nicht erreichbar. Bitte später erneut versuchen.");
        QTest::newRow("rate limit, no body")
            << "bug"
            << "" << 429 << QByteArray() << "Maximal 10 Bug-Reports pro 24h. Bitte später erneut."
            << "";
        QTest::newRow("feedback rate limit")
            << "feedback"
            << "" << 429 << QByteArray("<html>")
            << "Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten."
            << "";
        QTest::newRow("not a beta tester with message")
            << "bug"
            << "" << 403 << QByteArray(R"({"message":"Nur für Tester"})") << "Nur für Tester"
            << "Nur für Tester";
        QTest::newRow("not a beta tester, no message") << "bug"
                                                       << "" << 403 << QByteArray() << "NOT_BETA_TESTER"
                                                       << "";
        QTest::newRow("4xx with json code")
            << "feature"
            << "" << 400 << QByteArray(R"({"success":false,"errorCode":"INVALID_TITLE","message":"x"})")
            << "Titel ist ungültig (max. 200 Zeichen)."
            << "x";
        // The service's words reach the dialog without what reorders or breaks them, and bounded.
        QTest::newRow("message with direction and line controls")
            << "bug"
            << "" << 400
            << QByteArray(
                   R"({"success":false,"errorCode":"E_NEU","message":"\u202Ekaputt\u202C\r\nbitte \u0007warten"})")
            << "kaputt bitte warten"
            << "kaputt bitte warten";
        QTest::newRow("unknown code with controls, no message")
            << "feedback"
            << "" << 400 << QByteArray(R"({"success":false,"errorCode":"E_\u2066NEU\n"})") << "E_NEU"
            << "";
        const QString huge(200000, QLatin1Char('A'));
        const QString cut = QString(299, QLatin1Char('A')) + QChar(0x2026);
        QTest::newRow("huge message") << "feature"
                                      << "" << 400
                                      << QByteArray("{\"success\":false,\"errorCode\":\"E_NEU\",\"message\":\"")
                + huge.toLatin1() + QByteArray("\"}")
                                      << cut << cut;
        QTest::newRow("5xx") << "bug"
                             << "" << 500 << QByteArray("Internal") << unreachable << "";
        QTest::newRow("malformed json") << "feature"
                                        << "" << 200 << QByteArray(R"({"success":)") << unreachable << "";
        QTest::newRow("wrong types") << "bug"
                                     << "" << 200 << QByteArray(R"({"success":"yes","errorCode":7,"message":false})")
                                     << unreachable << "";
        QTest::newRow("empty body") << "feedback"
                                    << "" << 200 << QByteArray() << unreachable << "";
        QTest::newRow("stall past the time-out") << "bug"
                                                 << "stall" << 0 << QByteArray() << unreachable << "*";
        QTest::newRow("closed connection") << "feature"
                                           << "close" << 0 << QByteArray() << unreachable << "*";
        QTest::newRow("redirect to another host") << "bug"
                                                  << "redirect" << 0 << QByteArray() << unreachable << "*";
        // A proxy in front of a plain address answers in the service's place.
        QTest::newRow("proxy refused the sign-in")
            << "feature"
            << "" << 407 << QByteArray("Proxy Authentication Required")
            << "Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys."
            << "*";
        // Its body is not waited for, nor read up to a bound, however long it is.
        QTest::newRow("proxy refused the sign-in, endless body")
            << "bug"
            << "endless" << 407 << QByteArray()
            << "Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys."
            << "*";
        QTest::newRow("proxy refused the sign-in, a gigabyte announced")
            << "feedback"
            << "announced" << 407 << QByteArray()
            << "Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys."
            << "*";
    }

    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        TestHttpServer elsewhere;
        QVERIFY(elsewhere.start());
        elsewhere.setDefaultReply(ScriptedReply::json(200, R"({"success":true,"bugId":"x","requestId":"y"})"));
        ScriptedReply scripted = ScriptedReply::json(status, body);
        scripted.stall = reply == QLatin1String("stall");
        scripted.close = reply == QLatin1String("close");
        scripted.endless = reply == QLatin1String("endless") || reply == QLatin1String("announced");
        if (reply == QLatin1String("announced"))
            scripted.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("1000000000")));
        if (reply == QLatin1String("redirect"))
            scripted.redirectTo = QUrl(elsewhere.baseUrlText() + QStringLiteral("/api/license/report-bug"));
        m_server->setDefaultReply(scripted);
        writeCrash();

        if (kind == QLatin1String("bug"))
            m_support->submitBugReport(QStringLiteral("T"), QStringLiteral("D"), {}, {}, QStringLiteral("Crash"));
        else if (kind == QLatin1String("feature"))
            m_support->submitFeatureRequest(QStringLiteral("T"), QStringLiteral("D"));
        else
            m_support->submitFeedback(3, {});
        waitUntilSettled();
        QVERIFY(!m_support->bugReportSuccess());
        QTEST(m_support->bugReportError(), "error");
        if (message == QLatin1String("*"))
            QVERIFY(!m_support->bugReportMessage().isEmpty()); // the network layer's own text
        else
            QCOMPARE(m_support->bugReportMessage(), message);
        QVERIFY(m_support->hasUnsentCrash());
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void pendingDropsFurtherRequests()
    {
        ScriptedReply slow = ScriptedReply::json(200, R"({"success":true})");
        slow.delayMs = 200;
        m_server->setDefaultReply(slow);
        m_support->submitFeedback(4, {});
        QSignalSpy state(m_support.get(), &SupportController::bugReportStateChanged);
        m_support->submitBugReport(QStringLiteral("a"), QStringLiteral("b"));
        m_support->submitBugReportWithLogs(QStringLiteral("a"), QStringLiteral("b"), {}, {}, true);
        m_support->submitFeatureRequest(QStringLiteral("a"), QStringLiteral("b"));
        m_support->submitFeedback(2, {});
        QCOMPARE(state.size(), 0);
        waitUntilSettled();
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void feedbackRatingOutOfRange_data()
    {
        QTest::addColumn<int>("rating");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("negative") << -3;
    }

    void feedbackRatingOutOfRange()
    {
        QFETCH(int, rating);
        QSignalSpy state(m_support.get(), &SupportController::bugReportStateChanged);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[Feedback] ungültiges Rating: %1").arg(rating)));
        m_support->submitFeedback(rating, QStringLiteral("x"));
        QCOMPARE(state.size(), 0);
        QVERIFY(!m_support->bugReportPending());
        QTest::qWait(50);
        QVERIFY(m_server->requests().isEmpty());
    }

    // A reply to a form that was closed must not mark the form shown now.
    void oldRepliesLeaveTheShownStateAlone_data()
    {
        QTest::addColumn<bool>("newRequest");
        QTest::newRow("closed, reopened, typing") << false;
        QTest::newRow("closed, reopened, sent again") << true;
    }

    void oldRepliesLeaveTheShownStateAlone()
    {
        QFETCH(bool, newRequest);
        m_server->setHandler([](const test::RecordedRequest& request) {
            const bool first = bodyOf(request).value("title").toString() == QLatin1String("first");
            ScriptedReply reply = first ? ScriptedReply::json(200, R"({"success":true,"bugId":"old"})")
                                        : ScriptedReply::json(500, R"({"success":false,"message":"kaputt"})");
            reply.delayMs = first ? 300 : 600;
            return reply;
        });
        m_support->submitBugReport(QStringLiteral("first"), QStringLiteral("d"));
        QVERIFY(m_server->waitForRequests(1));
        m_support->clearBugReportState(); // the dialog closes
        m_support->clearBugReportState(); // and opens again
        if (newRequest)
            m_support->submitBugReport(QStringLiteral("second"), QStringLiteral("d"));

        QSignalSpy state(m_support.get(), &SupportController::bugReportStateChanged);
        QTest::qWait(450); // the first reply has arrived
        QCOMPARE(state.size(), 0);
        QVERIFY(!m_support->bugReportSuccess());
        QCOMPARE(m_support->bugReportPending(), newRequest);
        if (newRequest) {
            waitUntilSettled();
            QVERIFY(!m_support->bugReportSuccess());
            QCOMPARE(m_support->bugReportMessage(), QStringLiteral("kaputt"));
        }
    }

    void crashReportFile_data()
    {
        QTest::addColumn<QString>("send");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("kept");
        QTest::newRow("unrelated bug report") << "bug" << true << true;
        QTest::newRow("feature request") << "feature" << true << true;
        QTest::newRow("crash send succeeds") << "crash" << true << false;
        QTest::newRow("crash send fails") << "crash" << false << true;
        QTest::newRow("report filled from the crash") << "fromCrash" << true << false;
        QTest::newRow("crash send, dialog closed meanwhile") << "crashCleared" << true << false;
    }

    void crashReportFile()
    {
        QFETCH(QString, send);
        QFETCH(bool, succeeds);
        ScriptedReply reply = succeeds ? ScriptedReply::json(200, R"({"success":true,"bugId":"C1","requestId":"F"})")
                                       : ScriptedReply::json(503, "{}");
        reply.delayMs = 100;
        m_server->setDefaultReply(reply);
        writeCrash();

        QStringList order;
        connect(m_support.get(), &SupportController::crashStateChanged, this, [&] { order << "crash"; });
        connect(m_support.get(), &SupportController::bugReportStateChanged, this, [&] { order << "state"; });
        if (send == QLatin1String("bug"))
            m_support->submitBugReport(QStringLiteral("t"), QStringLiteral("d"));
        else if (send == QLatin1String("feature"))
            m_support->submitFeatureRequest(QStringLiteral("t"), QStringLiteral("d"));
        else if (send == QLatin1String("fromCrash"))
            m_support->submitBugReportWithLogs(QStringLiteral("t"), QStringLiteral("d"), {}, {}, false,
                                               QStringLiteral("Crash"));
        else
            m_support->sendCrashReport();
        if (send == QLatin1String("crashCleared"))
            m_support->clearBugReportState();

        QVERIFY(m_server->waitForRequests(1));
        QTest::qWait(300);
        QTEST(m_support->hasUnsentCrash(), "kept");
        QTEST(QFile::exists(CrashHandler::crashFilePath()), "kept");
        if (send == QLatin1String("crash") && succeeds)
            QCOMPARE(order, (QStringList{"state", "crash", "state"}));
        if (send == QLatin1String("crashCleared"))
            QCOMPARE(order, (QStringList{"state", "state", "crash"}));
    }

    void crashReportRequest()
    {
        writeCrash();
        m_server->setDefaultReply(ScriptedReply::json(200, R"({"success":true,"bugId":"C"})"));
        qInfo() << "vor dem Absturz";
        m_support->sendCrashReport(QStringLiteral("Beim Kalibrieren"));
        QVERIFY(m_server->waitForRequests(1));
        const QJsonObject body = bodyOf(m_server->requests().first());
        QCOMPARE(body.value("title").toString(), QStringLiteral("[Crash] ACCESS_VIOLATION in libklarvis.so+0x1A2B"));
        QCOMPARE(body.value("category").toString(), QStringLiteral("Crash"));
        QCOMPARE(body.value("description").toString(),
                 QStringLiteral("Beim Kalibrieren\n\n=== Crash-Report ===\n") + CrashHandler::readCrashReport());
        QVERIFY(!body.value("description").toString().contains(QLatin1Char('\r')));
        QVERIFY(body.value("logsExcerpt").toString().contains(QLatin1String("vor dem Absturz")));
        QVERIFY(!body.contains("screenshotBase64"));
    }

    void crashSendWithoutFileDoesNothing()
    {
        QSignalSpy state(m_support.get(), &SupportController::bugReportStateChanged);
        m_support->sendCrashReport();
        QCOMPARE(state.size(), 0);
        QTest::qWait(50);
        QVERIFY(m_server->requests().isEmpty());
    }

    void crashTitle_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("title");
        QTest::newRow("both lines") << "ExceptionCode: 0x1 (SIGSEGV)\nModule:   a.so+0x2 \nModule: b"
                                    << "[Crash] SIGSEGV in a.so+0x2";
        QTest::newRow("neither") << "nur Text\n\n"
                                 << "[Crash]";
        QTest::newRow("module first ends the walk") << "Module: m+0x1\nExceptionCode: 0x1 (X)"
                                                    << "[Crash] in m+0x1";
        QTest::newRow("parenthesis at the start") << "ExceptionCode:(X)"
                                                  << "[Crash] X";
        QTest::newRow("closing before opening") << "ExceptionCode: )x("
                                                << "[Crash]";
        QTest::newRow("cut to 200") << "Module: " + QString(300, 'm') << "[Crash] in " + QString(200 - 11, 'm');
    }

    void crashTitle()
    {
        QFETCH(QString, report);
        QTEST(SupportController::crashTitle(report), "title");
    }

    void crashDescriptionIsCut()
    {
        QCOMPARE(SupportController::crashDescription(QStringLiteral("abc"), {}),
                 QStringLiteral("=== Crash-Report ===\nabc"));
        QCOMPARE(SupportController::crashDescription(QString(9000, 'x'), QStringLiteral("a")).size(), 8000);
    }

    void clearStateAndFlags()
    {
        QSignalSpy state(m_support.get(), &SupportController::bugReportStateChanged);
        m_support->clearBugReportState();
        QCOMPARE(state.size(), 1);

        QSignalSpy flags(m_support.get(), &SupportController::serverFlagsChanged);
        m_support->setServerFlags(true, true);
        QCOMPARE(flags.size(), 0);
        m_support->setServerFlags(true, false);
        QCOMPARE(flags.size(), 1);
        QVERIFY(!m_support->featureRequestsEnabled());
        QVERIFY(m_support->bugReportsEnabled());
    }

    void dismissCrashReport()
    {
        writeCrash();
        QSignalSpy crash(m_support.get(), &SupportController::crashStateChanged);
        QVERIFY(m_support->lastCrashReport().contains(QLatin1String("ACCESS_VIOLATION")));
        m_support->dismissCrashReport();
        QVERIFY(!m_support->hasUnsentCrash());
        QCOMPARE(m_support->lastCrashReport(), QString());
        m_support->dismissCrashReport();
        QCOMPARE(crash.size(), 2);
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asUrl");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("error");

        const QByteArray png = imageBytes("PNG");
        const QByteArray jpeg = imageBytes("JPEG");
        const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=");
        QByteArray exactlyMax = png;
        exactlyMax.append(SupportController::kMaxScreenshotBytes - png.size(), '\0');
        QTest::newRow("png as file url") << "bild.png" << png << true << "image/png"
                                         << "";
        QTest::newRow("escapes, hash and umlauts") << "Bild %25 #1 ä.png" << png << true << "image/png"
                                                   << "";
        QTest::newRow("plain path") << "foto.jpg" << jpeg << false << "image/jpeg"
                                    << "";
        QTest::newRow("png named gif") << "tarnung.gif" << png << true << "image/png"
                                       << "";
        QTest::newRow("gif") << "anim.gif" << gif << true << ""
                             << "Nur PNG / JPEG erlaubt (erkannt: gif).";
        QTest::newRow("text named png") << "notiz.png" << QByteArray("hallo") << true << ""
                                        << "Nur PNG / JPEG erlaubt (erkannt: ).";
        QTest::newRow("exactly 5 MiB") << "gross.png" << exactlyMax << true << "image/png"
                                       << "";
        QTest::newRow("too large") << "zu-gross.png" << exactlyMax + QByteArray(1, '\0') << true << ""
                                   << "Datei zu groß (max. 5 MB).";
        QTest::newRow("missing") << "" << QByteArray() << true << ""
                                 << "Datei nicht gefunden: %1";
        QTest::newRow("folder") << "ordner" << QByteArray() << false << ""
                                << "Datei nicht gefunden: %1";
    }

    void screenshots()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, asUrl);
        QFETCH(QString, mime);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QString path = dir.filePath(name.isEmpty() ? QStringLiteral("fehlt.png") : name);
        if (name == QLatin1String("ordner"))
            QVERIFY(QDir().mkpath(path));
        else if (!name.isEmpty())
            test::writeFile(path, content);

        const QVariantMap result =
            m_support->loadScreenshotFile(asUrl ? QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) : path);
        if (error.isEmpty()) {
            QCOMPARE(result.value("success").toBool(), true);
            QCOMPARE(result.value("mime").toString(), mime);
            QCOMPARE(QByteArray::fromBase64(result.value("base64").toString().toLatin1()), content);
            QCOMPARE(result.value("sizeBytes").toLongLong(), qint64(content.size()));
            QVERIFY(!result.contains("error"));
        } else {
            QCOMPARE(result.value("success").toBool(), false);
            QCOMPARE(result.value("error").toString(), error.arg(path));
            QCOMPARE(result.size(), 2);
        }
    }

    void logTail()
    {
        qInfo() << "Zeile A";
        qInfo() << "Zeile B";
        const QString tail = m_support->getLogTail(2);
        QCOMPARE(tail.count(QLatin1Char('\n')), 1);
        QVERIFY2(test::withoutLogLocation(tail).endsWith(QLatin1String("Zeile B")), qPrintable(tail));
        QVERIFY(m_support->getLogTail().split(QLatin1Char('\n')).size() <= 200);
    }

    void maskHomeFolder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("masked");
        QTest::newRow("path below home") << "Datei /home/anna/.local/share/x.log"
                                         << "/home/anna"
                                         << "Datei ~/.local/share/x.log";
        QTest::newRow("home alone at the end") << "HOME=/home/anna"
                                               << "/home/anna"
                                               << "HOME=~";
        QTest::newRow("quoted") << "\"/home/anna\" fehlt"
                                << "/home/anna"
                                << "\"~\" fehlt";
        QTest::newRow("several") << "/home/anna/a /home/anna/b"
                                 << "/home/anna"
                                 << "~/a ~/b";
        QTest::newRow("trailing slash in home") << "/home/anna/a"
                                                << "/home/anna/"
                                                << "~/a";
        QTest::newRow("longer user name kept") << "/home/annabel/a /home/anna.b"
                                               << "/home/anna"
                                               << "/home/annabel/a /home/anna.b";
        QTest::newRow("root home") << "/root/x"
                                   << "/root"
                                   << "~/x";
        QTest::newRow("home is the root folder") << "/etc/x"
                                                 << "/"
                                                 << "/etc/x";
        QTest::newRow("empty home") << "/home/anna/x"
                                    << ""
                                    << "/home/anna/x";
        QTest::newRow("regex characters in home") << "/home/a+b (1)/x"
                                                  << "/home/a+b (1)"
                                                  << "~/x";
    }

    void maskHomeFolder()
    {
        QFETCH(QString, text);
        QFETCH(QString, home);
        QTEST(SupportController::maskHomeFolder(text, home), "masked");
    }

    // What the preview shows and every report attaches names no home folder.
    // Also a report written before addresses were masked in the log.
    void attachedLogsHideTheHomeFolderAndCredentials_data()
    {
        QTest::addColumn<QString>("send");
        QTest::newRow("log tail") << "";
        QTest::newRow("bug report with logs") << "bug";
        QTest::newRow("crash report") << "crash";
    }

    void attachedLogsHideTheHomeFolderAndCredentials()
    {
        QFETCH(QString, send);
        const QString home = QDir::homePath();
        QVERIFY(home != QLatin1String("/"));
        qInfo().noquote() << "Profil gelesen aus" << home + QStringLiteral("/bilder/mond.png");
        const QString proxyFailure = QStringLiteral(
            "Proxy nicht gefunden (Unsupported proxy syntax in 'http://alice:Pr0x#yS3cret@10.20.30.40:3128')");
        qInfo().noquote() << "[UpdateCheck]" << proxyFailure;
        // A value without a scheme, as libcurl quotes it: masked by what the variable holds.
        const auto restore = qScopeGuard([] { LogText::takeProxyCredentials(); });
        qputenv("https_proxy", "bob:Qz7k#Wx9v@127.0.0.1:3128");
        LogText::takeProxyCredentials();
        qunsetenv("https_proxy");
        const QString unparsed =
            QStringLiteral("Proxy nicht gefunden (Unsupported proxy syntax in 'bob:Qz7k#Wx9v@127.0.0.1:3128')");
        qInfo().noquote() << "[UpdateCheck]" << unparsed;
        // A stale lock names the machine.
        const QString host = QSysInfo::machineHostName();
        qWarning().noquote() << "[main] Sperrdatei verwaist:" << QStringLiteral("15658 / klarvis / %1").arg(host);
        QString attached;
        if (send.isEmpty()) {
            attached = m_support->getLogTail(200);
        } else {
            if (send == QLatin1String("crash")) {
                test::writeFile(CrashHandler::crashFilePath(),
                                kCrashReport + "\nPfad " + home.toUtf8() + "/x\n" + proxyFailure.toUtf8() + "\n"
                                    + unparsed.toUtf8() + "\nRechner " + host.toUtf8() + "\n");
                m_support->sendCrashReport();
            } else {
                m_support->submitBugReportWithLogs(QStringLiteral("T"), QStringLiteral("D"), {}, {}, true, {});
            }
            QVERIFY(m_server->waitForRequests(1));
            const QJsonObject body = bodyOf(m_server->requests().first());
            attached = body.value("logsExcerpt").toString() + body.value("description").toString();
        }
        QVERIFY(attached.contains(QLatin1String("~/bilder/mond.png")));
        QVERIFY2(!attached.contains(home + QLatin1Char('/')), qPrintable(attached.right(300)));
        QVERIFY2(attached.contains(QLatin1String("'http://10.20.30.40:3128'")), qPrintable(attached.right(300)));
        for (const char* secret : {"alice", "Pr0x", "yS3cret", "bob", "Qz7k", "Wx9v"})
            QVERIFY2(!attached.contains(QLatin1String(secret)), qPrintable(attached.right(300)));
        QVERIFY2(attached.contains(QLatin1String("'<entfernt>@127.0.0.1:3128'")), qPrintable(attached.right(300)));
        if (!host.isEmpty() && host != QLatin1String("localhost")) {
            QVERIFY2(attached.contains(QLatin1String("15658 / klarvis / <host>")), qPrintable(attached.right(300)));
            QVERIFY2(!attached.contains(QLatin1String("klarvis / ") + host), qPrintable(attached.right(300)));
        }
        if (send == QLatin1String("crash"))
            QVERIFY2(attached.contains(QLatin1String("Rechner <host>")), qPrintable(attached.right(300)));
    }

    // The proxy's user name that is part of the home folder's name: every text that leaves the
    // machine shows the folder as "~", not the rest of its name beside a mark.
    void homeFolderGoesBeforeTheProxyUser_data()
    {
        QTest::addColumn<QString>("send");
        QTest::newRow("log tail") << "";
        QTest::newRow("bug report with logs") << "bug";
        QTest::newRow("crash report") << "crash";
        QTest::newRow("crash prefill") << "prefill";
    }

    void homeFolderGoesBeforeTheProxyUser()
    {
        QFETCH(QString, send);
        const QByteArray home = qgetenv("HOME");
        const auto restore = qScopeGuard([home] {
            qputenv("HOME", home);
            LogText::takeProxyCredentials();
        });
        qputenv("HOME", "/home/jdoe.smith");
        qputenv("https_proxy", "http://jdoe:Qz7kWx9v@127.0.0.1:3128");
        LogText::takeProxyCredentials();
        qunsetenv("https_proxy");
        const QByteArray file = "/home/jdoe.smith/.local/share/Orvantis/KlarVis/profiles.json";
        qInfo().noquote() << "[Profile] gelesen:" << file << "(Proxy-Benutzer jdoe)";
        const QString report = QString::fromUtf8(kCrashReport + "\nModule: " + file + "\n");
        QString sent;
        if (send.isEmpty()) {
            sent = m_support->getLogTail(200);
        } else if (send == QLatin1String("prefill")) {
            sent = m_support->maskedForReport(report);
        } else {
            if (send == QLatin1String("crash")) {
                test::writeFile(CrashHandler::crashFilePath(), report.toUtf8());
                m_support->sendCrashReport();
            } else {
                m_support->submitBugReportWithLogs(QStringLiteral("T"), QStringLiteral("D"), {}, {}, true, {});
            }
            QVERIFY(m_server->waitForRequests(1));
            const QJsonObject body = bodyOf(m_server->requests().first());
            sent = body.value("logsExcerpt").toString() + body.value("description").toString();
        }
        const QString shown = QStringLiteral("~/.local/share/Orvantis/KlarVis/profiles.json");
        QVERIFY2(sent.contains(send == QLatin1String("prefill") ? QStringLiteral("Module: ") + shown
                                                                : QStringLiteral("gelesen: ") + shown),
                 qPrintable(sent.right(400)));
        for (const char* value : {"jdoe", "smith", "Qz7k"})
            QVERIFY2(!sent.contains(QLatin1String(value)), qPrintable(sent.right(400)));
    }

    void maskHostName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("masked");
        QTest::newRow("lock line") << "15658 / klarvis / vm"
                                   << "vm"
                                   << "15658 / klarvis / <host>";
        QTest::newRow("other case, full name") << "VM.local antwortet"
                                               << "vm"
                                               << "<host>.local antwortet";
        QTest::newRow("inside longer names kept") << "vmx a.vm vm-2 vm_3"
                                                  << "vm"
                                                  << "vmx a.vm vm-2 vm_3";
        QTest::newRow("localhost names no machine") << "http://localhost:8080"
                                                    << "localhost"
                                                    << "http://localhost:8080";
        QTest::newRow("regex characters") << "host a+b (1) ok"
                                          << "a+b"
                                          << "host <host> (1) ok";
    }

    void maskHostName()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QTEST(SupportController::maskHostName(text, host), "masked");
    }
};

QTEST_MAIN(TestSupportController)
#include "tst_support_controller.moc"
