/*
 * Drives a calibration run through the camera controller and mirrors what the controller reports
 * into fields that the getters read. Control goes out through start, measure and cancel; results
 * come back through the signals wired in connectCamera, each handler storing its values before it
 * emits the change signal. A finished run leaves a pending centre, which reaches the camera
 * settings when acceptPending is called. The calibrated and locked flags exist twice, here and in
 * the settings record, and the two setters keep the copies equal.
 */
#include "collimation/calibration_workflow.h"

#include "camera/camera_controller.h"
#include "collimation/fit_readouts.h"
#include "settings/camera_settings.h"

#include <QDebug>
#include <QVariantMap>

namespace klarvis {

// The lock state is taken over from the settings, while m_calibrated starts false until
// acceptPending, cameraActive or setCalibratedFlag sets it. The settings are held by reference and
// must outlive this object.
CalibrationWorkflow::CalibrationWorkflow(CameraController* controller, CameraSettings& camera, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_camera(camera)
    , m_locked(camera.locked)
{
    connectCamera();
}

void CalibrationWorkflow::connectCamera()
{
    CameraController* c = m_controller;
    connect(c, &CameraController::guideIndexChanged, this, [this](int index, int total) {
        m_guideIndex = index;
        m_totalGuidePositions = total;
        emit guideStateChanged();
    });
    connect(c, &CameraController::blobInSectorChanged, this, [this](bool inSector) {
        m_blobInSector = inSector;
        emit guideStateChanged();
    });
    connect(c, &CameraController::blobSectorAlignmentChanged, this, [this](double alignment) {
        m_blobSectorAlignment = alignment;
        emit guideStateChanged();
    });
    connect(c, &CameraController::blobMeasurementCaptured, this, [this](QPointF point, int number) {
        // The controller counts points from 0 and the list shows steps from 1, so number 0 is
        // stored as step 1.
        m_measurements.append(QVariantMap{{QStringLiteral("step"), number + 1},
                                          {QStringLiteral("x"), point.x()},
                                          {QStringLiteral("y"), point.y()}});
        emit measurementsChanged();
    });
    connect(c, &CameraController::measureProgressChanged, this, [this](int done, int total) {
        // Repeated reports of the same progress stop here, so listeners are not woken without a
        // change.
        if (done == m_measureFramesDone && total == m_measureFramesTotal)
            return;
        m_measureFramesDone = done;
        m_measureFramesTotal = total;
        emit measureProgressChanged();
    });
    connect(c, &CameraController::measurementFailed, this, &CalibrationWorkflow::setMeasureFailure);
    connect(c, &CameraController::calibrationFitDetails, this, [this](int count, double radius, double stdDev) {
        m_fitPointCount = count;
        m_fitRadius = radius;
        m_fitStdDev = stdDev;
        emit fitResultChanged();
    });
    // Quality arrives in a signal separate from the fit. It emits fitResultChanged as well because
    // coveragePoor and qualityLevel combine the point count with these values and must be read
    // again after either signal.
    connect(c, &CameraController::calibrationQualityDetails, this,
            [this](double sigma, double gap, int order, double amp) {
                m_centerSigma = sigma;
                m_coverageGapDeg = gap;
                m_dominantOrder = order;
                m_dominantAmp = amp;
                emit fitResultChanged();
            });
    // The result is only parked here: the centre in the settings stays as it was until the user
    // accepts, and discardPending can still drop it.
    connect(c, &CameraController::calibrationCompleted, this, [this](QPointF center) {
        m_active = false;
        emit activeChanged();
        m_pendingCenterX = center.x();
        m_pendingCenterY = center.y();
        m_hasPendingCenter = true;
        emit pendingCenterChanged();
    });
}

bool CalibrationWorkflow::fitResultValid() const
{
    return FitReadouts::resultValid(m_fitPointCount);
}

bool CalibrationWorkflow::coveragePoor() const
{
    return FitReadouts::coveragePoor(m_fitPointCount, m_coverageGapDeg);
}

int CalibrationWorkflow::qualityLevel() const
{
    return FitReadouts::qualityLevel(m_fitPointCount, m_centerSigma, m_coverageGapDeg);
}

bool CalibrationWorkflow::qualityAssessable() const
{
    return FitReadouts::qualityAssessable(m_fitPointCount, m_centerSigma);
}

double CalibrationWorkflow::measureProgressRatio() const
{
    return FitReadouts::progressRatio(m_measureFramesDone, m_measureFramesTotal);
}

void CalibrationWorkflow::start(int positions)
{
    // A sweep moves the focus while the blob is measured; the calibration takes precedence.
    if (m_controller->focusSweepActive())
        m_controller->cancelFocusSweep();

    // Results of the previous run are cleared before startCalibration is called at the end, so
    // anything the controller reports for the new run lands on fresh state and is not wiped
    // afterwards.
    m_measurements.clear();
    emit measurementsChanged();
    m_hasPendingCenter = false;
    emit pendingCenterChanged();
    m_fitPointCount = 0;
    m_fitRadius = 0.0;
    m_fitStdDev = 0.0;
    emit fitResultChanged();
    m_measureFramesDone = 0;
    m_measureFramesTotal = 0;
    emit measureProgressChanged();
    setMeasureFailure({});
    m_active = true;
    emit activeChanged();
    m_controller->startCalibration(positions);
}

void CalibrationWorkflow::measure()
{
    setMeasureFailure({});
    m_controller->measureCurrentPosition();
}

// Measured points and fit values stay readable after a cancel; the next start clears the points,
// the fit and the progress.
void CalibrationWorkflow::cancel()
{
    setMeasureFailure({});
    m_controller->cancelCalibration();
    m_active = false;
    emit activeChanged();
}

void CalibrationWorkflow::cameraStopped()
{
    // Ended here, the run must end in the camera controller too; else the next camera's frames
    // would go on feeding a calibration nobody sees.
    if (m_controller->calibrationActive())
        m_controller->cancelCalibration();
    setMeasureFailure({});
    m_active = false;
    emit activeChanged();
}

// Clearing a reason that is already empty emits nothing, so measure, cancel and the others can
// call this without checking first.
void CalibrationWorkflow::setMeasureFailure(const QString& reason)
{
    if (reason == m_measureFailure)
        return;
    m_measureFailure = reason;
    emit measureFailureChanged();
}

// Works once per armed restore: the pending mark is consumed, so a second call returns false and
// leaves the flags alone until setRearmPending(true) is called again.
bool CalibrationWorkflow::cameraActive()
{
    if (!m_rearmPending)
        return false;
    m_rearmPending = false;
    setCalibratedFlag(true);
    setLockedFlag(true);
    return true;
}

bool CalibrationWorkflow::acceptPending()
{
    if (!m_hasPendingCenter)
        return false;
    // Logged before the assignments below, since the message prints the old offset that they set
    // to zero.
    qDebug() << "[Calibration] Akzeptiert: Center=(" << m_pendingCenterX << "," << m_pendingCenterY
             << "), alter Offset=(" << m_camera.centerOffsetX << "," << m_camera.centerOffsetY
             << ") wird auf 0 gesetzt";
    m_camera.centerX = m_pendingCenterX;
    m_camera.centerY = m_pendingCenterY;
    m_camera.centerOffsetX = 0.0;
    m_camera.centerOffsetY = 0.0;
    m_camera.centerOffsetEnabled = false;
    // A newly accepted centre replaces the restored calibration, so the latter must no longer wait
    // for the camera.
    m_rearmPending = false;
    setCalibratedFlag(true);
    setLockedFlag(true);
    // No signal is emitted on this path; the caller announces the new centre and flags together.
    m_hasPendingCenter = false;
    return true;
}

void CalibrationWorkflow::discardPending()
{
    m_hasPendingCenter = false;
    emit pendingCenterChanged();
}

void CalibrationWorkflow::setCalibratedFlag(bool on)
{
    m_calibrated = on;
    m_camera.calibrated = on;
}

void CalibrationWorkflow::setLockedFlag(bool on)
{
    m_locked = on;
    m_camera.locked = on;
}

} // namespace klarvis
