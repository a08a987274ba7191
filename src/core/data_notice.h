#pragma once

#include <QByteArrayList>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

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
        OtherVersionKept,      // a save found the file changed by another program; that version was kept
        EntrySetAside,         // a save found a link, pipe or other entry in the file's place; it went aside
        // The same, where the file was removed (a list the user no longer wants kept) instead of saved.
        OtherVersionKeptAtRemoval,
        EntrySetAsideAtRemoval,
        // The same, where the file went with the telescope the user removed.
        OtherVersionKeptAtTelescopeRemoval,
        EntrySetAsideAtTelescopeRemoval,
        // A save or a removal was cut off after the file had left its name: the program's own
        // version that it had moved away went back to the empty name.
        ListTakenBack,
        // The data folder lies on a file system that cannot guard the lists against another
        // writer (no exchange, no links, no rename that replaces nothing): `file` is the folder.
        UnguardedFileSystem,
        // A start found copies under the kept names of `file` that it cannot prove its own: no
        // word on who made them or when (another program's version kept by an earlier run, the
        // user's own copy). One notice per file, with every copy in `copies`.
        KeptCopiesFound,
        // The same for links, pipes or other entries (no regular file) under the kept names.
        KeptEntriesFound,
        // A save cut off after the file had left its name, where another program's version had
        // taken the place of the program's: the version the save had written whole took the name.
        SavedVersionPutInPlace,
        // A telescope's removal was cut off after the list had lost it: the start removed what was
        // left of the program's own in its folder (`file`), and `copies` names the folder where
        // something not the program's own stays there.
        TelescopeRemovalFinished,
        // A telescope's removal was cut off before the list had lost it: the telescope stays, with
        // its folder (`file`) untouched.
        TelescopeRemovalUndone,
        // The user removed a telescope and its folder (`file`, named again in `copies`) stays: what
        // lies in it is not the program's own (the user's copy, another program's version).
        TelescopeFolderKept,
    };

    Kind kind = Kind::SettingsInPart;
    // The file that is said: the damaged one, or the one that stays as it is when no copy of it
    // could be made.
    QString file;
    // Where copies of it (or of its backup) now lie; empty when none could be made.
    QStringList copies;
    // SettingsFromBackup, SettingsMissing: when the backup was written (invalid when unknown).
    QDateTime backupTime;
    // What keys() names, made when the damage was found (found() records it).
    QStringList damageKeys;
    // For each key, the file it is about and how often that file had been read or saved whole in
    // this run when the damage was found (HeldVersions::wholeCount): a whole read or save after
    // that ends what the key says, whether it came before the user closed the notice or after.
    QStringList damageFiles;
    QList<int> wholeCounts;
    // For a copy kept for the user (isKeptCopy): the copy's name and what lies there (the key of
    // copyKeyOf), so that a later start that finds it where it lies knows it was said.
    QString copyKey;
    // For a notice about a telescope: its name as the user gave it (empty when not known).
    QString name;
    // For a removed telescope's folder that stays (TelescopeRemovalFinished, TelescopeFolderKept):
    // focus presets the program could not prove its own lie in it, at their name or a kept name,
    // so the window says them as kept, not as deleted.
    bool presetsKept = false;

    // A notice about damage found now: names the damage by the bytes of the damaged files, before
    // anything saves them again.
    static DataNotice found(Kind kind, const QString& file, const QStringList& copies,
                            const QDateTime& backupTime = {});
    // A save kept the version another program had put at `file` as `copy` before replacing it.
    static DataNotice otherVersionKept(const QString& file, const QString& copy);
    // A save moved what lay in `file`'s place (no regular file) to `where`.
    static DataNotice entrySetAside(const QString& file, const QString& where);
    // Something the program did to `file` now (one of the kinds a save or a removal reports), with
    // where what it took from the file's place went.
    static DataNotice event(Kind kind, const QString& file, const QString& where);
    // A save found that `folder`'s file system cannot guard the lists against another writer.
    static DataNotice unguardedFolder(const QString& folder);
    // A copy a start found under a kept name of `file` (".fremd", ".fremd.N"): another program's
    // version, or, where no regular file lies there, an entry that lay in the file's place.
    static DataNotice keptCopyFound(const QString& file, const QString& copy);
    // A list that a start put back at its empty name (ListTakenBack or SavedVersionPutInPlace).
    static DataNotice putBack(Kind kind, const QString& file);
    // The key of what lies at `copy` now: its name and its bytes (or, where none can be read,
    // what lies there), in the form of isKey.
    static QString copyKeyOf(const QString& copy);

    // Something the program did now (a version kept, an entry or a report moved aside, a list put
    // back): said each time it happens, never counted as read by a key. A kept copy, which lies
    // there until the user removes it, is known by its copyKey once a window said it.
    bool isEvent() const
    {
        return isKeptCopy() || isPutBack() || isTelescopeRemoval()
            || (kind == Kind::CrashReportSetAside && !copies.isEmpty());
    }
    // What became of a telescope's removal and its folder: said once, however the run ends.
    bool isTelescopeRemoval() const
    {
        return kind == Kind::TelescopeRemovalFinished || kind == Kind::TelescopeRemovalUndone
            || kind == Kind::TelescopeFolderKept;
    }
    // A copy that a save or a removal kept for the user under a name beside the file: it lies
    // there until the user removes it, so a start finds it again and says it unless it was said.
    bool isKeptCopy() const
    {
        return kind == Kind::OtherVersionKept || kind == Kind::EntrySetAside || kind == Kind::OtherVersionKeptAtRemoval
            || kind == Kind::EntrySetAsideAtRemoval || kind == Kind::OtherVersionKeptAtTelescopeRemoval
            || kind == Kind::EntrySetAsideAtTelescopeRemoval || isFoundAtStart();
    }
    // A copy a start found where it lies, which no earlier act of this run made.
    bool isFoundAtStart() const
    {
        return kind == Kind::KeptCopiesFound || kind == Kind::KeptEntriesFound;
    }
    // A list a start put back at its empty name: said once, however the run ends.
    bool isPutBack() const
    {
        return kind == Kind::ListTakenBack || kind == Kind::SavedVersionPutInPlace;
    }

    // A kept version or an entry set aside (or a folder found unguarded, a list put back, a
    // telescope's removal finished or undone, or its folder kept) that no window has said yet, as
    // the settings file carries it to the next start: {"kind", "file", "copy"}, and "name" and
    // "presetsKept" where there are.
    QJsonObject toEventRecord() const;
    // Such a record as it was written: a kind of a save or a removal, and a copy that is one of
    // the file's set-aside names, or an unguarded folder or a list put back without a copy, or a
    // removal's folder (named again as its copy, or not); nothing for anything else.
    static std::optional<DataNotice> fromEventRecord(const QJsonObject& record);

    // For QML: {kind, file, copies, backupTime, name, presetsKept}, `kind` as a word
    // ("settingsFromBackup", …).
    QVariantMap toMap() const;
    // One notice per kind and file within a run; each event is one of its own.
    bool sameAs(const DataNotice& other) const
    {
        // One file system under the data folder and the telescopes' folders: one notice.
        if (kind == Kind::UnguardedFileSystem)
            return other.kind == kind;
        if (isKeptCopy() && other.isKeptCopy())
            return copies == other.copies && copyKey == other.copyKey;
        return kind == other.kind && file == other.file && (!isEvent() || copies == other.copies);
    }
    // Names what this notice is about, for remembering that the user has read it (64 hex digits
    // each): for each damaged file (the one each copy was made of, else the file itself), the file
    // (the first half: fileKeyPart) and its damage, the bytes it held when the damage was found or,
    // where none could be read, what lay there. A later start that finds the same damage still
    // lying there names it alike, however the file came back (a restore with its old time, a
    // reused inode); what makes it over is a whole read or save of the file (StartupStatus). Empty
    // for an event that no later start finds again (isEvent): it is said when it happens.
    QStringList keys() const;
    // The first half of the keys of the damage of `file` (32 hex digits).
    static QString fileKeyPart(const QString& file);
    // Whether `text` has the form of a key.
    static bool isKey(const QString& text);

    bool operator==(const DataNotice& other) const = default;
};

} // namespace klarvis
