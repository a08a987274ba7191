#include "camera/frame_cadence.h"

#include <algorithm>
#include <cmath>

namespace klarvis {

namespace {

// How quickly the measured interval follows the camera: a slower exposure shows within a few
// frames, one late frame barely moves it.
constexpr double kIntervalWeight = 0.2;
// Long gaps in a row are one pace when the longest is at most this much the shortest.
constexpr double kPaceSpread = 1.5;

} // namespace

void FrameCadence::restart()
{
    const double exposureMs = m_exposureMs;
    *this = FrameCadence();
    m_exposureMs = exposureMs;
}

void FrameCadence::reopen()
{
    // The wait for the new opening's first frame is no gap between two frames of the camera,
    // and the new opening's frames carry times of their own.
    m_lastFrameMs = -1;
    m_lastCameraMs = -1;
    m_delayKnown = false;
    m_still = false;
    m_delayed = false;
    endGapRun();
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

void FrameCadence::noteFrame(qint64 nowMs, qint64 cameraMs, int framesSince)
{
    // The preview's sink can hand a frame on twice (an opening's first, a few ms apart): the same
    // own time with no frame of the camera since is that picture again, no gap of milliseconds to
    // take for the camera's pace, nor a sign that a still picture moves.
    if (cameraMs >= 0 && cameraMs == m_lastCameraMs && framesSince == 0)
        return;
    // A frame's own time counts only while it runs forward.
    const bool timed = cameraMs >= 0 && (m_lastCameraMs < 0 || cameraMs > m_lastCameraMs);
    qint64 latenessMs = 0;
    if (timed) {
        const qint64 delayMs = nowMs - cameraMs;
        if (!m_delayKnown || delayMs < m_leastDelayMs)
            m_leastDelayMs = delayMs;
        m_delayKnown = true;
        latenessMs = delayMs - m_leastDelayMs;
    }
    bool heldByMachine = false;
    if (m_lastFrameMs >= 0) {
        const qint64 arrivalGap = nowMs - m_lastFrameMs;
        const bool cameraTimed = timed && m_lastCameraMs >= 0;
        // The camera's own gap: on its own times where the frames carry them, shared among the
        // frames it gave meanwhile, of which the path kept the newest.
        const qint64 span = cameraTimed ? cameraMs - m_lastCameraMs : arrivalGap;
        const qint64 gap = span / std::max(1, framesSince);
        // A gap that the checks did not catch in time is still a gap, unless the camera's own
        // times or the frames it gave meanwhile show that the frames came and waited.
        const bool explained = cameraTimed || framesSince > 1;
        const bool longGap = gap >= stillLimitMs() || (m_still && !explained);
        heldByMachine = !longGap && arrivalGap >= stillLimitMs();
        if (m_intervalMs <= 0.0) {
            // The first gap is the camera's pace however long it is: a camera slower than any
            // limit set before its pace was known stands still in that gap only, not in every one.
            if (longGap)
                becomeUnsteady();
            endGapRun();
            m_intervalMs = double(gap);
        } else if (longGap) {
            noteLongGap(gap);
        } else {
            // A still picture whose frame the camera gave in time was the machine's; a short gap
            // after long ones is a burst, which proves nothing.
            if (m_gapRun && m_longGaps == 0)
                gapsExplained();
            else
                endGapRun();
            m_intervalMs += kIntervalWeight * (double(gap) - m_intervalMs);
        }
    }
    if (heldByMachine || latenessMs >= delayedLatenessMs)
        m_delayed = true;
    else if (latenessMs < promptLatenessMs)
        m_delayed = false;
    m_still = false;
    m_lastFrameMs = nowMs;
    // A frame shown again keeps its time; one that runs backwards tells no gap.
    if (timed || cameraMs < m_lastCameraMs)
        m_lastCameraMs = timed ? cameraMs : -1;
    if (!m_unsteady)
        return;
    if (m_steadySinceMs < 0)
        m_steadySinceMs = nowMs;
    else if (nowMs - m_steadySinceMs >= steadyProofMs)
        m_unsteady = false;
}

void FrameCadence::noteLongGap(qint64 gapMs)
{
    gapMakesUnsteady();
    if (m_longGaps == paceChangeGaps) {
        std::copy(m_longGapsMs + 1, m_longGapsMs + paceChangeGaps, m_longGapsMs);
        --m_longGaps;
    }
    m_longGapsMs[m_longGaps++] = gapMs;
    if (m_longGaps < paceChangeGaps)
        return;
    const auto [shortest, longest] = std::minmax_element(m_longGapsMs, m_longGapsMs + paceChangeGaps);
    if (double(*longest) > kPaceSpread * double(*shortest))
        return;
    // The camera has slowed to a pace of its own (a longer exposure it chose, or one set
    // elsewhere): its gaps were that pace, not stops.
    double sum = 0.0;
    for (const qint64 gap : m_longGapsMs)
        sum += double(gap);
    m_intervalMs = sum / paceChangeGaps;
    gapsExplained();
}

void FrameCadence::check(qint64 nowMs, bool machineHeld)
{
    if (m_lastFrameMs < 0 || nowMs - m_lastFrameMs < stillLimitMs())
        return;
    // The camera gave frames that wait for the program, or the program did not look in time:
    // the picture lags, and the camera is not to blame.
    if (machineHeld) {
        m_delayed = true;
        return;
    }
    // The look came in time and nothing waits: whatever held the machine before, the picture now
    // stands because no frame comes.
    m_delayed = false;
    if (m_still)
        return;
    m_still = true;
    gapMakesUnsteady();
}

void FrameCadence::noteStall()
{
    // A set-up of the path is never explained away.
    endGapRun();
    becomeUnsteady();
}

void FrameCadence::gapMakesUnsteady()
{
    if (!m_gapRun) {
        m_gapRun = true;
        m_unsteadyBeforeRun = m_unsteady;
        m_steadySinceBeforeRun = m_steadySinceMs;
        m_longGaps = 0;
    }
    becomeUnsteady();
}

void FrameCadence::gapsExplained()
{
    if (m_gapRun) {
        m_unsteady = m_unsteadyBeforeRun;
        m_steadySinceMs = m_steadySinceBeforeRun;
    }
    endGapRun();
}

void FrameCadence::endGapRun()
{
    m_gapRun = false;
    m_longGaps = 0;
}

void FrameCadence::becomeUnsteady()
{
    m_unsteady = true;
    m_steadySinceMs = -1;
}

} // namespace klarvis
