/*
 * Draws discs on a circle round a known pivot, feeds them to a CameraController as video frames
 * and checks that the centre it reports is that pivot. Every position takes the same steps: one
 * frame before measuring, the measure request, two more frames, then one captured point; the last
 * capture also completes the run. A smaller test checks that a focus sweep without a camera ends
 * at once without success, and another checks the arithmetic of the centre offset. Tests that need
 * a controller build their own Fixture, so no run leaves state for the next.
 */
#include "camera/camera_controller.h"
#include "fixtures/disc_generator.h"
#include "fixtures/fake_camera_backend.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

// The calibration through the real pipeline: generated discs pushed in as camera frames, measured
// on the worker, reported by the controller's signals.
class TestCameraCalibration : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        Fixture()
        {
            controller = std::make_unique<CameraController>(std::make_unique<test::FakeCameraBackend>(), nullptr);
            // No camera, whatever the machine has: the start opens the pipeline for publishing only.
            controller->setVideoInputs([] { return QList<QCameraDevice>(); });
            // Has to follow setVideoInputs(): with the list still unset, the start could pick up a
            // real camera and mix its frames with the generated ones.
            controller->startCamera();
        }
        std::unique_ptr<CameraController> controller;
    };

    // Offers frames until the worker published `count` of them; frames offered while it is busy
    // are dropped, as a camera's are.
    static void pushFrames(CameraController& controller, const QImage& picture, int count)
    {
        // The spy is new on each call, so `count` means frames published from here on, not since
        // the camera start.
        QSignalSpy published(&controller, &CameraController::frameReady);
        const QVideoFrame frame = test::videoFrameFromImage(picture);
        QElapsedTimer clock;
        clock.start();
        while (published.count() < count) {
            QVERIFY2(clock.elapsed() < test::scaledMs(20000), "the worker stopped publishing");
            controller.onVideoFrame(frame);
            // Waiting runs the event loop, which lets the worker's signal arrive. If none comes
            // within 50 ms the same frame is offered again, as the last one may have been dropped.
            published.wait(50);
        }
    }

private slots:
    void fullCalibration_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("positions");
        QTest::newRow("1920x1080, 4 positions") << QSize(1920, 1080) << 4;
        QTest::newRow("3264x2448, 5 positions") << QSize(3264, 2448) << 5;
    }

    void fullCalibration()
    {
        QFETCH(QSize, size);
        QFETCH(int, positions);

        Fixture f;
        AppSettings settings;
        settings.camera.cameraResolutionX = size.width();
        settings.camera.cameraResolutionY = size.height();
        settings.camera.centerX = size.width() / 2.0;
        settings.camera.centerY = size.height() / 2.0;
        // Kept equal to the two frames pushed after measureCurrentPosition().
        settings.calibrationMeasureFrames = 2;
        f.controller->setSettings(settings);

        // The camera turns about a pivot a little off the stored centre.
        const cv::Point2d pivot(size.width() / 2.0 + 13.37, size.height() / 2.0 - 7.61);
        const double radius = size.height() * 0.3;

        // The spies are attached before the calibration starts, so the error count at the end
        // covers the whole run.
        QSignalSpy captured(f.controller.get(), &CameraController::blobMeasurementCaptured);
        QSignalSpy completed(f.controller.get(), &CameraController::calibrationCompleted);
        QSignalSpy fit(f.controller.get(), &CameraController::calibrationFitDetails);
        QSignalSpy errors(f.controller.get(), &CameraController::errorOccurred);

        f.controller->startCalibration(positions);
        QVERIFY(f.controller->calibrationActive());
        for (int i = 0; i < positions; ++i) {
            test::DiscScene scene;
            scene.size = cv::Size(size.width(), size.height());
            scene.blurSigma = 1.0;
            const cv::Point2d at = test::pointOnCircle(pivot, radius, test::guideAngle(i, positions));
            const QImage picture = test::toQImage(test::drawDiscs(scene, {test::Disc{at, size.width() / 64.0}}));

            pushFrames(*f.controller, picture, 1); // guidance only
            f.controller->measureCurrentPosition();
            pushFrames(*f.controller, picture, 2);
            // Each position must add exactly one capture: at i = 2 the count has to be 3.
            KLARVIS_TRY_COMPARE(captured.count(), i + 1);
            const QPointF point = captured.last().at(0).toPointF();
            QVERIFY2(std::hypot(point.x() - at.x, point.y() - at.y) < 0.15,
                     qPrintable(QStringLiteral("position %1 off by %2")
                                    .arg(i)
                                    .arg(std::hypot(point.x() - at.x, point.y() - at.y))));
        }

        KLARVIS_TRY_COMPARE(completed.count(), 1);
        // Compared without waiting, so the fit details must have come by the time the completion
        // is seen.
        QCOMPARE(fit.count(), 1);
        QCOMPARE(errors.count(), 0);
        QVERIFY(!f.controller->calibrationActive());
        const QPointF center = completed.first().at(0).toPointF();
        // For 1920x1080 the pivot is (973.37, 532.39), about 15.4 pixels from the stored centre
        // (960, 540), so handing back the stored centre would fail here.
        QVERIFY2(std::hypot(center.x() - pivot.x, center.y() - pivot.y) < 0.1,
                 qPrintable(
                     QStringLiteral("centre off by %1").arg(std::hypot(center.x() - pivot.x, center.y() - pivot.y))));
    }

    void sweepWithoutCameraDoesNotReportFocusFound()
    {
        Fixture f;
        QSignalSpy finished(f.controller.get(), &CameraController::focusSweepFinished);
        f.controller->startFocusSweep(100, 100);
        // No event loop runs between the start and this check, so the end must be reported before
        // startFocusSweep() returns.
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.first().at(1).toInt() != 0);
        QVERIFY(!f.controller->focusSweepActive());
    }

    // The offset is added with its sign: 100 + 3 = 103 and 50 - 4 = 46. Switched off, it stays in
    // the settings but has no effect.
    void effectiveCenterAddsOffsetOnlyWhenOn()
    {
        CameraSettings camera;
        camera.centerX = 100;
        camera.centerY = 50;
        camera.centerOffsetX = 3;
        camera.centerOffsetY = -4;
        camera.centerOffsetEnabled = true;
        QCOMPARE(CameraController::effectiveCenter(camera), QPointF(103, 46));
        camera.centerOffsetEnabled = false;
        QCOMPARE(CameraController::effectiveCenter(camera), QPointF(100, 50));
    }
};

QTEST_MAIN(TestCameraCalibration)
#include "tst_camera_calibration.moc"
