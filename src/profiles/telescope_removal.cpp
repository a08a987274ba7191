#include "profiles/telescope_removal.h"

#include "core/held_version_keep.h"
#include "core/held_versions.h"
#include "core/kept_copies.h"
#include "core/own_version_record.h"
#include "core/save_steps.h"
#include "core/start_recovery.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile.h"
#include "profiles/telescope_profile_store.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::telescoperemoval {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Whether the presets of `id` may go with the telescope as a list of the program's: presets read in
// this run are held, and the removal keeps another program's version of them (".fremd"); presets
// not read in this run are read now, and only what reads as a list goes, never a file unread.
void holdPresetsForRemoval(const QString& id)
{
    const QString path = FocusPresetStore::filePathFor(id);
    auto& versions = datafile::HeldVersions::instance();
    if (versions.comparesBeforeReplacing(path) || !datafile::notOwnFileReason(path).isEmpty())
        return;
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    const datafile::ReadResult read = datafile::readObject(path);
    if (read.status != datafile::ReadStatus::Ok) {
        qWarning().noquote() << "[Profile] Presets des entfernten Teleskops bleiben, sie lesen sich nicht als Liste:"
                             << path;
        return;
    }
    versions.holdRead(path, read, false);
}

// The record of the removal of `id`, only where it reads whole as one begin() wrote, with the
// telescope's name. Anything else (empty, damaged, of another shape) is no record: it acts on
// nothing.
std::optional<datafile::ChangeRecord> readRecord(const QString& id)
{
    datafile::ChangeRecord record = datafile::readChangeRecord(TelescopeProfileStore::profileDirectory(id));
    if (!record.read || record.name.isEmpty())
        return std::nullopt;
    return record;
}

QString nameInList(const QJsonObject& list, const QString& id)
{
    for (const QJsonValue& entry : list.value(QLatin1String("profiles")).toArray()) {
        const QJsonObject object = entry.toObject();
        const QUuid uuid = QUuid::fromString(object.value(QLatin1String("id")).toString());
        if (!uuid.isNull() && uuid.toString(QUuid::WithoutBraces) == id)
            return object.value(QLatin1String("name")).toString();
    }
    return QString();
}

// Whether presets of `id` lie in its folder as regular files, at their name or at a name a save or a
// removal kept another version under: what the removal left as not proven its own.
bool presetsLieIn(const QString& id)
{
    const QString presets = QFileInfo(FocusPresetStore::filePathFor(id)).fileName();
    const QRegularExpression keptName(
        QStringLiteral("^%1(%2(\\.[1-9][0-9]{0,6})?)?$")
            .arg(QRegularExpression::escape(presets),
                 QRegularExpression::escape(datafile::HeldVersions::kOtherVersionSuffix)));
    const QDir folder(TelescopeProfileStore::profileDirectory(id));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat info = {};
        if (keptName.match(name).hasMatch() && ::lstat(QFile::encodeName(folder.filePath(name)).constData(), &info) == 0
            && S_ISREG(info.st_mode))
            return true;
    }
    return false;
}

// What lies in the removed telescope's folder under its presets' kept names, as a start says it.
QList<DataNotice> keptCopiesOf(const QString& id)
{
    QList<DataNotice> found;
    if (!QFileInfo(TelescopeProfileStore::profileDirectory(id)).isDir())
        return found;
    const QString presets = FocusPresetStore::filePathFor(id);
    const datafile::KeptCopies kept = datafile::takeStockOfKeptCopies(presets);
    for (const QString& copy : kept.copies)
        found.append(DataNotice::keptCopyFound(presets, copy));
    return found;
}

} // namespace

QString recordPath(const QString& id)
{
    return datafile::ownVersionRecordPath(TelescopeProfileStore::profileDirectory(id));
}

bool isRecordName(const QString& fileName)
{
    const QString suffix = datafile::ownVersionRecordPath(QString());
    return fileName.endsWith(suffix) && isCanonicalProfileId(fileName.chopped(suffix.size()));
}

bool isUnderWay(const QString& id)
{
    return readRecord(id).has_value();
}

datafile::WriteResult begin(const QString& id, const QString& name)
{
    holdPresetsForRemoval(id);
    // The presets as they lie at their name, for the next start to prove its own by the one rule of
    // the kept copies; once the removal takes them from their place, their own record names them.
    const QString presets = FocusPresetStore::filePathFor(id);
    QList<datafile::OwnVersion> versions;
    if (std::optional<datafile::OwnVersion> held = datafile::heldVersionAsItLies(presets)) {
        held->names = QStringList{QFileInfo(presets).fileName()};
        versions.append(*held);
    }
    return datafile::recordOwnVersions(TelescopeProfileStore::profileDirectory(id), versions, name);
}

void end(const QString& id)
{
    datafile::atSaveStep(datafile::SaveStep::Remove);
    datafile::dropOwnVersions(TelescopeProfileStore::profileDirectory(id));
}

// The recursive delete only ever reaches a profile's own folder: its real path must lie directly in
// the profiles folder and carry the profile's id as its name.
bool removeFolder(const QString& id, const QList<datafile::OwnVersion>* cutOff)
{
    if (!isCanonicalProfileId(id))
        return false;
    const QFileInfo folder(TelescopeProfileStore::profileDirectory(id));
    const QString parent = QFileInfo(TelescopeProfileStore::directoryPath()).canonicalFilePath();
    const QString real = folder.canonicalFilePath();
    if (parent.isEmpty() || real.isEmpty() || folder.isSymLink() || !folder.isDir())
        return false;
    if (QFileInfo(real).dir().canonicalPath() != parent || QFileInfo(real).fileName() != id)
        return false;
    // Only the program's own files go (its photos, its presets, what a save of them left); copies
    // kept there for the user (".fremd", ".kaputt") and anything else stay, and so does the folder
    // with them. The presets go as a data list does: another program's version of them is kept.
    const QDir dir(real);
    const QString presetsPath = FocusPresetStore::filePathFor(id);
    const QString presets = QFileInfo(presetsPath).fileName();
    const QString record = QFileInfo(datafile::ownVersionRecordPath(presetsPath)).fileName();
    // After a cut-off removal the presets, their kept copies and temporaries are settled by the one
    // rule of the kept copies, with what the removal recorded; the loop below leaves them alone.
    if (cutOff)
        datafile::takeStockOfKeptCopies(presetsPath, cutOff);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const qsizetype mark = name.indexOf(datafile::kTemporaryMark);
        const QString base = mark > 0 ? name.left(mark) : name;
        datafile::atSaveStep(datafile::SaveStep::Remove);
        if (name == presets) {
            if (!cutOff && datafile::notOwnFileReason(dir.filePath(name)).isEmpty()
                && datafile::HeldVersions::instance().comparesBeforeReplacing(presetsPath))
                datafile::removeDataFile(presetsPath, true);
        } else if (isValidPhotoFileName(base) || (base == presets && !cutOff) || (mark > 0 && base == record)) {
            // The temporaries of the presets' record hold no version of anything.
            datafile::removeOwnFile(dir.filePath(name));
        }
    }
    datafile::atSaveStep(datafile::SaveStep::Remove);
    if (dir.rmdir(real))
        return true;
    qWarning().noquote() << "[Profile] Ordner des entfernten Teleskops bleibt mit dem, was nicht des Programms ist:"
                         << real
                         << dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                .join(QStringLiteral(", "));
    return true;
}

std::optional<DataNotice> folderLeft(DataNotice::Kind kind, const QString& id, const QString& name)
{
    const QString folder = TelescopeProfileStore::profileDirectory(id);
    if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink())
        return std::nullopt;
    DataNotice notice;
    notice.kind = kind;
    notice.file = folder;
    notice.copies = QStringList{folder};
    notice.name = name;
    notice.presetsKept = presetsLieIn(id);
    return notice;
}

CutOff finishCutOff()
{
    CutOff result;
    const QDir profiles(TelescopeProfileStore::directoryPath());
    const QString suffix = datafile::ownVersionRecordPath(QString());
    const QStringList records =
        profiles.entryList({QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    std::optional<datafile::ReadResult> list;
    for (const QString& fileName : records) {
        if (!isRecordName(fileName))
            continue;
        const QString id = fileName.chopped(suffix.size());
        const QString folder = TelescopeProfileStore::profileDirectory(id);
        const std::optional<datafile::ChangeRecord> record = readRecord(id);
        // A removal settled by an earlier start, or in its run, that no window said yet.
        if (const datafile::ChangeRecord done = datafile::readChangeRecord(folder);
            !record && done.read && done.name.isEmpty() && !done.journal.isEmpty()) {
            for (const DataNotice& notice : datafile::readJournal(folder).unsaid)
                datafile::sayOnce(result.notices, notice);
            continue;
        }
        if (!record) {
            qWarning().noquote() << "[Profile] Eintrag liest sich nicht als Entfernen eines Teleskops, er bleibt"
                                 << "unbeachtet:" << quoted(recordPath(id));
            continue;
        }
        if (!list)
            list = datafile::readObject(TelescopeProfileStore::filePath(), datafile::kMaxProfilesFileBytes);
        if (list->status != datafile::ReadStatus::Ok) {
            qWarning().noquote() << "[Profile] Entfernen eines Teleskops war unterbrochen; die Teleskopliste liest sich"
                                 << "nicht, es bleibt fuer einen spaeteren Start:" << id;
            continue;
        }
        QString name = record->name;
        DataNotice notice;
        notice.file = folder;
        // Any mention of the id, in whatever form a hand-edited list gives it, keeps the telescope:
        // what the list holds is the user's latest word.
        if (QString::fromUtf8(list->text).contains(id, Qt::CaseInsensitive)) {
            const QString listed = nameInList(list->object, id);
            if (!listed.isEmpty())
                name = listed;
            notice.kind = DataNotice::Kind::TelescopeRemovalUndone;
            notice.name = name;
            // Said by the record until a window said it: the record stays for it.
            datafile::journalNotice(folder, notice);
            end(id);
            qWarning().noquote() << "[Profile] Entfernen des Teleskops war abgebrochen, bevor die Liste es verlor;"
                                 << "es bleibt:" << quoted(name) << id;
        } else {
            notice.kind = DataNotice::Kind::TelescopeRemovalFinished;
            notice.name = name;
            datafile::journalNotice(folder, notice);
            removeFolder(id, &record->versions);
            if (const std::optional<DataNotice> left = folderLeft(notice.kind, id, name)) {
                notice = *left;
                datafile::journalNotice(folder, notice);
            }
            end(id);
            qWarning().noquote() << "[Profile] Entfernen des Teleskops war abgebrochen und ist jetzt abgeschlossen:"
                                 << quoted(name) << id;
        }
        datafile::sayOnce(result.notices, notice);
        result.keptCopies += keptCopiesOf(id);
    }
    return result;
}

} // namespace klarvis::telescoperemoval
