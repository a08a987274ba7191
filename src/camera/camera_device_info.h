#pragma once

#include <QList>
#include <QString>

namespace klarvis {

// One capture size of a camera with the span of frame rates offered at it.
struct CameraFormatInfo
{
    int width = 0;
    int height = 0;
    float minFps = 0.0f;
    float maxFps = 0.0f;
    // False for a format whose pixel format the multimedia backend cannot name: it cannot be
    // opened, so it is never offered.
    bool pixelFormatKnown = true;

    bool operator==(const CameraFormatInfo& other) const = default;
};

// One video input: its stable identity, the name shown to the user and its distinct sizes.
struct CameraDeviceInfo
{
    QString id;
    QString description;
    QList<CameraFormatInfo> formats;
    int focusMin = 0;
    int focusMax = 0;
};

} // namespace klarvis
