// The main window with the real backend: generated camera frames go through the camera
// controller's worker into the live view, and the drawn window is checked (and written to PNG
// files for a look): the overlay circles lie concentric on the calibrated centre of the frame,
// nothing of the overlay reaches beside the picture, and the centre keeps its screen pixel when
// zooming in.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QImage>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

constexpr int kFrameW = 1600;
constexpr int kFrameH = 1200;
// The calibrated centre, away from the frame centre so that the zoom anchor matters.
constexpr double kCx = 900.0;
constexpr double kCy = 560.0;
constexpr double kRingRadius = 250.0;

// A grid every 100 px, a ring of the overlay's middle radius and a red disc on the calibrated
// centre.
QImage discAndGrid()
{
    QImage image(kFrameW, kFrameH, QImage::Format_RGB32);
    image.fill(QColor(205, 205, 205));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    for (int x = 0; x <= kFrameW; x += 100)
        p.drawLine(x, 0, x, kFrameH);
    for (int y = 0; y <= kFrameH; y += 100)
        p.drawLine(0, y, kFrameW, y);
    p.setPen(QPen(QColor(20, 20, 20), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCx, kCy), kRingRadius, kRingRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 0, 0));
    p.drawEllipse(QPointF(kCx, kCy), 30.0, 30.0);
    return image;
}

bool isMagenta(QRgb c)
{
    return qRed(c) > 200 && qBlue(c) > 200 && qGreen(c) < 80;
}

bool isRed(QRgb c)
{
    return qRed(c) > 190 && qGreen(c) < 60 && qBlue(c) < 60;
}

struct Blob
{
    int count = 0;
    QPointF centroid;
};

Blob findPixels(const QImage& image, const QRect& area, bool (*match)(QRgb))
{
    Blob b;
    double sx = 0;
    double sy = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (match(image.pixel(x, y))) {
                ++b.count;
                sx += x + 0.5;
                sy += y + 0.5;
            }
        }
    }
    if (b.count > 0)
        b.centroid = QPointF(sx / b.count, sy / b.count);
    return b;
}

} // namespace

class TestLiveView : public QObject
{
    Q_OBJECT

private:
    test::MainWindow m_main;
    AppContext* m_context = nullptr;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_liveView = nullptr;
    QQuickItem* m_overlay = nullptr;

    CollimationController* collimation() const
    {
        return m_context->collimationController();
    }

    QImage grab(const QString& name)
    {
        // Two frames of the scene graph: the canvas paints asynchronously.
        QTest::qWait(150);
        const QImage image = m_window->grabWindow();
        const QString path = QStringLiteral(KLARVIS_TEST_BIN_DIR) + QStringLiteral("/liveview-%1.png").arg(name);
        image.save(path);
        qInfo().noquote() << "written" << path;
        return image;
    }

    QRectF dest() const
    {
        return m_overlay->property("ovlDst").toRectF();
    }
    QPointF centreOnScreen() const
    {
        return {m_overlay->property("ovlScx").toDouble(), m_overlay->property("ovlScy").toDouble()};
    }
    double scale() const
    {
        return m_overlay->property("ovlPxScale").toDouble();
    }

    // The free middle of the window, between the bars and the folded panels.
    QRect freeArea(const QImage& image) const
    {
        return QRect(40, 100, image.width() - 80, image.height() - 140);
    }

    void checkOverlay(const QImage& image)
    {
        const QRectF d = dest();
        const QPointF c = centreOnScreen();
        const double s = scale();
        QVERIFY(s > 0);

        // The red disc of the frame, drawn on the calibrated centre, lies under the overlay's centre.
        const Blob disc = findPixels(image, freeArea(image), isRed);
        QVERIFY2(disc.count > 100, "the disc is visible");
        QVERIFY2(std::hypot(disc.centroid.x() - c.x(), disc.centroid.y() - c.y()) < 1.5,
                 qPrintable(QStringLiteral("disc at %1,%2, centre at %3,%4")
                                .arg(disc.centroid.x())
                                .arg(disc.centroid.y())
                                .arg(c.x())
                                .arg(c.y())));

        // The magenta circle has the frame ring's radius and is centred on the same point.
        const QRect area = freeArea(image);
        const Blob ring = findPixels(image, area, isMagenta);
        QVERIFY2(ring.count > 100, "the circle is visible");
        double sumR = 0;
        int outside = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!isMagenta(image.pixel(x, y)))
                    continue;
                if (x + 0.5 < d.left() - 0.5 || x + 0.5 > d.right() + 0.5)
                    ++outside;
                if (area.contains(x, y)) {
                    sumR += std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
                    ++n;
                }
            }
        }
        QCOMPARE(outside, 0);
        QVERIFY2(std::abs(sumR / n - kRingRadius * s) < 1.5,
                 qPrintable(QStringLiteral("mean radius %1, expected %2").arg(sumR / n).arg(kRingRadius * s)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_main.start());
        m_context = m_main.context;
        m_window = m_main.window;

        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_context->startupStatus()->ready(), test::scaledMs(15000));
        KLARVIS_TRY_VERIFY(m_window->isVisible());
        m_window->resize(1600, 950);
        m_window->setProperty("page", QStringLiteral("collimation"));
        for (const char* panel : {"leftPanel", "rightPanel"}) {
            QObject* p = m_window->findChild<QObject*>(QLatin1String(panel));
            QVERIFY(p);
            p->setProperty("expanded", false);
        }

        m_liveView = m_window->findChild<QQuickItem*>(QStringLiteral("collimationView"));
        m_overlay = m_window->findChild<QQuickItem*>(QStringLiteral("overlayCanvas"));
        QVERIFY(m_liveView);
        QVERIFY(m_overlay);

        CollimationController* c = collimation();
        c->setResolutionX(kFrameW);
        c->setResolutionY(kFrameH);
        c->setCenterX(kCx);
        c->setCenterY(kCy);
        c->setOffsetEnabled(false);
        c->setZoom(1.0);
        c->setCircle1Enabled(true);
        c->setCircle1Radius(120);
        c->setCircle1Color(QColor(0, 230, 0));
        c->setCircle1LineWidth(2);
        c->setCircle1LineStyle(1);
        c->setCircle2Enabled(true);
        c->setCircle2Radius(kRingRadius);
        c->setCircle2Color(QColor(255, 0, 255));
        c->setCircle2LineWidth(2);
        c->setCircle2LineStyle(0);
        c->setCircle3Enabled(true);
        c->setCircle3Radius(700);
        c->setCircle3Color(QColor(0, 220, 255));
        c->setCircle3LineWidth(3);
        c->setCircle3LineStyle(3);
        c->setCrossEnabled(true);
        c->setCrossType(1);
        c->setCrossAngle(20);
        c->setCrossColor(QColor(255, 220, 0));
        c->setCrossLineWidth(1);
        c->setCrossLineStyle(0);

        // No camera on a test machine: the view is told that one runs, and the controller's
        // pipeline is opened for publishing without a device.
        QVERIFY(QQmlProperty::write(m_liveView, QStringLiteral("running"), true));
        c->controller()->startCamera();
        QSignalSpy frames(c->controller(), &CameraController::frameReady);
        c->controller()->onVideoFrame(test::videoFrameFromImage(discAndGrid()));
        KLARVIS_TRY_COMPARE(frames.size(), 1);
        KLARVIS_TRY_VERIFY(m_liveView->property("hasFirstFrame").toBool());
        KLARVIS_TRY_VERIFY(m_overlay->isVisible());
    }

    void cleanupTestCase()
    {
        collimation()->controller()->stopCamera();
        m_main.stop();
    }

    void zoomOneWithSector()
    {
        collimation()->startCalibration();
        QVERIFY(collimation()->calibrationActive());
        QQuickItem* sector = m_window->findChild<QQuickItem*>(QStringLiteral("sectorClip"));
        QVERIFY(sector);
        KLARVIS_TRY_VERIFY(sector->isVisible());

        const QImage image = grab(QStringLiteral("zoom1-calibrating"));
        QCOMPARE(dest().height(), double(m_window->height()));
        QVERIFY(dest().left() > 0); // 4:3 in a wide window: bands beside the picture
        checkOverlay(image);

        // The sector's apex is the overlay's centre.
        const QPointF apex(sector->x() + sector->property("sectorCx").toDouble(),
                           sector->y() + sector->property("sectorCy").toDouble());
        QVERIFY(std::hypot(apex.x() - centreOnScreen().x(), apex.y() - centreOnScreen().y()) < 1e-6);

        // Tinted up and to the right of the centre (position 0 of 4), not opposite, and not in
        // the band beside the picture.
        const auto tinted = [&image](QPointF p) {
            const QRgb c = image.pixel(p.toPoint());
            return qRed(c) > qGreen(c) + 25;
        };
        const QPointF c = centreOnScreen();
        const double d = 150.0 / std::sqrt(2.0);
        QVERIFY(tinted(c + QPointF(d, -d)));
        QVERIFY(!tinted(c + QPointF(-d, d)));
        QVERIFY(!tinted(c + QPointF(d, d)));
        int bandTint = 0;
        for (int y = 100; y < image.height() - 40; ++y)
            for (int x = int(dest().right()) + 2; x < image.width() - 40; ++x)
                bandTint += qRed(image.pixel(x, y)) > qGreen(image.pixel(x, y)) + 25 ? 1 : 0;
        QCOMPARE(bandTint, 0);
        collimation()->cancelCalibration();
    }

    void centreKeepsItsPixelAtZoomTwo()
    {
        collimation()->setZoom(1.0);
        const QImage one = grab(QStringLiteral("zoom1"));
        checkOverlay(one);
        const Blob discOne = findPixels(one, freeArea(one), isRed);

        collimation()->setZoom(2.0);
        const QImage two = grab(QStringLiteral("zoom2"));
        checkOverlay(two);
        const Blob discTwo = findPixels(two, freeArea(two), isRed);
        QVERIFY2(std::hypot(discOne.centroid.x() - discTwo.centroid.x(), discOne.centroid.y() - discTwo.centroid.y())
                     < 1.5,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4")
                                .arg(discOne.centroid.x())
                                .arg(discOne.centroid.y())
                                .arg(discTwo.centroid.x())
                                .arg(discTwo.centroid.y())));
        QVERIFY(discTwo.count > 3 * discOne.count); // four times the area, less the edge pixels

        collimation()->startCalibration();
        grab(QStringLiteral("zoom2-calibrating"));
        collimation()->cancelCalibration();
        collimation()->setZoom(1.0);
    }

    // Last: a stop empties the picture and brings back the watermark.
    void stopShowsWatermark()
    {
        QVERIFY(QQmlProperty::write(m_liveView, QStringLiteral("running"), false));
        QVERIFY(!m_liveView->property("hasFirstFrame").toBool());
        QVERIFY(!m_overlay->isVisible());
        KLARVIS_TRY_COMPARE(m_overlay->property("ovlPxScale").toDouble(), 0.0);
        const QImage image = grab(QStringLiteral("stopped"));
        // The picture is gone: no grid, no disc.
        QCOMPARE(findPixels(image, freeArea(image), isRed).count, 0);
        // A late frame does not bring it back.
        QSignalSpy frames(collimation()->controller(), &CameraController::frameReady);
        collimation()->controller()->onVideoFrame(test::videoFrameFromImage(discAndGrid()));
        KLARVIS_TRY_COMPARE(frames.size(), 1);
        QTest::qWait(50);
        QVERIFY(!m_liveView->property("hasFirstFrame").toBool());
    }
};

QTEST_MAIN(TestLiveView)

#include "tst_live_view.moc"
