#pragma once

#include <QObject>
#include <QSize>

namespace klarvis {

class CameraController;

// Tap-to-focus as the user works it: the mode in which a tap on the picture starts a focus sweep
// there, the running sweep and its progress, and how it ended. The camera controller runs the
// sweep; a position it found is handed on through focusFound, for the settings. Lives on the GUI
// thread, where the controller's sweep signals come from.
class FocusTap : public QObject
{
    Q_OBJECT

public:
    explicit FocusTap(CameraController* controller, QObject* parent = nullptr);

    bool modeActive() const
    {
        return m_mode;
    }
    // Leaving the mode (also when the camera stops) cancels a running sweep.
    void setModeActive(bool on);
    bool sweepActive() const
    {
        return m_sweepActive;
    }
    double sweepFraction() const
    {
        return m_sweepFraction;
    }

    // A tap at (frameX, frameY) on a picture of `pictureSize` sensor pixels, clamped into it.
    // Ignored outside the mode, while a sweep runs, without a picture size, and while a
    // calibration runs, since a sweep would move the focus under its measurement.
    void request(double frameX, double frameY, QSize pictureSize, bool calibrationRunning);

signals:
    void modeChanged();
    void sweepChanged();
    void sweepProgressChanged();
    // A tap that starts a sweep, in sensor pixels.
    void tapRequested(double frameX, double frameY);
    // The sweep found the sharpest position; the owner stores it.
    void focusFound(int focusValue);
    // Every end of a sweep, with FocusSweep's outcome.
    void sweepFinished(int outcome);

private:
    void onSweepStarted();
    void onSweepProgress(int measured, int total);
    void onSweepFinished(int focusValue, int outcome);

    CameraController* m_controller = nullptr;
    bool m_mode = false;
    bool m_sweepActive = false;
    double m_sweepFraction = 0.0;
};

} // namespace klarvis
