/*
 * Gives the collimation tests a controller on fake telescope profiles, its own settings and preset
 * stores, and a camera list the test dictates. The constructor installs the device list before it
 * builds the controller, because the controller already chooses a camera while it is constructed.
 * Tests then arrange and check the record through settings() and camera(), and emit through
 * camCtl() the reports a camera would cause. The device enumerator is static and so shared by the
 * whole process, which is why the destructor clears it.
 */
#pragma once

#include "camera/camera_device_info.h"
#include "collimation/collimation_controller.h"
#include "profiles/focus_preset_store.h"
#include "profiles/profile_markers.h"
#include "settings/app_settings_store.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace klarvis::test {

// Telescope profiles as the controller sees them: a map of marker sets, counting the writes.
class FakeProfileMarkers : public IProfileMarkers
{
public:
    // A profile can exist with has still false: that is a telescope without markers of its own,
    // for which markers() hands back the caller's fallback.
    struct Entry
    {
        bool has = false;
        MarkerSet markers;
    };

    bool hasProfile(const QString& id) const override
    {
        return profiles.contains(id);
    }
    bool hasMarkers(const QString& id) const override
    {
        return profiles.value(id).has;
    }
    MarkerSet markers(const QString& id, const MarkerSet& fallback) const override
    {
        // QMap::value() gives a default Entry for an unknown id without inserting it, so an
        // unknown profile takes the fallback just as one without markers does.
        return profiles.value(id).has ? profiles.value(id).markers : fallback;
    }
    void setMarkers(const QString& id, const MarkerSet& markers) override
    {
        // Without this check operator[] below would create the profile, and writes would count a
        // call that had no profile to go to.
        if (!profiles.contains(id))
            return;
        profiles[id] = {true, markers};
        ++writes;
    }

    QMap<QString, Entry> profiles;
    int writes = 0;
};

inline CameraDeviceInfo device(const QString& id, const QString& description,
                               const QList<CameraFormatInfo>& formats = {{640, 480, 5, 30},
                                                                         {1280, 720, 5, 30},
                                                                         {1920, 1080, 5, 30}})
{
    CameraDeviceInfo d;
    d.id = id;
    d.description = description;
    d.formats = formats;
    return d;
}

// One controller on its own settings store, preset store and scripted camera list.
struct CollimationRig
{
    explicit CollimationRig(const AppSettings& settings = AppSettings(), const QList<CameraDeviceInfo>& devices = {})
        : store(settings)
    {
        setDevices(devices);
        controller = std::make_unique<CollimationController>(&markers, &store, &presets, nullptr, nullptr);
    }
    ~CollimationRig()
    {
        // The controller goes first, while its device list and the stores it points to still
        // exist.
        controller.reset();
        CollimationController::setDeviceEnumerator({});
    }

    static void setDevices(const QList<CameraDeviceInfo>& devices)
    {
        // The list is captured by value, so the enumerator stays usable after the caller's
        // argument is gone.
        CollimationController::setDeviceEnumerator([devices] { return devices; });
    }

    AppSettings& settings()
    {
        return store.settings();
    }
    CameraSettings& camera()
    {
        return store.settings().camera;
    }
    CameraController* camCtl()
    {
        return controller->controller();
    }

    FakeProfileMarkers markers;
    AppSettingsStore store;
    FocusPresetStore presets;
    // Declared after the three members whose addresses it is given, so it is built last.
    std::unique_ptr<CollimationController> controller;
};

} // namespace klarvis::test
