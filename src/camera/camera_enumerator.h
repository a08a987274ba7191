#pragma once

#include "camera/camera_device_info.h"

#include <QList>

namespace klarvis {

// The video inputs of the system in Qt's order, each with its stable identity and its distinct
// capture sizes. No side effects, no log output.
QList<CameraDeviceInfo> enumerateCameraDevices();

// Merges the formats of one device into one entry per size (frame-rate span over all pixel
// formats), skips negative sizes and formats of an unknown pixel format, and sorts by pixel count, then width, then highest rate.
QList<CameraFormatInfo> mergeCameraFormats(const QList<CameraFormatInfo>& formats);

} // namespace klarvis
