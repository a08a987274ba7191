#pragma once

#include "profiles/focus_preset.h"
#include "settings/camera_settings.h"

#include <QString>
#include <QVariantList>

namespace klarvis {

class FocusPresetStore;

// The focus presets of the active camera as the user works with them: the list shown, which one
// was applied last and whether the settings have moved away from it since. Captures the current
// settings into a preset and applies one to them; the store keeps the files. GUI thread.
class FocusPresetList
{
public:
    explicit FocusPresetList(FocusPresetStore* store);

    // One map per visible preset: "name", "focusValue", "hasMarkers".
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
    // Writes the preset into the settings; false for an index outside the list.
    bool apply(int index, CameraSettings& camera);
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
    FocusPresetStore* m_store = nullptr;
    int m_activeIndex = -1;
    bool m_activeDirty = false;
};

} // namespace klarvis
