#pragma once

#include <QByteArrayList>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace klarvis {

// What a load found wrong with one of the user's data files, for the window to say once: what
// happened, the file, and the copies of it that were set aside (only copies that were made). The
// window words it in the interface's language from `kind`.
struct DataNotice
{
    enum class Kind {
        SettingsFromBackup,    // the settings file was unreadable; the backup was taken
        SettingsMissing,       // the settings file was gone beside its backup; the backup was taken
        SettingsDefaults,      // neither the settings file nor its backup could be read
        SettingsInPart,        // the settings file was read in part; the rest has its defaults
        SettingsBackupDamaged, // the settings file read whole, its backup did not
        ProfilesInPart,        // the telescope list was read in part; entries are missing
        TypesDamaged,          // the user's own telescope designs were not read whole
        CorrectorsDamaged,     // the user's own correctors were not read whole
        PresetsDamaged,        // a focus preset file was not read whole
        CrashReportSetAside,   // what lay in the crash report's place was no report of the program's own
    };

    Kind kind = Kind::SettingsInPart;
    // The file that is said: the damaged one, or the one that stays as it is when no copy of it
    // could be made.
    QString file;
    // Where copies of it (or of its backup) now lie; empty when none could be made.
    QStringList copies;
    // SettingsFromBackup, SettingsMissing: when the backup was written (invalid when unknown).
    QDateTime backupTime;
    // For each copy (or the file itself, where there is none): how the damaged file it was made of
    // lay when the damage was found (found() records it). A save that replaced that file since
    // gives a later damage of it other keys, whatever its bytes.
    QByteArrayList damagedAsFound;

    // A notice about damage found now: records how the damaged files lie, before anything saves
    // them again.
    static DataNotice found(Kind kind, const QString& file, const QStringList& copies,
                            const QDateTime& backupTime = {});

    // For QML: {kind, file, copies, backupTime}, `kind` as a word ("settingsFromBackup", …).
    QVariantMap toMap() const;
    // One notice per kind and file within a run.
    bool sameAs(const DataNotice& other) const
    {
        return kind == other.kind && file == other.file;
    }
    // Names what this notice is about, for remembering that the user has read it (64 hex digits
    // each): each copy that was set aside as it lies on disk now, else the file itself, each
    // together with the damaged file as it lay when the damage was found. A copy is never changed
    // once made, and a later start that finds the same damaged file still lying there names the
    // copy already made, so the same keys come again, whichever notice names it. A new copy, or
    // a damaged file changed or saved since (a copy with equal bytes is reused then), gives new
    // ones.
    QStringList keys() const;
    // Whether `text` has the form of a key.
    static bool isKey(const QString& text);
};

} // namespace klarvis
