#pragma once

#include "settings/marker_settings.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace klarvis {

// "%1x%2": the key of a capture resolution inside a camera profile (640x480).
QString resolutionKey(int width, int height);

// The camera section of the settings: chosen input, resolution, centre, picture values and the
// live overlay. Geometry in sensor pixels of the full-resolution picture.
struct CameraSettings
{
    QString cameraName;
    QString cameraId;
    int cameraIndex = 0;
    int cameraResolutionX = 3264;
    int cameraResolutionY = 2448;
    double centerX = 1632.0;
    double centerY = 1224.0;
    double centerOffsetX = 0.0;
    double centerOffsetY = 0.0;
    bool centerOffsetEnabled = true;
    double zoom = 1.0;
    int focusValue = 0;
    // The camera's own exposure value when it reports a range, else a step from -6 to 6.
    int captureTimeMs = 0;
    bool captureTimeUserSet = false;
    // Reported by the camera; kept in memory only, never written.
    int focusRangeMin = 0;
    int focusRangeMax = 0;
    int brightness = 0;
    int saturation = 50;
    int contrast = 50;
    int gain = 0;
    bool locked = false;
    bool calibrated = false;
    CircleSetting circle1 = MarkerSet::freshOverlay().circle1;
    CircleSetting circle2 = MarkerSet::freshOverlay().circle2;
    CircleSetting circle3 = MarkerSet::freshOverlay().circle3;
    CrossSetting cross;

    MarkerSet markers() const
    {
        return {circle1, circle2, circle3, cross};
    }
    void setMarkers(const MarkerSet& m)
    {
        circle1 = m.circle1;
        circle2 = m.circle2;
        circle3 = m.circle3;
        cross = m.cross;
    }

    QJsonObject toJson() const;
    static CameraSettings fromJson(const QJsonObject& object, const CameraSettings& defaults);

    bool operator==(const CameraSettings& other) const = default;
};

// The calibrated centre of one capture resolution.
struct ResolutionCalibration
{
    double centerX = 0.0;
    double centerY = 0.0;
    bool calibrated = false;

    QJsonObject toJson() const;
    static ResolutionCalibration fromJson(const QJsonObject& object, const ResolutionCalibration& defaults);

    bool operator==(const ResolutionCalibration& other) const = default;
};

// Settings remembered per camera (and telescope), restored when that camera connects.
struct CameraProfile
{
    bool restoreOnConnect = false;
    bool restoreCalibration = false;
    int focusValue = 0;
    int brightness = 0;
    int contrast = 50;
    int saturation = 50;
    int gain = 0;
    int captureTimeMs = 0;
    int resolutionX = 0;
    int resolutionY = 0;
    double centerX = 0.0;
    double centerY = 0.0;
    bool calibrated = false;
    QMap<QString, ResolutionCalibration> perResolution;

    QJsonObject toJson() const;
    // Converts the older layout with one centre and no per-resolution entries.
    static CameraProfile fromJson(const QJsonObject& object, const CameraProfile& defaults);

    bool operator==(const CameraProfile& other) const = default;
};

} // namespace klarvis
