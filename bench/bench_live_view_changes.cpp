// Frame time of the live view while the user turns the zoom or drags a circle's radius in the
// side panels at 60 changes a second, against the same view standing still, side by side in one
// run ("x_still" = changing / still; the goal is at most 1.5). One round is one camera frame at
// 30 fps: two changes through the panel's slider (the settings push and the overlay repaint
// they cause), the frame through the camera controller's worker, and the window drawn.
//
// The real main window with the real backend. By default software rendering on the offscreen
// platform, so the figures are of this machine's CPU only; with QT_QPA_PLATFORM set (say xcb under
// xvfb-run) the platform's own renderer draws, usually OpenGL.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/video_frames.h"
#include "run.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

using Clock = std::chrono::steady_clock;

struct Scene
{
    test::MainWindow app;
    AppContext* context = nullptr;
    QQuickWindow* window = nullptr;
    QObject* zoomSlider = nullptr;
    QObject* radiusSlider = nullptr;
    QVideoFrame frame;
    int published = 0;
};

Scene* g_scene = nullptr;

// A star field's worth of detail: sensor noise with a few bright and dark discs.
QImage detailedPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int v = 40 + int(rng.bounded(30));
            line[x] = qRgb(v, v, v);
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(230, 230, 220) : QColor(10, 10, 10));
        p.drawEllipse(QPointF(rng.bounded(w), rng.bounded(h)), 3 + rng.bounded(40), 3 + rng.bounded(40));
    }
    return image;
}

bool buildScene(Scene& s)
{
    CollimationController::setDeviceEnumerator([] { return QList<CameraDeviceInfo>(); });
    if (!s.app.start())
        return false;
    s.context = s.app.context;
    s.window = s.app.window;
    // The window opens on the overview once the start is through; the page is chosen after that.
    if (!QTest::qWaitFor([&s] { return s.context->startupStatus()->ready(); }, 15000))
        return false;
    // Hidden, so that each round draws the window exactly once, in grabWindow(); shown, the
    // render loop would draw it a second time on its own.
    s.window->setVisibility(QWindow::Hidden);
    s.window->resize(1600, 950);
    s.window->setProperty("page", QStringLiteral("collimation"));
    for (const char* name : {"leftPanel", "rightPanel"})
        s.window->findChild<QObject*>(QLatin1String(name))->setProperty("expanded", true);
    s.zoomSlider = s.window->findChild<QObject*>(QStringLiteral("zoomSlider"));
    QObject* row = s.window->findChild<QObject*>(QStringLiteral("circleRow2"));
    s.radiusSlider = row ? row->findChild<QObject*>(QStringLiteral("radiusSlider")) : nullptr;
    if (!s.zoomSlider || !s.radiusSlider)
        return false;

    CollimationController* c = s.context->collimationController();
    c->setResolutionX(1920);
    c->setResolutionY(1080);
    c->setCenterX(960);
    c->setCenterY(540);
    c->setCircle1Enabled(true);
    c->setCircle2Enabled(true);
    c->setCircle3Enabled(true);
    c->setCircle2LineStyle(1);
    c->setCrossEnabled(true);

    // No camera here: the view is told one runs and the pipeline publishes without a device.
    QQmlProperty::write(s.window->findChild<QObject*>(QStringLiteral("collimationView")), QStringLiteral("running"),
                        true);
    c->controller()->startCamera();
    QObject::connect(c->controller(), &CameraController::frameReady, [&s](const QImage&) { ++s.published; });
    s.frame = test::videoFrameFromImage(detailedPicture(1920, 1080));
    return true;
}

struct Round
{
    double frame = 0; // the camera frame until it is published, with the events meanwhile
    double draw = 0;  // the window drawn
};

// One camera frame through the worker into the view, then the window drawn.
Round frameAndDraw(Scene& s)
{
    const int before = s.published;
    const auto t0 = Clock::now();
    s.context->collimationController()->controller()->onVideoFrame(s.frame);
    while (s.published == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto t1 = Clock::now();
    const QImage drawn = s.window->grabWindow();
    benchmark::DoNotOptimize(drawn.constBits());
    return {std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(Clock::now() - t1).count()};
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Alternates still rounds and rounds with two changes, so both meet the same load of the
// machine; medians, since a busy machine throws single rounds far out. The manual time is the
// changing rounds'.
void measure(benchmark::State& state, QObject* slider, double low, double high)
{
    Scene& s = *g_scene;
    s.context->collimationController()->setZoom(1.0);
    std::vector<double> still;
    std::vector<double> changing;
    std::vector<double> writes;
    std::vector<double> stillFrame, stillDraw, changingFrame, changingDraw;
    double v = low;
    double dv = (high - low) / 50.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Round r = frameAndDraw(s);
        still.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        stillFrame.push_back(r.frame);
        stillDraw.push_back(r.draw);

        t0 = Clock::now();
        for (int i = 0; i < 2; ++i) {
            if (v + dv > high || v + dv < low)
                dv = -dv;
            v += dv;
            QMetaObject::invokeMethod(slider, "moved", Q_ARG(double, v));
        }
        writes.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        r = frameAndDraw(s);
        const double t = std::chrono::duration<double>(Clock::now() - t0).count();
        changing.push_back(t);
        changingFrame.push_back(r.frame);
        changingDraw.push_back(r.draw);
        state.SetIterationTime(t);
    }
    state.counters["still_ms"] = median(still) * 1000.0;
    state.counters["changing_ms"] = median(changing) * 1000.0;
    state.counters["x_still"] = median(changing) / median(still);
    // The two writes alone: the slider's handler, the controller's store and push, the bindings.
    state.counters["writes_ms"] = median(writes) * 1000.0;
    state.counters["still_frame_ms"] = median(stillFrame) * 1000.0;
    state.counters["still_draw_ms"] = median(stillDraw) * 1000.0;
    state.counters["changing_frame_ms"] = median(changingFrame) * 1000.0;
    state.counters["changing_draw_ms"] = median(changingDraw) * 1000.0;
}

void BM_ZoomWheelBurst(benchmark::State& state)
{
    measure(state, g_scene->zoomSlider, 0, 100);
}

void BM_RadiusDrag(benchmark::State& state)
{
    measure(state, g_scene->radiusSlider, 100, 900);
}

} // namespace

BENCHMARK(BM_ZoomWheelBurst)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadiusDrag)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Settings and profiles of this run stay in a folder of its own.
    QTemporaryDir home;
    bench::prepareWindowProcess(home.path());
    QGuiApplication app(argc, argv);
    // The service at a closed port of this machine: the context's own requests go nowhere.
    test::setApplicationNames();
    if (!test::writeHermeticServerConfig())
        return 1;
    Scene scene;
    if (!buildScene(scene)) {
        qCritical("the main window or its panels could not be built");
        return 1;
    }
    g_scene = &scene;
    bench::runBenchmarks(argc, argv);
    g_scene = nullptr;
    scene.context->collimationController()->controller()->stopCamera();
    scene.app.stop();
    return 0;
}
