#pragma once

#include "core/data_notice.h"
#include "core/json_data_file.h"
#include "core/save_failure.h"
#include "profiles/focus_preset.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

namespace klarvis {

// The focus presets of the telescope being worked on (or of work without one) and their files:
// "presets.json" in the profile's folder, "focus_presets.json" in the data folder. Shows only the
// presets of the active camera (the visible list); editing addresses that list by index. Files
// are read and written only while persistence is on. GUI thread only.
class FocusPresetStore : public QObject
{
    Q_OBJECT

public:
    explicit FocusPresetStore(QObject* parent = nullptr);

    static QString filePathFor(const QString& profileId);

    const QList<FocusPreset>& visible() const
    {
        return m_visible;
    }
    const QList<FocusPreset>& all() const
    {
        return m_all;
    }
    bool hasUnassignedLegacy() const
    {
        return m_legacyPending;
    }
    bool persistenceEnabled() const
    {
        return m_persistent;
    }
    QString activeProfile() const
    {
        return m_profileId;
    }
    QString activeCamera() const
    {
        return m_cameraId;
    }

    // Sets the switch as read from the settings, without touching any file.
    void initPersistence(bool enabled);
    // On: reads the active file first, adds the presets made meanwhile and writes it.
    // Off: removes the active file; the presets stay in memory for the run.
    void setPersistenceEnabled(bool enabled);
    void setActiveCamera(const QString& cameraId);
    // Empty (work without a telescope) or a canonical profile id; anything else is ignored.
    void setActiveProfile(const QString& profileId);

    void append(FocusPreset preset);
    void replace(int index, const FocusPreset& preset);
    void removeAt(int index);
    void rename(int index, const QString& name);

    // Moves the legacy presets of "focus_presets.json" into the telescope's file. The old file is
    // emptied only once the telescope's file is written; otherwise nothing moves and the
    // question stays open.
    void assignLegacyTo(const QString& profileId);
    void keepLegacyUnassigned();

    void rebuildVisible();

    void loadFrom(const QString& profileId);
    // False (logged, `saveFailed`) when the file was not written although persistence is on.
    bool saveTo(const QString& profileId);
    void load()
    {
        loadFrom(m_profileId);
    }
    bool save()
    {
        return saveTo(m_profileId);
    }

    // The last write of a preset file failed and none has succeeded since; the reason says why
    // (empty when nothing is known).
    bool saveFailing() const
    {
        return m_saveFailure.failing();
    }
    QString saveFailureReason() const
    {
        return m_saveFailure.reason();
    }
    // The folder the failed write could not write into (empty while nothing fails).
    QString saveFailureFolder() const
    {
        return m_saveFailure.folder();
    }

    // Preset files that a load found damaged in this run, each once, with its copy.
    const QList<DataNotice>& dataNotices() const
    {
        return m_notices;
    }

signals:
    void saveFailed();
    void saveFailingChanged();
    void dataNoticesChanged();

private:
    void keepDamagedFile(const QString& path, const datafile::SetAside& copy, bool said);

    static bool acceptableProfileId(const QString& profileId);
    int fullIndexOf(int visibleIndex) const;

    QList<FocusPreset> m_all;
    QList<FocusPreset> m_visible;
    QString m_cameraId;
    QString m_profileId;
    bool m_persistent = false;
    bool m_legacyPending = false;
    // Files of a newer format: never written or removed in this run, so a newer version's
    // presets survive.
    QSet<QString> m_newerFormatPaths;
    // Files that could not be read, or not whole: a copy goes aside before anything replaces
    // them, and they stay in their place until a whole new file does.
    QSet<QString> m_unreadablePaths;
    QList<DataNotice> m_notices;
    SaveFailure m_saveFailure;
};

} // namespace klarvis
