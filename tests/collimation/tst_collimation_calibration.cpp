// A whole sensor calibration through Collimation and the real camera controller: generated
// camera frames with one dark disc turned about a known pivot are pushed into the frame pipeline.

#include "collimation_rig.h"
#include "fixtures/disc_generator.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QTest>

using namespace klarvis;
using klarvis::test::CollimationRig;

// Runs the real measuring path: frames go in through onVideoFrame(), the controller's readouts say
// when the next step is possible, and the fitted centre is compared with the pivot the frames were
// drawn around.
class TestCollimationCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
    }

    // The order per position is fixed: push frames until the disc is found in the sector asked
    // for, request the measurement, then push on until it is recorded. After the last position the
    // fit follows by itself.
    void fullRunEndsInASavedCameraProfile()
    {
        constexpr int positions = 6;
        const cv::Point2d pivot(324.3, 237.6);
        AppSettings s;
        s.camera.cameraId = QStringLiteral("cam1");
        s.camera.cameraResolutionX = 640;
        s.camera.cameraResolutionY = 480;
        // Six positions at three frames each keep the run short while giving the fit more than the
        // four points below which its quality cannot be assessed.
        s.calibrationPositions = positions;
        s.calibrationMeasureFrames = 3;
        CollimationRig rig(s, {test::device("cam1", "Cam", {{640, 480, 5, 30}})});
        CollimationController& c = *rig.controller;
        c.startCamera(); // no video input here: the pipeline still takes pushed frames
        c.startCalibration();
        QVERIFY(c.calibrationActive());

        test::DiscScene scene;
        scene.size = cv::Size(640, 480);
        scene.noiseSigma = 2.0;
        for (int i = 0; i < positions; ++i) {
            // Six points at 150 pixels around the pivot. The disc of radius 18 stays inside the
            // 640 x 480 picture: its lowest edge is at most 237.6 + 150 + 18 = 405.6.
            const cv::Point2d blob = test::pointOnCircle(pivot, 150.0, test::guideAngle(i, positions));
            // Another seed per position gives each picture its own noise, while the same i gives
            // the same picture on a later run.
            scene.seed = std::uint64_t(i + 1);
            const QImage frame = test::toQImage(test::drawDiscs(scene, {{blob, 18.0}}));
            // Pushes the same frame up to 200 times, 10 ms apart, so it gives up after about two
            // seconds. The wait runs the event loop, which lets queued results arrive before
            // done() is asked again.
            auto pushUntil = [&](auto done) {
                for (int n = 0; n < 200 && !done(); ++n) {
                    c.controller()->onVideoFrame(test::videoFrameFromImage(frame));
                    QTest::qWait(10);
                }
                return done();
            };
            // Both are needed: the index shows that the run has moved on to this position, the
            // sector check that the disc found is the one just drawn and not the previous one.
            QVERIFY2(pushUntil([&] { return c.currentGuideIndex() == i && c.blobInSector(); }),
                     qPrintable(QStringLiteral("position %1 not in its sector").arg(i)));
            QCOMPARE(c.blobCount(), 1);
            c.measurePosition();
            QVERIFY(pushUntil([&] { return c.measurements().size() == i + 1; }));
        }
        KLARVIS_TRY_VERIFY(c.hasPendingCenter());
        QVERIFY(!c.calibrationActive());
        QCOMPARE(c.fitPointCount(), positions);
        // The noise and the drawing in whole pixels leave small errors, hence half a pixel for the
        // radius and 0.3 per axis for the centre.
        QVERIFY(qAbs(c.fitRadius() - 150.0) < 0.5);
        QVERIFY2(qAbs(c.pendingCenterX() - pivot.x) < 0.3 && qAbs(c.pendingCenterY() - pivot.y) < 0.3,
                 qPrintable(QStringLiteral("%1, %2").arg(c.pendingCenterX()).arg(c.pendingCenterY())));

        c.acceptPendingCenter();
        QVERIFY(c.calibrated() && c.locked());
        // The pending coordinates can still be read after accepting, which allows this comparison.
        QCOMPARE(c.centerX(), c.pendingCenterX());
        c.saveCameraProfile();
        // No telescope is chosen, so the profile's key is the bare camera id, and the centre is
        // filed under the picture size it was measured at.
        const ResolutionCalibration saved = rig.settings().cameraProfiles.value("cam1").perResolution.value("640x480");
        QVERIFY(saved.calibrated);
        QCOMPARE(saved.centerX, c.centerX());
        QCOMPARE(saved.centerY, c.centerY());
        QVERIFY(!c.centerUnsavedInProfile());
        c.stopCamera();
    }
};

QTEST_MAIN(TestCollimationCalibration)
#include "tst_collimation_calibration.moc"
