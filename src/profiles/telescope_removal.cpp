#include "profiles/telescope_removal.h"

#include "core/held_versions.h"
#include "core/kept_copies.h"
#include "core/own_version_record.h"
#include "core/save_steps.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile.h"
#include "profiles/telescope_profile_store.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace klarvis::telescoperemoval {

namespace {

const QLatin1String kRecordSuffix(".entfernen");

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A regular file of this account, no link to one.
bool isOwnRegularFile(const QString& path, struct stat* info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0 && S_ISREG(info->st_mode)
        && info->st_uid == ::geteuid();
}

// The SHA-256 of the regular file at `path` (never through a link), read whole; empty where it is
// no such file or does not read.
QByteArray digestOfFile(const QString& path, qint64 size)
{
    const datafile::FileBytes read = datafile::readRegularFile(path, size);
    if (read.status != datafile::ReadStatus::Ok || read.bytes.size() != size)
        return {};
    return QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha256);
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

// After a cut-off removal: the copies of the presets under kept names go by the one rule of the
// kept copies, as the record the removal wrote before it took them from their place proves them
// the program's own (this account's file of one name, the file recorded, its bytes); the user's
// copies and second names stay. So do the program's temporaries of the presets that are a second
// name of a file that stays, and those of one name that hold the program's own bytes.
void removeOwnPresetCopies(const QDir& dir, const QString& presets, const QString& heldPath)
{
    QByteArray digest;
    qint64 size = 0;
    const bool known = datafile::HeldVersions::instance().heldVersion(heldPath, &digest, &size);
    // Read before the kept copies are taken stock of, which drops the record once it has done its work.
    const QList<datafile::OwnVersion> recorded = datafile::readOwnVersions(heldPath);
    datafile::takeStockOfKeptCopies(heldPath, true);
    const QString escaped = QRegularExpression::escape(presets);
    const QRegularExpression keptName(
        QStringLiteral("^%1%2(\\.[1-9][0-9]{0,6})?$")
            .arg(escaped, QRegularExpression::escape(datafile::HeldVersions::kOtherVersionSuffix)));
    const QRegularExpression temporaryName(
        QStringLiteral("^%1%2[A-Za-z0-9]+$").arg(escaped, QRegularExpression::escape(datafile::kTemporaryMark)));
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The files that stay (the presets at their name, the kept copies), by what file they are: a
    // temporary that is one of them goes, the file keeps its bytes.
    std::map<std::pair<dev_t, ino_t>, QString> staying;
    for (const QString& name : names) {
        struct stat info = {};
        if ((name == presets || keptName.match(name).hasMatch()) && isOwnRegularFile(dir.filePath(name), &info))
            staying[{info.st_dev, info.st_ino}] = dir.filePath(name);
    }
    // A temporary of one name is the file's only name: it goes only where its bytes are the
    // program's (the version held, or one a save of the presets recorded); another program's
    // bytes in it are kept under a kept name, where the start says them.
    for (const QString& name : names) {
        if (!temporaryName.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        struct stat info = {};
        if (!isOwnRegularFile(path, &info))
            continue;
        if (info.st_nlink == 2 && staying.count({info.st_dev, info.st_ino}) > 0) {
            ::unlink(QFile::encodeName(path).constData());
        } else if (info.st_nlink == 1) {
            const bool own = datafile::provenOwnVersion(path, recorded) != nullptr
                || (known && info.st_size == size && digestOfFile(path, size) == digest);
            if (own) {
                ::unlink(QFile::encodeName(path).constData());
            } else {
                const datafile::SetAside kept =
                    datafile::setAsideEntry(path, heldPath, datafile::HeldVersions::kOtherVersionSuffix);
                // Where it cannot take a kept name it stays under its own, and the folder with it.
                qWarning().noquote()
                    << "[Profile] Unbekannte Fassung der Presets aus dem abgebrochenen Entfernen bleibt:"
                    << quoted(kept.ok && !kept.path.isEmpty() ? kept.path : path);
            }
        }
    }
}

// A removal's record as begin() writes it: the telescope's name and, where the program held its
// presets, their digest and size.
struct Record
{
    QString name;
    QByteArray digest;
    qint64 size = -1;
};

// The record of the removal of `id`: only this account's file of one name that reads as one
// begin() wrote. Anything else (empty, damaged, of another shape) is no record: it acts on nothing.
std::optional<Record> readRecord(const QString& id)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(recordPath(id)).constData(), &info) != 0 || !datafile::isOwnFileOfOneName(info))
        return std::nullopt;
    const datafile::ReadResult read = datafile::readObject(recordPath(id));
    const QJsonValue name = read.object.value(QLatin1String("name"));
    if (read.status != datafile::ReadStatus::Ok || !name.isString() || name.toString().isEmpty())
        return std::nullopt;
    Record record{name.toString(), {}, -1};
    if (!read.object.contains(QLatin1String("presets")))
        return record;
    const QJsonObject presets = read.object.value(QLatin1String("presets")).toObject();
    const QString hex = presets.value(QLatin1String("sha256")).toString();
    const double size = presets.value(QLatin1String("size")).toDouble(-1);
    static const QRegularExpression digestShape(QStringLiteral("^[0-9a-f]{64}$"));
    if (!digestShape.match(hex).hasMatch() || size < 0 || size != double(qint64(size)))
        return std::nullopt;
    record.digest = QByteArray::fromHex(hex.toLatin1());
    record.size = qint64(size);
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
    return TelescopeProfileStore::directoryPath() + QLatin1Char('/') + id + kRecordSuffix;
}

bool isRecordName(const QString& fileName)
{
    return fileName.endsWith(kRecordSuffix) && isCanonicalProfileId(fileName.chopped(kRecordSuffix.size()));
}

bool isUnderWay(const QString& id)
{
    return readRecord(id).has_value();
}

datafile::WriteResult begin(const QString& id, const QString& name)
{
    holdPresetsForRemoval(id);
    QJsonObject record{{QStringLiteral("name"), name}};
    QByteArray digest;
    qint64 size = 0;
    if (datafile::HeldVersions::instance().heldVersion(FocusPresetStore::filePathFor(id), &digest, &size)) {
        record.insert(QStringLiteral("presets"),
                      QJsonObject{{QStringLiteral("sha256"), QString::fromLatin1(digest.toHex())},
                                  {QStringLiteral("size"), double(size)}});
    }
    return datafile::writeBytes(recordPath(id), QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void end(const QString& id)
{
    datafile::atSaveStep(datafile::SaveStep::Remove);
    datafile::removeOwnFile(recordPath(id));
}

// The recursive delete only ever reaches a profile's own folder: its real path must lie directly in
// the profiles folder and carry the profile's id as its name.
bool removeFolder(const QString& id, bool cutOff)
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
    // After a cut-off removal the presets' temporaries are settled here, by their bytes, and the
    // loop below leaves them alone.
    if (cutOff)
        removeOwnPresetCopies(dir, presets, presetsPath);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const qsizetype mark = name.indexOf(datafile::kTemporaryMark);
        const QString base = mark > 0 ? name.left(mark) : name;
        datafile::atSaveStep(datafile::SaveStep::Remove);
        if (name == presets) {
            if (datafile::notOwnFileReason(dir.filePath(name)).isEmpty()
                && datafile::HeldVersions::instance().comparesBeforeReplacing(presetsPath))
                datafile::removeDataFile(presetsPath, true);
        } else if (isValidPhotoFileName(base) || (base == presets && !cutOff)) {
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

CutOff finishCutOff()
{
    CutOff result;
    const QDir profiles(TelescopeProfileStore::directoryPath());
    const QStringList records = profiles.entryList({QStringLiteral("*") + kRecordSuffix},
                                                   QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    std::optional<datafile::ReadResult> list;
    for (const QString& fileName : records) {
        if (!isRecordName(fileName))
            continue;
        const QString id = fileName.chopped(kRecordSuffix.size());
        const std::optional<Record> record = readRecord(id);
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
        const QString folder = TelescopeProfileStore::profileDirectory(id);
        DataNotice notice;
        notice.file = folder;
        // Any mention of the id, in whatever form a hand-edited list gives it, keeps the telescope:
        // what the list holds is the user's latest word.
        if (QString::fromUtf8(list->text).contains(id, Qt::CaseInsensitive)) {
            const QString listed = nameInList(list->object, id);
            if (!listed.isEmpty())
                name = listed;
            end(id);
            notice.kind = DataNotice::Kind::TelescopeRemovalUndone;
            qWarning().noquote() << "[Profile] Entfernen des Teleskops war abgebrochen, bevor die Liste es verlor;"
                                 << "es bleibt:" << quoted(name) << id;
        } else {
            if (record->size >= 0)
                datafile::HeldVersions::instance().holdVersion(FocusPresetStore::filePathFor(id), record->digest,
                                                               record->size);
            removeFolder(id, true);
            end(id);
            notice.kind = DataNotice::Kind::TelescopeRemovalFinished;
            if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
                notice.copies = QStringList{folder};
            qWarning().noquote() << "[Profile] Entfernen des Teleskops war abgebrochen und ist jetzt abgeschlossen:"
                                 << quoted(name) << id;
        }
        notice.name = name;
        result.notices.append(notice);
        result.keptCopies += keptCopiesOf(id);
    }
    return result;
}

} // namespace klarvis::telescoperemoval
