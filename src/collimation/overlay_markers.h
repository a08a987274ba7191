#pragma once

#include "settings/marker_settings.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace klarvis {

class AppSettingsStore;
class IProfileMarkers;

// Where the overlay markers are kept: in the profile of the telescope being worked on, or in the
// settings while work goes on without one. A slider drag changes the markers many times a second
// and each profile write rewrites the whole profiles file, so the open telescope gets the last
// set once the changes pause (or at quit). GUI thread.
class OverlayMarkers : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProfileWriteDelayMs = 400;

    // `profiles` may be null (no telescopes): markers then stay in the settings only.
    OverlayMarkers(IProfileMarkers* profiles, AppSettingsStore* settingsStore, QObject* parent = nullptr);
    ~OverlayMarkers() override;

    // At start: the markers the settings keep for work without a telescope, or, before any were
    // kept, the overlay read from the file (which are kept from then on). Returns the markers to
    // show.
    MarkerSet takeStartMarkers(const MarkerSet& overlay);
    MarkerSet withoutProfile() const
    {
        return m_withoutProfile;
    }

    // A telescope with this id exists (an empty id: work without one).
    bool knows(const QString& telescopeId) const;
    // The markers changed while working on `telescopeId` (empty: none).
    void store(const QString& telescopeId, const MarkerSet& markers);
    // Opening `telescopeId` (empty: work without one): the markers to show, or nothing when the
    // current ones stay (they become the telescope's own when it had none).
    std::optional<MarkerSet> enter(const QString& telescopeId, const MarkerSet& current);
    // Writes a change still waiting for its pause.
    void flush();
    // A deleted telescope: a write still waiting for it is dropped.
    void drop(const QString& telescopeId);
    bool writePending() const
    {
        return !m_pendingProfile.isEmpty();
    }

private:
    void keepWithoutProfile(const MarkerSet& markers);

    IProfileMarkers* m_profiles = nullptr;
    AppSettingsStore* m_settingsStore = nullptr;
    MarkerSet m_withoutProfile;
    QTimer m_profileWriteTimer;
    QString m_pendingProfile;
    MarkerSet m_pendingMarkers;
};

} // namespace klarvis
