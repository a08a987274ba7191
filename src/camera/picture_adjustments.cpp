#include "camera/picture_adjustments.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace klarvis {

void applyColorAdjustments(cv::Mat& bgr, const CameraSettings& camera)
{
    if (camera.brightness != 0 || camera.contrast != 50) {
        const double alpha = camera.contrast > 0 ? camera.contrast / 50.0 : 0.0;
        bgr.convertTo(bgr, -1, alpha, double(camera.brightness));
    }
    if (camera.saturation != 50 && camera.saturation >= 0) {
        const double factor = camera.saturation / 50.0;
        uchar scaled[256];
        for (int s = 0; s < 256; ++s)
            scaled[s] = cv::saturate_cast<uchar>(float(s) * float(factor)); // as convertTo rounds
        // Band by band, so the HSV copy stays in the cache; every pixel is converted on its own,
        // so the result equals one conversion of the whole picture.
        constexpr int kBandRows = 32;
        cv::Mat hsv;
        for (int top = 0; top < bgr.rows; top += kBandRows) {
            cv::Mat band = bgr.rowRange(top, std::min(bgr.rows, top + kBandRows));
            cv::cvtColor(band, hsv, cv::COLOR_BGR2HSV);
            for (int y = 0; y < hsv.rows; ++y) {
                uchar* p = hsv.ptr(y);
                for (int x = 0; x < hsv.cols; ++x)
                    p[3 * x + 1] = scaled[p[3 * x + 1]];
            }
            cv::cvtColor(hsv, band, cv::COLOR_HSV2BGR);
        }
    }
}

} // namespace klarvis
