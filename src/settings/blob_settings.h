#pragma once

#include <QJsonObject>

#include <opencv2/features2d.hpp>

namespace klarvis {

// The user's parameters of the dark-spot detector used during a calibration.
struct BlobSettings
{
    double minThreshold = 10.0;
    double maxThreshold = 230.0;
    bool filterByArea = true;
    double minArea = 500.0;
    double maxArea = 50000.0;
    bool filterByCircularity = true;
    double minCircularity = 0.85;
    bool filterByInertia = true;
    double minInertiaRatio = 0.95;

    QJsonObject toJson() const;
    // Also reads the older key "minConvexity"; corrects a useless threshold range with a warning.
    static BlobSettings fromJson(const QJsonObject& object, const BlobSettings& defaults);

    // Minimum into 1..235, maximum into (minimum + 20)..255, so the detector always gets at
    // least two threshold steps.
    static void sanitizeThresholds(double& min, double& max);

    cv::SimpleBlobDetector::Params toOpenCvParams() const;

    bool operator==(const BlobSettings& other) const = default;
};

} // namespace klarvis
