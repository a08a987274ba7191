/*
 * Turns Qt's list of cameras into one entry per device, each with its capture sizes merged. The
 * full listing starts from the filtered inputs: Qt's list and a fresh GStreamer listing are
 * compared, and the indexes that come back select the cameras to keep. Which Qt id stands for
 * which device is remembered between calls in one function-local table without a lock, so calls
 * must not overlap. Identities and formats are then gathered for the kept cameras alone.
 */
#include "camera/camera_enumerator.h"

#include "camera/camera_identity.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QSet>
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
        // An invalid pixel format is only flagged here; the merge below drops the entry.
        raw.append({size.width(), size.height(), format.minFrameRate(), format.maxFrameRate(),
                    format.pixelFormat() != QVideoFrameFormat::Format_Invalid});
    }
    return mergeCameraFormats(raw);
}

QString deviceIdentity(GstDevice* device)
{
    QString identity;
    if (GstStructure* properties = gst_device_get_properties(device)) {
        // The path belongs to the structure, so it is copied into the QString before the structure
        // is freed.
        if (const gchar* path = gst_structure_get_string(properties, "device.path"))
            identity = QStringLiteral("path:") + QString::fromUtf8(path);
        gst_structure_free(properties);
    }
    // A provider that names no node keeps its device objects: the object is the identity.
    if (identity.isEmpty())
        identity = QStringLiteral("object:%1").arg(quintptr(device), 0, 16);
    return identity;
}

// GStreamer's video sources now, asked as Qt's backend asks it.
QList<VideoSourceDevice> gstreamerVideoSources()
{
    QList<VideoSourceDevice> sources;
    // The monitor needs an initialised GStreamer, and this may run before anything else has set it
    // up.
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    GList* devices = gst_device_monitor_get_devices(monitor);
    for (GList* item = devices; item; item = item->next) {
        gchar* name = gst_device_get_display_name(GST_DEVICE(item->data));
        sources.append({deviceIdentity(GST_DEVICE(item->data)), QString::fromUtf8(name)});
        g_free(name);
    }
    // The caller owns the list and a reference to each device, so both are released, after the
    // identities and names have been copied.
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return sources;
}

// The identity of a name GStreamer does not list: its first entry stands for it.
QString nameIdentity(const QString& description)
{
    return QStringLiteral("name:") + description;
}

} // namespace

QList<int> distinctVideoInputs(const QList<ListedVideoInput>& listed, const QList<VideoSourceDevice>& devices,
                               QHash<QByteArray, QString>& identities)
{
    // An empty identity marks an id that shows nothing: a copy, or one whose device has gone.
    QSet<QByteArray> listedIds;
    for (const ListedVideoInput& input : listed)
        listedIds.insert(input.id);
    QSet<QString> present;
    QSet<QString> knownNames;
    for (const VideoSourceDevice& device : devices) {
        present.insert(device.identity);
        knownNames.insert(device.name);
    }
    QSet<QString> held;
    // This pass ends before any new tie is made, so a new id early in the list cannot take a
    // device that a later id already holds. Ties of ids Qt no longer lists are erased, which frees
    // their devices.
    for (auto it = identities.begin(); it != identities.end();) {
        if (!listedIds.contains(it.key())) {
            it = identities.erase(it);
            continue;
        }
        // Name ties are exempt: they never appear among the device identities and would be cleared
        // on the next call.
        if (!it.value().startsWith(QLatin1String("name:")) && !present.contains(it.value()))
            it.value().clear();
        held.insert(it.value());
        ++it;
    }
    QList<int> kept;
    for (int i = 0; i < listed.size(); ++i) {
        const ListedVideoInput& input = listed[i];
        auto tie = identities.find(input.id);
        if (tie == identities.end()) {
            QString identity;
            // With ids "0" and "1" both named "Cam" and one such device, "0" takes it and "1"
            // finds it held, stays without identity and is dropped. With two such devices, "1"
            // takes the second.
            if (knownNames.contains(input.description)) {
                for (const VideoSourceDevice& device : devices) {
                    if (device.name == input.description && !held.contains(device.identity)) {
                        identity = device.identity;
                        break;
                    }
                }
            } else if (!held.contains(nameIdentity(input.description))) {
                identity = nameIdentity(input.description);
            }
            held.insert(identity);
            // The empty result is stored too, so a copy stays hidden on later calls even if a
            // device of its name becomes free.
            tie = identities.insert(input.id, identity);
        }
        if (!tie.value().isEmpty())
            kept.append(i);
    }
    return kept;
}

QList<QCameraDevice> systemVideoInputs()
{
    // Which device each of Qt's ids stands for, from the moment the id first showed.
    static QHash<QByteArray, QString> identities;
    const QList<QCameraDevice> listed = QMediaDevices::videoInputs();
    QList<ListedVideoInput> inputs;
    for (const QCameraDevice& device : listed)
        inputs.append({device.id(), device.description()});
    QList<QCameraDevice> kept;
    for (const int i : distinctVideoInputs(inputs, gstreamerVideoSources(), identities))
        kept.append(listed[i]);
    return kept;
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
        // The span widens to cover both entries: 5 to 30 and 15 to 60 at one size become 5 to 60.
        existing->minFps = std::min(existing->minFps, f.minFps);
        existing->maxFps = std::max(existing->maxFps, f.maxFps);
    }
    std::stable_sort(merged.begin(), merged.end(), [](const CameraFormatInfo& a, const CameraFormatInfo& b) {
        const int pa = a.width * a.height;
        const int pb = b.width * b.height;
        if (pa != pb)
            return pa < pb;
        // 400x300 and 600x200 both have 120000 pixels; the narrower one comes first.
        if (a.width != b.width)
            return a.width < b.width;
        // Sizes are distinct after the merge, so this decides only between entries of width 0.
        return a.maxFps < b.maxFps;
    });
    return merged;
}

QList<CameraDeviceInfo> enumerateCameraDevices()
{
    const QList<QCameraDevice> devices = systemVideoInputs();
    // The identities are matched to the devices by index, so both must come from this same list.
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
