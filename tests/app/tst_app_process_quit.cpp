// How the real program ends: on SIGTERM with its last change on the disk, while its start hangs,
// and a second start beside an instance that hangs.

#include "fixtures/app_launcher.h"
#include "fixtures/telescope_files.h"
#include "fixtures/test_app.h"
#include "fixtures/test_http_proxy.h"
#include "fixtures/test_timeouts.h"
#include "profiles/telescope_profile_store.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QUrl>

#include <csignal>

using namespace klarvis;
using namespace klarvis::test;

class TestAppProcessQuit : public QObject
{
    Q_OBJECT

private:
    AppLauncher m_app;

private slots:
    void initTestCase()
    {
        setApplicationNames();
    }

    void init()
    {
        AppLauncher::startAfresh();
    }

    // A marker change waits for a pause before it is written into the telescope; SIGTERM right
    // after it brings it to the disk in the about-to-quit path, before anything is torn down.
    void lastMarkerChangeSurvivesSigterm()
    {
        const QJsonObject scope{{"id", kScope}, {"name", "Newton"}};
        test::writeFile(TelescopeProfileStore::filePath(),
                        QJsonDocument(QJsonObject{{"formatVersion", 1},
                                                  {"activeProfileId", kScope},
                                                  {"profiles", QJsonArray{scope}}})
                            .toJson());
        QByteArray root = R"(
import QtQuick
import KlarVis

QtObject {
    // Connected after the application context, so it sees what the quit path has written.
    property Connections quitWatch: Connections {
        target: Qt.application
        function onAboutToQuit() {
            const request = new XMLHttpRequest()
            request.open("GET", "PROFILES_URL", false)
            request.send()
            const saved = JSON.parse(request.responseText).profiles[0]
            console.warn("at quit radius " + (saved.markers ? saved.markers.circle1.radius : "none"))
        }
    }
    // Once the event loop runs, so the program's own SIGTERM handling is in place.
    property Timer change: Timer {
        running: true
        interval: 0
        onTriggered: {
            Collimation.setWorkingProfile(Profiles.activeId)
            Collimation.circle1Radius = 321
            console.warn("marker set")
        }
    }
}
)";
        root.replace("PROFILES_URL", QUrl::fromLocalFile(TelescopeProfileStore::filePath()).toEncoded());
        auto process = m_app.startWithRoot(QStringLiteral("markers.qml"), root);
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "marker set", test::scaledMs(60000)), seen.constData());
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY2(seen.contains("at quit radius 321"), seen.constData());

        const QJsonObject saved =
            readJson(TelescopeProfileStore::filePath()).value("profiles").toArray().at(0).toObject();
        QCOMPARE(saved.value("markers").toObject().value("circle1").toObject().value("radius").toDouble(), 321.0);
    }

    // A start that hangs has no event loop to read a termination signal: the signal ends the
    // process at once, after a line in the log and the removal of the lock file.
    void terminationSignalWhileTheStartHangs()
    {
        auto process = m_app.startWithRoot(QStringLiteral("hanging.qml"), kHangingRoot);
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "start hangs", test::scaledMs(60000)), seen.constData());
        const QString lock = test::dataFolder() + QStringLiteral("/klarvis.lock");
        QVERIFY(QFileInfo::exists(lock));
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY2(process->waitForFinished(test::scaledMs(60000)), seen.constData());
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), SIGTERM);
        QVERIFY(!QFileInfo::exists(lock));
        QFile log(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        QVERIFY2(lines.endsWith(
                     "[WRN] [main] Signal 15 ohne laufende Ereignisschleife empfangen — Programm endet sofort\n"),
                 lines.right(500).constData());
    }

    // A proxy that refuses the sign-in with a body that never ends holds neither the report nor
    // the quit: the report fails with the proxy's refusal, in words of its own, and the program
    // ends on SIGTERM. What the proxy variable holds stays out of the log.
    void endlessProxyRefusalHoldsNeitherReportNorQuit()
    {
        TestHttpProxy proxy;
        QVERIFY(proxy.start());
        proxy.setEndlessRefusal(TestHttpProxy::EndlessRefusal::Chunked);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("https_proxy"),
                     QStringLiteral("http://alice:Qz7k%23Wx9v@127.0.0.1:") + QString::number(proxy.port()));
        const QByteArray root = R"(
import QtQuick
import KlarVis

QtObject {
    property Connections result: Connections {
        target: Support
        function onBugReportStateChanged() {
            if (!Support.bugReportPending)
                console.warn("report ended: " + Support.bugReportError)
        }
    }
    property Timer send: Timer {
        running: true
        interval: 0
        onTriggered: {
            Support.submitBugReport("Titel", "Beschreibung")
            console.warn("report pending " + Support.bugReportPending)
        }
    }
}
)";
        auto process = m_app.startWithRoot(QStringLiteral("proxy.qml"), root, {}, extra);
        QByteArray seen;
        // The test's own event loop runs the proxy meanwhile.
        const auto said = [&](const char* text) {
            seen += process->readAllStandardError();
            return seen.contains(text);
        };
        KLARVIS_TRY_VERIFY2_WITH_TIMEOUT(said("report pending true"), seen.constData(), test::scaledMs(60000));
        KLARVIS_TRY_VERIFY2_WITH_TIMEOUT(said("report ended: "), seen.constData(), test::scaledMs(30000));
        QVERIFY2(said("report ended: Der Proxy hat die Anmeldung abgelehnt."), seen.constData());
        QVERIFY(proxy.refusalsStarted() >= 1);
        QVERIFY(!proxy.refusalRanOut());

        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        KLARVIS_TRY_VERIFY2_WITH_TIMEOUT(process->state() == QProcess::NotRunning, seen.constData(),
                                         test::scaledMs(30000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QFile log(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        QVERIFY2(lines.contains("Proxy hat die Verbindung abgelehnt (HTTP 407)"), lines.right(2000).constData());
        for (const char* secret : {"alice", "Qz7k", "Wx9v"})
            QVERIFY2(!lines.contains(secret), lines.right(2000).constData());
    }

    // A second start beside an instance that holds the lock but takes no activation (its start
    // hangs) does not end without a word: it says so on stderr and leaves the lock alone.
    void secondStartBesideAHungInstanceSaysSo()
    {
        auto hung = m_app.startWithRoot(QStringLiteral("hung.qml"), kHangingRoot);
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*hung, seen, "start hangs", test::scaledMs(60000)), seen.constData());

        QProcess second;
        second.setProcessChannelMode(QProcess::SeparateChannels);
        second.start(QStringLiteral(KLARVIS_BINARY));
        QVERIFY(second.waitForFinished(test::scaledMs(120000)));
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(second.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("signal %1: %2").arg(second.exitCode()).arg(QString::fromUtf8(said))));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(said.contains(QStringLiteral("KlarVis läuft bereits (Prozess %1)").arg(hung->processId()).toUtf8()),
                 said.constData());
        QVERIFY(QFileInfo::exists(test::dataFolder() + QStringLiteral("/klarvis.lock")));

        ::kill(static_cast<pid_t>(hung->processId()), SIGTERM);
        QVERIFY(hung->waitForFinished(test::scaledMs(60000)));
    }
};

QTEST_GUILESS_MAIN(TestAppProcessQuit)
#include "tst_app_process_quit.moc"
