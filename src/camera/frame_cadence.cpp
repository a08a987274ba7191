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
    const double exposureMs = m_exposureMs;
    *this = FrameCadence();
    m_exposureMs = exposureMs;
}

void FrameCadence::reopen()
{
    // The wait for the new opening's first frame is no gap between two frames of the camera.
    m_lastFrameMs = -1;
    m_still = false;
}

qint64 FrameCadence::stillLimitMs() const
{
    const double expected = expectedIntervalMs();
    // Before its pace is known a slow camera's first gap is not taken for a stop.
    if (expected <= 0.0)
        return unknownPaceLimitMs;
    const auto limit = qint64(std::ceil(expected * stillIntervals)) + stillSlackMs;
    return std::max(limit, stillFloorMs);
}

void FrameCadence::noteFrame(qint64 nowMs)
{
    if (m_lastFrameMs >= 0) {
        const qint64 gap = nowMs - m_lastFrameMs;
        const bool longGap = m_still || gap >= stillLimitMs();
        // A gap that the checks did not catch in time is still a gap.
        if (longGap)
            becomeUnsteady();
        // The first gap is the camera's pace however long it is: a camera slower than any limit
        // set before its pace was known stands still in that gap only, not in every one.
        if (m_intervalMs <= 0.0)
            m_intervalMs = double(gap);
        else if (!longGap)
            m_intervalMs += kIntervalWeight * (double(gap) - m_intervalMs);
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
