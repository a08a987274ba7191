#pragma once

#include "profiles/focus_preset.h"
#include "settings/camera_settings.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace klarvis {

class FocusPresetStore;

// The focus presets of the active camera as the user works with them: the list shown, which one
// was applied last and whether the settings have moved away from it since. Captures the current
// settings into a preset and applies one to them; the store keeps the files. GUI thread.
//
// A preset applied to a camera whose ranges do not hold its values puts the nearest values the
// camera takes into the settings, and stays as it is stored: the settings are then compared with
// that image of the preset, not with its stored numbers, so that only the user's own changes make
// it dirty.
class FocusPresetList
{
public:
    // Moves the values of a record into the ranges the camera offers.
    using Bound = std::function<void(CameraSettings&)>;

    explicit FocusPresetList(FocusPresetStore* store);

    // One map per visible preset: "name", "focusValue", "hasMarkers". Built once per change of
    // the list: QML reads the whole list again for each element it takes from it.
    QVariantList entries() const;
    int activeIndex() const
    {
        return m_activeIndex;
    }
    bool activeDirty() const
    {
        return m_activeDirty;
    }
    bool valid(int index) const;
    QString nameAt(int index) const;

    // The picture values, the zoom and, when `withMarkers`, the overlay markers of `camera`.
    static void capture(const CameraSettings& camera, bool withMarkers, FocusPreset& preset);

    // Adds a preset of the current settings (a blank name gets a numbered one) and makes it the
    // active one; returns its name.
    QString add(const QString& name, const CameraSettings& camera, bool withMarkers);
    // Writes the preset into the settings, brought into the camera's ranges by `bound`; false
    // for an index outside the list.
    bool apply(int index, CameraSettings& camera, const Bound& bound);
    // The camera's ranges changed (they came after the preset was applied, or another range
    // holds now): while the settings are still the image of the active preset, they become its
    // image in the new ranges; while they differ from it, only the image is taken anew in them.
    // True when the active preset was clean and so written again.
    bool applyAgainInRange(CameraSettings& camera, const Bound& bound);
    bool update(int index, const CameraSettings& camera, bool withMarkers);
    bool remove(int index);
    // False when nothing changes (outside the list, a blank or the same name).
    bool rename(int index, const QString& newName);
    // No preset is active (another camera).
    void clearActive();
    // No preset is active (another telescope); the dirty flag follows with the next recompute.
    void dropActiveIndex()
    {
        m_activeIndex = -1;
    }
    // True when the dirty flag changed.
    bool recomputeDirty(const CameraSettings& camera);

private:
    // The preset's values written into `camera` and brought into range; `m_image` takes them.
    void writeInRange(const FocusPreset& preset, CameraSettings& camera, const Bound& bound);

    FocusPresetStore* m_store = nullptr;
    int m_activeIndex = -1;
    bool m_activeDirty = false;
    // What the settings held when the active preset was added, applied or updated: the preset
    // itself, or its values as the camera's ranges let them be applied.
    FocusPreset m_image;
    // The list `entries()` last built, and the store's list it was built from.
    mutable QVariantList m_entries;
    mutable QList<FocusPreset> m_entriesOf;
};

} // namespace klarvis
