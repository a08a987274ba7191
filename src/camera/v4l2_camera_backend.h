#pragma once

#include "camera/i_camera_backend.h"
#include "camera/v4l2_io.h"

#include <memory>

namespace klarvis {

// Hardware camera controls through V4L2. Every call finds and opens the device afresh and keeps
// nothing, so the GUI and the capability thread may call at once; an unplugged camera simply
// gives false on the next call.
//
// A value at or below a control's minimum means automatic where the device offers an automatic
// mode; the automatic companion is written before the value, exposure snaps to the step grid
// from the minimum, values are clamped, and a write the device already holds is skipped.
class V4l2CameraBackend : public ICameraBackend
{
public:
    explicit V4l2CameraBackend(std::shared_ptr<const V4l2Io> io);

    bool apply(const CameraSettings& settings, QString* error) override;
    bool queryCapabilities(const CameraSettings& settings, CameraCapabilities& caps,
                           QString* error) override;

private:
    int openDevice(const CameraSettings& settings, QString* error) const;

    std::shared_ptr<const V4l2Io> m_io;
};

} // namespace klarvis
