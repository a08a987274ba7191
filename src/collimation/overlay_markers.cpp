/*
 * Routes the overlay markers to one of two places by telescope id, an empty id meaning the
 * settings. A change for a telescope waits in a single pending slot until the timer or a direct
 * flush writes it to the profile; a change without one goes into the settings at once, with a save
 * scheduled. Since enter does not flush, flush has to come first when the markers it reads must
 * include a waiting change.
 */
#include "collimation/overlay_markers.h"

#include "profiles/profile_markers.h"
#include "settings/app_settings_store.h"

#include <utility>

namespace klarvis {

OverlayMarkers::OverlayMarkers(IProfileMarkers* profiles, AppSettingsStore* settingsStore, QObject* parent)
    : QObject(parent)
    , m_profiles(profiles)
    , m_settingsStore(settingsStore)
{
    m_profileWriteTimer.setSingleShot(true);
    m_profileWriteTimer.setInterval(kProfileWriteDelayMs);
    connect(&m_profileWriteTimer, &QTimer::timeout, this, &OverlayMarkers::flush);
}

OverlayMarkers::~OverlayMarkers()
{
    // A change may still be waiting here, so the profiles object has to outlive this one.
    flush();
}

MarkerSet OverlayMarkers::takeStartMarkers(const MarkerSet& overlay)
{
    const MarkerBank& bank = m_settingsStore->settings().markersWithoutProfile;
    if (bank.stored) {
        m_withoutProfile = bank;
        return m_withoutProfile;
    }
    keepWithoutProfile(overlay);
    return overlay;
}

bool OverlayMarkers::knows(const QString& telescopeId) const
{
    return telescopeId.isEmpty() || (m_profiles && m_profiles->hasProfile(telescopeId));
}

void OverlayMarkers::store(const QString& telescopeId, const MarkerSet& markers)
{
    if (!telescopeId.isEmpty()) {
        if (m_profiles) {
            // Each call replaces the slot and restarts the countdown, so a drag leads to one write
            // after 400 ms of rest. The slot holds one telescope: flush before storing for
            // another, or the waiting change is replaced.
            m_pendingProfile = telescopeId;
            m_pendingMarkers = markers;
            m_profileWriteTimer.start();
        }
        return;
    }
    keepWithoutProfile(markers);
}

std::optional<MarkerSet> OverlayMarkers::enter(const QString& telescopeId, const MarkerSet& current)
{
    if (telescopeId.isEmpty())
        return m_withoutProfile;
    if (!m_profiles)
        return std::nullopt;
    if (m_profiles->hasMarkers(telescopeId))
        return m_profiles->markers(telescopeId, current);
    m_profiles->setMarkers(telescopeId, current);
    return std::nullopt;
}

void OverlayMarkers::flush()
{
    m_profileWriteTimer.stop();
    if (m_pendingProfile.isEmpty())
        return;
    // Emptying the slot before the write means a nested flush finds nothing to do. m_profiles
    // needs no null test, because store fills the slot only when it is set.
    const QString id = std::exchange(m_pendingProfile, QString());
    m_profiles->setMarkers(id, m_pendingMarkers);
}

void OverlayMarkers::drop(const QString& telescopeId)
{
    if (telescopeId.isEmpty() || m_pendingProfile != telescopeId)
        return;
    m_profileWriteTimer.stop();
    m_pendingProfile.clear();
}

void OverlayMarkers::keepWithoutProfile(const MarkerSet& markers)
{
    m_withoutProfile = markers;
    AppSettings& s = m_settingsStore->settings();
    // The cast assigns just the MarkerSet part of the bank; the stored flag is set separately, and
    // takeStartMarkers relies on it at the next start.
    static_cast<MarkerSet&>(s.markersWithoutProfile) = markers;
    s.markersWithoutProfile.stored = true;
    m_settingsStore->scheduleSave();
}

} // namespace klarvis
