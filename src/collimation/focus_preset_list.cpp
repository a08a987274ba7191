/*
 * Moves values between the live camera settings and the stored presets, and tracks by index which
 * preset is active. Adding, applying or updating a preset also records an image of it, and
 * recomputeDirty compares the settings with that image instead of the store. Indices refer to the
 * store's visible list, so a removal has to shift the active one. The dirty flag does not follow
 * edits of the settings by itself: it catches up when recomputeDirty is called.
 */
#include "collimation/focus_preset_list.h"

#include "profiles/focus_preset_store.h"

#include <QCoreApplication>
#include <QDebug>

namespace klarvis {

namespace {

bool sameCross(const CrossSetting& a, const CrossSetting& b)
{
    return a.angle == b.angle && sameColor(a.color, b.color) && a.lineWidth == b.lineWidth && a.enabled == b.enabled
        && a.type == b.type && a.lineStyle == b.lineStyle;
}

} // namespace

FocusPresetList::FocusPresetList(FocusPresetStore* store)
    : m_store(store)
{ }

QVariantList FocusPresetList::entries() const
{
    // The copy kept shares the store's list until that changes: a change detaches the store's
    // list from it, and only then is the list built again.
    const QList<FocusPreset>& visible = m_store->visible();
    if (visible.isSharedWith(m_entriesOf) && m_entries.size() == visible.size())
        return m_entries;
    m_entriesOf = visible;
    m_entries.clear();
    m_entries.reserve(visible.size());
    for (const FocusPreset& p : visible)
        m_entries.append(QVariantMap{{QStringLiteral("name"), p.name},
                                     {QStringLiteral("focusValue"), p.focusValue},
                                     {QStringLiteral("hasMarkers"), p.hasMarkers}});
    return m_entries;
}

bool FocusPresetList::valid(int index) const
{
    // An active index of -1, meaning no preset, fails here too, so callers need no separate test
    // for it.
    return index >= 0 && index < m_store->visible().size();
}

QString FocusPresetList::nameAt(int index) const
{
    return valid(index) ? m_store->visible().at(index).name : QString();
}

// Leaves the name alone and, without markers, the old contents of preset.markers as well, so
// hasMarkers alone tells whether those count.
void FocusPresetList::capture(const CameraSettings& c, bool withMarkers, FocusPreset& preset)
{
    preset.focusValue = c.focusValue;
    preset.captureTimeMs = c.captureTimeMs;
    preset.brightness = c.brightness;
    preset.contrast = c.contrast;
    preset.saturation = c.saturation;
    preset.gain = c.gain;
    preset.zoom = c.zoom;
    preset.hasMarkers = withMarkers;
    if (preset.hasMarkers)
        preset.markers = c.markers();
}

QString FocusPresetList::add(const QString& name, const CameraSettings& camera, bool withMarkers)
{
    FocusPreset preset;
    // A name of blanks only trims to empty and is numbered from the count before the append: with
    // two visible presets the new one gets number 3.
    preset.name = name.trimmed();
    // Translated in the context of the QML-facing controller, where the text has always been.
    if (preset.name.isEmpty())
        preset.name = QCoreApplication::translate("klarvis::CollimationController", "Preset %1")
                          .arg(m_store->visible().size() + 1);
    capture(camera, withMarkers, preset);
    m_store->append(preset);
    // Relies on append putting the new preset last in the visible list.
    m_activeIndex = int(m_store->visible().size()) - 1;
    m_activeDirty = false;
    // The values came from the settings themselves, so the preset is its own image and needs no
    // bounding.
    m_image = preset;
    qInfo() << "[FocusPreset] Angelegt:" << preset.name << "focus=" << preset.focusValue
            << "markers=" << preset.hasMarkers;
    return preset.name;
}

void FocusPresetList::writeInRange(const FocusPreset& p, CameraSettings& c, const Bound& bound)
{
    c.focusValue = p.focusValue;
    c.captureTimeMs = p.captureTimeMs;
    c.brightness = p.brightness;
    c.saturation = p.saturation;
    c.contrast = p.contrast;
    c.gain = p.gain;
    c.zoom = p.zoom;
    if (p.hasMarkers)
        c.setMarkers(p.markers);
    // Has to run before the image is taken, since it may change the values just written. If a
    // preset focus of 300 meets a range ending at 255, the settings and the image both hold 255
    // while the stored preset keeps 300.
    bound(c);
    // Starting from p carries over what capture does not write, such as the name; the bounded
    // values then replace the preset's own.
    m_image = p;
    capture(c, p.hasMarkers, m_image);
}

bool FocusPresetList::apply(int index, CameraSettings& c, const Bound& bound)
{
    if (!valid(index))
        return false;
    const FocusPreset p = m_store->visible().at(index);
    writeInRange(p, c, bound);
    m_activeIndex = index;
    m_activeDirty = false;
    qInfo() << "[FocusPreset] Angefahren:" << p.name << "focus=" << p.focusValue << "markers=" << p.hasMarkers;
    return true;
}

bool FocusPresetList::applyAgainInRange(CameraSettings& c, const Bound& bound)
{
    if (!valid(m_activeIndex))
        return false;
    // Relies on a current flag: after user edits, recomputeDirty has to run before this method, or
    // the edits count as clean and are overwritten. The false returned from this branch means that
    // the settings were left alone, not that no preset is active.
    if (m_activeDirty) {
        // The user's changes stay, but the image moves into the new ranges as the settings do:
        // set back to the preset's values, the settings are its image again.
        CameraSettings image = c;
        writeInRange(m_store->visible().at(m_activeIndex), image, bound);
        return false;
    }
    writeInRange(m_store->visible().at(m_activeIndex), c, bound);
    return true;
}

bool FocusPresetList::update(int index, const CameraSettings& camera, bool withMarkers)
{
    if (!valid(index))
        return false;
    // Starting from the stored preset keeps its name, and its old markers when withMarkers is
    // false.
    FocusPreset copy = m_store->visible().at(index);
    capture(camera, withMarkers, copy);
    m_store->replace(index, copy);
    m_activeIndex = index;
    m_activeDirty = false;
    m_image = copy;
    qInfo() << "[FocusPreset] Aktualisiert:" << copy.name;
    return true;
}

bool FocusPresetList::remove(int index)
{
    if (!valid(index))
        return false;
    qInfo() << "[FocusPreset] Gelöscht:" << m_store->visible().at(index).name;
    m_store->removeAt(index);
    // Entries behind the removed one move up by one. With entry 4 active, removing entry 1 makes
    // it 3, and removing entry 6 changes nothing. The image can stay as it is, since
    // recomputeDirty reads it only for a valid index.
    if (m_activeIndex == index) {
        m_activeIndex = -1;
        m_activeDirty = false;
    } else if (m_activeIndex > index) {
        --m_activeIndex;
    }
    return true;
}

bool FocusPresetList::rename(int index, const QString& newName)
{
    if (!valid(index))
        return false;
    const QString trimmed = newName.trimmed();
    if (trimmed.isEmpty() || trimmed == m_store->visible().at(index).name)
        return false;
    // The image keeps the old name, which does not matter because recomputeDirty compares no
    // names.
    m_store->rename(index, trimmed);
    return true;
}

void FocusPresetList::clearActive()
{
    m_activeIndex = -1;
    m_activeDirty = false;
}

bool FocusPresetList::recomputeDirty(const CameraSettings& c)
{
    // Without a valid active index the result stays clean, which is how the flag resets after
    // dropActiveIndex.
    bool dirty = false;
    if (valid(m_activeIndex)) {
        const FocusPreset& p = m_image;
        // Exact comparison works even for fractional values, because the image was copied from the
        // settings and not calculated.
        dirty = p.focusValue != c.focusValue || p.captureTimeMs != c.captureTimeMs || p.brightness != c.brightness
            || p.contrast != c.contrast || p.saturation != c.saturation || p.gain != c.gain || p.zoom != c.zoom;
        // For a preset without markers, moving a circle or the cross never makes it dirty.
        if (!dirty && p.hasMarkers) {
            dirty = !(p.markers.circle1 == c.circle1) || !(p.markers.circle2 == c.circle2)
                || !(p.markers.circle3 == c.circle3) || !sameCross(p.markers.cross, c.cross);
        }
    }
    if (dirty == m_activeDirty)
        return false;
    m_activeDirty = dirty;
    return true;
}

} // namespace klarvis
