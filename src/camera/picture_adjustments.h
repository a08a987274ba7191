#pragma once

#include "settings/camera_settings.h"

#include <opencv2/core.hpp>

namespace klarvis {

// Software brightness, contrast (neutral 0 and 50) then saturation (neutral 50) on a BGR
// picture, in place. Neutral values leave the picture untouched.
void applyColorAdjustments(cv::Mat& bgr, const CameraSettings& camera);

} // namespace klarvis
