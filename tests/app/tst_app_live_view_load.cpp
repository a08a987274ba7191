// The live view of the real program held for ten minutes on a busy machine with a slow window: the
// test camera at its largest size, two busy processes for every core beside it, and a window that
// spends longer on each picture than the camera takes between two. The picture keeps coming and
// the program's memory stays within a fixed bound above what it held after its first minute.

#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace klarvis;
using namespace klarvis::test;

namespace {

const QByteArray kLiveRoot = R"(
import QtQuick
import KlarVis

Main {
    id: main
    property int shown: 0

)" + QByteArray(test::kResolutionIndexFunction) + R"(

    // Beside the live view's own receiver: each picture holds the window longer than a frame lasts.
    property Connections slowWindow: Connections {
        target: Collimation.controller
        function onFrameReady(image) {
            ++main.shown
            const end = Date.now() + 150
            while (Date.now() < end) {}
        }
    }
    property Timer report: Timer {
        running: main.visible
        interval: 1000
        repeat: true
        onTriggered: console.warn("shown " + main.shown + " running " + Collimation.running)
    }
    property Timer go: Timer {
        running: main.visible
        interval: 200
        onTriggered: {
            Collimation.selectedResolutionIndex = main.resolutionIndex(1280)
            Collimation.startCamera()
            console.warn("started " + Collimation.running)
        }
    }
}
)";

qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

class TestAppLiveViewLoad : public QObject
{
    Q_OBJECT

private:
    AppLauncher m_app;
    std::vector<std::unique_ptr<QProcess>> m_busy;

private slots:
    void initTestCase()
    {
        setApplicationNames();
        AppLauncher::startAfresh();
    }

    void cleanupTestCase()
    {
        for (auto& busy : m_busy) {
            busy->kill();
            busy->waitForFinished(scaledMs(5000));
        }
    }

    void pictureAndMemoryHoldUnderLoad()
    {
        // Ten minutes of live view; the first minute sets the memory the rest may not grow far
        // past. The bound is some twenty pictures of 1280 x 720: a queue of frames grows past it
        // within seconds, and a slower leak within the nine minutes after.
        constexpr qint64 kRunMs = 600000;
        constexpr qint64 kFirstMinuteMs = 60000;
        constexpr qint64 kGrowthBoundKb = 80 * 1024;
        // Longer than the camera path takes to notice a stall and be set up again, even when
        // the stall limit has grown after set-ups that brought no frame.
        constexpr qint64 kLongestStillMs = 30000;

        for (int i = 0; i < 2 * QThread::idealThreadCount(); ++i) {
            auto busy = std::make_unique<QProcess>();
            busy->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            QVERIFY(busy->waitForStarted(scaledMs(30000)));
            m_busy.push_back(std::move(busy));
        }

        QProcessEnvironment extra;
        extra.insert(QStringLiteral("GST_PLUGIN_PATH"), QStringLiteral(KLARVIS_TEST_CAMERA_DIR));
        auto process = m_app.startWithRoot(QStringLiteral("live.qml"), kLiveRoot, {}, extra);
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "started ", scaledMs(240000)), seen.right(3000).constData());
        QVERIFY2(seen.contains("started true"), seen.right(3000).constData());
        const qint64 pid = process->processId();

        static const QRegularExpression shownLine(QStringLiteral("shown (\\d+) running (\\w+)\\n"));
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer sinceNewPicture;
        sinceNewPicture.start();
        qint64 firstMinuteKb = 0;
        qint64 highestKb = 0;
        qint64 lastShown = -1;
        qsizetype readFrom = 0;
        QString trace;
        while (clock.elapsed() < kRunMs && process->state() == QProcess::Running) {
            process->waitForReadyRead(1000);
            seen += process->readAllStandardError();
            auto lines = shownLine.globalMatch(QString::fromUtf8(seen.mid(readFrom)));
            while (lines.hasNext()) {
                const QRegularExpressionMatch line = lines.next();
                const qint64 shown = line.captured(1).toLongLong();
                if (shown > lastShown) {
                    lastShown = shown;
                    sinceNewPicture.restart();
                }
            }
            readFrom = seen.size();
            const qint64 kb = residentKb(pid);
            if (clock.elapsed() < kFirstMinuteMs)
                firstMinuteKb = std::max(firstMinuteKb, kb);
            highestKb = std::max(highestKb, kb);
            if (trace.size() < 4000 && clock.elapsed() / 10000 != (clock.elapsed() - 1000) / 10000)
                trace += QStringLiteral("%1 s: %2 MB, %3 shown\n").arg(clock.elapsed() / 1000).arg(kb / 1024).arg(lastShown);
            QVERIFY2(sinceNewPicture.elapsed() < kLongestStillMs,
                     qPrintable(QStringLiteral("the picture stood still for %1 s:\n%2")
                                    .arg(sinceNewPicture.elapsed() / 1000)
                                    .arg(trace)));
            QVERIFY2(clock.elapsed() < kFirstMinuteMs || highestKb <= firstMinuteKb + kGrowthBoundKb,
                     qPrintable(QStringLiteral("memory grew from %1 MB after the first minute to %2 MB:\n%3")
                                    .arg(firstMinuteKb / 1024)
                                    .arg(highestKb / 1024)
                                    .arg(trace)));
        }
        QCOMPARE(process->state(), QProcess::Running);
        QVERIFY(AppLauncher::endWithSigterm(*process, seen));
        qInfo().noquote() << "memory after the first minute" << firstMinuteKb / 1024 << "MB, highest"
                          << highestKb / 1024 << "MB, pictures shown" << lastShown;
    }
};

QTEST_MAIN(TestAppLiveViewLoad)
#include "tst_app_live_view_load.moc"
