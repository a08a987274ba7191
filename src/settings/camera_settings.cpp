/*
 * Converts three records to and from JSON: the live camera section, the profile remembered for a
 * camera, and the calibrated centre of one resolution, which a profile nests in a map. Each
 * fromJson copies its defaults and passes the field's current value as the fallback of its read,
 * so the caller decides what a field holds when the object gives no value for it. The camera
 * section hands its circles and cross to the marker functions, which work on the same JSON object.
 * A profile in the older layout gains its map entry while it is loaded.
 */
#include "settings/camera_settings.h"

#include "settings/json_read.h"

#include <algorithm>

namespace klarvis {

namespace {

// The area tag of a log line about a number that was not whole.
const QLatin1String kIntLogTag("Settings");

// These strings are the file format: after a change to one, values already stored under the old
// spelling are no longer found. Several are shared by the records, such as "centerX" by all three,
// so renaming one affects each record that uses it. The camera section stores its resolution under
// "cameraResolutionX" and "cameraResolutionY", a profile under "resolutionX" and "resolutionY".
const QLatin1String kCameraName("cameraName");
const QLatin1String kCameraId("cameraId");
const QLatin1String kCameraIndex("cameraIndex");
const QLatin1String kCameraResolutionX("cameraResolutionX");
const QLatin1String kCameraResolutionY("cameraResolutionY");
const QLatin1String kCenterX("centerX");
const QLatin1String kCenterY("centerY");
const QLatin1String kCenterOffsetX("centerOffsetX");
const QLatin1String kCenterOffsetY("centerOffsetY");
const QLatin1String kCenterOffsetEnabled("centerOffsetEnabled");
const QLatin1String kZoom("zoom");
const QLatin1String kFocusValue("focusValue");
const QLatin1String kCaptureTimeMs("captureTimeMs");
const QLatin1String kCaptureTimeUserSet("captureTimeUserSet");
const QLatin1String kBrightness("brightness");
const QLatin1String kSaturation("saturation");
const QLatin1String kContrast("contrast");
const QLatin1String kGain("gain");
const QLatin1String kLocked("locked");
const QLatin1String kCalibrated("calibrated");
const QLatin1String kRestoreOnConnect("restoreOnConnect");
const QLatin1String kRestoreCalibration("restoreCalibration");
const QLatin1String kResolutionX("resolutionX");
const QLatin1String kResolutionY("resolutionY");
const QLatin1String kPerResolution("perResolution");

} // namespace

// The order counts: 640 by 480 gives "640x480", while swapped arguments give "480x640", a
// different entry in the map. The keys are stored in the settings, so a new format would no longer
// match saved calibrations.
QString resolutionKey(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

// A new persisted field needs its line here and in fromJson. The focus range is left out on
// purpose, as it belongs to the connected camera.
QJsonObject CameraSettings::toJson() const
{
    QJsonObject o;
    o.insert(kCameraName, cameraName);
    o.insert(kCameraId, cameraId);
    o.insert(kCameraIndex, cameraIndex);
    o.insert(kCameraResolutionX, cameraResolutionX);
    o.insert(kCameraResolutionY, cameraResolutionY);
    o.insert(kCenterX, centerX);
    o.insert(kCenterY, centerY);
    o.insert(kCenterOffsetX, centerOffsetX);
    o.insert(kCenterOffsetY, centerOffsetY);
    o.insert(kCenterOffsetEnabled, centerOffsetEnabled);
    o.insert(kZoom, zoom);
    o.insert(kFocusValue, focusValue);
    o.insert(kCaptureTimeMs, captureTimeMs);
    o.insert(kCaptureTimeUserSet, captureTimeUserSet);
    o.insert(kBrightness, brightness);
    o.insert(kSaturation, saturation);
    o.insert(kContrast, contrast);
    o.insert(kGain, gain);
    o.insert(kLocked, locked);
    o.insert(kCalibrated, calibrated);
    // The marker keys go into this same object, not into a nested one, so they must not collide
    // with the camera keys above.
    writeMarkerKeys(o, markers());
    return o;
}

// Fields that are not read here, such as the focus range, come through unchanged from the
// defaults.
CameraSettings CameraSettings::fromJson(const QJsonObject& o, const CameraSettings& defaults)
{
    CameraSettings c = defaults;
    c.cameraName = json::readString(o, kCameraName, c.cameraName);
    c.cameraId = json::readString(o, kCameraId, c.cameraId);
    c.cameraIndex = json::readInt(o, kCameraIndex, c.cameraIndex, kIntLogTag);
    c.cameraResolutionX = json::readInt(o, kCameraResolutionX, c.cameraResolutionX, kIntLogTag);
    c.cameraResolutionY = json::readInt(o, kCameraResolutionY, c.cameraResolutionY, kIntLogTag);
    c.centerX = json::readDouble(o, kCenterX, c.centerX);
    c.centerY = json::readDouble(o, kCenterY, c.centerY);
    c.centerOffsetX = json::readDouble(o, kCenterOffsetX, c.centerOffsetX);
    c.centerOffsetY = json::readDouble(o, kCenterOffsetY, c.centerOffsetY);
    c.centerOffsetEnabled = json::readBool(o, kCenterOffsetEnabled, c.centerOffsetEnabled);
    c.zoom = json::readDouble(o, kZoom, c.zoom);
    // Below 1 means automatic focus; a negative value carries no extra meaning.
    c.focusValue = std::max(0, json::readInt(o, kFocusValue, c.focusValue, kIntLogTag));
    c.captureTimeMs = json::readInt(o, kCaptureTimeMs, c.captureTimeMs, kIntLogTag);
    c.captureTimeUserSet = json::readBool(o, kCaptureTimeUserSet, c.captureTimeUserSet);
    c.brightness = json::readInt(o, kBrightness, c.brightness, kIntLogTag);
    c.saturation = json::readInt(o, kSaturation, c.saturation, kIntLogTag);
    c.contrast = json::readInt(o, kContrast, c.contrast, kIntLogTag);
    c.gain = json::readInt(o, kGain, c.gain, kIntLogTag);
    c.locked = json::readBool(o, kLocked, c.locked);
    c.calibrated = json::readBool(o, kCalibrated, c.calibrated);
    // The markers are read as one set, with the defaults' set as fallback, and then spread over
    // the four separate members.
    c.setMarkers(readMarkerKeys(o, defaults.markers()));
    return c;
}

QJsonObject ResolutionCalibration::toJson() const
{
    QJsonObject o;
    o.insert(kCenterX, centerX);
    o.insert(kCenterY, centerY);
    o.insert(kCalibrated, calibrated);
    return o;
}

// Takes the centre as it stands, without checking it against a resolution, because the resolution
// is known only from the key in the enclosing map.
ResolutionCalibration ResolutionCalibration::fromJson(const QJsonObject& o, const ResolutionCalibration& defaults)
{
    ResolutionCalibration r = defaults;
    r.centerX = json::readDouble(o, kCenterX, r.centerX);
    r.centerY = json::readDouble(o, kCenterY, r.centerY);
    r.calibrated = json::readBool(o, kCalibrated, r.calibrated);
    return r;
}

// Writes the single centre beside the per-resolution map. After an older profile has been
// converted, both are stored, and the filled map keeps the conversion from running again at the
// next load.
QJsonObject CameraProfile::toJson() const
{
    QJsonObject o;
    o.insert(kRestoreOnConnect, restoreOnConnect);
    o.insert(kRestoreCalibration, restoreCalibration);
    o.insert(kFocusValue, focusValue);
    o.insert(kBrightness, brightness);
    o.insert(kContrast, contrast);
    o.insert(kSaturation, saturation);
    o.insert(kGain, gain);
    o.insert(kCaptureTimeMs, captureTimeMs);
    o.insert(kResolutionX, resolutionX);
    o.insert(kResolutionY, resolutionY);
    o.insert(kCenterX, centerX);
    o.insert(kCenterY, centerY);
    o.insert(kCalibrated, calibrated);
    QJsonObject resolutions;
    for (auto it = perResolution.cbegin(); it != perResolution.cend(); ++it)
        resolutions.insert(it.key(), it.value().toJson());
    o.insert(kPerResolution, resolutions);
    return o;
}

// The order matters: the plain fields come first, then the map, and the conversion of the older
// layout last, since it needs the resolution and centre already read and must know whether the map
// stayed empty.
CameraProfile CameraProfile::fromJson(const QJsonObject& o, const CameraProfile& defaults)
{
    CameraProfile p = defaults;
    p.restoreOnConnect = json::readBool(o, kRestoreOnConnect, p.restoreOnConnect);
    p.restoreCalibration = json::readBool(o, kRestoreCalibration, p.restoreCalibration);
    p.focusValue = json::readInt(o, kFocusValue, p.focusValue, kIntLogTag);
    p.brightness = json::readInt(o, kBrightness, p.brightness, kIntLogTag);
    p.contrast = json::readInt(o, kContrast, p.contrast, kIntLogTag);
    p.saturation = json::readInt(o, kSaturation, p.saturation, kIntLogTag);
    p.gain = json::readInt(o, kGain, p.gain, kIntLogTag);
    p.captureTimeMs = json::readInt(o, kCaptureTimeMs, p.captureTimeMs, kIntLogTag);
    p.resolutionX = json::readInt(o, kResolutionX, p.resolutionX, kIntLogTag);
    p.resolutionY = json::readInt(o, kResolutionY, p.resolutionY, kIntLogTag);
    p.centerX = json::readDouble(o, kCenterX, p.centerX);
    p.centerY = json::readDouble(o, kCenterY, p.centerY);
    p.calibrated = json::readBool(o, kCalibrated, p.calibrated);

    // Entries are added to those the defaults brought along, and a stored one replaces a default
    // under the same key. An entry that is not a JSON object is read as an empty one and so falls
    // back to an uncalibrated centre at 0, 0.
    const QJsonObject resolutions = json::readObject(o, kPerResolution);
    for (auto it = resolutions.constBegin(); it != resolutions.constEnd(); ++it)
        p.perResolution.insert(it.key(), ResolutionCalibration::fromJson(it.value().toObject(), {}));

    // Older profiles kept one centre for the resolution they were saved at.
    if (p.perResolution.isEmpty() && p.resolutionX > 0 && p.resolutionY > 0
        && (p.calibrated || p.centerX > 0 || p.centerY > 0)) {
        // A profile with resolution 1920 by 1080, centre 960, 540 and the calibrated flag set gets
        // the entry "1920x1080" with those three values. The braces fill ResolutionCalibration by
        // position, so the order of its members matters here.
        p.perResolution.insert(resolutionKey(p.resolutionX, p.resolutionY), {p.centerX, p.centerY, p.calibrated});
    }
    return p;
}

} // namespace klarvis
