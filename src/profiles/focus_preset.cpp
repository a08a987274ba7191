#include "profiles/focus_preset.h"

#include "settings/json_read.h"

namespace klarvis {

namespace {

const auto kName = QLatin1String("name");
const auto kCameraId = QLatin1String("cameraId");
const auto kProfileId = QLatin1String("profileId");
const auto kFocusValue = QLatin1String("focusValue");
const auto kCaptureTimeMs = QLatin1String("captureTimeMs");
const auto kBrightness = QLatin1String("brightness");
const auto kContrast = QLatin1String("contrast");
const auto kSaturation = QLatin1String("saturation");
const auto kGain = QLatin1String("gain");
const auto kZoom = QLatin1String("zoom");
const auto kHasMarkers = QLatin1String("hasMarkers");

} // namespace

QJsonObject FocusPreset::toJson() const
{
    QJsonObject o;
    o.insert(kName, name);
    o.insert(kCameraId, cameraId);
    if (!profileId.isEmpty())
        o.insert(kProfileId, profileId);
    o.insert(kFocusValue, focusValue);
    o.insert(kCaptureTimeMs, captureTimeMs);
    o.insert(kBrightness, brightness);
    o.insert(kContrast, contrast);
    o.insert(kSaturation, saturation);
    o.insert(kGain, gain);
    o.insert(kZoom, zoom);
    o.insert(kHasMarkers, hasMarkers);
    if (hasMarkers)
        writeMarkerKeys(o, markers);
    return o;
}

FocusPreset FocusPreset::fromJson(const QJsonObject& o)
{
    FocusPreset p;
    p.name = json::readString(o, kName, p.name);
    p.cameraId = json::readString(o, kCameraId, p.cameraId);
    p.profileId = json::readString(o, kProfileId, p.profileId);
    p.focusValue = json::readInt(o, kFocusValue, p.focusValue);
    p.captureTimeMs = json::readInt(o, kCaptureTimeMs, p.captureTimeMs);
    p.brightness = json::readInt(o, kBrightness, p.brightness);
    p.contrast = json::readInt(o, kContrast, p.contrast);
    p.saturation = json::readInt(o, kSaturation, p.saturation);
    p.gain = json::readInt(o, kGain, p.gain);
    p.zoom = json::readDouble(o, kZoom, p.zoom);
    p.hasMarkers = json::readBool(o, kHasMarkers, p.hasMarkers);
    if (p.hasMarkers)
        p.markers = readMarkerKeys(o, MarkerSet());
    return p;
}

} // namespace klarvis
