#pragma once

#include "settings/appsettings.h"

#include <QString>

#include <functional>
#include <optional>

namespace klarvis {

// The camera profiles of the settings: per telescope and camera ("<telescope>/<camera>", or the
// camera alone without a telescope) the picture values and, per capture size, the centre; saved
// on request and restored when the camera starts. Changes the settings record it is given; the
// caller saves it and tells the user interface. GUI thread.
class CameraProfiles
{
public:
    // `workingTelescope` names the telescope being worked on (empty: none).
    CameraProfiles(AppSettings& settings, std::function<QString()> workingTelescope);

    QString key() const;
    const CameraProfile* current() const;
    // The entry of the current capture size in the current profile.
    const ResolutionCalibration* currentEntry() const;

    bool exists() const
    {
        return current() != nullptr;
    }
    bool restoreOnConnect() const;
    bool restoreCalibration() const;
    double centerX() const;
    double centerY() const;
    bool calibrated() const;
    // The centre differs from the one saved for this camera and size (or none is saved).
    bool centerUnsaved() const;

    // Writes the current picture values and centre; false without a camera.
    bool save(bool calibrated, bool gainSupported);
    // Sets a restore option, creating the profile when it is switched on; false without a camera.
    bool setFlag(bool CameraProfile::*flag, bool on, bool calibrated, bool gainSupported);
    // True when a profile was removed.
    bool clear();
    // Removes the profiles of a deleted telescope; the number removed.
    int removeOfTelescope(const QString& telescopeId);

    struct Restored
    {
        // The centre was set from the profile (or to the middle) for a new capture size.
        bool centreSet = false;
        // Whether a calibration restored with the centre is to be marked once the camera is
        // active; nothing when this start leaves it as it was.
        std::optional<bool> rearm;
    };
    // At a camera start: the picture values once per camera and telescope, the centre once per
    // capture size.
    Restored restore();
    // The next start restores the picture values again (another camera or telescope).
    void forgetRestore();

private:
    AppSettings& m_settings;
    std::function<QString()> m_workingTelescope;
    bool m_restoreDone = false;
    QString m_lastRestoredResolutionKey;
};

} // namespace klarvis
