// The live view of the real program with the test camera (1280 x 720 at 10 frames a second) in a
// 1920 x 1080 window on Mesa's software OpenGL in an X server of the bench's own: frames shown per
// second and per frame the camera gave, the camera's frames that never reached the window (lost on
// the way to the camera controller or at its worker), CPU time and page faults per shown frame,
// the resident memory over the run, and what the window said of the camera meanwhile (its share
// of reports that called the camera unsteady, the picture still, delayed or missing, and the
// set-ups of the camera path), for
// program variants side by side in one run, round after round in turn:
//   new        the program as built here;
//   mmap_1MiB  the same with glibc's mapping threshold held at 1 MiB (MALLOC_MMAP_THRESHOLD_), so
//              that every block of a megabyte or more is a mapping of its own;
//   old        another build of the program, when KLARVIS_BENCH_OLD_PROGRAM names its
//              helper_broken_main (say one built from an earlier revision).
// A shown frame is a picture that reached the window and was followed by a drawn frame.
// KLARVIS_BENCH_SECONDS (default 20) is each run's measured time after 10 s of warming up,
// KLARVIS_BENCH_ROUNDS (default 1) the rounds, KLARVIS_BENCH_BUSY (default 0) the busy processes
// beside each run; KLARVIS_BENCH_VARIANTS (say "new,old") picks variants. The resident memory is
// logged every minute. Run through tests/run_isolated.sh, so the program sees no user's data.

#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "median.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

using namespace klarvis;

namespace {

// The test camera's pace, set for the program: what a camera of this rate gives in the run.
constexpr int kCameraFramesPerSecond = 10;

const QByteArray kLiveRoot = R"(
import QtQuick
import KlarVis

Main {
    id: main
    width: 1920
    height: 1080
    property int received: 0
    property int shown: 0
    property bool fresh: false

)" + QByteArray(test::kResolutionIndexFunction) + R"(

    property Connections pictures: Connections {
        target: Collimation.controller
        function onFrameReady() {
            ++main.received
            main.fresh = true
        }
    }
    onFrameSwapped: {
        if (fresh) {
            fresh = false
            ++shown
        }
    }
    property Timer report: Timer {
        running: main.visible
        interval: 500
        repeat: true
        onTriggered: console.warn("frames " + main.received + " " + main.shown + " running " + Collimation.running
                                  + " words " + (Collimation.framesUnsteady ? 1 : 0) + (Collimation.pictureStill ? 1 : 0)
                                  + (Collimation.framesDelayed ? 1 : 0) + (Collimation.framesMissing ? 1 : 0))
    }
    property Timer go: Timer {
        running: main.visible
        interval: 200
        onTriggered: {
            main.x = 0
            main.y = 0
            main.width = 1920
            main.height = 1080
            main.collimateDirectly()
            Collimation.selectedResolutionIndex = main.resolutionIndex(1280)
            Collimation.startCamera()
            console.warn("started " + Collimation.running)
        }
    }
}
)";

struct Sample
{
    double cpuSeconds = 0;
    double faults = 0;
    double residentMiB = 0;
    qint64 received = 0;
    qint64 shown = 0;
};

struct Result
{
    double shownPerSecond = 0;
    double receivedPerSecond = 0;
    double shownPerCameraFrame = 0;
    double lostPerSecond = 0;
    double cpuMsPerShown = 0;
    double faultsPerShown = 0;
    double residentStartMiB = 0;
    double residentEndMiB = 0;
    double residentHighestMiB = 0;
    double load = 0;
    // Of the window's reports (two a second) in the measured time, the share that called the
    // camera unsteady, its picture still, the picture delayed, and no picture coming; and the
    // set-ups of the camera path the program logged.
    double unsteadyShare = 0;
    double stillShare = 0;
    double delayedShare = 0;
    double missingShare = 0;
    double rebuilds = 0;
};

QString g_display;
QString g_rootFile;
std::map<std::string, std::vector<Result>> g_results;

bool readProcess(qint64 pid, Sample& sample)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
        return false;
    // The fields after the command name, which may hold spaces: state is field 3.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return false;
    const double tick = double(::sysconf(_SC_CLK_TCK));
    sample.faults = fields[7].toDouble() + fields[9].toDouble();
    sample.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / tick;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    sample.residentMiB = match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
    return true;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

void ending(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
}

void BM_LiveView(benchmark::State& state, const std::string& variant, const QString& program,
                 const QString& mmapThreshold)
{
    const int seconds = envInt("KLARVIS_BENCH_SECONDS", 20);
    constexpr int kWarmUpSeconds = 10;
    std::vector<std::unique_ptr<QProcess>> busy;
    for (int i = 0; i < envInt("KLARVIS_BENCH_BUSY", 0); ++i) {
        auto process = std::make_unique<QProcess>();
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        process->waitForStarted();
        busy.push_back(std::move(process));
    }
    const auto endBusy = qScopeGuard([&busy] {
        for (auto& process : busy) {
            process->kill();
            process->waitForFinished();
        }
    });

    for (auto _ : state) {
        test::AppLauncher::startAfresh();
        QProcess app;
        app.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), g_display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("GST_PLUGIN_PATH"), QStringLiteral(KLARVIS_TEST_CAMERA_DIR));
        environment.insert(QStringLiteral("KLARVIS_TEST_CAMERA_RATE"), QString::number(kCameraFramesPerSecond));
        if (!mmapThreshold.isEmpty())
            environment.insert(QStringLiteral("MALLOC_MMAP_THRESHOLD_"), mmapThreshold);
        app.setProcessEnvironment(environment);
        app.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        app.start(program, {g_rootFile});
        QByteArray seen;
        if (!test::AppLauncher::waitForOutput(app, seen, "started ", 240000) || !seen.contains("started true")) {
            state.SkipWithError(("the camera did not start: " + seen.right(2000).toStdString()).c_str());
            ending(app);
            return;
        }
        const qint64 pid = app.processId();
        static const QRegularExpression framesLine(
            QStringLiteral("frames (\\d+) (\\d+) running \\w+(?: words ([01])([01])([01])([01]))?"));
        static const QRegularExpression rebuildLine(QStringLiteral("Kamerapfad wird neu aufgebaut"));
        Sample now;
        qsizetype readFrom = 0;
        bool measuring = false;
        double reports = 0;
        double words[4] = {};
        double rebuilds = 0;
        const auto update = [&] {
            seen += app.readAllStandardError();
            const QString fresh = QString::fromUtf8(seen.mid(readFrom));
            auto lines = framesLine.globalMatch(fresh);
            while (lines.hasNext()) {
                const QRegularExpressionMatch line = lines.next();
                now.received = line.captured(1).toLongLong();
                now.shown = line.captured(2).toLongLong();
                if (!measuring || !line.hasCaptured(3))
                    continue;
                ++reports;
                for (int i = 0; i < 4; ++i)
                    words[i] += line.captured(3 + i).toDouble();
            }
            if (measuring)
                rebuilds += double(fresh.count(rebuildLine));
            readFrom = seen.size();
            readProcess(pid, now);
        };
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWarmUpSeconds * 1000 && app.state() == QProcess::Running)
            app.waitForReadyRead(200);
        update();
        measuring = true;
        const Sample first = now;
        Result result;
        result.residentHighestMiB = first.residentMiB;
        clock.restart();
        qint64 nextLog = 0;
        while (clock.elapsed() < qint64(seconds) * 1000 && app.state() == QProcess::Running) {
            app.waitForReadyRead(1000);
            update();
            result.residentHighestMiB = std::max(result.residentHighestMiB, now.residentMiB);
            if (clock.elapsed() >= nextLog) {
                std::fprintf(stderr, "%s: %lld s, RSS %.1f MiB, shown %lld, load %.1f\n", variant.c_str(),
                             clock.elapsed() / 1000, now.residentMiB, now.shown - first.shown, loadAverage());
                nextLog += 60000;
            }
        }
        update();
        const double elapsed = clock.elapsed() / 1000.0;
        const bool running = app.state() == QProcess::Running;
        ending(app);
        if (!running) {
            state.SkipWithError(("the program ended: " + seen.right(2000).toStdString()).c_str());
            return;
        }
        const double shown = double(now.shown - first.shown);
        result.shownPerSecond = shown / elapsed;
        result.receivedPerSecond = double(now.received - first.received) / elapsed;
        // Judged against what the camera gave, not against what reached the window: frames lost
        // before the window lower the figure as frames the window did not draw do.
        result.shownPerCameraFrame = result.shownPerSecond / kCameraFramesPerSecond;
        result.lostPerSecond = std::max(0.0, kCameraFramesPerSecond - result.receivedPerSecond);
        result.cpuMsPerShown = shown > 0 ? 1000 * (now.cpuSeconds - first.cpuSeconds) / shown : 0;
        result.faultsPerShown = shown > 0 ? (now.faults - first.faults) / shown : 0;
        result.residentStartMiB = first.residentMiB;
        result.residentEndMiB = now.residentMiB;
        result.load = loadAverage();
        if (reports > 0) {
            result.unsteadyShare = words[0] / reports;
            result.stillShare = words[1] / reports;
            result.delayedShare = words[2] / reports;
            result.missingShare = words[3] / reports;
        }
        result.rebuilds = rebuilds;
        state.SetIterationTime(elapsed);
        state.counters["shown_per_s"] = result.shownPerSecond;
        state.counters["received_per_s"] = result.receivedPerSecond;
        state.counters["shown_per_camera_frame"] = result.shownPerCameraFrame;
        state.counters["lost_per_s"] = result.lostPerSecond;
        state.counters["cpu_ms_per_shown"] = result.cpuMsPerShown;
        state.counters["faults_per_shown"] = result.faultsPerShown;
        state.counters["rss_start_MiB"] = result.residentStartMiB;
        state.counters["rss_end_MiB"] = result.residentEndMiB;
        state.counters["rss_highest_MiB"] = result.residentHighestMiB;
        state.counters["load"] = result.load;
        state.counters["said_unsteady"] = result.unsteadyShare;
        state.counters["said_still"] = result.stillShare;
        state.counters["said_delayed"] = result.delayedShare;
        state.counters["said_no_picture"] = result.missingShare;
        state.counters["rebuilds"] = result.rebuilds;
        g_results[variant].push_back(result);
    }
}

// The medians of each variant's rounds, and each against "new".
void printSummary()
{
    using bench::median;
    const auto column = [](const std::vector<Result>& results, double Result::*field) {
        std::vector<double> values;
        for (const Result& r : results)
            values.push_back(r.*field);
        return median(values);
    };
    const auto newOnes = g_results.find("new");
    for (const auto& [name, results] : g_results) {
        std::fprintf(stderr,
                     "%s (%zu rounds, medians): shown %.2f/s of the camera's %d/s (%.2f per camera frame), "
                     "%.2f/s received, %.2f/s lost before the window, CPU %.1f ms and %.0f page faults "
                     "per shown frame, RSS %.1f -> %.1f MiB (highest %.1f), load %.1f\n",
                     name.c_str(), results.size(), column(results, &Result::shownPerSecond), kCameraFramesPerSecond,
                     column(results, &Result::shownPerCameraFrame), column(results, &Result::receivedPerSecond),
                     column(results, &Result::lostPerSecond), column(results, &Result::cpuMsPerShown),
                     column(results, &Result::faultsPerShown), column(results, &Result::residentStartMiB),
                     column(results, &Result::residentEndMiB), column(results, &Result::residentHighestMiB),
                     column(results, &Result::load));
        std::fprintf(stderr,
                     "  the window said: unsteady %.0f%%, still %.0f%%, delayed %.0f%%, no picture %.0f%% of its "
                     "reports; %.0f set-ups of the camera path\n",
                     100 * column(results, &Result::unsteadyShare), 100 * column(results, &Result::stillShare),
                     100 * column(results, &Result::delayedShare), 100 * column(results, &Result::missingShare),
                     column(results, &Result::rebuilds));
        if (newOnes != g_results.end() && name != newOnes->first)
            std::fprintf(stderr, "  new / %s: shown %.2fx, CPU per shown frame %.2fx, faults per shown frame %.2fx, "
                                 "RSS at the end %.2fx\n",
                         name.c_str(), column(newOnes->second, &Result::shownPerSecond) / column(results, &Result::shownPerSecond),
                         column(newOnes->second, &Result::cpuMsPerShown) / column(results, &Result::cpuMsPerShown),
                         column(newOnes->second, &Result::faultsPerShown) / column(results, &Result::faultsPerShown),
                         column(newOnes->second, &Result::residentEndMiB) / column(results, &Result::residentEndMiB));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::setApplicationNames();

    // An X server of the bench's own at the window's size; it ends with the bench.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        std::fprintf(stderr, "Xvfb fehlt (scripts/install-deps.sh)\n");
        return 1;
    }
    QProcess server;
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1920x1080x24")});
    QByteArray displayNumber;
    const QDeadlineTimer limit(60000);
    while (!displayNumber.endsWith('\n') && server.state() != QProcess::NotRunning
           && server.waitForReadyRead(int(limit.remainingTime())))
        displayNumber += server.readAllStandardOutput();
    if (!displayNumber.endsWith('\n')) {
        std::fprintf(stderr, "Xvfb nennt keine Anzeige\n");
        return 1;
    }
    g_display = QLatin1Char(':') + QString::fromLatin1(displayNumber.trimmed());
    const auto stopServer = qScopeGuard([&server] { ending(server); });

    QTemporaryDir roots;
    g_rootFile = roots.filePath(QStringLiteral("live.qml"));
    QFile root(g_rootFile);
    if (!root.open(QIODevice::WriteOnly) || root.write(kLiveRoot) < 0)
        return 1;
    root.close();

    const QString variants = qEnvironmentVariable("KLARVIS_BENCH_VARIANTS", QStringLiteral("new,mmap_1MiB,old"));
    const QString oldProgram = qEnvironmentVariable("KLARVIS_BENCH_OLD_PROGRAM");
    const QString newProgram = QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_broken_main");
    const int rounds = envInt("KLARVIS_BENCH_ROUNDS", 1);
    for (int round = 1; round <= rounds; ++round) {
        const auto add = [round](const char* variant, const QString& program, const QString& threshold) {
            benchmark::RegisterBenchmark(
                (std::string("BM_LiveView/") + variant + "/round:" + std::to_string(round)).c_str(),
                [variant = std::string(variant), program, threshold](benchmark::State& state) {
                    BM_LiveView(state, variant, program, threshold);
                })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        };
        if (variants.contains(QLatin1String("new")))
            add("new", newProgram, {});
        if (variants.contains(QLatin1String("mmap_1MiB")))
            add("mmap_1MiB", newProgram, QStringLiteral("1048576"));
        if (variants.contains(QLatin1String("old")) && !oldProgram.isEmpty())
            add("old", oldProgram, {});
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
