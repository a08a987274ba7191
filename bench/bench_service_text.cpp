// A Markdown text of the service as the legal text viewer shows it: the real LegalTextDialog in a
// window, opened on a text of a hostile shape or on a realistic policy, read, drawn, and scrolled
// to its end. Measured: the longest time the GUI thread spends on one event (while it does, the
// window neither draws nor answers), the time until the text is on screen, and the peak memory
// above the idle window's. Side by side, at a size the old path survives, the same shapes in a
// text area that reads Markdown itself, as the viewer did before.
//
// Runs on the software scene graph of the offscreen platform (QT_QPA_PLATFORM=xcb under a virtual
// display draws through OpenGL instead).
#include "app/app_context.h"
#include "event_clock.h"
#include "fixtures/test_app.h"
#include "run.h"
#include "service/support_api_client.h"
#include "settings/appsettings.h"
#include "window_backend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

namespace {

QQmlEngine* benchEngine = nullptr;

klarvis::bench::HoldClock holdClock;

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Lets the peak resident size start again from the present one.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

enum Shape { Emphasis, Links, Angles, Table, List, OneWord, Policy, NestedList, NestedQuote, Brackets };

QString shapeText(Shape shape, qsizetype size)
{
    QString unit;
    QString head;
    switch (shape) {
    case Emphasis: unit = QStringLiteral("*a"); break;
    case Links: unit = QStringLiteral("[a](b)"); break;
    case Angles: unit = QStringLiteral("<"); break;
    case Table:
        head = QStringLiteral("| Punkt | Regel | Frist |\n|---|---|---|\n");
        unit = QStringLiteral("| 1 | Die Nutzung ist erlaubt | 30 Tage |\n");
        break;
    case List: unit = QStringLiteral("- Ein Punkt der Liste\n"); break;
    case OneWord: unit = QStringLiteral("a"); break;
    // Nesting as deep as the text is long: each mark opens a level inside the one before.
    case NestedList: unit = QStringLiteral("- "); break;
    case NestedQuote: unit = QStringLiteral(">"); break;
    case Brackets: unit = QStringLiteral("["); break;
    case Policy:
        head = QStringLiteral("# Datenschutzerklärung\n\n");
        unit = QStringLiteral("## Abschnitt\n\nWir verarbeiten **personenbezogene Daten** nur, soweit es für den "
                              "Betrieb nötig ist. Einzelheiten stehen in [unserer Übersicht](https://example.org/"
                              "datenschutz) und im Abschnitt *Rechte*.\n\n- Auskunft\n- Berichtigung\n- Löschung\n\n"
                              "| Zweck | Grundlage |\n|---|---|\n| Updates | Vertrag |\n\n");
        break;
    }
    // Nested marks end in the text they nest.
    const QString tail = shape == NestedList || shape == NestedQuote ? QStringLiteral("tief") : QString();
    QString text = head;
    text.reserve(size);
    while (text.size() + unit.size() + tail.size() <= size)
        text += unit;
    return text + tail;
}

struct Viewer
{
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickItem> root;
};

Viewer buildViewer(bool oldPath)
{
    Viewer v;
    v.window = std::make_unique<QQuickWindow>();
    v.window->resize(1280, 800);
    benchEngine->setIncubationController(v.window->incubationController());
    v.component = std::make_unique<QQmlComponent>(benchEngine);
    // The old path: Qt's own Markdown reading in a text area, as the viewer had it.
    const QByteArray scene = oldPath
        ? QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\n"
                            "Item { id: root; anchors.fill: parent; property string text\n"
                            "  ScrollView { objectName: 'view'; anchors.fill: parent\n"
                            "    TextArea { readOnly: true; wrapMode: Text.WordWrap;"
                            " textFormat: TextEdit.MarkdownText; text: root.text"
                            " } } }")
        : QByteArrayLiteral("import QtQuick\nimport KlarVis\n"
                            "Item { id: root; anchors.fill: parent; property string text\n"
                            "  LegalTextDialog { objectName: 'dialog'; documents: QtObject {"
                            " property string eulaVersion: '1'; property string eulaMarkdown:"
                            " root.text; property string privacyVersion: '1';"
                            " property string privacyMarkdown: root.text } } }");
    v.component->setData(scene, QUrl());
    v.root.reset(qobject_cast<QQuickItem*>(v.component->create()));
    if (!v.root)
        qFatal("viewer not built: %s", qPrintable(v.component->errorString()));
    v.root->setParentItem(v.window->contentItem());
    v.window->show();
    return v;
}

void drawFrames(QQuickWindow* window, int count)
{
    int swapped = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++swapped; });
    QElapsedTimer timer;
    timer.start();
    while (swapped < count && timer.elapsed() < 600000) {
        window->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(connection);
}

// Shows `text`, waits until it is read and drawn, then scrolls to its end and draws again.
void showAndScroll(Viewer& v, const QString& text, bool oldPath, double& shownMs)
{
    QElapsedTimer timer;
    timer.start();
    // Setting the text and opening the dialog hold the GUI thread like an event would.
    v.root->setProperty("text", text);
    QQuickItem* view = nullptr;
    if (oldPath) {
        view = v.root->findChild<QQuickItem*>(QStringLiteral("view"));
        holdClock.handled(timer.nsecsElapsed());
    } else {
        QObject* dialog = v.root->findChild<QObject*>(QStringLiteral("dialog"));
        QMetaObject::invokeMethod(dialog, "open");
        holdClock.handled(timer.nsecsElapsed());
        while (!view) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            view = v.root->findChild<QQuickItem*>(QStringLiteral("legalText"));
        }
        while (view->property("busy").toBool() || view->property("count").toInt() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    drawFrames(v.window.get(), 2);
    shownMs = timer.nsecsElapsed() / 1e6;
    if (oldPath) {
        QQuickItem* flickable = view->property("contentItem").value<QQuickItem*>();
        if (flickable)
            flickable->setProperty("contentY", flickable->property("contentHeight").toDouble() - view->height());
    } else {
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
    }
    drawFrames(v.window.get(), 2);
}

void BM_ServiceText(benchmark::State& state)
{
    const auto shape = Shape(state.range(0));
    const qsizetype size = state.range(1);
    const bool oldPath = state.range(2) != 0;
    const QString text = shapeText(shape, size);
    double holdMs = 0;
    double peakMb = 0;
    double shownMs = 0;
    for (auto _ : state) {
        Viewer v = buildViewer(oldPath);
        drawFrames(v.window.get(), 2);
        QCoreApplication::processEvents();
        const long idleKb = statusKb("VmRSS:");
        resetPeak();
        holdClock.start();
        double shown = 0;
        showAndScroll(v, text, oldPath, shown);
        holdClock.stop();
        state.SetIterationTime(shown / 1000.0);
        holdMs = std::max(holdMs, holdClock.longestNs / 1e6);
        peakMb = std::max(peakMb, (statusKb("VmHWM:") - idleKb) / 1024.0);
        shownMs = std::max(shownMs, shown);
        v = Viewer();
        QCoreApplication::processEvents();
    }
    state.counters["text_KiB"] = double(text.size()) / 1024.0;
    state.counters["gui_hold_ms_max"] = holdMs;
    state.counters["peak_above_idle_MB"] = peakMb;
    state.counters["shown_ms"] = shownMs;
}

// The largest legal text the service client accepts; release notes come in a smaller reply.
const qint64 largest = klarvis::SupportApiClient::kMaxLegalTextBytes;
constexpr qint64 oldSize = 4 * 1024;

void shapes(benchmark::internal::Benchmark* b)
{
    for (const int shape : {Emphasis, Links, Angles, Table, List, OneWord}) {
        b->Args({shape, oldSize, 1});
        b->Args({shape, oldSize, 0});
        b->Args({shape, largest, 0});
    }
    // Nesting, beside a plain text of the same size.
    for (const int shape : {NestedList, NestedQuote, Brackets, Policy})
        b->Args({shape, largest, 0});
    b->Args({Policy, 30 * 1024, 1});
    b->Args({Policy, 30 * 1024, 0});
    b->ArgNames({"shape", "size", "old"});
}
BENCHMARK(BM_ServiceText)->Apply(shapes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    klarvis::bench::prepareWindowProcess(home.path());
    klarvis::bench::EventClockApplication<QGuiApplication> app(argc, argv);
    app.setClock(&holdClock);
    if (!klarvis::bench::prepareBackendProcess())
        return 1;
    klarvis::bench::EngineBackend backend;
    benchEngine = &backend.engine;

    // The first window of the process sets up the scene graph and the fonts.
    {
        Viewer v = buildViewer(false);
        drawFrames(v.window.get(), 2);
    }

    klarvis::bench::runBenchmarks(argc, argv);
    return 0;
}
