#include "camera/frame_cadence.h"

#include <algorithm>
#include <cmath>

namespace klarvis {

namespace {

// How quickly the measured interval follows the camera: a slower exposure shows within a few
// frames, one late frame barely moves it.
constexpr double kIntervalWeight = 0.2;

} // namespace

void FrameCadence::restart()
{
    *this = FrameCadence();
}

qint64 FrameCadence::stillLimitMs() const
{
    // Before its rate is known a slow camera's first gap is not taken for a stop.
    if (m_intervalMs <= 0.0)
        return stillCeilingMs;
    const auto intervals = qint64(std::ceil(m_intervalMs * stillIntervals));
    return std::clamp(intervals, stillFloorMs, stillCeilingMs);
}

void FrameCadence::noteFrame(qint64 nowMs)
{
    if (m_lastFrameMs >= 0) {
        const qint64 gap = nowMs - m_lastFrameMs;
        if (m_still || gap >= stillLimitMs()) {
            // A gap that the checks did not catch in time is still a gap.
            becomeUnsteady();
        } else {
            m_intervalMs =
                m_intervalMs > 0.0 ? m_intervalMs + kIntervalWeight * (double(gap) - m_intervalMs) : double(gap);
        }
    }
    m_still = false;
    m_lastFrameMs = nowMs;
    if (!m_unsteady)
        return;
    if (m_steadySinceMs < 0)
        m_steadySinceMs = nowMs;
    else if (nowMs - m_steadySinceMs >= steadyProofMs)
        m_unsteady = false;
}

void FrameCadence::check(qint64 nowMs)
{
    if (m_still || m_lastFrameMs < 0 || nowMs - m_lastFrameMs < stillLimitMs())
        return;
    m_still = true;
    becomeUnsteady();
}

void FrameCadence::noteStall()
{
    becomeUnsteady();
}

void FrameCadence::becomeUnsteady()
{
    m_unsteady = true;
    m_steadySinceMs = -1;
}

} // namespace klarvis
