#include "camera/camera_enumerator.h"

#include "camera/camera_identity.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrameFormat>

#include <gst/gst.h>

#include <algorithm>

namespace klarvis {

namespace {

QList<CameraFormatInfo> uniqueFormatsForDevice(const QCameraDevice& device)
{
    QList<CameraFormatInfo> raw;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        raw.append({size.width(), size.height(), format.minFrameRate(), format.maxFrameRate(),
                    format.pixelFormat() != QVideoFrameFormat::Format_Invalid});
    }
    return mergeCameraFormats(raw);
}

// How many video sources of each name GStreamer has now, asked as Qt's backend asks it.
QHash<QString, int> gstreamerVideoSourceCounts()
{
    QHash<QString, int> counts;
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    GList* devices = gst_device_monitor_get_devices(monitor);
    for (GList* item = devices; item; item = item->next) {
        gchar* name = gst_device_get_display_name(GST_DEVICE(item->data));
        ++counts[QString::fromUtf8(name)];
        g_free(name);
    }
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return counts;
}

} // namespace

QList<int> distinctVideoInputs(const QStringList& descriptions, const QHash<QString, int>& deviceCounts)
{
    QList<int> kept;
    QHash<QString, int> taken;
    for (int i = 0; i < descriptions.size(); ++i) {
        int& count = taken[descriptions[i]];
        if (count < std::max(1, deviceCounts.value(descriptions[i]))) {
            ++count;
            kept.append(i);
        }
    }
    return kept;
}

QList<QCameraDevice> systemVideoInputs()
{
    const QList<QCameraDevice> listed = QMediaDevices::videoInputs();
    if (listed.size() < 2)
        return listed;
    QStringList descriptions;
    for (const QCameraDevice& device : listed)
        descriptions.append(device.description());
    QList<QCameraDevice> inputs;
    for (const int i : distinctVideoInputs(descriptions, gstreamerVideoSourceCounts()))
        inputs.append(listed[i]);
    return inputs;
}

QList<CameraFormatInfo> mergeCameraFormats(const QList<CameraFormatInfo>& formats)
{
    QList<CameraFormatInfo> merged;
    for (const CameraFormatInfo& f : formats) {
        if (f.width < 0 || f.height < 0 || !f.pixelFormatKnown)
            continue;
        auto existing = std::find_if(merged.begin(), merged.end(), [&](const CameraFormatInfo& m) {
            return m.width == f.width && m.height == f.height;
        });
        if (existing == merged.end()) {
            merged.append(f);
            continue;
        }
        existing->minFps = std::min(existing->minFps, f.minFps);
        existing->maxFps = std::max(existing->maxFps, f.maxFps);
    }
    std::stable_sort(merged.begin(), merged.end(), [](const CameraFormatInfo& a, const CameraFormatInfo& b) {
        const int pa = a.width * a.height;
        const int pb = b.width * b.height;
        if (pa != pb)
            return pa < pb;
        if (a.width != b.width)
            return a.width < b.width;
        return a.maxFps < b.maxFps;
    });
    return merged;
}

QList<CameraDeviceInfo> enumerateCameraDevices()
{
    const QList<QCameraDevice> devices = systemVideoInputs();
    const QStringList ids = stableCameraIds(devices);
    QList<CameraDeviceInfo> result;
    for (int i = 0; i < devices.size(); ++i) {
        CameraDeviceInfo info;
        info.id = ids.value(i);
        info.description = devices[i].description();
        info.formats = uniqueFormatsForDevice(devices[i]);
        result.append(info);
    }
    return result;
}

} // namespace klarvis
