#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace klarvis {

// What a load found wrong with one of the user's data files, for the window to say once per
// start: what happened, the file, and the copies of it that were set aside (only copies that were
// made). The window words it in the interface's language from `kind`.
struct DataNotice
{
    enum class Kind {
        SettingsFromBackup, // the settings file was unreadable or missing; the backup was taken
        SettingsDefaults,   // neither the settings file nor its backup could be read
        SettingsInPart,     // the settings file was read in part; the rest has its defaults
        ProfilesInPart,     // the telescope list was read in part; entries are missing
        TypesDamaged,       // the user's own telescope designs were not read whole
        CorrectorsDamaged,  // the user's own correctors were not read whole
        PresetsDamaged,     // a focus preset file was not read whole
    };

    Kind kind = Kind::SettingsInPart;
    // The damaged file.
    QString file;
    // Where copies of it (or of its backup) now lie; empty when none could be made.
    QStringList copies;
    // SettingsFromBackup: when the backup was written (invalid when unknown).
    QDateTime backupTime;

    // For QML: {kind, file, copies, backupTime}, `kind` as a word ("settingsFromBackup", …).
    QVariantMap toMap() const;
    // One notice per kind and file.
    bool sameAs(const DataNotice& other) const
    {
        return kind == other.kind && file == other.file;
    }
};

} // namespace klarvis
