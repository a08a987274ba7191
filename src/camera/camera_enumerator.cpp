#include "camera/camera_enumerator.h"

#include "camera/camera_identity.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrameFormat>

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

} // namespace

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
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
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
