#pragma once

#include "camera/camera_capabilities.h"
#include "settings/camera_settings.h"

#include <QString>

namespace klarvis {

// Hardware camera controls of the platform. apply() and queryCapabilities() may run at once on
// two threads (the control writer and the capability thread); implementations guard what they
// keep.
class ICameraBackend
{
public:
    virtual ~ICameraBackend() = default;

    // Pushes exposure, focus, brightness, contrast, saturation and gain to the device named by
    // the settings. True when at least one control was set.
    virtual bool apply(const CameraSettings& settings, QString* error) = 0;
    // Fills the device's control ranges. True when at least one control is supported.
    virtual bool queryCapabilities(const CameraSettings& settings, CameraCapabilities& caps, QString* error) = 0;
    // A camera start: the device the settings name is looked up afresh on the next call.
    virtual void refreshDevices() { }
};

} // namespace klarvis
