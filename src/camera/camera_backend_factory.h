#pragma once

#include "camera/i_camera_backend.h"

#include <memory>

namespace klarvis {

// The hardware camera controls of this platform (V4L2).
std::unique_ptr<ICameraBackend> makeCameraBackend();

} // namespace klarvis
