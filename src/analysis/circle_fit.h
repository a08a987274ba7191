#pragma once

#include <QPointF>

#include <vector>

namespace klarvis {

// Circle through the averaged calibration points; `valid` is false when no circle is defined.
struct CircleFit
{
    QPointF center;
    double radius = 0.0; // mean distance of the points from the centre, pixels
    double stdDev = 0.0; // rms of the radial residuals, pixels
    bool valid = false;
};

// Figures by which the user judges a fit; every field stays 0 unless it could be computed.
struct FitQuality
{
    double centerSigma = 0.0;    // standard uncertainty of each centre coordinate, pixels
    double coverageGapDeg = 0.0; // largest angular gap between neighbouring points, degrees
    int dominantOrder = 0;       // out-of-roundness order with the largest amplitude (0: none)
    double dominantAmp = 0.0;    // its amplitude, pixels
};

// Taubin's algebraic circle fit (root of its characteristic polynomial found by Newton's method).
// Fewer than 3 points, or collinear or coincident points, give an invalid fit. Reentrant.
CircleFit computeCenterFromMeasurements(const std::vector<QPointF>& points);

// Scatter, coverage and harmonic analysis of the residuals about a valid fit. Reentrant.
FitQuality computeQualityFromMeasurements(const std::vector<QPointF>& points, const QPointF& center, double radius);

} // namespace klarvis
