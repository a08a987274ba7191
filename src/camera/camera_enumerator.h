#pragma once

#include "camera/camera_device_info.h"

#include <QCameraDevice>
#include <QHash>
#include <QList>
#include <QStringList>

namespace klarvis {

// The video inputs of the system in Qt's order, each with its stable identity and its distinct
// capture sizes. No side effects, no log output.
QList<CameraDeviceInfo> enumerateCameraDevices();

// The system's video inputs, each camera once. Qt's GStreamer backend lists a camera once from
// its device monitor's first look and once more when the monitor's "device added" message of the
// same device arrives (ids "0" and "1", one camera); the copies are dropped here.
QList<QCameraDevice> systemVideoInputs();

// Indexes of the inputs to keep, in order: per description the first as many as GStreamer has
// devices of that name (`deviceCounts`); a name GStreamer does not know is kept once.
QList<int> distinctVideoInputs(const QStringList& descriptions, const QHash<QString, int>& deviceCounts);

// Merges the formats of one device into one entry per size (frame-rate span over all pixel
// formats), skips negative sizes and formats of an unknown pixel format, and sorts by pixel count, then width, then highest rate.
QList<CameraFormatInfo> mergeCameraFormats(const QList<CameraFormatInfo>& formats);

} // namespace klarvis
