#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>

namespace klarvis {

class CameraController;
struct CameraSettings;

// A calibration run and its read-outs: guidance to the sectors, the measured points, the fit and
// its quality, the pending centre; and the calibrated and locked flags of the centre, including a
// restored calibration that is marked once the camera is active. Lives on the GUI thread; the
// camera controller's worker-thread signals reach it queued.
class CalibrationWorkflow : public QObject
{
    Q_OBJECT

public:
    // `camera` is the settings record's camera part; the flags are written into it.
    CalibrationWorkflow(CameraController* controller, CameraSettings& camera, QObject* parent = nullptr);

    bool active() const
    {
        return m_active;
    }
    int guideIndex() const
    {
        return m_guideIndex;
    }
    int totalGuidePositions() const
    {
        return m_totalGuidePositions;
    }
    bool blobInSector() const
    {
        return m_blobInSector;
    }
    double blobSectorAlignment() const
    {
        return m_blobSectorAlignment;
    }
    QVariantList measurements() const
    {
        return m_measurements;
    }
    double pendingCenterX() const
    {
        return m_pendingCenterX;
    }
    double pendingCenterY() const
    {
        return m_pendingCenterY;
    }
    bool hasPendingCenter() const
    {
        return m_hasPendingCenter;
    }
    double fitRadius() const
    {
        return m_fitRadius;
    }
    double fitStdDev() const
    {
        return m_fitStdDev;
    }
    int fitPointCount() const
    {
        return m_fitPointCount;
    }
    bool fitResultValid() const;
    double centerSigma() const
    {
        return m_centerSigma;
    }
    double coverageGapDeg() const
    {
        return m_coverageGapDeg;
    }
    bool coveragePoor() const;
    int dominantOrder() const
    {
        return m_dominantOrder;
    }
    double dominantAmp() const
    {
        return m_dominantAmp;
    }
    int qualityLevel() const;
    bool qualityAssessable() const;
    int measureFramesDone() const
    {
        return m_measureFramesDone;
    }
    int measureFramesTotal() const
    {
        return m_measureFramesTotal;
    }
    bool measureInProgress() const
    {
        return m_measureFramesTotal > 0;
    }
    double measureProgressRatio() const;
    // Why the last measurement ended without a point (the German source text, untranslated);
    // empty once the user measures again, cancels, starts a run or the camera stops.
    QString measureFailure() const
    {
        return m_measureFailure;
    }
    bool calibrated() const
    {
        return m_calibrated;
    }
    bool locked() const
    {
        return m_locked;
    }

    void start(int positions);
    void measure();
    void cancel();
    // The camera stopped: a run ends with it.
    void cameraStopped();
    // The camera is active: a restored calibration is marked calibrated and locked. True when it was.
    bool cameraActive();
    // Whether a restored calibration waits for the camera; cleared by anything that moves the
    // centre away from it.
    void setRearmPending(bool on)
    {
        m_rearmPending = on;
    }
    bool rearmPending() const
    {
        return m_rearmPending;
    }

    // The pending centre becomes the centre, calibrated and locked; the offset is cleared.
    // False without a pending centre.
    bool acceptPending();
    void discardPending();

    // Flags without signals; the caller tells the user interface (calibratedChanged,
    // lockStateChanged) together with what else it changed.
    void setCalibratedFlag(bool on);
    void setLockedFlag(bool on);

signals:
    void activeChanged();
    void guideStateChanged();
    void measurementsChanged();
    void pendingCenterChanged();
    void fitResultChanged();
    void measureProgressChanged();
    void measureFailureChanged();

private:
    void connectCamera();
    void setMeasureFailure(const QString& reason);

    CameraController* m_controller = nullptr;
    CameraSettings& m_camera;
    bool m_active = false;
    int m_guideIndex = 0;
    int m_totalGuidePositions = 4;
    bool m_blobInSector = false;
    double m_blobSectorAlignment = 0.0;
    QVariantList m_measurements;
    double m_pendingCenterX = 0.0;
    double m_pendingCenterY = 0.0;
    bool m_hasPendingCenter = false;
    double m_fitRadius = 0.0;
    double m_fitStdDev = 0.0;
    int m_fitPointCount = 0;
    double m_centerSigma = 0.0;
    double m_coverageGapDeg = 0.0;
    int m_dominantOrder = 0;
    double m_dominantAmp = 0.0;
    int m_measureFramesDone = 0;
    int m_measureFramesTotal = 0;
    QString m_measureFailure;
    bool m_calibrated = false;
    bool m_locked = false;
    bool m_rearmPending = false;
};

} // namespace klarvis
