/*
 * Turns a tap on the picture into a focus sweep run by the camera controller, and mirrors the
 * controller's sweep signals as its own state. Control goes out through request and comes back
 * through the started, progress and finished handlers. Since the state follows those signals and
 * not the tap, a sweep begun in another way shows up here as well.
 */
#include "collimation/focus_tap.h"

#include "analysis/focus_sweep.h"
#include "camera/camera_controller.h"

#include <QDebug>

#include <algorithm>

namespace klarvis {

FocusTap::FocusTap(CameraController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(m_controller, &CameraController::focusSweepStarted, this, &FocusTap::onSweepStarted);
    connect(m_controller, &CameraController::focusSweepProgress, this, &FocusTap::onSweepProgress);
    connect(m_controller, &CameraController::focusSweepFinished, this, &FocusTap::onSweepFinished);
}

void FocusTap::setModeActive(bool on)
{
    if (on == m_mode)
        return;
    // Set before the cancel: if the finished signal arrives during that call, its handler already
    // finds the mode off and does not announce it twice.
    m_mode = on;
    if (!on && m_controller->focusSweepActive())
        m_controller->cancelFocusSweep();
    emit modeChanged();
}

void FocusTap::request(double frameX, double frameY, QSize pictureSize, bool calibrationRunning)
{
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    if (!m_mode || m_controller->focusSweepActive() || calibrationRunning || w < 1 || h < 1)
        return;
    // The last pixel is the size minus one: on a picture 1920 wide, 2000 becomes 1919 and -5
    // becomes 0.
    const double x = std::min(double(w - 1), frameX < 0 ? 0.0 : frameX);
    const double y = std::min(double(h - 1), frameY < 0 ? 0.0 : frameY);
    qInfo().nospace() << "[FocusTap] Ziel = (" << x << ", " << y << ") von " << w << "x" << h;
    // Announced first, so that directly connected listeners know the point before signals of the
    // sweep can arrive.
    emit tapRequested(x, y);
    m_controller->startFocusSweep(x, y);
}

void FocusTap::onSweepStarted()
{
    m_sweepFraction = 0.0;
    emit sweepProgressChanged();
    if (!m_sweepActive) {
        m_sweepActive = true;
        emit sweepChanged();
    }
}

void FocusTap::onSweepProgress(int measured, int total)
{
    m_sweepFraction = total > 0 ? std::clamp(double(measured) / double(total), 0.0, 1.0) : 0.0;
    emit sweepProgressChanged();
}

void FocusTap::onSweepFinished(int focusValue, int outcome)
{
    if (m_sweepActive) {
        m_sweepActive = false;
        emit sweepChanged();
    }
    // Any other outcome leaves the mode on, so the user can tap again without switching it on.
    if (outcome == FocusSweep::Done) {
        emit focusFound(focusValue);
        // The tap did its job; another one needs the mode switched on again.
        if (m_mode) {
            m_mode = false;
            emit modeChanged();
        }
    }
    emit sweepFinished(outcome);
}

} // namespace klarvis
