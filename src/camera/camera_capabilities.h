#pragma once

#include <QMetaType>

namespace klarvis {

// One control of the device, in the device's own units.
struct CameraPropertyRange
{
    int min = 0;
    int max = 0;
    int step = 1;
    int defaultValue = 0;
    bool supported = false;
    bool canAuto = false;

    bool operator==(const CameraPropertyRange& other) const = default;
};

// The controls a camera offers, as its hardware controls report them.
struct CameraCapabilities
{
    CameraPropertyRange exposure;
    CameraPropertyRange focus;
    CameraPropertyRange brightness;
    CameraPropertyRange contrast;
    CameraPropertyRange saturation;
    CameraPropertyRange gain;
    CameraPropertyRange gamma;
    CameraPropertyRange whiteBalance;

    bool anySupported() const
    {
        return exposure.supported || focus.supported || brightness.supported || contrast.supported
            || saturation.supported || gain.supported || gamma.supported || whiteBalance.supported;
    }

    bool operator==(const CameraCapabilities& other) const = default;
};

} // namespace klarvis

Q_DECLARE_METATYPE(klarvis::CameraCapabilities)
