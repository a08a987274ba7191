/*
 * Saves and restores camera settings and calibrated centres per pairing of telescope and camera,
 * inside the application settings. key() picks the profile, and within it a resolution key picks
 * the centre that belongs to the current capture size. save copies the live settings into the
 * profile and restore copies them back, the device values once and the centre once per newly seen
 * resolution. forgetRestore must be called before restore will apply the device values again.
 */
#include "collimation/camera_profiles.h"

#include <cmath>
#include <utility>

namespace klarvis {

CameraProfiles::CameraProfiles(AppSettings& settings, std::function<QString()> workingTelescope)
    : m_settings(settings)
    , m_workingTelescope(std::move(workingTelescope))
{ }

// Telescope "t1" with camera "cam" gives "t1/cam"; without a telescope the key is "cam". Without a
// camera it is empty, even if a telescope is set, and save and setFlag then refuse to write.
QString CameraProfiles::key() const
{
    const QString cameraId = m_settings.camera.cameraId;
    const QString telescopeId = m_workingTelescope ? m_workingTelescope() : QString();
    if (!telescopeId.isEmpty() && !cameraId.isEmpty())
        return telescopeId + QLatin1Char('/') + cameraId;
    return cameraId;
}

// The pointer leads into the stored profiles, so it must not be kept across save, setFlag, clear
// or removeOfTelescope.
const CameraProfile* CameraProfiles::current() const
{
    const auto& profiles = m_settings.cameraProfiles;
    const auto it = profiles.constFind(key());
    return it == profiles.cend() ? nullptr : &it.value();
}

const ResolutionCalibration* CameraProfiles::currentEntry() const
{
    const CameraProfile* profile = current();
    if (!profile)
        return nullptr;
    const CameraSettings& c = m_settings.camera;
    const auto it = profile->perResolution.constFind(resolutionKey(c.cameraResolutionX, c.cameraResolutionY));
    return it == profile->perResolution.cend() ? nullptr : &it.value();
}

bool CameraProfiles::restoreOnConnect() const
{
    const CameraProfile* p = current();
    return p && p->restoreOnConnect;
}

bool CameraProfiles::restoreCalibration() const
{
    const CameraProfile* p = current();
    return p && p->restoreCalibration;
}

double CameraProfiles::centerX() const
{
    const ResolutionCalibration* r = currentEntry();
    return r ? r->centerX : 0.0;
}

double CameraProfiles::centerY() const
{
    const ResolutionCalibration* r = currentEntry();
    return r ? r->centerY : 0.0;
}

bool CameraProfiles::calibrated() const
{
    const ResolutionCalibration* r = currentEntry();
    return r && r->calibrated;
}

bool CameraProfiles::centerUnsaved() const
{
    const CameraSettings& c = m_settings.camera;
    if (c.cameraId.isEmpty())
        return false;
    // A camera with no entry for the current resolution counts as unsaved, even if other
    // resolutions have one.
    const ResolutionCalibration* r = currentEntry();
    if (!r)
        return true;
    constexpr double tolerance = 0.005;
    // With 640.000 stored, 640.004 still counts as saved and 640.010 does not; one differing axis
    // is enough.
    return std::abs(r->centerX - c.centerX) > tolerance || std::abs(r->centerY - c.centerY) > tolerance;
}

bool CameraProfiles::save(bool calibrated, bool gainSupported)
{
    const QString k = key();
    if (k.isEmpty())
        return false;
    // Creates the profile if there is none. An existing one keeps its restore flags and the
    // centres of other resolutions, since only the fields below are replaced.
    CameraProfile& p = m_settings.cameraProfiles[k];
    const CameraSettings& c = m_settings.camera;
    p.focusValue = c.focusValue;
    p.brightness = c.brightness;
    p.contrast = c.contrast;
    p.saturation = c.saturation;
    // Without gain support the profile keeps the gain it had.
    if (gainSupported)
        p.gain = c.gain;
    p.captureTimeMs = c.captureTimeMs;
    p.resolutionX = c.cameraResolutionX;
    p.resolutionY = c.cameraResolutionY;
    p.centerX = c.centerX;
    p.centerY = c.centerY;
    p.calibrated = calibrated;
    p.perResolution[resolutionKey(c.cameraResolutionX, c.cameraResolutionY)] = {c.centerX, c.centerY, calibrated};
    return true;
}

bool CameraProfiles::setFlag(bool CameraProfile::*flag, bool on, bool calibrated, bool gainSupported)
{
    const QString k = key();
    if (k.isEmpty())
        return false;
    // Switching a flag on for a missing profile saves the current settings first; otherwise a
    // later restore would apply the default values of an empty profile.
    if (on && !m_settings.cameraProfiles.contains(k))
        save(calibrated, gainSupported);
    m_settings.cameraProfiles[k].*flag = on;
    return true;
}

bool CameraProfiles::clear()
{
    return m_settings.cameraProfiles.remove(key()) > 0;
}

int CameraProfiles::removeOfTelescope(const QString& telescopeId)
{
    if (telescopeId.isEmpty())
        return 0;
    // The separator is part of the prefix, so "t1" does not match "t10/cam". Profiles stored under
    // a bare camera id stay.
    const QString prefix = telescopeId + QLatin1Char('/');
    auto& profiles = m_settings.cameraProfiles;
    int removed = 0;
    for (auto it = profiles.begin(); it != profiles.end();) {
        if (it.key().startsWith(prefix)) {
            // erase returns the next element, so the iterator advances only in the other branch.
            it = profiles.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

CameraProfiles::Restored CameraProfiles::restore()
{
    Restored restored;
    const QString k = key();
    const auto& profiles = m_settings.cameraProfiles;
    const auto it = profiles.constFind(k);
    if (k.isEmpty() || it == profiles.cend() || !it->restoreOnConnect) {
        restored.rearm = false;
        // Counts as done even with nothing to restore, so enabling the flag later in the session
        // does not overwrite the live device values.
        m_restoreDone = true;
        return restored;
    }

    const CameraProfile& p = it.value();
    CameraSettings& c = m_settings.camera;
    // Later calls, for instance after a resolution change, skip this block and keep what the user
    // has adjusted since.
    if (!m_restoreDone) {
        c.captureTimeUserSet = true;
        c.focusValue = p.focusValue;
        c.captureTimeMs = p.captureTimeMs;
        c.brightness = p.brightness;
        c.saturation = p.saturation;
        c.contrast = p.contrast;
        c.gain = p.gain;
        if (p.resolutionX >= 1 && p.resolutionY >= 1) {
            c.cameraResolutionX = p.resolutionX;
            c.cameraResolutionY = p.resolutionY;
        }
    }
    // Built after the profile's size was taken over above, so the centre is looked up for the size
    // now in force.
    const QString rk = resolutionKey(c.cameraResolutionX, c.cameraResolutionY);
    if (rk != m_lastRestoredResolutionKey) {
        restored.rearm = false;
        const auto entry = p.perResolution.constFind(rk);
        // A calibrated entry wins, then an uncalibrated one with both coordinates above zero, then
        // the middle of the picture: 960 and 540 at 1920x1080. Only the first can ask for the
        // calibration to be re-armed.
        if (entry != p.perResolution.cend() && entry->calibrated) {
            c.centerX = entry->centerX;
            c.centerY = entry->centerY;
            if (p.restoreCalibration)
                restored.rearm = true;
        } else if (entry != p.perResolution.cend() && entry->centerX > 0 && entry->centerY > 0) {
            c.centerX = entry->centerX;
            c.centerY = entry->centerY;
        } else {
            c.centerX = c.cameraResolutionX / 2.0;
            c.centerY = c.cameraResolutionY / 2.0;
        }
        m_lastRestoredResolutionKey = rk;
        restored.centreSet = true;
    }
    m_restoreDone = true;
    return restored;
}

// Both marks are reset together: with the old resolution key left in place, the next restore at
// the same size would apply the device values but skip the centre.
void CameraProfiles::forgetRestore()
{
    m_restoreDone = false;
    m_lastRestoredResolutionKey.clear();
}

} // namespace klarvis
