// What the main window costs at start: the time from loading Main.qml to the first frame of the
// main window, and the memory the process holds once the window stands idle.
//
// The first load of the process is the real start (types compiled and cached for the first time)
// and is reported apart, with the idle memory after it; the timed rounds then load the window
// again and again in fresh engines. The start-up work of the backend is done before any load, so
// the window shows as soon as it is built, without the splash's minimum time.
//
// With many focus presets (BM_MainWindowStartWithPresets/<count>) it reports, besides the times,
// the heap the loaded window holds: the preset strip is built with the window.
//
// The real main window with the real backend. By default software rendering on the offscreen
// platform; with QT_QPA_PLATFORM set (say xcb under xvfb-run) the platform's own renderer draws.

#include "median.h"
#include "window_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;
using bench::median;

namespace {

AppContext* g_context = nullptr;

struct Start
{
    double loadMs = 0;       // engine.load() returned: every object of Main built
    double firstFrameMs = 0; // the main window's first frame presented
};

// Resident memory of this process in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return 0;
}

// Loads Main.qml into `engine` and waits for the main window's first frame.
bool startWindow(QQmlApplicationEngine& engine, Start& start)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QElapsedTimer clock;
    clock.start();
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/Main.qml")));
    start.loadMs = clock.nsecsElapsed() / 1e6;
    if (engine.rootObjects().isEmpty())
        return false;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return false;
    bool swapped = false;
    const QMetaObject::Connection seen =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    // The backend is long ready: the window opens on the signal, as it does at the end of a start.
    emit g_context->startupStatus()->readyChanged();
    const bool shown = QTest::qWaitFor([&swapped] { return swapped; }, 15000);
    start.firstFrameMs = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(seen);
    return shown;
}

// The heap in use by this process in MiB: unlike the resident size, it falls when a round's
// window goes, so each round's growth counts alone.
double heapInUseMiB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

Start g_first;
double g_rssBeforeMiB = 0;
double g_rssIdleMiB = 0;

void BM_MainWindowStart(benchmark::State& state)
{
    std::vector<double> loads;
    std::vector<double> frames;
    for (auto _ : state) {
        Start start;
        {
            QQmlApplicationEngine engine;
            if (!startWindow(engine, start)) {
                state.SkipWithError("the main window did not show");
                return;
            }
        }
        // Objects deleted later go before the next round builds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        loads.push_back(start.loadMs);
        frames.push_back(start.firstFrameMs);
        state.SetIterationTime(start.firstFrameMs / 1000.0);
    }
    state.counters["load_ms"] = median(loads);
    state.counters["first_frame_ms"] = median(frames);
    state.counters["first_start_load_ms"] = g_first.loadMs;
    state.counters["first_start_frame_ms"] = g_first.firstFrameMs;
    state.counters["rss_before_MiB"] = g_rssBeforeMiB;
    state.counters["rss_idle_MiB"] = g_rssIdleMiB;
    state.counters["rss_window_MiB"] = g_rssIdleMiB - g_rssBeforeMiB;
}

void BM_MainWindowStartWithPresets(benchmark::State& state)
{
    if (!bench::addFocusPresets(g_context, int(state.range(0)))) {
        state.SkipWithError("the presets were not taken");
        return;
    }
    std::vector<double> loads;
    std::vector<double> frames;
    std::vector<double> heaps;
    for (auto _ : state) {
        Start start;
        const double heapBefore = heapInUseMiB();
        {
            QQmlApplicationEngine engine;
            if (!startWindow(engine, start)) {
                state.SkipWithError("the main window did not show");
                return;
            }
            heaps.push_back(heapInUseMiB() - heapBefore);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        loads.push_back(start.loadMs);
        frames.push_back(start.firstFrameMs);
        state.SetIterationTime(start.firstFrameMs / 1000.0);
    }
    bench::removeFocusPresets(g_context);
    state.counters["load_ms"] = median(loads);
    state.counters["first_frame_ms"] = median(frames);
    state.counters["heap_window_MiB"] = median(heaps);
}

} // namespace

BENCHMARK(BM_MainWindowStartWithPresets)->Arg(0)->Arg(100)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_MainWindowStart)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runWithWindowBackend(argc, argv, [&](AppContext* context) {
        g_context = context;
        {
            g_rssBeforeMiB = residentMiB();
            QQmlApplicationEngine engine;
            if (!startWindow(engine, g_first)) {
                qCritical("the main window did not show");
                return 1;
            }
            // Idle: the window drawn, timers of the first seconds run out.
            QTest::qWait(3000);
            g_rssIdleMiB = residentMiB();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        bench::runBenchmarks(argc, argv);
        g_context = nullptr;
        return 0;
    });
}
