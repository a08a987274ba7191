// What opening the collimation page costs with many focus presets, side by side with a few and
// none: the time from the page's opening to its first frame, and the part of it the opening itself
// holds the GUI thread (the page and its strip built). The strip builds only the chips in view and
// takes its rows and its widest chip from the backend's list without script work per preset (each
// name measured once a run), so a thousand presets should cost about what a few do, but for the
// chips that fill the plate. The first opening of a case, whose names no opening measured before,
// is reported apart (first_open_ms).
//
// The real main window with the real backend, loaded once per case; each round goes back to the
// overview and opens the page again. By default software rendering on the offscreen platform;
// with QT_QPA_PLATFORM set (say xcb under xvfb-run) the platform's own renderer draws.

#include "median.h"
#include "window_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <vector>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;
using bench::timedToFrame;

namespace {

AppContext* g_context = nullptr;

void BM_CollimationPageOpen(benchmark::State& state)
{
    if (!bench::addFocusPresets(g_context, int(state.range(0)))) {
        state.SkipWithError("the presets were not taken");
        return;
    }
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/Main.qml")));
        auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        double ms = 0;
        if (!window
            || !timedToFrame(window, [] { emit g_context->startupStatus()->readyChanged(); }, ms)) {
            state.SkipWithError("the main window did not show");
            return;
        }
        std::vector<double> opens;
        std::vector<double> calls;
        for (auto _ : state) {
            if (!timedToFrame(window, [window] { window->setProperty("page", QStringLiteral("home")); }, ms)) {
                state.SkipWithError("the overview did not show");
                break;
            }
            // The overview's first frames and timers out of the way.
            QTest::qWait(50);
            double callMs = 0;
            const bool shown = timedToFrame(
                window,
                [window, &callMs] {
                    QElapsedTimer call;
                    call.start();
                    window->setProperty("page", QStringLiteral("collimation"));
                    callMs = call.nsecsElapsed() / 1e6;
                },
                ms);
            if (!shown || window->property("page").toString() != QStringLiteral("collimation")) {
                state.SkipWithError("the collimation page did not show");
                break;
            }
            opens.push_back(ms);
            calls.push_back(callMs);
            state.SetIterationTime(ms / 1000.0);
        }
        if (!opens.empty()) {
            state.counters["open_to_frame_ms"] = bench::median(opens);
            state.counters["opening_call_ms"] = bench::median(calls);
            state.counters["first_open_ms"] = opens.front();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench::removeFocusPresets(g_context);
}

} // namespace

BENCHMARK(BM_CollimationPageOpen)->Arg(0)->Arg(10)->Arg(1000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runWithWindowBackend(argc, argv, [&](AppContext* context) {
        g_context = context;
        bench::runBenchmarks(argc, argv);
        g_context = nullptr;
        return 0;
    });
}
