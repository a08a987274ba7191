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
// same device arrives (ids "0" and "1", one camera); the copies are dropped here. GUI thread.
QList<QCameraDevice> systemVideoInputs();

// One entry of Qt's list of video inputs.
struct ListedVideoInput
{
    QByteArray id;
    QString description;
};

// One video source as GStreamer has it now: its identity (the device node's path, or the
// device object where it has none) and its name.
struct VideoSourceDevice
{
    QString identity;
    QString name;
};

// Indexes of Qt's inputs to keep, in order: each GStreamer device once. Qt tells a copy from a
// second camera of the same name by nothing but its id, which it hands out in the order the
// devices came, so each id is tied to a device when it first shows: to the first device of its
// name (in GStreamer's order) that no listed id holds, else it is a copy. `identities` carries
// these ties from one call to the next; an id whose device has gone stays hidden (Qt may keep a
// copy of an unplugged camera), and a device that comes back ties to the id Qt gives it then. A
// name GStreamer does not know is kept once.
QList<int> distinctVideoInputs(const QList<ListedVideoInput>& listed, const QList<VideoSourceDevice>& devices,
                               QHash<QByteArray, QString>& identities);

// Merges the formats of one device into one entry per size (frame-rate span over all pixel
// formats), skips negative sizes and formats of an unknown pixel format, and sorts by pixel count, then width, then highest rate.
QList<CameraFormatInfo> mergeCameraFormats(const QList<CameraFormatInfo>& formats);

} // namespace klarvis
