#pragma once

#include "settings/camera_settings.h"

#include <opencv2/core.hpp>

#include <cstdint>

namespace klarvis {

// Software brightness, contrast (neutral 0 and 50) then saturation (neutral 50) in one pass per
// pixel. Contrast and brightness round as OpenCV's convertTo does. Saturation keeps value (the
// largest channel) and hue and scales every channel's distance from the value, which is what
// scaling the HSV saturation means, without the 8-bit HSV round trip's 2-degree hue steps.
struct ColorAdjustment
{
    ColorAdjustment() = default;
    explicit ColorAdjustment(const CameraSettings& camera);

    bool neutral() const
    {
        return !contrastBrightness && !saturation;
    }

    bool contrastBrightness = false;
    float alpha = 1.0f;
    float beta = 0.0f;
    bool saturation = false;
    float saturationFactor = 1.0f;
};

// In place, on 8-bit B, G, R pictures (CV_8UC3) or B, G, R, X pictures (CV_8UC4, X becomes
// 0xff); neutral values leave the picture untouched. Any rows of a picture will do, so a caller
// can adjust a band while it is in the cache.
void applyColorAdjustments(cv::Mat& picture, const ColorAdjustment& adjustment);
void applyColorAdjustments(cv::Mat& picture, const CameraSettings& camera);

// Where a camera's YUV row keeps its samples. Every pair of pixels shares one U and one V.
enum class YuvLayout {
    Packed,     // 4:2:2 words (YUYV, UYVY): luma 2 bytes apart, chroma 4
    SemiPlanar, // a luma row and an interleaved chroma row (NV12, NV21): chroma 2 bytes apart
    Planar,     // luma, U and V rows of their own (I420, YV12)
};

// One row of a camera picture from YUV to B, G, R, X words with the adjustments applied on the
// way, while the pixels are in registers. The conversion is OpenCV's BT.601 one (cvtColor's
// YUV2BGR family) to the bit, so the result equals cvtColor followed by applyColorAdjustments.
// `y`, `u` and `v` point at the row's first sample of each; `width` is even.
void convertYuvRow(YuvLayout layout, const uchar* y, const uchar* u, const uchar* v, int width,
                   const ColorAdjustment& adjustment, std::uint32_t* out);

} // namespace klarvis
