/*
 * Fits a circle to measured points and then judges how far that fit can be relied on. The first
 * function centres the points, builds their moments, finds a root by Newton's method and derives
 * centre, radius and scatter from it. The second takes that centre and radius, looks at the
 * residuals by angle and splits them into a regular harmonic and a random part. Neither keeps
 * state between calls.
 */
#include "analysis/circle_fit.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace klarvis {

CircleFit computeCenterFromMeasurements(const std::vector<QPointF>& points)
{
    CircleFit fit;
    const auto n = static_cast<double>(points.size());
    if (points.size() < 3)
        return fit;

    double mx = 0.0;
    double my = 0.0;
    for (const QPointF& p : points) {
        mx += p.x();
        my += p.y();
    }
    mx /= n;
    my /= n;

    // Moments about the centroid keep the polynomial well conditioned for points far from the origin.
    double mxx = 0.0, myy = 0.0, mxy = 0.0, mxz = 0.0, myz = 0.0, mzz = 0.0;
    for (const QPointF& p : points) {
        const double x = p.x() - mx;
        const double y = p.y() - my;
        const double z = x * x + y * y;
        mxx += x * x;
        myy += y * y;
        mxy += x * y;
        mxz += x * z;
        myz += y * z;
        mzz += z * z;
    }
    mxx /= n;
    myy /= n;
    mxy /= n;
    mxz /= n;
    myz /= n;
    mzz /= n;

    // For (1,0), (0,1), (-1,0), (0,-1): mxx = myy = 0.5, mz = mzz = 1, cov = 0.25 and var = 0, so
    // a0 = 0, the root is 0 and det below is 0.25.
    const double mz = mxx + myy;
    const double cov = mxx * myy - mxy * mxy;
    const double var = mzz - mz * mz;
    const double a3 = 4.0 * mz;
    const double a2 = -3.0 * mz * mz - mzz;
    const double a1 = var * mz + 4.0 * cov * mz - mxz * mxz - myz * myz;
    const double a0 = mxz * mxz * myy + myz * myz * mxx - mzz * cov - 2.0 * mxz * myz * mxy + mz * mz * cov;
    const auto poly = [&](double x) { return ((a3 * x + a2) * x + a1) * x + a0; };
    const auto derivative = [&](double x) { return (3.0 * a3 * x + 2.0 * a2) * x + a1; };

    double x = 0.0;
    double previous = 1e20;
    for (int step = 0; step < 50; ++step) {
        const double y = poly(x);
        if (std::abs(y) > previous) {
            // With the root 0 the centre follows from the moments about the centroid alone.
            qWarning() << "[Calibration] Taubin-Newton divergiert, Fallback auf Centroid";
            x = 0.0;
            break;
        }
        const double slope = derivative(x);
        // Coincident points make all moments 0 and end up here, where dividing would give NaN; det
        // is then 0 and the fit stays invalid.
        if (std::abs(slope) < 1e-14)
            break;
        const double next = x - y / slope;
        // The <= matters for points exactly on a circle, where x and next are both 0 and a plain <
        // would not see convergence.
        if (std::abs(next - x) <= 1e-12 * std::abs(next) || step == 49) {
            x = next;
            break;
        }
        x = next;
        previous = std::abs(y);
    }

    // Collinear points have no centre: for (0,0), (1,0), (2,0) both cov and x are 0, so det is 0.
    const double det = x * x - mz * x + cov;
    if (std::abs(det) < 1e-12)
        return fit;

    fit.center =
        QPointF(mx + (mxz * (myy - x) - myz * mxy) / (2.0 * det), my + (myz * (mxx - x) - mxz * mxy) / (2.0 * det));
    double sum = 0.0;
    std::vector<double> distances;
    distances.reserve(points.size());
    for (const QPointF& p : points) {
        distances.push_back(std::hypot(p.x() - fit.center.x(), p.y() - fit.center.y()));
        sum += distances.back();
    }
    fit.radius = sum / n;
    double squares = 0.0;
    for (double d : distances)
        squares += (d - fit.radius) * (d - fit.radius);
    fit.stdDev = std::sqrt(squares / n);
    fit.valid = std::isfinite(fit.center.x()) && std::isfinite(fit.center.y()) && std::isfinite(fit.radius);
    if (!fit.valid)
        return fit;

    qDebug() << "[Calibration] Taubin-Fit aus" << points.size() << "Punkten:"
             << "Center=(" << fit.center.x() << "," << fit.center.y() << ")"
             << "Radius=" << fit.radius << "Std=" << fit.stdDev << "px";
    return fit;
}

FitQuality computeQualityFromMeasurements(const std::vector<QPointF>& points, const QPointF& center, double radius)
{
    FitQuality quality;
    const std::size_t count = points.size();
    if (count < 3 || !(radius > 0.0))
        return quality;
    const auto n = static_cast<double>(count);

    std::vector<double> angles(count);
    std::vector<double> residuals(count);
    double sumSquares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double dx = points[i].x() - center.x();
        const double dy = points[i].y() - center.y();
        angles[i] = std::atan2(dy, dx);
        residuals[i] = std::hypot(dx, dy) - radius;
        sumSquares += residuals[i] * residuals[i];
    }
    const double sigma = std::sqrt(sumSquares / n);

    std::vector<double> sorted = angles;
    std::sort(sorted.begin(), sorted.end());
    // The gap across the -180/180 seam, which the loop below cannot see: points at 0, 90 and 180
    // degrees give 0 + 360 - 180 = 180.
    double gap = sorted.front() + 2.0 * std::numbers::pi - sorted.back();
    for (std::size_t i = 1; i < count; ++i)
        gap = std::max(gap, sorted[i] - sorted[i - 1]);
    quality.coverageGapDeg = gap * 180.0 / std::numbers::pi;

    // Evenly spread, n points can resolve orders up to n / 2: 4 points test order 2, 12 test up to
    // 6. Orders 0 and 1 are left out below because the fitted radius and centre absorb them.
    const int highestOrder = count >= 14 ? 7 : static_cast<int>(count / 2);
    double randomSigma = 0.0;
    // Three points always lie on their circle: nothing is left to estimate a random part from.
    if (highestOrder >= 2) {
        int order = 0;
        double amplitude = 0.0;
        for (int k = 2; k <= highestOrder; ++k) {
            double a = 0.0;
            double b = 0.0;
            for (std::size_t i = 0; i < count; ++i) {
                a += residuals[i] * std::cos(k * angles[i]);
                b += residuals[i] * std::sin(k * angles[i]);
            }
            a *= 2.0 / n;
            b *= 2.0 / n;
            const double amp = std::hypot(a, b);
            if (amp > amplitude) {
                amplitude = amp;
                order = k;
            }
        }

        bool explained = false;
        if (order > 0) {
            quality.dominantOrder = order;
            quality.dominantAmp = amplitude;
            // Scatter alone produces a squared amplitude of about 4 * sigma * sigma / n, which is
            // taken off first. With n = 12, sumSquares = 6.5 and amplitude 1, c = 1 - 0.181 =
            // 0.819.
            const double c = amplitude * amplitude - 4.0 * sigma * sigma / n;
            if (count >= 6 && c > 0.0) {
                // A harmonic adds c * n / 2 to the squares and costs two degrees of freedom on top
                // of the circle's three; count >= 6 keeps the divisor positive. In the same
                // example (6.5 - 4.917) / 7 = 0.226, so randomSigma is 0.476.
                const double v = (sumSquares - c * n / 2.0) / (n - 5.0);
                if (v > 0.0) {
                    randomSigma = std::sqrt(v);
                    explained = true;
                }
            }
        }
        if (!explained) {
            // highestOrder >= 2 means at least 4 points, so the divisor is at least 1.
            const double v = sumSquares / (n - 3.0);
            randomSigma = v > 0.0 ? std::sqrt(v) : 0.0;
        }
    }
    // The factor holds for points spread evenly round the circle. With 3 points the result is 0
    // because no scatter can be estimated, not because the centre is exact.
    quality.centerSigma = std::sqrt(2.0 / n) * randomSigma;

    qDebug() << "[Calibration] Messguete:" << count << "Punkte, sigma=" << sigma << "px (davon zufaellig" << randomSigma
             << "px)"
             << "-> Zentrum +/-" << quality.centerSigma << "px je Achse;"
             << "groesste Winkelluecke" << quality.coverageGapDeg << "Grad;"
             << "dominante Ordnung n=" << quality.dominantOrder << "mit" << quality.dominantAmp << "px";
    return quality;
}

} // namespace klarvis
