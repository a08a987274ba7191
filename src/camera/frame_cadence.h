#pragma once

#include <QtGlobal>

namespace klarvis {

// Whether a running camera's picture keeps moving, and whether the camera or the machine is the
// cause when it does not. The picture stands still once no frame has come for clearly longer
// than this camera leaves between two: twice its expected interval and a second more, at least
// `stillFloorMs`. The expected interval is the longer of the one measured and the exposure the
// program set, so a camera of a long exposure is judged by its own pace, and one whose exposure
// was just lengthened is not called still at its first slow frame. While neither is known, after
// an opening's first frame, the limit is `unknownPaceLimitMs`; the first gap, however long, is
// the camera's pace from then on, and `paceChangeGaps` long gaps in a row of one length are its
// new pace when it slows while it runs. A camera whose picture stood still, or whose path had to
// be set up again, is unsteady until it has delivered for `steadyProofMs` without standing still
// again: a burst of frames between stalls proves nothing.
// The machine's share is told from the camera's by what can be seen: the frames' own times
// (when the camera took them) against their arrival, frames that wait in the path for the
// program, and a look at the flow that came late because the program's own thread was held.
// Gaps are judged on the camera's times where a frame carries them; frames that come late, or
// wait, make the picture delayed, not still, and the camera not unsteady.
// Plain data: the caller hands in the time (ms of a monotonic clock) and owns the thread.
class FrameCadence
{
public:
    static constexpr qint64 stillFloorMs = 1500;
    static constexpr qint64 stillSlackMs = 1000;
    static constexpr int stillIntervals = 2;
    static constexpr qint64 unknownPaceLimitMs = 4000;
    static constexpr qint64 steadyProofMs = 15000;
    static constexpr int paceChangeGaps = 3;
    // A frame this much later than the opening's most prompt one makes the picture delayed;
    // one less late than the lower figure ends it.
    static constexpr qint64 delayedLatenessMs = 1000;
    static constexpr qint64 promptLatenessMs = 500;

    // A new camera or a new format: no frame yet, steady, rate unknown. The exposure stays.
    void restart();
    // The same camera opened again: no frame of the new opening yet; its rate and unsteadiness stay.
    void reopen();
    // A frame came at `nowMs`; `cameraMs`: when the camera took it, on a clock of its own that
    // runs as fast as this one (-1: not known); `framesSince`: how many frames the camera gave
    // since the last one that came here, this one included (the path keeps only the newest of
    // those that wait; 0: not known, or none). A frame of the last one's own time with none given
    // since is the same picture handed on again and counts for nothing.
    void noteFrame(qint64 nowMs, qint64 cameraMs = -1, int framesSince = 0);
    // Looks at the time since the last frame: the picture stands still from the limit on, unless
    // `machineHeld`: frames wait in the path for the program, or the look itself came late.
    void check(qint64 nowMs, bool machineHeld = false);
    // Frames of the camera wait in the path for the program: the picture is delayed.
    void noteFramesWaiting()
    {
        m_delayed = true;
    }
    // The camera path had to be set up again.
    void noteStall();
    // The exposure the program set, in ms; 0: not known (automatic, or no control for it).
    void setExposureMs(double exposureMs)
    {
        m_exposureMs = exposureMs > 0.0 ? exposureMs : 0.0;
    }

    bool still() const
    {
        return m_still;
    }
    bool unsteady() const
    {
        return m_unsteady;
    }
    // The camera delivers, but its frames reach the program late: the machine lags.
    bool delayed() const
    {
        return m_delayed;
    }
    qint64 stillLimitMs() const;
    // The camera's usual time between two frames as measured; 0 before two frames came.
    double frameIntervalMs() const
    {
        return m_intervalMs;
    }
    // The longer of the measured interval and the exposure; 0 while neither is known.
    double expectedIntervalMs() const
    {
        return m_intervalMs > m_exposureMs ? m_intervalMs : m_exposureMs;
    }

private:
    // Unsteady from a gap: what it was before is kept, should the gap turn out to be explained.
    void gapMakesUnsteady();
    void becomeUnsteady();
    // The gaps since gapMakesUnsteady are explained (a new pace, or the machine held the frame):
    // the steadiness is what it was before them.
    void gapsExplained();
    void endGapRun();
    void noteLongGap(qint64 gapMs);

    qint64 m_lastFrameMs = -1;
    qint64 m_lastCameraMs = -1;
    // The least delay between a frame's own time and its arrival in this opening; -1: unknown.
    qint64 m_leastDelayMs = 0;
    bool m_delayKnown = false;
    // Since the first frame after the camera was last unsteady; -1: none came since.
    qint64 m_steadySinceMs = -1;
    double m_intervalMs = 0.0;
    double m_exposureMs = 0.0;
    bool m_still = false;
    bool m_unsteady = false;
    bool m_delayed = false;
    // A run of gaps that made the camera unsteady, with the steadiness before it, and the long
    // gaps of the run that came one after another.
    bool m_gapRun = false;
    bool m_unsteadyBeforeRun = false;
    qint64 m_steadySinceBeforeRun = -1;
    qint64 m_longGapsMs[paceChangeGaps] = {};
    int m_longGaps = 0;
};

} // namespace klarvis
