/*
 * Turns a preset into a JSON object and back. Both directions share the key constants below, so
 * changing one changes writing and reading together, and files already on disk lose that value.
 * The marker keys lie beside the preset's own keys in the same object, not in one of their own.
 */
#include "profiles/focus_preset.h"

#include "settings/json_read.h"

namespace klarvis {

namespace {

// The area tag of a log line about a number that was not whole.
const QLatin1String kIntLogTag("FocusPreset");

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
    // A missing key reads back as the default profile id, so an empty one need not be written.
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
    // The flag is written even when false; the marker values only when it is true.
    if (hasMarkers)
        writeMarkerKeys(o, markers);
    return o;
}

FocusPreset FocusPreset::fromJson(const QJsonObject& o)
{
    // Each read falls back on the value of this default preset: a missing contrast gives 50, a
    // missing zoom 1.0.
    FocusPreset p;
    p.name = json::readString(o, kName, p.name);
    p.cameraId = json::readString(o, kCameraId, p.cameraId);
    p.profileId = json::readString(o, kProfileId, p.profileId);
    p.focusValue = json::readInt(o, kFocusValue, p.focusValue, kIntLogTag);
    p.captureTimeMs = json::readInt(o, kCaptureTimeMs, p.captureTimeMs, kIntLogTag);
    p.brightness = json::readInt(o, kBrightness, p.brightness, kIntLogTag);
    p.contrast = json::readInt(o, kContrast, p.contrast, kIntLogTag);
    p.saturation = json::readInt(o, kSaturation, p.saturation, kIntLogTag);
    p.gain = json::readInt(o, kGain, p.gain, kIntLogTag);
    p.zoom = json::readDouble(o, kZoom, p.zoom);
    p.hasMarkers = json::readBool(o, kHasMarkers, p.hasMarkers);
    if (p.hasMarkers)
        p.markers = readMarkerKeys(o, MarkerSet());
    return p;
}

} // namespace klarvis
