#pragma once

#include <QtGlobal>

namespace klarvis {

// Whether a running camera's picture keeps moving. The picture stands still once no frame has
// come for clearly longer than this camera leaves between two: twice its expected interval and
// a second more, at least `stillFloorMs`. The expected interval is the longer of the one
// measured and the exposure the program set, so a camera of a long exposure is judged by its
// own pace, and one whose exposure was just lengthened is not called still at its first slow
// frame. While neither is known, after an opening's first frame, the limit is
// `unknownPaceLimitMs`; the first gap, however long, is the camera's pace from then on. A camera whose picture stood still, or whose path had to be set up
// again, is unsteady until it has delivered for `steadyProofMs` without standing still again: a
// burst of frames between stalls proves nothing. Plain data: the caller hands in the time (ms of
// a monotonic clock) and owns the thread.
class FrameCadence
{
public:
    static constexpr qint64 stillFloorMs = 1500;
    static constexpr qint64 stillSlackMs = 1000;
    static constexpr int stillIntervals = 2;
    static constexpr qint64 unknownPaceLimitMs = 4000;
    static constexpr qint64 steadyProofMs = 15000;

    // A new camera or a new format: no frame yet, steady, rate unknown. The exposure stays.
    void restart();
    // The same camera opened again: no frame of the new opening yet; its rate and unsteadiness stay.
    void reopen();
    void noteFrame(qint64 nowMs);
    // Looks at the time since the last frame: the picture stands still from the limit on.
    void check(qint64 nowMs);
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
    void becomeUnsteady();

    qint64 m_lastFrameMs = -1;
    // Since the first frame after the camera was last unsteady; -1: none came since.
    qint64 m_steadySinceMs = -1;
    double m_intervalMs = 0.0;
    double m_exposureMs = 0.0;
    bool m_still = false;
    bool m_unsteady = false;
};

} // namespace klarvis
