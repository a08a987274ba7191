#pragma once

#include <QtGlobal>

namespace klarvis {

// Whether a running camera's picture keeps moving. The picture stands still once no frame has
// come for longer than a working camera at its own rate leaves between two: several of its
// frame intervals, at least `stillFloorMs`, at most `stillCeilingMs` (that while its rate is not
// known yet). A camera whose picture stood still, or whose path had to be set up again, is
// unsteady until it has delivered for `steadyProofMs` without standing still again: a burst of
// frames between stalls proves nothing. Plain data: the caller hands in the time (ms of a
// monotonic clock) and owns the thread.
class FrameCadence
{
public:
    static constexpr qint64 stillFloorMs = 1500;
    static constexpr qint64 stillCeilingMs = 2500;
    static constexpr int stillIntervals = 5;
    static constexpr qint64 steadyProofMs = 15000;

    // A new camera: no frame yet, steady, rate unknown.
    void restart();
    void noteFrame(qint64 nowMs);
    // Looks at the time since the last frame: the picture stands still from the limit on.
    void check(qint64 nowMs);
    // The camera path had to be set up again.
    void noteStall();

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

private:
    void becomeUnsteady();

    qint64 m_lastFrameMs = -1;
    // Since the first frame after the camera was last unsteady; -1: none came since.
    qint64 m_steadySinceMs = -1;
    double m_intervalMs = 0.0;
    bool m_still = false;
    bool m_unsteady = false;
};

} // namespace klarvis
