/*
 * Builds the notices about damaged, kept or put-back data files, turns them into maps for the
 * window and into JSON records for the next start, and reads such records back. found() names
 * damage by keys, each joining a half made from the file's path and a half made from what lies on
 * disk. event() covers what a save or a removal did, and gives a kept copy its copyKey in the same
 * form. Both read the disk when they are called, so they describe what lies there at that moment.
 * A record carries no key: fromEventRecord() checks the kind and the paths first, then builds the
 * notice anew.
 */
#include "core/data_notice.h"

#include "core/held_versions.h"
#include "core/json_data_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <sys/stat.h>

namespace klarvis {

namespace {

// The words also go into event records, and fromEventRecord() finds a kind by comparing them, so a
// changed word makes records written earlier unreadable. Without a default case the compiler can
// warn of a kind that has no word.
QString kindWord(DataNotice::Kind kind)
{
    switch (kind) {
    case DataNotice::Kind::SettingsFromBackup: return QStringLiteral("settingsFromBackup");
    case DataNotice::Kind::SettingsMissing: return QStringLiteral("settingsMissing");
    case DataNotice::Kind::SettingsDefaults: return QStringLiteral("settingsDefaults");
    case DataNotice::Kind::SettingsInPart: return QStringLiteral("settingsInPart");
    case DataNotice::Kind::SettingsBackupDamaged: return QStringLiteral("settingsBackupDamaged");
    case DataNotice::Kind::ProfilesInPart: return QStringLiteral("profilesInPart");
    case DataNotice::Kind::TypesDamaged: return QStringLiteral("typesDamaged");
    case DataNotice::Kind::CorrectorsDamaged: return QStringLiteral("correctorsDamaged");
    case DataNotice::Kind::PresetsDamaged: return QStringLiteral("presetsDamaged");
    case DataNotice::Kind::CrashReportSetAside: return QStringLiteral("crashReportSetAside");
    case DataNotice::Kind::OtherVersionKept: return QStringLiteral("otherVersionKept");
    case DataNotice::Kind::EntrySetAside: return QStringLiteral("entrySetAside");
    case DataNotice::Kind::OtherVersionKeptAtRemoval: return QStringLiteral("otherVersionKeptAtRemoval");
    case DataNotice::Kind::EntrySetAsideAtRemoval: return QStringLiteral("entrySetAsideAtRemoval");
    case DataNotice::Kind::OtherVersionKeptAtTelescopeRemoval:
        return QStringLiteral("otherVersionKeptAtTelescopeRemoval");
    case DataNotice::Kind::EntrySetAsideAtTelescopeRemoval: return QStringLiteral("entrySetAsideAtTelescopeRemoval");
    case DataNotice::Kind::ListTakenBack: return QStringLiteral("listTakenBack");
    case DataNotice::Kind::UnguardedFileSystem: return QStringLiteral("unguardedFileSystem");
    case DataNotice::Kind::KeptCopiesFound: return QStringLiteral("keptCopiesFound");
    case DataNotice::Kind::KeptEntriesFound: return QStringLiteral("keptEntriesFound");
    case DataNotice::Kind::SavedVersionPutInPlace: return QStringLiteral("savedVersionPutInPlace");
    case DataNotice::Kind::TelescopeRemovalFinished: return QStringLiteral("telescopeRemovalFinished");
    case DataNotice::Kind::TelescopeRemovalUndone: return QStringLiteral("telescopeRemovalUndone");
    case DataNotice::Kind::TelescopeFolderKept: return QStringLiteral("telescopeFolderKept");
    }
    return QString();
}

// The kinds a save or a removal reports, the ones a record may carry to the next start.
constexpr DataNotice::Kind kRecordedKinds[] = {
    DataNotice::Kind::OtherVersionKept,
    DataNotice::Kind::EntrySetAside,
    DataNotice::Kind::OtherVersionKeptAtRemoval,
    DataNotice::Kind::EntrySetAsideAtRemoval,
    DataNotice::Kind::OtherVersionKeptAtTelescopeRemoval,
    DataNotice::Kind::EntrySetAsideAtTelescopeRemoval,
};

// Two halves of 32 hex digits: the file's path first, then what lies there.
constexpr qsizetype kKeyLength = 64;
// A telescope's name as a record carries it: far beyond any name the user gives.
constexpr qsizetype kMaxRecordedNameLength = 1024;

// Whether `copy` is one of the names a save or a removal sets what it took from `file` aside under.
bool isSetAsideNameOf(const QString& copy, const QString& file)
{
    if (!copy.startsWith(file))
        return false;
    // For `file` "a.json", the copies "a.json.fremd" and "a.json.kaputt.12" pass; "a.json" itself,
    // "a.json.fremd.0" and "a.json.fremd.012" do not.
    static const QRegularExpression suffix(QStringLiteral("^\\.(kaputt|fremd)(\\.[1-9][0-9]{0,6})?$"));
    return suffix.match(copy.mid(file.size())).hasMatch();
}

// Half a key: the first 32 hex digits of the SHA-256 of `bytes`.
QString keyHalf(const QByteArray& bytes)
{
    // toHex() writes lower-case digits, the one form isKey() accepts.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(kKeyLength / 2));
}

// The damage that lies at `path`: its bytes, or, where none can be read, what lies there. Never
// its time, number or size alone, which a restore or a reused inode brings back with other bytes.
QByteArray damageAt(const QString& path)
{
    const datafile::FileBytes read = datafile::readRegularFile(path, datafile::kMaxProfilesFileBytes);
    if (read.status == datafile::ReadStatus::Ok)
        return "Inhalt " + QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha256).toHex();
    // The leading word keeps a description apart from a content hash. lstat() measures a link
    // itself, not its target, and -1 stands in when nothing can be measured.
    const QString foreign = datafile::foreignEntryReason(path);
    struct stat info = {};
    const qlonglong size = ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? qlonglong(info.st_size) : -1;
    return "Eintrag " + (foreign.isEmpty() ? read.error : foreign).toUtf8() + ' ' + QByteArray::number(size);
}

} // namespace

QVariantMap DataNotice::toMap() const
{
    // The keys, the whole counts and copyKey stay out of the map. An empty `copies` or an invalid
    // `backupTime` is passed on as it is.
    return {{QStringLiteral("kind"), kindWord(kind)},
            {QStringLiteral("file"), file},
            {QStringLiteral("copies"), copies},
            {QStringLiteral("backupTime"), backupTime},
            {QStringLiteral("name"), name},
            {QStringLiteral("presetsKept"), presetsKept}};
}

DataNotice DataNotice::found(Kind kind, const QString& file, const QStringList& copies, const QDateTime& backupTime)
{
    // The braces fill the fields by position, here and in the other makers, so a field inserted
    // into the struct before `presetsKept` shifts the values that follow it.
    DataNotice notice{kind, file, copies, backupTime, {}, {}, {}, {}, {}};
    // A copy holds the bytes its file held when the damage was found, and is never changed.
    for (const QString& path : copies.isEmpty() ? QStringList{file} : copies) {
        // The path half comes from the original's name and the damage half from the copy's bytes,
        // so the key still fits the original after a save has replaced it. The three lists grow
        // together: index i in each speaks of the same file.
        const QString original = datafile::setAsideOriginal(path);
        notice.damageKeys.append(fileKeyPart(original) + keyHalf(damageAt(path)));
        notice.damageFiles.append(original);
        notice.wholeCounts.append(datafile::HeldVersions::instance().wholeCount(original));
    }
    return notice;
}

DataNotice DataNotice::otherVersionKept(const QString& file, const QString& copy)
{
    return event(Kind::OtherVersionKept, file, copy);
}

DataNotice DataNotice::entrySetAside(const QString& file, const QString& where)
{
    return event(Kind::EntrySetAside, file, where);
}

DataNotice DataNotice::event(Kind kind, const QString& file, const QString& where)
{
    // `copies` gets one element even when `where` is empty. sameAs() compares copyKey for kept
    // copies, so the same name with other bytes under it counts as another notice.
    DataNotice notice{kind, file, {where}, {}, {}, {}, {}, {}, {}};
    if (notice.isKeptCopy() && !where.isEmpty())
        notice.copyKey = copyKeyOf(where);
    return notice;
}

DataNotice DataNotice::unguardedFolder(const QString& folder)
{
    return DataNotice{Kind::UnguardedFileSystem, folder, {}, {}, {}, {}, {}, {}, {}};
}

DataNotice DataNotice::keptCopyFound(const QString& file, const QString& copy)
{
    // lstat() does not follow links, so a link to a regular file is reported as an entry, as is a
    // name where nothing can be examined.
    struct stat info = {};
    const bool regular = ::lstat(QFile::encodeName(copy).constData(), &info) == 0 && S_ISREG(info.st_mode);
    return event(regular ? Kind::KeptCopiesFound : Kind::KeptEntriesFound, file, copy);
}

DataNotice DataNotice::putBack(Kind kind, const QString& file)
{
    return DataNotice{kind, file, {}, {}, {}, {}, {}, {}, {}};
}

QString DataNotice::copyKeyOf(const QString& copy)
{
    // The first half is made from the copy's own name, not the original's as in found(), so two
    // copies with equal bytes still have different keys.
    return fileKeyPart(copy) + keyHalf(damageAt(copy));
}

QJsonObject DataNotice::toEventRecord() const
{
    // value(0) gives an empty string when there is no copy, which is what fromEventRecord()
    // expects of a list put back or an unguarded folder. A record holds one copy; further ones are
    // not written.
    QJsonObject record{{QStringLiteral("kind"), kindWord(kind)},
                       {QStringLiteral("file"), file},
                       {QStringLiteral("copy"), copies.value(0)}};
    if (!name.isEmpty())
        record.insert(QStringLiteral("name"), name);
    if (presetsKept)
        record.insert(QStringLiteral("presetsKept"), true);
    return record;
}

std::optional<DataNotice> DataNotice::fromEventRecord(const QJsonObject& record)
{
    // A missing field or one that is not a string reads as empty, and the checks below then decide
    // whether that is allowed for the kind.
    const QString word = record.value(QStringLiteral("kind")).toString();
    const QString file = record.value(QStringLiteral("file")).toString();
    const QString copy = record.value(QStringLiteral("copy")).toString();
    if (word == kindWord(Kind::UnguardedFileSystem) && !file.isEmpty() && copy.isEmpty())
        return unguardedFolder(file);
    for (const Kind kind : {Kind::ListTakenBack, Kind::SavedVersionPutInPlace}) {
        if (word == kindWord(kind) && !file.isEmpty() && copy.isEmpty())
            return putBack(kind, file);
    }
    // A telescope's removal a start finished or undone, or one whose folder stays: its folder,
    // named again where something not the program's own stays in it, and the telescope's name as
    // the user gave it.
    for (const Kind kind : {Kind::TelescopeRemovalFinished, Kind::TelescopeRemovalUndone, Kind::TelescopeFolderKept}) {
        // A telescope kind that fails here drops to the end of the method and yields nothing,
        // because kRecordedKinds does not list it.
        if (word != kindWord(kind) || file.isEmpty() || !(copy.isEmpty() || copy == file))
            continue;
        // `copies` names the folder only when the record did, so "copy" equal to "file" means that
        // the folder stayed.
        DataNotice notice{kind, file, copy.isEmpty() ? QStringList() : QStringList{file}, {}, {}, {}, {}, {}, {}};
        // A longer name is cut, not refused: the notice matters more than the end of its name.
        notice.name = record.value(QStringLiteral("name")).toString().left(kMaxRecordedNameLength);
        // Presets can only have been kept in a folder that stayed, so the flag is dropped for an
        // undone removal or a record without a copy.
        notice.presetsKept = kind != Kind::TelescopeRemovalUndone && !copy.isEmpty()
            && record.value(QStringLiteral("presetsKept")).toBool();
        // A folder kept is said of the telescope the user removed, by its name.
        if (kind == Kind::TelescopeFolderKept && (copy.isEmpty() || notice.name.isEmpty()))
            return std::nullopt;
        return notice;
    }
    // Checked before event(), which reads and hashes what lies at `copy`: a record must not lead
    // it to a path that is no set-aside name of `file`.
    if (file.isEmpty() || !isSetAsideNameOf(copy, file))
        return std::nullopt;
    // The kinds for copies found at a start are not in this list, so a record of one gives
    // nothing.
    for (const Kind kind : kRecordedKinds) {
        if (kindWord(kind) == word)
            return event(kind, file, copy);
    }
    return std::nullopt;
}

QStringList DataNotice::keys() const
{
    // A crash report set aside with a copy is an event and gives no keys even if found() filled
    // them; without a copy it gives its damageKeys.
    return isEvent() ? QStringList() : damageKeys;
}

QString DataNotice::fileKeyPart(const QString& file)
{
    // The path is hashed as spelt: another spelling of the same file gives another half.
    return keyHalf(file.toUtf8());
}

bool DataNotice::isKey(const QString& text)
{
    // Checks the form alone, not whether such a file or damage exists.
    if (text.size() != kKeyLength)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

} // namespace klarvis
