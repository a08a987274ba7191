#pragma once

#include "camera/camera_device_info.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace klarvis {

// How a requested capture size and a camera's formats meet: pure rules over the format list.
struct ResolutionChoice
{
    // The format with the smallest |dw| + |dh|; the first one wins a tie; -1 without formats.
    static int nearestFormatIndex(const QList<CameraFormatInfo>& formats, int width, int height);
    // "1280 x 720  @ 30 fps" per format; the rate part only when one is known.
    static QStringList optionTexts(const QList<CameraFormatInfo>& formats);

    struct Limits
    {
        int minX = 320;
        int minY = 240;
        int maxX = 8192;
        int maxY = 8192;
    };
    // Smallest and largest width and height of the formats (each at least 1); fixed limits
    // without formats.
    static Limits limits(const QList<CameraFormatInfo>& formats);

    // An exposure stored on the old -6..6 scale, mapped into the camera's own range and snapped
    // to its step.
    static int migrateExposure(int oldValue, int min, int max, int step);
};

} // namespace klarvis
