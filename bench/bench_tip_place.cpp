// What a tip costs the window where it finds its own place, side by side with a plain Qt tip of
// the same text shown at the same control: the time from the pointer coming onto the control to
// the window's next frame. Three cases the user meets: a check box's tip in the open settings
// drawer (many controls around), the tip of a preset named by one 200-letter word (a pasted
// path), and five resize steps of the window with the drawer's tip shown against the same steps
// without a tip ("x_plain" and "x_without" the ratios; the goal is about 1); and the save failure
// placed clear of the open drawer's controls, against a plain tip of its text.
//
// Beside them the help line's own work in each frame while a tip shows there (BM_HelpLineFrame):
// its text measured anew each frame, as before, against its heights measured once per text, font
// and width ("x_measured_anew" the ratio, "measures_*" the text measurements a frame takes).
//
// The real main window with the real backend. By default software rendering on the offscreen
// platform; with QT_QPA_PLATFORM set (say xcb under xvfb-run) the platform's own renderer draws.

#include "median.h"
#include "window_backend.h"

#include "app/tip_place.h"
#include "settings/app_settings_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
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

struct Scene
{
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    // A plain tip of the style, placed nowhere but where the style puts it.
    QObject* plainTip = nullptr;
};

Scene* g_scene = nullptr;

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The pointer comes onto `item` and moves on it a little, as a hand does (the drawer's tips wait
// for a move on their control).
void pointOnto(QQuickWindow* window, QQuickItem* item)
{
    const QPoint at = centreOf(item);
    QTest::mouseMove(window, at - QPoint(1, 0));
    QTest::mouseMove(window, at);
}

void showTips(bool on)
{
    g_context->settingsStore()->setShowTooltips(on);
}

bool openPlainTip(QQuickItem* owner, const QString& text)
{
    QObject* tip = g_scene->plainTip;
    tip->setProperty("parent", QVariant::fromValue(owner));
    tip->setProperty("text", text);
    return QMetaObject::invokeMethod(tip, "open");
}

void closePlainTip()
{
    QMetaObject::invokeMethod(g_scene->plainTip, "close");
}

// Alternates rounds of the placed tip and of the plain one at `owner`, the pointer resting
// at `away` between them; `placedShows()` says the placed tip came up.
void compareWithPlain(benchmark::State& state, QQuickItem* owner, const QString& text, QPoint away,
                      const std::function<bool()>& placedShows)
{
    QQuickWindow* window = g_scene->window;
    std::vector<double> placed;
    std::vector<double> plain;
    double ms = 0;
    for (auto _ : state) {
        showTips(true);
        QTest::mouseMove(window, away);
        QTest::qWait(20);
        if (!timedToFrame(
                window, [&] { pointOnto(window, owner); }, ms)
            || !placedShows()) {
            state.SkipWithError("the placed tip did not show");
            break;
        }
        placed.push_back(ms);
        state.SetIterationTime(ms / 1000.0);

        showTips(false);
        QTest::mouseMove(window, away);
        QTest::qWait(20);
        bool opened = false;
        if (!timedToFrame(
                window,
                [&] {
                    pointOnto(window, owner);
                    opened = openPlainTip(owner, text);
                },
                ms)
            || !opened || !g_scene->plainTip->property("visible").toBool()) {
            state.SkipWithError("the plain tip did not show");
            break;
        }
        plain.push_back(ms);
        closePlainTip();
    }
    showTips(true);
    if (!placed.empty() && !plain.empty()) {
        state.counters["placed_ms"] = bench::median(placed);
        state.counters["plain_ms"] = bench::median(plain);
        state.counters["x_plain"] = bench::median(placed) / bench::median(plain);
    }
}

QObject* openDrawer()
{
    QObject* drawer = g_scene->window->findChild<QObject*>(QStringLiteral("settingsPanel"));
    if (!drawer)
        return nullptr;
    QMetaObject::invokeMethod(drawer, "open");
    if (!QTest::qWaitFor([drawer] { return drawer->property("opened").toBool(); }, 5000))
        return nullptr;
    return drawer;
}

void closeDrawer(QObject* drawer)
{
    QMetaObject::invokeMethod(drawer, "close");
    if (!QTest::qWaitFor([drawer] { return !drawer->property("visible").toBool(); }, 5000))
        qWarning("the settings drawer did not close");
}

// The check box with the drawer's longest tip text.
QQuickItem* drawerBox()
{
    return g_scene->window->findChild<QQuickItem*>(QStringLiteral("presetsPersistedBox"));
}

bool attachedTipShows(QQuickItem* owner)
{
    return QQmlProperty(owner, QStringLiteral("ToolTip.visible"), qmlContext(owner)).read().toBool();
}

void BM_DrawerTip(benchmark::State& state)
{
    QObject* drawer = openDrawer();
    QQuickItem* box = drawerBox();
    if (!drawer || !box) {
        state.SkipWithError("the settings drawer did not open");
        return;
    }
    const QString text = box->property("tooltip").toString();
    const QPoint away(g_scene->window->width() / 2, g_scene->window->height() - 3);
    compareWithPlain(state, box, text, away, [box] { return attachedTipShows(box); });
    QTest::mouseMove(g_scene->window, away);
    closeDrawer(drawer);
}

void BM_LongWordPresetTip(benchmark::State& state)
{
    CollimationController* collimation = g_context->collimationController();
    const QString name = QString(200, u'x');
    collimation->addFocusPreset(name);
    QQuickWindow* window = g_scene->window;
    // The strip shows while a camera runs; none does here.
    QObject* loader = window->findChild<QObject*>(QStringLiteral("presetStripLoader"));
    auto* strip = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    if (strip)
        strip->setVisible(true);
    QQuickItem* chip = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                QObject* list = strip ? strip->findChild<QObject*>(QStringLiteral("presetCol")) : nullptr;
                if (list)
                    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, chip), Q_ARG(int, 0));
                return chip && chip->isVisible();
            },
            5000))
        qWarning("no chip: %d presets", int(collimation->focusPresets().size()));
    QQuickItem* body = chip ? chip->findChild<QQuickItem*>(QStringLiteral("chipMouse")) : nullptr;
    QObject* tip = strip ? strip->findChild<QObject*>(QStringLiteral("stripTip")) : nullptr;
    if (!body || !tip) {
        state.SkipWithError("the preset's chip did not show");
        return;
    }
    QTest::qWait(50);
    const QString text = name + QStringLiteral("\nKlick: nur Fokus anfahren\nDoppelklick: umbenennen");
    const QPoint away(window->width() / 2, window->height() / 2);
    compareWithPlain(state, body, text, away, [tip] { return tip->property("visible").toBool(); });
    QTest::mouseMove(window, away);
    bench::removeFocusPresets(g_context);
}

void BM_ResizeWithDrawerTip(benchmark::State& state)
{
    QQuickWindow* window = g_scene->window;
    QObject* drawer = openDrawer();
    QQuickItem* box = drawerBox();
    if (!drawer || !box) {
        state.SkipWithError("the settings drawer did not open");
        return;
    }
    const QSize start = window->size();
    const QPoint away(window->width() / 2, window->height() - 3);
    // Five steps of a hand dragging the window's corner, the pointer back on the box after each
    // (the box moves with the drawer's columns).
    const auto resize = [&](bool withTip, std::vector<double>& steps) {
        showTips(withTip);
        QTest::mouseMove(window, away);
        pointOnto(window, box);
        QTest::qWait(20);
        if (withTip && !attachedTipShows(box))
            return false;
        double total = 0;
        for (int i = 1; i <= 5; ++i) {
            double ms = 0;
            const QSize size(start.width() - 24 * i, start.height() - 12 * i);
            if (!timedToFrame(
                    window,
                    [&] {
                        window->resize(size);
                        pointOnto(window, box);
                    },
                    ms))
                return false;
            total += ms;
        }
        steps.push_back(total);
        window->resize(start);
        QTest::qWait(20);
        return !withTip || attachedTipShows(box);
    };
    std::vector<double> withTip;
    std::vector<double> without;
    for (auto _ : state) {
        if (!resize(true, withTip)) {
            state.SkipWithError("the drawer's tip did not stay up while resizing");
            break;
        }
        state.SetIterationTime(withTip.back() / 1000.0);
        if (!resize(false, without)) {
            state.SkipWithError("the window did not draw the resize");
            break;
        }
    }
    showTips(true);
    if (!withTip.empty() && !without.empty()) {
        state.counters["with_tip_ms"] = bench::median(withTip);
        state.counters["without_ms"] = bench::median(without);
        state.counters["x_without"] = bench::median(withTip) / bench::median(without);
    }
    QTest::mouseMove(window, away);
    closeDrawer(drawer);
}

// `measure`, counting the measurements it takes in `count`.
tipspots::Measure counted(const tipspots::Measure& measure, int& count)
{
    tipspots::Measure m = measure;
    m.advance = [advance = measure.advance, &count](const QString& t) {
        ++count;
        return advance(t);
    };
    m.prefixes = [prefixes = measure.prefixes, &count](const QString& word) {
        ++count;
        return prefixes(word);
    };
    return m;
}

// The help line's place in a window 1280 px wide, for the drawer's longest tip; a control near
// the foot keeps the taller forms off it, so that several forms are tried each frame.
void BM_HelpLineFrame(benchmark::State& state)
{
    QObject* drawer = openDrawer();
    const QString text = drawer && drawerBox() ? drawerBox()->property("tooltip").toString() : QString();
    if (drawer)
        closeDrawer(drawer);
    if (text.isEmpty()) {
        state.SkipWithError("the drawer's box has no tip");
        return;
    }
    QFont font;
    font.setPixelSize(14);
    const QList<QFont> fonts = TipPlace::footFonts(font);
    const QRectF area(0, 90, 1280, 680);
    const QRectF owner(600, 300, 200, 30);
    const QList<QRectF> obstacles = {QRectF(40, area.bottom() - 120, 120, 60)};
    constexpr int frames = 200;
    int anewCount = 0;
    int onceCount = 0;
    // As each frame did: the forms built and their texts measured anew.
    const auto anew = [&] {
        const QList<tipspots::FootForm> forms = tipspots::footForms(text, int(fonts.size()), [&](int i) {
            return counted(TipPlace::measureOf(fonts[i]), anewCount);
        });
        return tipspots::footSpot(area, obstacles, owner, forms, 8);
    };
    // As TipPlace does now: the forms built once for the text, their heights measured once.
    const QList<tipspots::FootForm> forms = tipspots::footForms(text, int(fonts.size()), [&](int i) {
        return counted(TipPlace::measureOf(fonts[i]), onceCount);
    });
    tipspots::FootHeights heights;
    const auto once = [&] {
        return tipspots::footSpot(area, obstacles, owner, forms, 8, [&](const tipspots::FootForm& form, qreal width) {
            return heights.at(form, fonts[form.font], width);
        });
    };
    const std::optional<tipspots::FootSpot> a = anew();
    const std::optional<tipspots::FootSpot> b = once();
    if (!a || !b || a->rect != b->rect || a->text != b->text || a->font != b->font) {
        state.SkipWithError("the two ways place the help line apart");
        return;
    }
    const auto perFrameUs = [](const auto& frame) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < frames; ++i)
            benchmark::DoNotOptimize(frame());
        return clock.nsecsElapsed() / 1e3 / frames;
    };
    std::vector<double> anewUs;
    std::vector<double> onceUs;
    anewCount = 0;
    onceCount = 0;
    for (auto _ : state) {
        anewUs.push_back(perFrameUs(anew));
        onceUs.push_back(perFrameUs(once));
        state.SetIterationTime(onceUs.back() / 1e6);
    }
    const double rounds = double(frames) * double(state.iterations());
    state.counters["anew_us"] = bench::median(anewUs);
    state.counters["once_us"] = bench::median(onceUs);
    state.counters["x_measured_anew"] = bench::median(anewUs) / bench::median(onceUs);
    state.counters["measures_anew"] = anewCount / rounds;
    state.counters["measures_once"] = onceCount / rounds;
}

// The save failure's place at its worst: the settings drawer open over the live view, so that it
// keeps clear of the page's controls and of every control of the drawer, and a folder path of 200
// letters to wrap. From the failure to the frame that shows the message, side by side with a plain
// tip of the same text at the drawer's check box ("x_plain" the ratio).
void BM_SaveFailureOverTheDrawer(benchmark::State& state)
{
    QQuickWindow* window = g_scene->window;
    QObject* drawer = openDrawer();
    QQuickItem* box = drawerBox();
    QObject* failure = window->findChild<QObject*>(QStringLiteral("saveFailureToast"));
    if (!drawer || !box || !failure) {
        state.SkipWithError("the drawer or the save failure is missing");
        return;
    }
    const QString reason =
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: Keine Berechtigung zum Schreiben");
    const QString folder = QStringLiteral("/home/beobachter/") + QString(200, u'o');
    const QPoint away(window->width() / 2, window->height() - 3);
    QTest::mouseMove(window, away);
    std::vector<double> placed;
    std::vector<double> plain;
    double ms = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        // To the first frame drawn with the message in its place (the fade-in starts there).
        bool shown = false;
        const QMetaObject::Connection seen = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (!shown && failure->property("spot").toMap().contains(QStringLiteral("width"))) {
                shown = true;
                ms = clock.nsecsElapsed() / 1e6;
            }
        });
        clock.start();
        QMetaObject::invokeMethod(failure, "show", Q_ARG(QVariant, reason), Q_ARG(QVariant, folder));
        shown = QTest::qWaitFor([&shown] { return shown; }, 15000);
        QObject::disconnect(seen);
        if (!shown) {
            state.SkipWithError("the save failure did not show");
            break;
        }
        placed.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        QMetaObject::invokeMethod(failure, "putAway");
        if (!QTest::qWaitFor([failure] { return failure->property("opacity").toReal() <= 0; }, 5000)) {
            state.SkipWithError("the save failure did not go");
            break;
        }
        bool opened = false;
        if (!timedToFrame(
                window, [&] { opened = openPlainTip(box, reason + QLatin1Char('\n') + folder); }, ms)
            || !opened) {
            state.SkipWithError("the plain tip did not show");
            break;
        }
        plain.push_back(ms);
        closePlainTip();
        QTest::qWait(20);
    }
    if (!placed.empty() && !plain.empty()) {
        state.counters["placed_ms"] = bench::median(placed);
        state.counters["plain_ms"] = bench::median(plain);
        state.counters["x_plain"] = bench::median(placed) / bench::median(plain);
    }
    // Its place is looked at again in each frame while it shows (a camera's frame makes one): the
    // work of the frame's step after the animations, with the message shown and without it.
    const auto frameStepUs = [window] {
        constexpr int frames = 100;
        QElapsedTimer step;
        step.start();
        for (int i = 0; i < frames; ++i)
            emit window->afterAnimating();
        return step.nsecsElapsed() / 1e3 / frames;
    };
    QMetaObject::invokeMethod(failure, "show", Q_ARG(QVariant, reason), Q_ARG(QVariant, folder));
    QTest::qWait(400);
    std::vector<double> shownUs;
    std::vector<double> hiddenUs;
    for (int round = 0; round < 5; ++round)
        shownUs.push_back(frameStepUs());
    QMetaObject::invokeMethod(failure, "putAway");
    if (QTest::qWaitFor([failure] { return failure->property("opacity").toReal() <= 0; }, 5000)) {
        QTest::qWait(50);
        for (int round = 0; round < 5; ++round)
            hiddenUs.push_back(frameStepUs());
        state.counters["frame_step_shown_us"] = bench::median(shownUs);
        state.counters["frame_step_without_us"] = bench::median(hiddenUs);
    }
    closeDrawer(drawer);
}

bool buildScene(Scene& s)
{
    s.engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    s.engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/Main.qml")));
    s.window =
        s.engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(s.engine.rootObjects().constFirst());
    double ms = 0;
    if (!s.window
        || !timedToFrame(
            s.window, [] { emit g_context->startupStatus()->readyChanged(); }, ms))
        return false;
    s.window->resize(1280, 800);
    // The live view with a camera that runs (none sends frames here): the strip, the zoom bar and
    // the screenshot button show.
    s.window->setProperty("page", QStringLiteral("collimation"));
    for (const char* name : {"collimationView", "topBar"})
        QQmlProperty::write(s.window->findChild<QObject*>(QLatin1String(name)), QStringLiteral("running"), true);
    g_context->focusPresetStore()->setActiveCamera(QStringLiteral("bench-camera"));
    QQmlComponent plain(&s.engine);
    plain.setData("import QtQuick.Controls\nToolTip { delay: 0; timeout: -1 }", QUrl());
    s.plainTip = plain.create();
    if (!s.plainTip)
        return false;
    QTest::qWait(200);
    return true;
}

} // namespace

BENCHMARK(BM_DrawerTip)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordPresetTip)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeWithDrawerTip)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFailureOverTheDrawer)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpLineFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::runWithWindowBackend(argc, argv, [&](AppContext* context) {
        g_context = context;
        Scene scene;
        if (!buildScene(scene)) {
            qCritical("the main window could not be built");
            return 1;
        }
        g_scene = &scene;
        bench::runBenchmarks(argc, argv);
        g_scene = nullptr;
        delete scene.plainTip;
        g_context = nullptr;
        return 0;
    });
}
