#include "camera/picture_adjustments.h"

#include <opencv2/imgproc.hpp>

#include <vector>

namespace klarvis {

void applyColorAdjustments(cv::Mat& bgr, const CameraSettings& camera)
{
    if (camera.brightness != 0 || camera.contrast != 50) {
        const double alpha = camera.contrast > 0 ? camera.contrast / 50.0 : 0.0;
        bgr.convertTo(bgr, -1, alpha, double(camera.brightness));
    }
    if (camera.saturation != 50 && camera.saturation >= 0) {
        cv::Mat hsv;
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        std::vector<cv::Mat> planes;
        cv::split(hsv, planes);
        planes[1].convertTo(planes[1], CV_8U, camera.saturation / 50.0);
        cv::merge(planes, hsv);
        cv::cvtColor(hsv, bgr, cv::COLOR_HSV2BGR);
    }
}

} // namespace klarvis
