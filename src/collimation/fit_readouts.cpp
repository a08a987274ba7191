/*
 * Turns the numbers of a fit into display verdicts through stateless threshold checks; the quality
 * level is the worse of a coverage grade and a sigma grade.
 */
#include "collimation/fit_readouts.h"

#include <algorithm>

namespace klarvis {

namespace {

bool gapTooWide(int pointCount, double gap)
{
    // Both callers rule out small counts first, so the division never meets zero. With 8 points
    // the limit is 90 degrees; with 3 it would be 240, so the 180 cap decides.
    return gap > 0.0 && (gap > 2.0 * 360.0 / pointCount || gap > 180.0);
}

} // namespace

bool FitReadouts::resultValid(int pointCount)
{
    return pointCount > 2;
}

bool FitReadouts::coveragePoor(int pointCount, double coverageGapDeg)
{
    return pointCount > 2 && gapTooWide(pointCount, coverageGapDeg);
}

bool FitReadouts::qualityAssessable(int pointCount, double centerSigma)
{
    return pointCount > 4 && centerSigma > 0.0;
}

int FitReadouts::qualityLevel(int pointCount, double centerSigma, double coverageGapDeg)
{
    if (pointCount < 5 || centerSigma <= 0.0)
        return 3;
    int coverage = 0;
    if (gapTooWide(pointCount, coverageGapDeg))
        coverage = 2;
    else if (pointCount == 5)
        coverage = 1;
    int sigma = 3;
    if (centerSigma <= 0.2)
        sigma = 0;
    else if (centerSigma <= 0.5)
        sigma = 1;
    else if (centerSigma <= 1.5)
        sigma = 2;
    // The higher level is the worse one: 5 points without a wide gap and sigma 0.1 give max(1, 0)
    // = 1.
    return std::max(coverage, sigma);
}

double FitReadouts::progressRatio(int done, int total)
{
    return total > 0 ? double(done) / double(total) : 0.0;
}

} // namespace klarvis
