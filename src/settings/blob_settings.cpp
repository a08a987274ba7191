/*
 * Carries the dark-spot detector's parameters between the settings JSON and OpenCV. Loading starts
 * from the caller's defaults, reads the fields over them and then repairs the threshold pair;
 * building the detector parameters repairs the pair once more, since the public fields can change
 * after loading. The area, circularity and inertia limits are kept as read and are bounded only on
 * the way to OpenCV.
 */
#include "settings/blob_settings.h"

#include "settings/json_read.h"

#include <QDebug>

#include <algorithm>

namespace klarvis {

namespace {

const QLatin1String kMinThreshold("minThreshold");
const QLatin1String kMaxThreshold("maxThreshold");
const QLatin1String kFilterByArea("filterByArea");
const QLatin1String kMinArea("minArea");
const QLatin1String kMaxArea("maxArea");
const QLatin1String kFilterByCircularity("filterByCircularity");
const QLatin1String kMinCircularity("minCircularity");
// Only read, never written: a record loaded from this key is saved under "minCircularity".
const QLatin1String kMinConvexity("minConvexity");
const QLatin1String kFilterByInertia("filterByInertia");
const QLatin1String kMinInertiaRatio("minInertiaRatio");

// Area bounds for when the user's area filter is off; the smaller one is also the floor when it is
// on.
constexpr double kSmallestArea = 20.0;
constexpr double kLargestArea = 1e9;

} // namespace

QJsonObject BlobSettings::toJson() const
{
    QJsonObject o;
    o.insert(kMinThreshold, minThreshold);
    o.insert(kMaxThreshold, maxThreshold);
    o.insert(kFilterByArea, filterByArea);
    o.insert(kMinArea, minArea);
    o.insert(kMaxArea, maxArea);
    o.insert(kFilterByCircularity, filterByCircularity);
    o.insert(kMinCircularity, minCircularity);
    o.insert(kFilterByInertia, filterByInertia);
    o.insert(kMinInertiaRatio, minInertiaRatio);
    return o;
}

BlobSettings BlobSettings::fromJson(const QJsonObject& o, const BlobSettings& defaults)
{
    BlobSettings b = defaults;
    b.minThreshold = json::readDouble(o, kMinThreshold, b.minThreshold);
    b.maxThreshold = json::readDouble(o, kMaxThreshold, b.maxThreshold);
    b.minArea = json::readDouble(o, kMinArea, b.minArea);
    b.maxArea = json::readDouble(o, kMaxArea, b.maxArea);
    b.minInertiaRatio = json::readDouble(o, kMinInertiaRatio, b.minInertiaRatio);
    b.filterByArea = json::readBool(o, kFilterByArea, b.filterByArea);
    b.filterByCircularity = json::readBool(o, kFilterByCircularity, b.filterByCircularity);
    b.filterByInertia = json::readBool(o, kFilterByInertia, b.filterByInertia);
    // The older name counts only when the current one is absent altogether.
    if (o.contains(kMinCircularity))
        b.minCircularity = json::readDouble(o, kMinCircularity, b.minCircularity);
    else
        b.minCircularity = json::readDouble(o, kMinConvexity, b.minCircularity);

    // Kept from before the repair, so that the warning appears only when a value really changed
    // and can name both ranges.
    const double readMin = b.minThreshold;
    const double readMax = b.maxThreshold;
    sanitizeThresholds(b.minThreshold, b.maxThreshold);
    if (b.minThreshold != readMin || b.maxThreshold != readMax) {
        qWarning().nospace() << "[Blob] Threshold-Bereich " << readMin << ".." << readMax
                             << " ergibt nur eine Stufe — SimpleBlobDetector findet damit garantiert "
                                "nichts. Korrigiert auf "
                             << b.minThreshold << ".." << b.maxThreshold;
    }
    return b;
}

// The minimum is settled first because the maximum's lower bound depends on it. Its cap of 235
// keeps min + 20 at or below 255, as std::clamp needs a lower bound that does not exceed the upper
// one. So 240..100 becomes 235..255, and 50..55 becomes 50..70.
void BlobSettings::sanitizeThresholds(double& min, double& max)
{
    min = std::clamp(min, 1.0, 235.0);
    max = std::clamp(max, min + 20.0, 255.0);
}

cv::SimpleBlobDetector::Params BlobSettings::toOpenCvParams() const
{
    double lo = minThreshold;
    double hi = maxThreshold;
    sanitizeThresholds(lo, hi);

    cv::SimpleBlobDetector::Params p;
    // The narrowest repaired range, such as 100..120, still gives the two thresholds 100 and 110
    // with this step.
    p.thresholdStep = 10.0f;
    p.minThreshold = float(lo);
    p.maxThreshold = float(hi);
    // Dark spot on a bright background; the picture is not inverted.
    p.filterByColor = true;
    p.blobColor = 0;
    p.filterByArea = true;
    // The maximum is kept above the minimum: with the filter on, 500 and 300 become 500..501. With
    // it off, the area filter still runs, with the wide constant bounds.
    const double areaMin = filterByArea ? std::max(minArea, kSmallestArea) : kSmallestArea;
    const double areaMax = filterByArea ? std::max(maxArea, areaMin + 1.0) : kLargestArea;
    p.minArea = float(areaMin);
    p.maxArea = float(areaMax);
    p.filterByCircularity = filterByCircularity;
    p.minCircularity = float(std::clamp(minCircularity, 0.0, 1.0));
    p.filterByInertia = filterByInertia;
    p.minInertiaRatio = float(std::clamp(minInertiaRatio, 0.0, 1.0));
    p.filterByConvexity = false;
    return p;
}

} // namespace klarvis
