/*
 * Checks the Qt Quick item that shows camera frames: which part of a frame is visible, where it
 * lands in the item, when a change is signalled and which pixels reach the window. Item size,
 * frame size, zoom and anchor together decide the source and destination rectangles. The geometry
 * tests read these directly without a window, while the pixel tests show a window and grab it.
 * Frames may come from another thread, so their change signal is delivered later through the event
 * loop.
 */
#include "camera/video_frame_item.h"

#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using namespace klarvis;
using namespace klarvis::test;

class TestVideoFrameItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The software renderer draws without a GPU. The choice has to be made before the first
        // window is shown.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void rects_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSizeF>("item");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QRectF>("source");
        QTest::addColumn<QRectF>("dest");

        const QSize fourThree(3264, 2448);
        // An anchor of -1, -1 centres the visible part.
        const QPointF centre(-1, -1);
        QTest::newRow("no frame") << QSize(-1, -1) << QSizeF(800, 600) << 1.0 << centre << QRectF(0, 0, -1, -1)
                                  << QRectF(0, 0, 800, 600);
        QTest::newRow("fills exactly") << fourThree << QSizeF(800, 600) << 1.0 << centre << QRectF(0, 0, 3264, 2448)
                                       << QRectF(0, 0, 800, 600);
        // The smaller of 1000 / 3264 and 600 / 2448 decides the scale. The picture becomes 800
        // wide, which leaves 200 for two bars of 100.
        QTest::newRow("bars left and right")
            << fourThree << QSizeF(1000, 600) << 1.0 << centre << QRectF(0, 0, 3264, 2448) << QRectF(100, 0, 800, 600);
        // Zoom 2 makes the picture 1600 x 1200 in an item of 1000 x 600, so 1000 / 1600 of 3264 =
        // 2040 columns and half of 2448 = 1224 rows stay visible. Centred, the crop starts at
        // (3264 - 2040) / 2 = 612.
        QTest::newRow("zoom 2 cropped around the centre") << fourThree << QSizeF(1000, 600) << 2.0 << centre
                                                          << QRectF(612, 612, 2040, 1224) << QRectF(0, 0, 1000, 600);
        QTest::newRow("zoom 2 anchor at the origin") << fourThree << QSizeF(1000, 600) << 2.0 << QPointF(0, 0)
                                                     << QRectF(0, 0, 2040, 1224) << QRectF(0, 0, 1000, 600);
        // The start is held at 3264 - 2040 = 1224, which keeps the crop inside the frame.
        QTest::newRow("zoom 2 anchor beyond the far edge")
            << fourThree << QSizeF(1000, 600) << 2.0 << QPointF(9000, 9000) << QRectF(1224, 1224, 2040, 1224)
            << QRectF(0, 0, 1000, 600);
        QTest::newRow("zoom 0.5 shrinks centred")
            << fourThree << QSizeF(800, 600) << 0.5 << centre << QRectF(0, 0, 3264, 2448) << QRectF(200, 150, 400, 300);
        // Each axis is treated on its own: 480 wide still fits and is centred at 260, while 360
        // high is cropped to 300 / 1.2 = 250 frame rows, starting at row 25.
        QTest::newRow("zoom 1.2 still narrower than the item") << QSize(400, 300) << QSizeF(1000, 300) << 1.2 << centre
                                                               << QRectF(0, 25, 400, 250) << QRectF(260, 0, 480, 300);
    }

    void rects()
    {
        QFETCH(QSize, frame);
        QFETCH(QSizeF, item);
        QFETCH(double, zoom);
        QFETCH(QPointF, anchor);
        QFETCH(QRectF, source);
        QFETCH(QRectF, dest);

        VideoFrameItem frameItem;
        frameItem.setSize(item);
        frameItem.setZoom(zoom);
        frameItem.setAnchorX(anchor.x());
        frameItem.setAnchorY(anchor.y());
        // An invalid size stands for an item that has not been given a frame.
        if (frame.isValid())
            frameItem.setFrame(QImage(frame, QImage::Format_RGB32));
        QCOMPARE(frameItem.viewSourceRect(), source);
        QCOMPARE(frameItem.viewDestRect(), dest);
    }

    // The trailing underscore avoids the Qt keyword signals.
    void signals_()
    {
        VideoFrameItem item;
        item.setSize(QSizeF(100, 50));
        QSignalSpy rects(&item, &VideoFrameItem::viewRectsChanged);
        QSignalSpy zoom(&item, &VideoFrameItem::zoomChanged);

        item.clearFrame();
        item.setFrame(QImage(40, 20, QImage::Format_RGB32));
        QCOMPARE(rects.size(), 0); // posted, not emitted in the call
        KLARVIS_TRY_COMPARE(rects.size(), 1);
        // The frame has the same size as the last one, so the rectangles stay the same and no
        // signal may follow.
        item.setFrame(QImage(40, 20, QImage::Format_RGB32));
        QTest::qWait(10);
        QCOMPARE(rects.size(), 1);

        // Zoom is held at 0.01 or more. The -3 ends at the same 0.01, so it signals nothing.
        item.setZoom(0);
        QCOMPARE(item.zoom(), 0.01);
        item.setZoom(-3);
        QCOMPARE(zoom.size(), 1);
        QCOMPARE(rects.size(), 2);

        // Moving the item changes neither rectangle, while its width takes part in them and
        // signals at once.
        item.setPosition(QPointF(5, 5));
        QCOMPARE(rects.size(), 2);
        item.setWidth(120);
        QCOMPARE(rects.size(), 3);

        item.setFrame(QImage());
        KLARVIS_TRY_COMPARE(rects.size(), 4);
        // A null image has the size 0 x 0, unlike an item without a frame, which reports -1 x -1.
        QCOMPARE(item.viewSourceRect(), QRectF(0, 0, 0, 0));
        item.clearFrame();
        QTest::qWait(10);
        QCOMPARE(rects.size(), 4);
    }

    // The frame worker hands pictures over from its own thread: the item takes them and draws
    // them on its own thread, without touching the window from the worker.
    void framesFromAnotherThread()
    {
        QQuickWindow window;
        window.resize(400, 300);
        VideoFrameItem item(window.contentItem());
        item.setSize(QSizeF(400, 300));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No repaint may be pending, so the worker's call would be the one that asks for it.
        QTest::qWait(200);
        // From here on any warning fails the test, which catches Qt's complaints about use from
        // the wrong thread.
        QTest::failOnWarning(QRegularExpression(".*"));

        const QImage picture = fourColourImage(400, 300);
        // The captured references stay valid because the thread is joined before item and picture
        // go out of scope.
        std::thread worker([&item, &picture] {
            item.clearFrame();
            item.setFrame(picture);
        });
        worker.join();
        KLARVIS_TRY_COMPARE(window.grabWindow().convertToFormat(QImage::Format_RGB32).pixel(20, 20), qRgb(255, 0, 0));
    }

    void grab_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QRgb>>("colours");

        const QList<QRgb> quadrants{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
        QTest::newRow("zoom 1") << 1.0 << QPointF(-1, -1) << QList<QPoint>{{20, 20}, {380, 20}, {20, 280}, {380, 280}}
                                << quadrants;
        QTest::newRow("zoom 2 centred") << 2.0 << QPointF(-1, -1)
                                        << QList<QPoint>{{50, 40}, {350, 40}, {50, 260}, {350, 260}} << quadrants;
        // The visible part, 200 x 150 from the origin, lies wholly in the red quadrant.
        QTest::newRow("zoom 2 at the origin")
            << 2.0 << QPointF(0, 0) << QList<QPoint>{{5, 5}, {390, 5}, {5, 290}, {390, 290}}
            << QList<QRgb>(4, qRgb(255, 0, 0));
    }

    void grab()
    {
        QFETCH(double, zoom);
        QFETCH(QPointF, anchor);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QRgb>, colours);

        QQuickWindow window;
        window.resize(400, 300);
        VideoFrameItem item(window.contentItem());
        item.setSize(QSizeF(400, 300));
        item.setZoom(zoom);
        item.setAnchorX(anchor.x());
        item.setAnchorY(anchor.y());
        item.setFrame(fourColourImage(400, 300));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        // The test points are window pixels, so they fit only if the grab is not scaled.
        QCOMPARE(shot.size(), QSize(400, 300));
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(QColor(shot.pixel(points[i])), QColor(colours[i]));

        // Once the frame is cleared, its red must be gone and white, the default window colour,
        // shows at the same point.
        item.clearFrame();
        const QImage empty = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QColor(empty.pixel(20, 20)), QColor(Qt::white));
    }
};

// Windows need a GUI application object, so the guiless variant would not do here.
QTEST_MAIN(TestVideoFrameItem)
#include "tst_video_frame_item.moc"
