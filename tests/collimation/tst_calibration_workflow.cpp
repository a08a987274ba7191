/*
 * Plays a calibration to the workflow by emitting the camera controller's signals by hand, so no
 * camera and no picture are involved. The workflow reacts within each emit, which lets the checks
 * follow at once. It works on the test's own CameraSettings record, so what accepting or re-arming
 * writes can be read from the camera variable.
 */
#include "camera/camera_controller.h"
#include "collimation/calibration_workflow.h"
#include "fixtures/fake_camera_backend.h"
#include "settings/camera_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

// A calibration run against the camera controller's relays, and the flags of the centre.
class TestCalibrationWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void runToAcceptedCentre()
    {
        CameraController controller(std::make_unique<test::FakeCameraBackend>(), nullptr);
        CameraSettings camera;
        camera.centerOffsetX = 5;
        camera.centerOffsetEnabled = true;
        CalibrationWorkflow workflow(&controller, camera);
        QSignalSpy active(&workflow, &CalibrationWorkflow::activeChanged);

        // From here the order is that of a run: guide and measurement, fit, quality, then the
        // completed centre that ends it.
        workflow.start(4);
        QVERIFY(workflow.active());
        emit controller.guideIndexChanged(2, 4);
        emit controller.blobMeasurementCaptured(QPointF(10, 20), 0);
        emit controller.calibrationFitDetails(4, 100.0, 0.5);
        emit controller.calibrationQualityDetails(0.1, 90.0, 2, 0.3);
        QCOMPARE(workflow.guideIndex(), 2);
        QCOMPARE(workflow.measurements().size(), 1);
        QVERIFY(workflow.fitResultValid());
        QCOMPARE(workflow.dominantOrder(), 2);

        emit controller.calibrationCompleted(QPointF(950.5, 530.25));
        QVERIFY(!workflow.active());
        QVERIFY(workflow.hasPendingCenter());
        // One change for the start and one for the completion; the relays in between leave the run
        // active.
        QCOMPARE(active.count(), 2);

        QVERIFY(workflow.acceptPending());
        QCOMPARE(camera.centerX, 950.5);
        // Accepting clears the offset of 5 together with its switch, so the centre in use is
        // exactly the one accepted.
        QCOMPARE(camera.centerOffsetX, 0.0);
        QVERIFY(!camera.centerOffsetEnabled);
        QVERIFY(workflow.calibrated() && workflow.locked());
        QVERIFY(camera.calibrated && camera.locked);
        // The first call used up the pending centre, so a second has nothing to accept.
        QVERIFY(!workflow.acceptPending());
    }

    void restoredCalibrationWaitsForTheCamera()
    {
        CameraController controller(std::make_unique<test::FakeCameraBackend>(), nullptr);
        CameraSettings camera;
        CalibrationWorkflow workflow(&controller, camera);
        QVERIFY(!workflow.cameraActive());
        workflow.setRearmPending(true);
        // A stop reported while the calibration still waits must not cancel the wait.
        workflow.cameraStopped();
        QVERIFY(workflow.rearmPending());
        // This call does more than ask: with a calibration waiting it sets calibrated and locked,
        // clears the wait and returns true. With nothing waiting, as before and after, it returns
        // false, so the order of these checks matters.
        QVERIFY(workflow.cameraActive());
        QVERIFY(workflow.calibrated() && workflow.locked());
        QVERIFY(!workflow.rearmPending());
        QVERIFY(!workflow.cameraActive());
    }
};

QTEST_MAIN(TestCalibrationWorkflow)
#include "tst_calibration_workflow.moc"
