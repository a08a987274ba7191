#pragma once

// What the benchmarks of the main window share: the process set up as the application sets
// itself up, one backend for the whole run (the windows come and go in engines of their own), the
// focus presets of a camera of the run's own, and a step timed to the window's next frame.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/test_app.h"
#include "profiles/focus_preset_store.h"
#include "run.h"
#include "settings/appsettings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace klarvis::bench {

// The application's names and style, the service at a closed port of this machine: the backend's
// own requests go nowhere. After the application object; false, said, when it failed.
inline bool prepareBackendProcess()
{
    test::setApplicationNames();
    if (!test::writeHermeticServerConfig()) {
        qCritical("the server configuration could not be written");
        return false;
    }
    QQuickStyle::setStyle(QStringLiteral("Material"));
    return true;
}

// The backend on an engine of the benchmark's own, for pages built without the main window.
// After prepareBackendProcess.
struct EngineBackend
{
    EngineBackend()
        : context(&engine, nullptr, AppSettings::load())
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        context.registerQmlSingletons();
    }

    QQmlEngine engine;
    AppContext context;
};

// The backend as the application builds it, its start-up work done and the splash's minimum time
// waived, so that a window shows as soon as it is built; the service lies at a closed port of this
// machine and no camera is found. After the application object; nullptr, said, when it failed.
inline AppContext* startWindowBackend(QGuiApplication& app)
{
    // As in the application: the windows of one round closing must not end the next.
    app.setQuitOnLastWindowClosed(false);
    if (!prepareBackendProcess())
        return nullptr;
    CollimationController::setDeviceEnumerator([] { return QList<CameraDeviceInfo>(); });
    auto* context = new AppContext(nullptr, nullptr, AppSettings::load());
    context->registerQmlSingletons();
    context->startupStatus()->setSplashMinimumMs(0);
    context->startupStatus()->markSplashShown();
    if (!QTest::qWaitFor([context] { return context->startupStatus()->ready(); }, 15000)) {
        qCritical("the backend did not get ready");
        delete context;
        return nullptr;
    }
    return context;
}

// The whole run of a program of main-window benchmarks: the process prepared, the backend started
// and handed to `run` (which runs the cases and says the exit code), then ended. 1 where the
// backend did not start.
inline int runWithWindowBackend(int& argc, char** argv, const std::function<int(AppContext*)>& run)
{
    QTemporaryDir home;
    prepareWindowProcess(home.path());
    QGuiApplication app(argc, argv);
    AppContext* context = startWindowBackend(app);
    if (!context)
        return 1;
    const int code = run(context);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete context;
    return code;
}

// `count` focus presets of a camera of the run's own (there is none here); false when not all
// were taken.
inline bool addFocusPresets(AppContext* context, int count)
{
    CollimationController* collimation = context->collimationController();
    context->focusPresetStore()->setActiveCamera(QStringLiteral("bench-camera"));
    for (int i = 0; i < count; ++i)
        collimation->addFocusPreset(QStringLiteral("Fokuspunkt %1").arg(i + 1));
    return collimation->focusPresets().size() == count;
}

// Removes those presets and that camera again.
inline void removeFocusPresets(AppContext* context)
{
    CollimationController* collimation = context->collimationController();
    while (!collimation->focusPresets().isEmpty())
        collimation->removeFocusPreset(0);
    context->focusPresetStore()->setActiveCamera(QString());
}

// Waits for the window's next frame after `step`; `ms` the time from the step's start to that
// frame. False when no frame came.
inline bool timedToFrame(QQuickWindow* window, const std::function<void()>& step, double& ms)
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

} // namespace klarvis::bench
