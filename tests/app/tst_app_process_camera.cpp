// START and STOP in the real program with a camera: a GStreamer test camera (a live source, as
// a real camera is) that the test puts on the program's plugin path.

#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// Presses START and STOP the way the top bar's button does, with a scripted variety of pauses:
// a STOP from 40 ms to 1.5 s after its START (while the camera starts, takes its first frames,
// runs), a START from at once to 150 ms after a STOP; now and then a new resolution while the
// camera runs. Each press is said before and after, so a press that never returns shows.
// At the end a START at 1280 x 720 until a frame of that size comes, 320 x 240 while the camera
// runs until a frame of that size comes, then a last STOP, said first, for the test to send
// SIGTERM while it runs.
const QByteArray kPressingRoot = R"(
import QtQuick
import KlarVis

Main {
    id: main
    property int presses: PRESSES
    property int pressed: 0
    property int frames: 0
    property int finalStep: 0
    readonly property var afterStart: [40, 90, 150, 220, 320, 500, 900, 1500]
    readonly property var afterStop: [0, 50, 150]

)" + QByteArray(test::kResolutionIndexFunction) + R"(

    property Connections frameCount: Connections {
        target: Collimation
        function onFrameInfoChanged() {
            ++main.frames
            if (main.finalStep === 1 && Collimation.frameInfo === "1280 x 720") {
                main.finalStep = 2
                console.warn("frames 1280 x 720 after the start")
                Collimation.selectedResolutionIndex = main.resolutionIndex(320)
            } else if (main.finalStep === 2 && Collimation.frameInfo === "320 x 240") {
                main.finalStep = 3
                console.warn("frames 320 x 240 after the change")
                lastStop.start()
            }
        }
    }
    property Timer press: Timer {
        running: main.visible
        interval: 500
        onTriggered: {
            const cycle = Math.floor(main.pressed / 2)
            if (main.pressed >= main.presses) {
                console.warn("frames " + main.frames)
                Collimation.selectedResolutionIndex = main.resolutionIndex(1280)
                main.finalStep = 1
                console.warn("last start")
                Collimation.startCamera()
                return
            }
            if (!Collimation.running) {
                console.warn("press " + main.pressed + " start")
                Collimation.startCamera()
                console.warn("done " + main.pressed + " running " + Collimation.running)
                interval = main.afterStart[cycle % main.afterStart.length]
                if (cycle % 10 === 9)
                    resolution.start()
            } else {
                console.warn("press " + main.pressed + " stop")
                Collimation.stopCamera()
                console.warn("done " + main.pressed + " running " + Collimation.running)
                interval = main.afterStop[cycle % main.afterStop.length]
            }
            ++main.pressed
            start()
        }
    }
    // While the camera runs, halfway to its STOP.
    property Timer resolution: Timer {
        interval: main.press.interval / 2
        onTriggered: {
            const widths = [320, 1280, 640]
            const width = widths[Math.floor(main.pressed / 20) % widths.length]
            console.warn("resolution " + width + " running " + Collimation.running)
            Collimation.selectedResolutionIndex = main.resolutionIndex(width)
            console.warn("resolution set")
        }
    }
    property Timer lastStop: Timer {
        interval: 300
        onTriggered: {
            console.warn("last stop")
            Collimation.stopCamera()
            console.warn("last stop done")
        }
    }
}
)";

} // namespace

class TestAppProcessCamera : public QObject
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

    // No press holds the window: each returns while the camera starts, runs or changes its
    // resolution. SIGTERM during the last STOP ends the program in order, its lock file gone.
    void startAndStopNeverHang()
    {
        constexpr int kPresses = 300;
        // A press that takes this long does not return: on this machine one takes a few
        // milliseconds, under the sanitizers well under a second.
        const int kStallMs = test::scaledMs(20000);
        QByteArray root(kPressingRoot);
        root.replace("PRESSES", QByteArray::number(kPresses));
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("GST_PLUGIN_PATH"), QStringLiteral(KLARVIS_TEST_CAMERA_DIR));
        auto process = m_app.startWithRoot(QStringLiteral("presses.qml"), root, {}, extra);
        const QString lock = test::dataFolder() + QStringLiteral("/klarvis.lock");

        QByteArray seen;
        QElapsedTimer sinceLastLine;
        sinceLastLine.start();
        qsizetype lines = 0;
        qsizetype reported = 0;
        // The start of the program itself may take long under the sanitizers.
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "press 0 start", test::scaledMs(180000)),
                 seen.right(3000).constData());
        qInfo("program started, its first press made");
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "done 0 running ", kStallMs), seen.right(3000).constData());
        // Otherwise the program found no test camera (its plugin did not load) and each START fails.
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "done 0 running true", test::scaledMs(1000)),
                 seen.constData());
        while (!seen.contains("last stop\n") && process->state() != QProcess::NotRunning) {
            process->waitForReadyRead(50);
            seen += process->readAllStandardError();
            if (seen.count('\n') != lines) {
                lines = seen.count('\n');
                sinceLastLine.restart();
                // Where it was, should CTest end the test at its limit: it shows what was said.
                const qsizetype returned = seen.count("done ");
                if (returned >= reported + 10 || (returned == kPresses && reported < kPresses)) {
                    reported = returned;
                    qInfo("%lld of %d presses returned", qlonglong(returned), kPresses);
                }
            } else if (sinceLastLine.elapsed() > kStallMs) {
                break;
            }
        }
        if (!seen.contains("last stop\n")) {
            // Whether the held program still answers SIGTERM, before it is killed.
            ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
            const bool ended = process->waitForFinished(test::scaledMs(20000));
            if (!ended) {
                process->kill();
                process->waitForFinished(test::scaledMs(10000));
            }
            seen += process->readAllStandardError();
            const qsizetype lastPress = seen.lastIndexOf("press ");
            QFAIL(qPrintable(QStringLiteral("no progress for %1 s, %2 after SIGTERM, lock file %3; last lines:\n%4")
                                 .arg(kStallMs / 1000)
                                 .arg(ended ? QStringLiteral("ended") : QStringLiteral("still held"))
                                 .arg(QFileInfo::exists(lock) ? QStringLiteral("left") : QStringLiteral("removed"))
                                 .arg(QString::fromUtf8(seen.mid(lastPress < 0 ? 0 : lastPress - 400)))));
        }
        qInfo("every press returned; ending the program with SIGTERM");
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY2(process->waitForFinished(test::scaledMs(30000)), seen.right(3000).constData());
        seen += process->readAllStandardError();
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lock));

        // Every press returned, and the camera did run: START started it, STOP stopped it.
        for (int press = 0; press < kPresses; ++press) {
            const QByteArray running = press % 2 == 0 ? "true" : "false";
            QVERIFY2(seen.contains("done " + QByteArray::number(press) + " running " + running + "\n"),
                     qPrintable(QStringLiteral("press %1").arg(press)));
        }
        const QRegularExpressionMatch frames =
            QRegularExpression(QStringLiteral("frames (\\d+)")).match(QString::fromUtf8(seen));
        QVERIFY2(frames.hasMatch() && frames.captured(1).toInt() > kPresses / 4, seen.right(3000).constData());
        // Resolutions changed while the camera ran, and the one chosen before a START and the
        // one chosen while it runs reached the camera.
        QVERIFY2(seen.contains("resolution 1280 running true\n"), seen.right(3000).constData());
        QVERIFY(seen.contains("frames 1280 x 720 after the start\n"));
        QVERIFY(seen.contains("frames 320 x 240 after the change\n"));
        QVERIFY2(!seen.contains("QCamera error"), seen.constData());
    }
};

QTEST_GUILESS_MAIN(TestAppProcessCamera)
#include "tst_app_process_camera.moc"
