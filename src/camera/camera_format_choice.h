#pragma once

#include <QList>

namespace klarvis {

// What format choice needs to know of one capture format of the device.
struct FormatCandidate
{
    int width = 0;
    int height = 0;
    float maxFps = 0.0f;
    bool jpeg = false;
};

// Index of the format closest to the requested size: cost = size distance plus a penalty below
// 15 fps; equal cost goes to the higher frame rate, and Jpeg wins against an uncompressed format
// of the same rate (less bus bandwidth, higher real rates). -1 for an empty list.
int chooseCameraFormat(const QList<FormatCandidate>& formats, int width, int height);

} // namespace klarvis
