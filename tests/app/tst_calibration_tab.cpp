// The calibration tab with the real backend: one run of six positions on generated camera frames
// through the camera controller's worker, the tab following it from the start button to the
// quality verdict and the residual plot. The tab is written to PNG files, dark and light, for a
// look.

#include "app/app_context.h"
#include "collimation/collimation_controller.h"
#include "fixtures/disc_generator.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

constexpr int kFrameW = 640;
constexpr int kFrameH = 480;
constexpr int kPositions = 6;
// The point the camera turns about, a little off the sensor centre.
const cv::Point2d kPivot(324.3, 237.6);

// The tab as the side panel holds it, on the panel's background over a dark picture. No camera
// runs on a test machine, so the pane is told that one does.
const char* const kScene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis

ApplicationWindow {
    id: window
    property bool darkMode: true
    width: 428
    height: 1200
    visible: true
    color: "#202428"
    Material.theme: darkMode ? Material.Dark : Material.Light
    Material.accent: "#4A9ECA"

    Binding {
        target: Theme
        property: "dark"
        value: window.darkMode
    }

    Rectangle {
        width: 400
        height: window.height
        color: Theme.panelBg

        CalibrationPane {
            objectName: "calibrationPane"
            width: parent.width
            cameraRunning: true
        }
    }
}
)";

bool near(QRgb c, QColor target, int tolerance)
{
    return std::abs(qRed(c) - target.red()) <= tolerance && std::abs(qGreen(c) - target.green()) <= tolerance
        && std::abs(qBlue(c) - target.blue()) <= tolerance;
}

int countColour(const QImage& image, const QRect& area, QColor target)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(image.pixel(x, y), target, 40) ? 1 : 0;
    return n;
}

} // namespace

class TestCalibrationTab : public QObject
{
    Q_OBJECT

private:
    AppContext* m_context = nullptr;
    test::MainWindow m_main;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_pane = nullptr;

    CollimationController* collimation() const
    {
        return m_context->collimationController();
    }

    QQuickItem* item(const char* name) const
    {
        auto* found = m_pane->findChild<QQuickItem*>(QLatin1String(name));
        if (!found)
            qWarning() << "no item" << name;
        return found;
    }

    QString text(const char* name) const
    {
        return item(name)->property("text").toString();
    }

    void click(const char* name)
    {
        QQuickItem* target = item(name);
        QVERIFY(target);
        QVERIFY(target->isVisible());
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }

    QRect sceneRect(const char* name) const
    {
        QQuickItem* target = item(name);
        return target->mapRectToScene(QRectF(0, 0, target->width(), target->height())).toAlignedRect();
    }

    QImage grab(const QString& name)
    {
        // The canvases paint at the next frames.
        QTest::qWait(200);
        const QImage image = m_window->grabWindow();
        const QString path = QStringLiteral(KLARVIS_TEST_BIN_DIR) + QStringLiteral("/calibration-tab-%1.png").arg(name);
        image.save(path);
        qInfo().noquote() << "written" << path;
        return image;
    }

    // The window follows the pane's height, so the picture holds the whole tab. After a change
    // of the theme the colours fade, sections open and the canvases paint in later frames, the
    // more so on a busy machine: the picture is taken once the window fits the pane, it shows
    // what `drawn` asks for and two grabs in a row agree. False when that does not happen
    // within twenty seconds.
    template <typename Drawn>
    bool settledGrab(const QString& name, Drawn drawn)
    {
        QImage previous;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < test::scaledMs(20000)) {
            QTest::qWait(100);
            const int wanted = int(std::ceil(m_pane->implicitHeight())) + 8;
            if (m_window->height() != wanted) {
                m_window->setHeight(wanted);
                previous = QImage();
                continue;
            }
            const QImage image = m_window->grabWindow();
            if (drawn(image) && image == previous) {
                const QString path =
                    QStringLiteral(KLARVIS_TEST_BIN_DIR) + QStringLiteral("/calibration-tab-%1.png").arg(name);
                image.save(path);
                qInfo().noquote() << "written" << path;
                return true;
            }
            previous = image;
        }
        return false;
    }

    // Pushes the frame into the pipeline until `done` holds, or fails after 200 frames.
    template <typename Done>
    bool pushUntil(const QImage& frame, Done done)
    {
        for (int n = 0; n < 200 && !done(); ++n) {
            collimation()->controller()->onVideoFrame(test::videoFrameFromImage(frame));
            QTest::qWait(10);
        }
        return done();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_main.start(kScene, QUrl(QStringLiteral("qrc:/tst_calibration_tab/Scene.qml"))));
        m_context = m_main.context;
        m_window = m_main.window;
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_pane = m_window->findChild<QQuickItem*>(QStringLiteral("calibrationPane"));
        QVERIFY(m_pane);

        CollimationController* c = collimation();
        c->setResolutionX(kFrameW);
        c->setResolutionY(kFrameH);
        c->setCenterX(kFrameW / 2.0);
        c->setCenterY(kFrameH / 2.0);
        c->setOffsetEnabled(false);
        c->setCalibrationPositions(kPositions);
        c->setCalibrationMeasureFrames(3);
        c->resetBlobSettings();
        // No video input here: the pipeline is opened for publishing and takes pushed frames.
        c->controller()->startCamera();
    }

    void cleanupTestCase()
    {
        collimation()->controller()->stopCamera();
        m_main.stop();
    }

    void runOfSixPositions()
    {
        CollimationController* c = collimation();
        QVERIFY(!item("qualityBox")->isVisible());
        QCOMPARE(text("startButton"), QStringLiteral("Kalibrierung starten"));
        click("startButton");
        QVERIFY(c->calibrationActive());
        QCOMPARE(text("startButton"), QStringLiteral("Kalibrierung läuft…"));

        test::DiscScene scene;
        scene.size = cv::Size(kFrameW, kFrameH);
        scene.noiseSigma = 2.0;
        scene.blurSigma = 0.8;
        for (int i = 0; i < kPositions; ++i) {
            const cv::Point2d blob = test::pointOnCircle(kPivot, 150.0, test::guideAngle(i, kPositions));
            scene.seed = std::uint64_t(i + 1);
            const QImage frame = test::toQImage(test::drawDiscs(scene, {{blob, 18.0}}));

            QVERIFY2(pushUntil(frame, [&] { return c->currentGuideIndex() == i && c->blobInSector(); }),
                     qPrintable(QStringLiteral("position %1 not in its sector").arg(i)));
            QCOMPARE(text("positionCounter"), QStringLiteral("Position %1 von %2").arg(i + 1).arg(kPositions));
            QCOMPARE(text("guidanceLine"), QStringLiteral("✓ Blob im Sektor – bereit zum Messen"));
            QVERIFY(item("measureButton")->property("canMeasure").toBool());
            if (i == 0)
                grab(QStringLiteral("ready-to-measure"));

            click("measureButton");
            QVERIFY(c->measureInProgress());
            QVERIFY(!item("guidanceLine")->isVisible());
            QVERIFY(pushUntil(frame, [&] { return c->measurements().size() == i + 1; }));
            QVERIFY(item("measuredSection")->isVisible());
        }

        KLARVIS_TRY_VERIFY(c->hasPendingCenter());
        QVERIFY(!c->calibrationActive());
        QCOMPARE(text("startButton"), QStringLiteral("Kalibrierung starten"));
        QVERIFY(!item("positionCounter")->isVisible());
        QVERIFY(!item("measureRow")->isVisible());

        // The fit and its verdict.
        QVERIFY(item("fitSection")->isVisible());
        QCOMPARE(item("fitSection")->property("title").toString(), QStringLiteral("Taubin-Fit (6 Punkte)"));
        KLARVIS_TRY_COMPARE(item("pointsBox")->height(), 24.0 * kPositions + 36);
        QCOMPARE(text("centerValue"),
                 QStringLiteral("%1  /  %2").arg(c->pendingCenterX(), 0, 'f', 2).arg(c->pendingCenterY(), 0, 'f', 2));
        QVERIFY(qAbs(c->pendingCenterX() - kPivot.x) < 0.3 && qAbs(c->pendingCenterY() - kPivot.y) < 0.3);
        QVERIFY(item("qualityBox")->isVisible());
        QVERIFY(c->qualityAssessable());
        QVERIFY2(text("centerSigmaValue").endsWith(QStringLiteral("(exzellent)"))
                     || text("centerSigmaValue").endsWith(QStringLiteral("(gut)")),
                 qPrintable(text("centerSigmaValue")));
        QCOMPARE(text("coverageValue"), QStringLiteral("größte Lücke 60°"));
        QVERIFY(!text("explanation").isEmpty());

        // The plot: the offset from the sensor centre in numbers, both diagrams drawn.
        QQuickItem* centrePlot = item("centerPlot");
        KLARVIS_TRY_VERIFY(centrePlot->property("haveOffset").toBool());
        QVERIFY(qAbs(centrePlot->property("offX").toDouble() - (kPivot.x - kFrameW / 2.0)) < 0.3);
        QVERIFY(qAbs(centrePlot->property("offY").toDouble() - (kPivot.y - kFrameH / 2.0)) < 0.3);

        // The whole tab in one picture, in each palette.
        for (const bool dark : {true, false}) {
            m_window->setProperty("darkMode", dark);
            QVERIFY(settledGrab(dark ? QStringLiteral("dark") : QStringLiteral("light"), [this](const QImage& image) {
                return countColour(image, sceneRect("centerPlot"), QColor("#E91E63")) > 20
                    && countColour(image, sceneRect("roundnessPlot"), QColor("#4A9ECA")) > 50;
            }));
        }
        m_window->setProperty("darkMode", true);

        // The texts that come from the shared libraries follow a change of language too.
        c->applyLanguage(QStringLiteral("en"));
        KLARVIS_TRY_COMPARE(text("coverageValue"), QStringLiteral("largest gap 60°"));
        QCOMPARE(item("fitSection")->property("title").toString(), QStringLiteral("Taubin fit (6 points)"));
        QVERIFY2(text("centerSigmaValue").endsWith(QStringLiteral("(excellent)"))
                     || text("centerSigmaValue").endsWith(QStringLiteral("(good)")),
                 qPrintable(text("centerSigmaValue")));
        c->applyLanguage(QStringLiteral("de"));
        KLARVIS_TRY_COMPARE(text("coverageValue"), QStringLiteral("größte Lücke 60°"));
        c->discardPendingCenter();
    }
};

QTEST_MAIN(TestCalibrationTab)

#include "tst_calibration_tab.moc"
