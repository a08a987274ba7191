#pragma once

#include "camera/camera_device_info.h"
#include "collimation/resolution_choice.h"
#include "settings/camera_settings.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace klarvis {

// Which camera of the device list is chosen and at which capture size: the list, the selection,
// the resolution options and limits, and what a choice writes into the camera settings. The
// caller owns the settings and tells the user interface. GUI thread.
class CameraChoice
{
public:
    // The camera list source; tests hand in a scripted list of devices.
    using DeviceEnumerator = std::function<QList<CameraDeviceInfo>()>;
    static void setDeviceEnumerator(DeviceEnumerator enumerator);

    // A capture size that a choice replaced; the centre follows it.
    struct SizeChange
    {
        int oldWidth = 0;
        int oldHeight = 0;
        int newWidth = 0;
        int newHeight = 0;
    };

    struct Outcome
    {
        // A camera other than the one the settings named is selected now.
        bool otherCamera = false;
        std::optional<SizeChange> size;
    };

    // Reads the device list again and selects the camera the settings name (by id, then by
    // name), else the first one.
    Outcome refresh(CameraSettings& camera);
    // Selects a device of the list; nothing for an index outside it.
    std::optional<Outcome> select(int index, CameraSettings& camera);
    // Takes the size of one of the selected camera's formats; nothing for an index outside them.
    std::optional<SizeChange> selectResolution(int index, CameraSettings& camera) const;

    bool hasCameras() const
    {
        return !m_cameras.isEmpty();
    }
    QStringList names() const
    {
        return m_names;
    }
    int selectedIndex() const
    {
        return m_selected;
    }
    QString selectedName() const;
    QString selectedId() const;
    QStringList resolutionOptions() const;
    int selectedResolutionIndex(const CameraSettings& camera) const;
    ResolutionChoice::Limits limits() const;

private:
    bool selectedValid() const;
    QList<CameraFormatInfo> selectedFormats() const;
    void takeDevice(const CameraDeviceInfo& device, CameraSettings& camera) const;
    static std::optional<SizeChange> takeNearestSize(const CameraDeviceInfo& device, CameraSettings& camera);

    QList<CameraDeviceInfo> m_cameras;
    QStringList m_names;
    int m_selected = 0;
};

} // namespace klarvis
