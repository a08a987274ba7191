// What the main window builds for the focus presets of the active camera, at start and when the
// collimation page opens: however many presets there are, no more than a window's worth of chips,
// not one chip per preset. Counted as the objects constructed meanwhile, with few presets and
// with many.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/focus_preset_store.h"
#include "settings/appsettings.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtCore/private/qhooks_p.h>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

std::atomic<int> g_built{0};
QHooks::AddQObjectCallback g_previous = nullptr;

void countBuilt(QObject* object)
{
    g_built.fetch_add(1, std::memory_order_relaxed);
    if (g_previous)
        g_previous(object);
}

} // namespace

class TestPresetStripStart : public QObject
{
    Q_OBJECT

    AppContext* m_context = nullptr;

    struct Built
    {
        int start = -1;    // while the window loads and shows its first frames
        int pageOpen = -1; // while the collimation page opens and shows
    };

    // The objects constructed with `count` presets of the active camera.
    Built built(int count)
    {
        CollimationController* collimation = m_context->collimationController();
        while (collimation->focusPresets().size() > count)
            collimation->removeFocusPreset(0);
        while (collimation->focusPresets().size() < count)
            collimation->addFocusPreset(QStringLiteral("Fokuspunkt %1").arg(collimation->focusPresets().size() + 1));
        g_built = 0;
        g_previous = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&countBuilt);
        Built built;
        {
            QQmlApplicationEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
            engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/Main.qml")));
            auto* window = engine.rootObjects().isEmpty()
                               ? nullptr
                               : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
            if (window) {
                bool swapped = false;
                connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
                emit m_context->startupStatus()->readyChanged();
                if (QTest::qWaitFor([&swapped] { return swapped; }, test::scaledMs(15000))) {
                    // The layouts' later passes, which may build more.
                    QTest::qWait(300);
                    built.start = g_built.exchange(0);
                    swapped = false;
                    QMetaObject::invokeMethod(window, "collimateDirectly");
                    if (QTest::qWaitFor([&swapped] { return swapped; }, test::scaledMs(15000))) {
                        QTest::qWait(300);
                        built.pageOpen = g_built.exchange(0);
                    }
                }
            }
        }
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(g_previous);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return built;
    }

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        CollimationController::setDeviceEnumerator([] { return QList<CameraDeviceInfo>(); });
        m_context = new AppContext(nullptr, nullptr, AppSettings::load());
        m_context->registerQmlSingletons();
        m_context->startupStatus()->setSplashMinimumMs(0);
        m_context->startupStatus()->markSplashShown();
        QVERIFY(QTest::qWaitFor([this] { return m_context->startupStatus()->ready(); }, test::scaledMs(15000)));
        // Presets belong to a camera; there is none here.
        m_context->focusPresetStore()->setActiveCamera(QStringLiteral("test-camera"));
    }

    void cleanupTestCase()
    {
        delete m_context;
        CollimationController::setDeviceEnumerator({});
    }

    // A hundred presets fill any window; ten times as many build nothing more.
    void manyPresetsBuildNoMoreThanAWindowful()
    {
        const Built few = built(100);
        QVERIFY(few.start > 0 && few.pageOpen > 0);
        const Built many = built(1000);
        QVERIFY(many.start > 0 && many.pageOpen > 0);
        qInfo("objects built at start: %d with 100 presets, %d with 1000; at the page's opening: %d and %d",
              few.start, many.start, few.pageOpen, many.pageOpen);
        QVERIFY2(many.start - few.start < 100, "the start builds more with more presets");
        QVERIFY2(many.pageOpen - few.pageOpen < 100, "the page's opening builds more with more presets");
    }
};

QTEST_MAIN(TestPresetStripStart)
#include "tst_preset_strip_start.moc"
