// What opening the collimation page costs with many focus presets, side by side with none: the
// time from the page's opening to its first frame, and the part of it the opening itself holds
// the GUI thread (the page and its strip built). The strip shows only the chips in view, so a thousand presets should cost
// about what none do.
//
// The real main window with the real backend, loaded once per case; each round goes back to the
// overview and opens the page again. By default software rendering on the offscreen platform;
// with QT_QPA_PLATFORM set (say xcb under xvfb-run) the platform's own renderer draws.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/test_app.h"
#include "median.h"
#include "profiles/focus_preset_store.h"
#include "settings/appsettings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

AppContext* g_context = nullptr;

// Waits for the window's next frame after `step`; the time from the step's start to that frame.
bool timedToFrame(QQuickWindow* window, const std::function<void()>& step, double& ms)
{
    bool swapped = false;
    const QMetaObject::Connection seen =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    QElapsedTimer clock;
    clock.start();
    step();
    const bool shown = QTest::qWaitFor([&swapped] { return swapped; }, 15000);
    ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(seen);
    return shown;
}

void BM_CollimationPageOpen(benchmark::State& state)
{
    CollimationController* collimation = g_context->collimationController();
    // Presets belong to a camera; there is none here.
    g_context->focusPresetStore()->setActiveCamera(QStringLiteral("bench-camera"));
    for (int i = 0; i < state.range(0); ++i)
        collimation->addFocusPreset(QStringLiteral("Fokuspunkt %1").arg(i + 1));
    if (collimation->focusPresets().size() != state.range(0)) {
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
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!collimation->focusPresets().isEmpty())
        collimation->removeFocusPreset(0);
    g_context->focusPresetStore()->setActiveCamera(QString());
}

} // namespace

BENCHMARK(BM_CollimationPageOpen)->Arg(0)->Arg(1000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Settings and profiles of this run stay in a folder of its own, and the service lies at a
    // closed port of this machine.
    QTemporaryDir home;
    test::useFoldersBelow(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    test::setApplicationNames();
    if (!test::writeHermeticServerConfig())
        return 1;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    CollimationController::setDeviceEnumerator([] { return QList<CameraDeviceInfo>(); });

    auto* context = new AppContext(nullptr, nullptr, AppSettings::load());
    context->registerQmlSingletons();
    context->startupStatus()->setSplashMinimumMs(0);
    context->startupStatus()->markSplashShown();
    if (!QTest::qWaitFor([context] { return context->startupStatus()->ready(); }, 15000)) {
        qCritical("the backend did not get ready");
        return 1;
    }
    g_context = context;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_context = nullptr;
    delete context;
    return 0;
}
