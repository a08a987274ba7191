#include "camera/picture_adjustments.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>

namespace klarvis {

namespace {

// Adding and subtracting 1.5 * 2^23 rounds a float in 0 .. 2^22 to the nearest integer, ties to
// even, as cvRound does; unlike rint() it vectorises on every x86-64.
constexpr float kRoundMagic = 12582912.0f;

inline float roundEven(float v)
{
    return (v + kRoundMagic) - kRoundMagic;
}

inline float clampByte(float v)
{
    return std::min(std::max(v, 0.0f), 255.0f);
}

// One pixel is one 32-bit word (B, G, R, X bytes), so the channels come out by shifts and the
// loop vectorises without shuffles; this file is built with finite, non-trapping float math so
// that min and max become single instructions. One clone for processors with AVX2 (8 pixels per
// vector), one for the rest.
template<bool ContrastBrightness, bool Saturation>
__attribute__((target_clones("avx2", "default"))) void adjustPixels(std::uint32_t* px, int count, float alpha,
                                                                    float beta, float factor)
{
    for (int i = 0; i < count; ++i) {
        const std::uint32_t word = px[i];
        float b = float(int(word & 0xffu));
        float g = float(int((word >> 8) & 0xffu));
        float r = float(int((word >> 16) & 0xffu));
        if constexpr (ContrastBrightness) {
            b = roundEven(clampByte(b * alpha + beta));
            g = roundEven(clampByte(g * alpha + beta));
            r = roundEven(clampByte(r * alpha + beta));
        }
        if constexpr (Saturation) {
            // Value v = max, saturation s = (v - min) / v, and each channel c = v - v * s * k(hue).
            // Scaling s by the factor, capped at 1, scales every v - c by min(factor, v / (v - min)).
            const float v = std::max(b, std::max(g, r));
            const float spread = v - std::min(b, std::min(g, r));
            const float scale = std::min(factor, v / std::max(spread, 1.0f));
            b = roundEven(v - (v - b) * scale);
            g = roundEven(v - (v - g) * scale);
            r = roundEven(v - (v - r) * scale);
        }
        px[i] = 0xff000000u | (std::uint32_t(int(r)) << 16) | (std::uint32_t(int(g)) << 8) | std::uint32_t(int(b));
    }
}

template<bool ContrastBrightness, bool Saturation>
void adjustRows(cv::Mat& bgrx, const ColorAdjustment& a)
{
    for (int y = 0; y < bgrx.rows; ++y)
        adjustPixels<ContrastBrightness, Saturation>(reinterpret_cast<std::uint32_t*>(bgrx.ptr(y)), bgrx.cols,
                                                     a.alpha, a.beta, a.saturationFactor);
}

void adjustBgrx(cv::Mat& bgrx, const ColorAdjustment& adjustment)
{
    if (adjustment.contrastBrightness && adjustment.saturation)
        adjustRows<true, true>(bgrx, adjustment);
    else if (adjustment.contrastBrightness)
        adjustRows<true, false>(bgrx, adjustment);
    else if (adjustment.saturation)
        adjustRows<false, true>(bgrx, adjustment);
}

} // namespace

ColorAdjustment::ColorAdjustment(const CameraSettings& camera)
    : contrastBrightness(camera.brightness != 0 || camera.contrast != 50)
    , alpha(camera.contrast > 0 ? float(camera.contrast / 50.0) : 0.0f)
    , beta(float(camera.brightness))
    , saturation(camera.saturation != 50 && camera.saturation >= 0)
    , saturationFactor(float(camera.saturation / 50.0))
{
}

void applyColorAdjustments(cv::Mat& picture, const ColorAdjustment& adjustment)
{
    CV_Assert(picture.type() == CV_8UC3 || picture.type() == CV_8UC4);
    if (adjustment.neutral())
        return;
    // A few rows at a time, so that three-byte pixels can go through a small four-byte copy that
    // stays in the cache.
    constexpr int kBandRows = 8;
    const int bands = (picture.rows + kBandRows - 1) / kBandRows;
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        cv::Mat bgrx;
        for (int i = range.start; i < range.end; ++i) {
            cv::Mat band = picture.rowRange(i * kBandRows, std::min(picture.rows, (i + 1) * kBandRows));
            if (picture.type() == CV_8UC4) {
                adjustBgrx(band, adjustment);
                continue;
            }
            cv::cvtColor(band, bgrx, cv::COLOR_BGR2BGRA);
            adjustBgrx(bgrx, adjustment);
            cv::cvtColor(bgrx, band, cv::COLOR_BGRA2BGR);
        }
    });
}

void applyColorAdjustments(cv::Mat& picture, const CameraSettings& camera)
{
    applyColorAdjustments(picture, ColorAdjustment(camera));
}

} // namespace klarvis
