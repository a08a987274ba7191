// The home page as a user meets it: the real profile store holding telescopes with 1024-px
// photos, the page built in a window, time until its first frame is drawn and the memory it
// takes, side by side with the same page without telescopes; then scrolling the full grid.
//
// Runs on the software scene graph of the offscreen platform, so the figures are those of the
// CPU path; a GPU renderer draws faster, the decoding and the delegate building cost the same.
// With QT_QPA_PLATFORM=xcb (under a virtual display) it draws through OpenGL instead.
#include "app/app_context.h"
#include "event_clock.h"
#include "fixtures/test_app.h"
#include "profiles/telescope_profile_store.h"
#include "run.h"
#include "settings/appsettings.h"
#include "window_backend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

namespace {

struct Bench
{
    QQmlEngine* engine = nullptr;
    klarvis::AppContext* context = nullptr;
    QString photoDir;
};

Bench& bench()
{
    static Bench b;
    return b;
}

// A 1024-px photo with a sky, a tube and sensor noise, so the JPEG decoder does real work.
QString photoFor(int index)
{
    const QString path = bench().photoDir + QStringLiteral("/scope-%1.jpg").arg(index);
    if (QFile::exists(path))
        return path;
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0, QColor(20, 30 + index % 40, 70));
    sky.setColorAt(1, QColor(190, 170, 130));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(225, 225, 230));
    painter.drawRoundedRect(QRectF(300 + index * 3, 120, 260, 520), 12, 12);
    painter.end();
    QRandomGenerator noise(uint(index + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] ^= noise.generate() & 0x070707;
    }
    image.save(path, "JPEG", 90);
    return path;
}

// Brings the store to `count` telescopes, each with its photo.
void ensureTelescopes(int count)
{
    klarvis::TelescopeProfileStore* store = bench().context->profileStore();
    while (store->count() > count)
        store->removeProfile(store->profiles().last().id);
    while (store->count() < count) {
        const int i = store->count();
        const QString id = store->createProfile({{QStringLiteral("name"), QStringLiteral("Teleskop %1").arg(i + 1)},
                                                 {QStringLiteral("kind"), QStringLiteral("Newton")},
                                                 {QStringLiteral("apertureMm"), 150 + i},
                                                 {QStringLiteral("focalLengthMm"), 750 + 10 * i}});
        store->setProfilePhoto(id, QUrl::fromLocalFile(photoFor(i)));
    }
}

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

// Members go in reverse order: the page before its window. A page left alive would go on
// answering every change of the store.
struct Page
{
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickItem> root;
};

Page buildPage()
{
    Page page;
    page.window = std::make_unique<QQuickWindow>();
    page.window->resize(1600, 900);
    // As the application's window does: delegates beyond the visible rows are built between frames.
    bench().engine->setIncubationController(page.window->incubationController());
    page.component = std::make_unique<QQmlComponent>(bench().engine);
    page.component->setData("import QtQuick\nimport KlarVis\nItem { anchors.fill: parent; HomeScreen {} }", QUrl());
    QObject* object = page.component->create();
    page.root.reset(qobject_cast<QQuickItem*>(object));
    if (!page.root)
        qFatal("home page not built: %s", qPrintable(page.component->errorString()));
    page.root->setParentItem(page.window->contentItem());
    return page;
}

// Time from building the page to its first drawn frame.
double firstFrameMs(Page& page)
{
    QElapsedTimer timer;
    timer.start();
    page = buildPage();
    bool swapped = false;
    QObject::connect(page.window.get(), &QQuickWindow::frameSwapped, page.window.get(), [&] { swapped = true; });
    page.window->show();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

// Lets the photos finish loading, then tells the widest decoded photo.
int settleAndWidestPhoto(Page& page)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    int widest = 0;
    // Grid cells are children of the grid's content item, not of the page object: walk the items.
    QList<QQuickItem*> pending{page.root.get()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (item->objectName() == QLatin1String("photo") && item->isVisible())
            widest = qMax(widest, item->property("srcWidth").toInt());
        pending.append(item->childItems());
    }
    return widest;
}

void BM_HomeFirstFrame(benchmark::State& state)
{
    const int telescopes = int(state.range(0));
    ensureTelescopes(telescopes);
    double rssDeltaKb = 0;
    int widest = 0;
    for (auto _ : state) {
        const long before = residentKb();
        Page page;
        state.SetIterationTime(firstFrameMs(page) / 1000.0);
        widest = settleAndWidestPhoto(page);
        // Freed memory mostly stays with the process, so later pages reuse the first one's: the
        // largest growth is the page's.
        rssDeltaKb = std::max(rssDeltaKb, double(residentKb() - before));
        page = Page();
        QCoreApplication::processEvents();
    }
    state.counters["rss_delta_MB"] = rssDeltaKb / 1024.0;
    state.counters["decoded_width_max"] = widest;
}
BENCHMARK(BM_HomeFirstFrame)->Arg(0)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// What a user scrolling the grid of 50 telescopes meets: touchpad steps, one per 60-Hz refresh,
// sent through the window to the grid, down to the end and back up, while the window's own render
// loop draws and the idle time between frames builds rows ahead. Frames are counted as they are
// drawn. A frame's work is all the time the GUI thread spent handling events since the frame
// before (input, animation, building tiles, drawing); a frame whose work passes one refresh
// interval is a dropped one. The intervals between drawn frames are reported too; without a
// display to pace them they also carry the beat between the animation clock and the input.
constexpr double refreshMs = 1000.0 / 60.0;

class FrameClock : public klarvis::bench::EventClock
{
public:
    explicit FrameClock(QQuickWindow* window)
    {
        clock.start();
        connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { swapped(); }, Qt::DirectConnection);
    }
    ~FrameClock()
    {
        QObject::disconnect(connection);
    }

    void eventStarted() override
    {
        QMutexLocker lock(&mutex);
        eventStart = clock.nsecsElapsed();
    }
    void eventEnded() override
    {
        QMutexLocker lock(&mutex);
        busy += clock.nsecsElapsed() - eventStart;
        eventStart = -1;
    }

    void startRecording()
    {
        QMutexLocker lock(&mutex);
        recording = true;
        busy = 0;
        lastSwap = -1;
    }
    void stopRecording()
    {
        QMutexLocker lock(&mutex);
        recording = false;
    }

    QList<double> work;
    QList<double> intervals;

private:
    void swapped()
    {
        QMutexLocker lock(&mutex);
        const qint64 now = clock.nsecsElapsed();
        qint64 frameWork = busy;
        if (eventStart >= 0) {
            frameWork += now - eventStart;
            eventStart = now;
        }
        busy = 0;
        if (recording) {
            work.append(frameWork / 1e6);
            if (lastSwap >= 0)
                intervals.append((now - lastSwap) / 1e6);
            lastSwap = now;
        }
    }

    QMetaObject::Connection connection;
    QElapsedTimer clock;
    QMutex mutex;
    bool recording = false;
    qint64 eventStart = -1;
    qint64 busy = 0;
    qint64 lastSwap = -1;
};

// Image readers and the store's writer deliver events on their own threads; only the GUI thread's
// count.
using BenchApplication = klarvis::bench::EventClockApplication<QGuiApplication>;

void BM_HomeScroll(benchmark::State& state)
{
    ensureTelescopes(50);
    const int stepPx = 12;
    QList<double> work;
    QList<double> intervals;
    double travelled = 0;
    for (auto _ : state) {
        Page page;
        firstFrameMs(page);
        settleAndWidestPhoto(page);
        QQuickItem* grid = page.root->findChild<QQuickItem*>(QStringLiteral("grid"));
        const QPointF at = grid->mapToScene(QPointF(grid->width() / 2, grid->height() / 2));

        FrameClock frames(page.window.get());
        QEventLoop loop;
        QElapsedTimer started;
        int step = 0;
        bool down = true;
        bool wasDown = true;
        double lastY = 0;
        std::function<void()> tick = [&] {
            const double y = grid->property("contentY").toDouble();
            travelled += std::abs(y - lastY);
            lastY = y;
            if (down && grid->property("atYEnd").toBool())
                down = false;
            if ((!down && grid->property("atYBeginning").toBool()) || step == 2000) {
                loop.quit();
                return;
            }
            const int delta = down ? -stepPx : stepPx;
            const Qt::ScrollPhase phase = step == 0 || down != wasDown ? Qt::ScrollBegin : Qt::ScrollUpdate;
            wasDown = down;
            QWheelEvent wheel(at, page.window->mapToGlobal(at), QPoint(0, delta), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, phase, false);
            QCoreApplication::sendEvent(page.window.get(), &wheel);
            ++step;
            const double next = step * refreshMs - started.nsecsElapsed() / 1e6;
            QTimer::singleShot(std::max(0, int(std::lround(next))), Qt::PreciseTimer, &loop, tick);
        };
        BenchApplication::instance()->setClock(&frames);
        frames.startRecording();
        started.start();
        QTimer::singleShot(0, &loop, tick);
        loop.exec();
        frames.stopRecording();
        BenchApplication::instance()->setClock(nullptr);
        work += frames.work;
        intervals += frames.intervals;
        page = Page();
        QCoreApplication::processEvents();
    }
    const auto mean = [](const QList<double>& v) {
        return v.isEmpty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / v.size();
    };
    const auto max = [](const QList<double>& v) { return v.isEmpty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    state.counters["frames"] = double(work.size()) / state.iterations();
    state.counters["px_per_frame"] = work.isEmpty() ? 0 : travelled / work.size();
    state.counters["frame_ms_mean"] = mean(work);
    state.counters["frame_ms_max"] = max(work);
    state.counters["dropped"] =
        double(std::count_if(work.begin(), work.end(), [](double ms) { return ms > refreshMs; })) / state.iterations();
    state.counters["interval_ms_max"] = max(intervals);
}
BENCHMARK(BM_HomeScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    klarvis::bench::prepareWindowProcess(home.path());
    BenchApplication app(argc, argv);
    if (!klarvis::bench::prepareBackendProcess())
        return 1;
    klarvis::bench::EngineBackend backend;
    bench().engine = &backend.engine;
    bench().context = &backend.context;
    bench().photoDir = home.filePath(QStringLiteral("photos"));
    QDir().mkpath(bench().photoDir);

    // The first window of the process sets up the scene graph and the fonts: not the page's memory.
    {
        Page page;
        firstFrameMs(page);
    }

    klarvis::bench::runBenchmarks(argc, argv);
    return 0;
}
