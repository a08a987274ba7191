// The side panels and the preset strip against the real backend (temporary data folder, a
// scripted camera): what the user does in them reaches the collimation controller and, after
// the deferred save, the settings file, as a fresh load of that file shows.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/app_settings_store.h"
#include "settings/appsettings.h"

#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Loads both panels and the strip into one small scene, then plays the user by emitting the
// controls' signals or calling their QML functions from C++. Each result is first read back from
// the controller, and for what is kept on disk the pending save is flushed and the settings are
// loaded afresh. The slots share one context and window and run in the order they are declared, so
// each starts from the camera state the one before it left. The last slot loads the full main
// window in a second engine beside the scene and takes pictures of it.
Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

// The scene is handed to the fixture as source text, under a URL that need not exist as a
// resource. The strip's object name is what the tests look it up by.
const char* kScene = R"(
import QtQuick
import KlarVis

Window {
    width: 1000
    height: 800
    visible: true

    LeftSettingsPanel {
        objectName: "leftPanel"
        height: parent.height
    }

    RightOverlayPanel {
        objectName: "rightPanel"
        x: parent.width - width
        height: parent.height
    }

    FocusPresetOverlay {
        objectName: "strip"
        x: 450
        y: 10
    }
}
)";

} // namespace

// The camera list must be in place before the fixture starts, and the fixture must have started
// before a helper is used, since all of them go through pointers set in initTestCase.
class TestSidePanels : public QObject
{
    Q_OBJECT

private:
    test::MainWindow m_main;
    // Both pointers are borrowed from the fixture and not deleted here. The window is kept as a
    // plain QObject, which is enough for finding children and setting properties; code that needs
    // a real window casts it.
    AppContext* m_context = nullptr;
    QObject* m_window = nullptr;

    CollimationController* collimation() const
    {
        return m_context->collimationController();
    }

    QObject* find(const char* name) const
    {
        // The search goes through all descendants. The warning names an absent item, because a
        // failed invokeMethod on null would only report that the call returned false.
        QObject* o = m_window->findChild<QObject*>(QLatin1String(name));
        if (!o)
            qWarning() << "no item" << name;
        return o;
    }

    QObject* findIn(const char* parent, const char* name) const
    {
        QObject* p = find(parent);
        return p ? p->findChild<QObject*>(QLatin1String(name)) : nullptr;
    }

    // The settings file as the next start reads it.
    AppSettings savedSettings() const
    {
        // Changes are written with a delay. Without the flush, the load could still read the file
        // as it was before the change.
        m_context->settingsStore()->flushPendingSave();
        return AppSettings::load();
    }

private slots:
    void initTestCase()
    {
        // A format's place in this list matters: the resolution tests pick index 1 for 1920 x 1080
        // and index 2 for 3264 x 2448.
        CollimationController::setDeviceEnumerator([] {
            CameraDeviceInfo camera;
            camera.id = QStringLiteral("usb-Test_Kamera-video-index0");
            camera.description = QStringLiteral("Testkamera");
            camera.formats = {{640, 480, 5, 30}, {1920, 1080, 5, 30}, {3264, 2448, 5, 15}};
            return QList<CameraDeviceInfo>{camera};
        });
        QVERIFY(m_main.start(kScene, QUrl(QStringLiteral("qrc:/side_panels_scene.qml"))));
        m_context = m_main.context;
        m_window = m_main.window;
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(m_window)));
        // Nothing has selected a camera by hand, so this shows that the start picked the scripted
        // one.
        QCOMPARE(collimation()->selectedCameraName(), QStringLiteral("Testkamera"));
    }

    void cleanupTestCase()
    {
        m_main.stop();
        CollimationController::setDeviceEnumerator({});
    }

    void overlayWritesReachTheFile()
    {
        QObject* row1 = find("circleRow1");
        QVERIFY(row1);
        QObject* radius = row1->findChild<QObject*>(QStringLiteral("radiusSlider"));
        // Invoking a signal emits it, as a drag would, but leaves the slider's own value alone, so
        // the test covers the handler behind it. The argument type must match the signal's, or the
        // call returns false. The half in 432.5 would expose rounding to whole pixels.
        QVERIFY(QMetaObject::invokeMethod(radius, "moved", Q_ARG(double, 432.5)));
        QObject* style = find("circleRow3")->findChild<QObject*>(QStringLiteral("styleBox"));
        QVERIFY(QMetaObject::invokeMethod(style, "activated", Q_ARG(int, 3)));
        QObject* crossColor = find("crossColor");
        QVERIFY(QMetaObject::invokeMethod(crossColor, "colorPicked", Q_ARG(QColor, QColor(0x12, 0xab, 0x34))));
        QObject* angle = find("angleSlider");
        // A full turn must stay 360 and not wrap round to 0.
        QVERIFY(QMetaObject::invokeMethod(angle, "moved", Q_ARG(double, 360.0)));

        // Checking the controller before the file tells a broken binding from a broken save.
        QCOMPARE(collimation()->circle1Radius(), 432.5);
        QCOMPARE(collimation()->circle3LineStyle(), 3);
        QCOMPARE(collimation()->crossColor(), QColor(0x12, 0xab, 0x34));
        QCOMPARE(collimation()->crossAngle(), 360.0);

        const AppSettings saved = savedSettings();
        QCOMPARE(saved.camera.circle1.radius, 432.5);
        QCOMPARE(saved.camera.circle3.lineStyle, 3);
        QCOMPARE(saved.camera.cross.color, QColor(0x12, 0xab, 0x34));
        QCOMPARE(saved.camera.cross.angle, 360.0);
        // Without a telescope profile the markers are kept for work without one.
        QVERIFY(saved.markersWithoutProfile.stored);
        QCOMPARE(saved.markersWithoutProfile.circle1.radius, 432.5);
    }

    void cameraTabWritesReachTheFile()
    {
        // The slider's value is not the zoom itself: position 37 arrives as 2.48, compared below
        // with a small tolerance for floating point.
        QVERIFY(QMetaObject::invokeMethod(find("zoomSlider"), "moved", Q_ARG(double, 37.0)));
        QVERIFY(QMetaObject::invokeMethod(find("centerXSlider"), "moved", Q_ARG(double, 1500.25)));
        QVERIFY(QMetaObject::invokeMethod(find("offsetYSlider"), "moved", Q_ARG(double, -12.0)));
        // A new resolution puts the centre back in the middle: 1920 / 2 = 960 replaces 1500.25,
        // although that would still fit. The centre meant for the file is therefore set after this
        // step.
        QVERIFY(QMetaObject::invokeMethod(find("resolutionBox"), "activated", Q_ARG(int, 1)));
        QCOMPARE(collimation()->resolutionX(), 1920);
        QCOMPARE(collimation()->centerX(), 960.0);
        QVERIFY(QMetaObject::invokeMethod(find("centerXSlider"), "moved", Q_ARG(double, 1000.5)));
        QVERIFY(qAbs(collimation()->zoom() - 2.48) < 1e-9);

        const AppSettings saved = savedSettings();
        QVERIFY(qAbs(saved.camera.zoom - 2.48) < 1e-9);
        QCOMPARE(saved.camera.cameraResolutionX, 1920);
        QCOMPARE(saved.camera.cameraResolutionY, 1080);
        QCOMPARE(saved.camera.centerX, 1000.5);
        QCOMPARE(saved.camera.cameraName, QStringLiteral("Testkamera"));

        // A second switch must reach the file too, and it leaves the camera at 3264 pixels wide
        // for the slots that follow.
        QVERIFY(QMetaObject::invokeMethod(find("resolutionBox"), "activated", Q_ARG(int, 2)));
        QCOMPARE(savedSettings().camera.cameraResolutionX, 3264);
    }

    // Save in the question writes restore-on-connect and the camera profile with the centre.
    void savedCentreReachesTheProfile()
    {
        QObject* pane = find("cameraPane");
        QVERIFY(pane->setProperty("running", true));
        // 1700 differs from 1632, the middle of a 3264 pixel picture, so a centre that was merely
        // reset could not pass for the saved one.
        collimation()->setCenterX(1700.0);
        QVERIFY(QMetaObject::invokeMethod(pane, "toggleLock"));
        // The lock takes hold at once, before the question about the centre is answered.
        QVERIFY(collimation()->locked());
        QObject* dialog = find("mitteUebernehmen");
        KLARVIS_TRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(pane, "saveCentre"));
        // Saving closes the question, which may take a moment to disappear.
        KLARVIS_TRY_VERIFY(!dialog->property("visible").toBool());

        const AppSettings saved = savedSettings();
        QVERIFY(saved.camera.locked);
        QCOMPARE(saved.cameraProfiles.size(), 1);
        const CameraProfile profile = saved.cameraProfiles.first();
        QVERIFY(profile.restoreOnConnect);
        QCOMPARE(profile.centerX, 1700.0);
        QVERIFY(!collimation()->centerUnsavedInProfile());

        // Undone so that the next slots find the centre unlocked and the pane not running.
        collimation()->unlockCalibration();
        pane->setProperty("running", false);
    }

    void presetsFromTheStripReachTheController()
    {
        // The new preset takes the focus value current when it is added, so 321 is set first.
        collimation()->setFocusValue(321);
        QObject* strip = find("strip");
        QObject* naming = strip->findChild<QObject*>(QStringLiteral("namingField"));
        QVERIFY(QMetaObject::invokeMethod(strip, "startAdding"));
        // The blanks around the name must be trimmed before it is stored.
        naming->setProperty("text", QStringLiteral(" Stern "));
        QVERIFY(QMetaObject::invokeMethod(naming, "accepted"));
        QCOMPARE(collimation()->focusPresets().size(), 1);
        const QVariantMap preset = collimation()->focusPresets().first().toMap();
        QCOMPARE(preset.value("name").toString(), QStringLiteral("Stern"));
        QCOMPARE(preset.value("focusValue").toInt(), 321);
        QCOMPARE(strip->property("adding").toBool(), false);
        collimation()->removeFocusPreset(0);
    }

    // The collimation page with both panels open in dark and light, and folded, written as PNG
    // files for a look; the strip with a few presets beside them.
    void collimationPageLooks()
    {
        // All three presets are stored at 412, then the focus moves to 415, so the picture shows a
        // current value three away from each of them.
        collimation()->setFocusValue(412);
        for (const char* name : {"Nah", "Ein sehr langer Name für den Rand des Feldes", "Mond"})
            collimation()->addFocusPreset(QString::fromUtf8(name));
        collimation()->setFocusValue(415);
        auto* scene = qobject_cast<QQuickWindow*>(m_window);
        QVERIFY(QQuickTest::qWaitForPolish(scene));
        scene->grabWindow().save(QStringLiteral(KLARVIS_TEST_BIN_DIR) + QStringLiteral("/side-panels-scene.png"));

        // The engine is local, so this window is gone when the slot ends, before the fixture stops
        // the context it uses.
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_context->startupStatus()->ready(), test::scaledMs(60000));
        // The window opens on the change to ready, which may lie before this window was made.
        QMetaObject::invokeMethod(window, "_checkReady");
        KLARVIS_TRY_VERIFY(window->isVisible());
        window->resize(1600, 950);
        window->setProperty("page", QStringLiteral("collimation"));
        QObject* left = window->findChild<QObject*>(QStringLiteral("leftPanel"));
        QObject* right = window->findChild<QObject*>(QStringLiteral("rightPanel"));
        // A panel's width animates to what its open state asks for; a picture waits for it and
        // for the layouts that follow.
        const auto settled = [](QObject* panel) {
            // An open panel is as wide as its content plus the handle, a folded one only as wide
            // as the handle, 28 by the check at the end.
            const int handle = panel->property("handleWidth").toInt();
            const int target =
                panel->property("expanded").toBool() ? panel->property("contentWidth").toInt() + handle : handle;
            return panel->property("width").toDouble() == target;
        };
        auto shoot = [&](const QString& name) {
            // Widths come first, since each step of the animation can schedule another layout; the
            // wait for polish then covers the last one.
            KLARVIS_TRY_VERIFY(settled(left) && settled(right));
            QVERIFY(QQuickTest::qWaitForPolish(window));
            window->grabWindow().save(QStringLiteral(KLARVIS_TEST_BIN_DIR)
                                      + QStringLiteral("/side-panels-%1.png").arg(name));
        };
        left->setProperty("expanded", true);
        right->setProperty("expanded", true);
        m_context->settingsStore()->setDarkMode(true);
        shoot(QStringLiteral("dark"));
        m_context->settingsStore()->setDarkMode(false);
        shoot(QStringLiteral("light"));
        left->setProperty("currentTab", 1);
        shoot(QStringLiteral("light-calibration-tab"));
        m_context->settingsStore()->setDarkMode(true);
        left->setProperty("expanded", false);
        right->setProperty("expanded", false);
        shoot(QStringLiteral("folded"));
        KLARVIS_TRY_COMPARE(left->property("width").toInt(), 28);
        // Removing the first entry moves the rest up, so index 0 stays valid until the list is
        // empty.
        while (!collimation()->focusPresets().isEmpty())
            collimation()->removeFocusPreset(0);
    }
};

QTEST_MAIN(TestSidePanels)
#include "tst_side_panels.moc"
