#pragma once

namespace klarvis {

// The verdicts shown beside a calibration fit, derived from its point count, centre uncertainty
// and largest angular gap. With fewer than three points none of them holds.
struct FitReadouts
{
    static bool resultValid(int pointCount);
    // The measured points leave a gap wider than twice their mean spacing or than half a turn.
    static bool coveragePoor(int pointCount, double coverageGapDeg);
    static bool qualityAssessable(int pointCount, double centerSigma);
    // 0 excellent, 1 good, 2 usable, 3 imprecise (also: too few points to judge).
    static int qualityLevel(int pointCount, double centerSigma, double coverageGapDeg);
    static double progressRatio(int done, int total);
};

} // namespace klarvis
