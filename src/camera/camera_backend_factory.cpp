/*
 * Creates the V4L2 camera backend on a system I/O object of its own; the caller owns it.
 */
#include "camera/camera_backend_factory.h"

#include "camera/v4l2_camera_backend.h"
#include "camera/v4l2_system_io.h"

namespace klarvis {

std::unique_ptr<ICameraBackend> makeCameraBackend()
{
    return std::make_unique<V4l2CameraBackend>(std::make_shared<V4l2SystemIo>());
}

} // namespace klarvis
