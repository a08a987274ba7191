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

// The adjustment of one pixel's channels (whole numbers 0..255 in, rounded and clamped out).
template <bool ContrastBrightness, bool Saturation>
inline void adjustPixel(float& b, float& g, float& r, float alpha, float beta, float factor)
{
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
}

inline std::uint32_t packPixel(int b, int g, int r)
{
    return 0xff000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// One pixel is one 32-bit word (B, G, R, X bytes), so the channels come out by shifts and the
// loop vectorises without shuffles; this file is built with finite, non-trapping float math so
// that min and max become single instructions, and without contracting a multiply and an add
// into one, so that every clone rounds alike. Clones for processors with AVX-512 (16 pixels
// per vector), with AVX2 (8) and for the rest.
#define KLARVIS_PIXEL_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))

template <bool ContrastBrightness, bool Saturation>
KLARVIS_PIXEL_CLONES void adjustPixels(std::uint32_t* px, int count, float alpha, float beta, float factor)
{
    for (int i = 0; i < count; ++i) {
        const std::uint32_t word = px[i];
        float b = float(int(word & 0xffu));
        float g = float(int((word >> 8) & 0xffu));
        float r = float(int((word >> 16) & 0xffu));
        adjustPixel<ContrastBrightness, Saturation>(b, g, r, alpha, beta, factor);
        px[i] = packPixel(int(b), int(g), int(r));
    }
}

// OpenCV's conversion from BT.601 video-range YUV (cvtColor's YUV2BGR family), bit for bit:
// 20-bit fixed point, luma below 16 counts as 16, each channel rounded half up and clamped.
constexpr int kYuvShift = 20;
constexpr int kYuvHalf = 1 << (kYuvShift - 1);
constexpr int kLuma = 1220542;
constexpr int kBlueU = 2116026;
constexpr int kGreenU = -409993;
constexpr int kGreenV = -852492;
constexpr int kRedV = 1673527;

inline int clampChannel(int v)
{
    return std::min(std::max(v, 0), 255);
}

// Luma and chroma one byte per pixel (each pair's chroma twice) to adjusted pixels.
template <bool ContrastBrightness, bool Saturation>
KLARVIS_PIXEL_CLONES void yuvToPixels(const uchar* __restrict luma, const uchar* __restrict u,
                                      const uchar* __restrict v, std::uint32_t* __restrict px, int count, float alpha,
                                      float beta, float factor)
{
    for (int i = 0; i < count; ++i) {
        const int y = std::max(int(luma[i]) - 16, 0) * kLuma + kYuvHalf;
        const int cu = int(u[i]) - 128;
        const int cv = int(v[i]) - 128;
        const int bi = clampChannel((y + kBlueU * cu) >> kYuvShift);
        const int gi = clampChannel((y + kGreenU * cu + kGreenV * cv) >> kYuvShift);
        const int ri = clampChannel((y + kRedV * cv) >> kYuvShift);
        if constexpr (!ContrastBrightness && !Saturation) {
            px[i] = packPixel(bi, gi, ri);
        } else {
            float b = float(bi);
            float g = float(gi);
            float r = float(ri);
            adjustPixel<ContrastBrightness, Saturation>(b, g, r, alpha, beta, factor);
            px[i] = packPixel(int(b), int(g), int(r));
        }
    }
}

// A stretch of a row as one luma and one chroma byte per pixel, from a layout whose samples lie
// `LumaStep` and `ChromaStep` bytes apart.
template <int LumaStep, int ChromaStep>
KLARVIS_PIXEL_CLONES void spreadYuv(const uchar* __restrict y, const uchar* __restrict u, const uchar* __restrict v,
                                    uchar* __restrict ys, uchar* __restrict us, uchar* __restrict vs, int pairs)
{
    for (int j = 0; j < pairs; ++j) {
        if constexpr (LumaStep != 1) {
            ys[2 * j] = y[2 * j * LumaStep];
            ys[2 * j + 1] = y[(2 * j + 1) * LumaStep];
        }
        us[2 * j] = us[2 * j + 1] = u[j * ChromaStep];
        vs[2 * j] = vs[2 * j + 1] = v[j * ChromaStep];
    }
}

template <int LumaStep, int ChromaStep>
void convertYuvRowAs(const uchar* y, const uchar* u, const uchar* v, int width, const ColorAdjustment& a,
                     std::uint32_t* out)
{
    // A stretch at a time, so the spread samples stay in the first-level cache.
    constexpr int kStretch = 512;
    uchar ys[kStretch];
    uchar us[kStretch];
    uchar vs[kStretch];
    for (int x = 0; x < width; x += kStretch) {
        const int n = std::min(kStretch, width - x);
        spreadYuv<LumaStep, ChromaStep>(y + x * LumaStep, u + x / 2 * ChromaStep, v + x / 2 * ChromaStep, ys, us, vs,
                                        n / 2);
        const uchar* luma = LumaStep == 1 ? y + x : ys;
        if (a.contrastBrightness && a.saturation)
            yuvToPixels<true, true>(luma, us, vs, out + x, n, a.alpha, a.beta, a.saturationFactor);
        else if (a.contrastBrightness)
            yuvToPixels<true, false>(luma, us, vs, out + x, n, a.alpha, a.beta, a.saturationFactor);
        else if (a.saturation)
            yuvToPixels<false, true>(luma, us, vs, out + x, n, a.alpha, a.beta, a.saturationFactor);
        else
            yuvToPixels<false, false>(luma, us, vs, out + x, n, a.alpha, a.beta, a.saturationFactor);
    }
}

template <bool ContrastBrightness, bool Saturation>
void adjustRows(cv::Mat& bgrx, const ColorAdjustment& a)
{
    for (int y = 0; y < bgrx.rows; ++y)
        adjustPixels<ContrastBrightness, Saturation>(reinterpret_cast<std::uint32_t*>(bgrx.ptr(y)), bgrx.cols, a.alpha,
                                                     a.beta, a.saturationFactor);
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
{ }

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

void convertYuvRow(YuvLayout layout, const uchar* y, const uchar* u, const uchar* v, int width,
                   const ColorAdjustment& adjustment, std::uint32_t* out)
{
    CV_Assert(width % 2 == 0);
    switch (layout) {
    case YuvLayout::Packed: convertYuvRowAs<2, 4>(y, u, v, width, adjustment, out); break;
    case YuvLayout::SemiPlanar: convertYuvRowAs<1, 2>(y, u, v, width, adjustment, out); break;
    case YuvLayout::Planar: convertYuvRowAs<1, 1>(y, u, v, width, adjustment, out); break;
    }
}

} // namespace klarvis
