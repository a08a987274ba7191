#include "core/own_version_record.h"

#include "core/file_texts.h"
#include "core/json_data_file.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// A record names a few versions and a few notices; anything larger is none the program wrote.
constexpr qint64 kMaxRecordBytes = 64 * 1024;
constexpr qsizetype kMaxRecordedVersions = 4;
// What is to be said of a change: the oldest go first past this many.
constexpr qsizetype kMaxJournal = 16;

const QLatin1String kVersions("versions");
const QLatin1String kSha256("sha256");
const QLatin1String kSize("size");
const QLatin1String kDevice("device");
const QLatin1String kInode("inode");
const QLatin1String kWasList("wasList");
const QLatin1String kBorn("born");
const QLatin1String kNames("names");
const QLatin1String kName("name");
const QLatin1String kJournal("journal");
const QLatin1String kSaid("said");
const QLatin1String kFrom("from");
// A file name of the list's folder; more names than a save gives a version are none of its own.
constexpr qsizetype kMaxRecordedNames = 4;

// When the entry `name` at `folder` was made ("seconds.nanoseconds"); empty where the file system
// keeps no such time.
bool& noBirthTimes()
{
    static bool none = false;
    return none;
}

QString birthTimeAt(int folder, const char* name, int flags)
{
    if (noBirthTimes())
        return QString();
    struct statx info = {};
    if (::statx(folder, name, flags | AT_STATX_DONT_SYNC, STATX_BTIME, &info) != 0
        || (info.stx_mask & STATX_BTIME) == 0)
        return QString();
    return QStringLiteral("%1.%2").arg(info.stx_btime.tv_sec).arg(info.stx_btime.tv_nsec, 9, 10, QLatin1Char('0'));
}

} // namespace

QString ownVersionRecordPath(const QString& path)
{
    return path + QStringLiteral(".klarvis-fassungen");
}

namespace {

// Saves (from any thread) and the window's saying of what a record carries change one record
// file: each change reads what lies there and writes it whole under this lock. Recursive: a
// record's own save may report what it set aside, and nothing it reaches that way may wait on it.
std::recursive_mutex& recordLock()
{
    static std::recursive_mutex lock;
    return lock;
}

WriteResult writeRecord(const QString& path, const QList<OwnVersion>& versions, const QString& name,
                        const QJsonArray& journal)
{
    QJsonArray list;
    for (const OwnVersion& version : versions) {
        list.append(QJsonObject{{kSha256, QString::fromLatin1(version.digest.toHex())},
                                {kSize, QString::number(version.size)},
                                {kDevice, QString::number(quint64(version.device))},
                                {kInode, QString::number(quint64(version.inode))},
                                {kWasList, version.wasList},
                                {kBorn, version.born},
                                {kNames, QJsonArray::fromStringList(version.names)}});
    }
    QJsonObject object{{kVersions, list}};
    if (!name.isEmpty())
        object.insert(kName, name);
    if (!journal.isEmpty())
        object.insert(kJournal, journal);
    SaveFile record(ownVersionRecordPath(path), SaveFile::Kind::Record);
    WriteResult written = record.open();
    if (written.ok() && !record.write(QJsonDocument(object).toJson(QJsonDocument::Compact))) {
        written.status = WriteStatus::ShortWrite;
        written.error = record.errorString();
    }
    if (written.ok())
        written = record.commit();
    if (!written.ok())
        qWarning().noquote() << "[Datei] Nachweis der eigenen Fassungen nicht geschrieben:" << quotedPath(path)
                             << QStringLiteral("(%1)").arg(written.error);
    return written;
}

// Writes `record` back as it is now, or removes it where it carries nothing any more.
void rewrite(const QString& path, const ChangeRecord& record)
{
    if (record.versions.isEmpty() && record.name.isEmpty() && record.journal.isEmpty())
        removeOwnFile(ownVersionRecordPath(path));
    else
        writeRecord(path, record.versions, record.name, record.journal);
}

// One entry per copy kept; a folder's removal is one thing to say, whatever stays of it.
bool sameEntry(const QJsonObject& a, const QJsonObject& b)
{
    for (const char* key : {"kind", "file", "said"}) {
        if (a.value(QLatin1String(key)) != b.value(QLatin1String(key)))
            return false;
    }
    return a.value(QLatin1String("kind")).toString().startsWith(QLatin1String("telescopeRemoval"))
        || a.value(QLatin1String("copy")) == b.value(QLatin1String("copy"));
}

// An entry as a start reads it: a notice that reads as a saved one, or a said key.
bool entryReads(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    if (entry.contains(kSaid))
        return entry.size() == 1 && DataNotice::isKey(entry.value(kSaid).toString());
    return value.isObject() && DataNotice::fromEventRecord(entry).has_value();
}

} // namespace

WriteResult recordOwnVersions(const QString& path, const QList<OwnVersion>& versions, const QString& name)
{
    const std::lock_guard lock(recordLock());
    // What is still to be said of an earlier change stays with the record of this one.
    const ChangeRecord lying = readChangeRecord(path);
    return writeRecord(path, versions, name, lying.read ? lying.journal : QJsonArray());
}

ChangeRecord readChangeRecord(const QString& path)
{
    ChangeRecord record;
    const QString recordPath = ownVersionRecordPath(path);
    struct stat info = {};
    if (::lstat(QFile::encodeName(recordPath).constData(), &info) != 0)
        return record;
    record.lies = true;
    if (!isOwnFileOfOneName(info))
        return record;
    const FileBytes read = readOwnFile(recordPath, kMaxRecordBytes);
    if (read.status != ReadStatus::Ok)
        return record;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(read.bytes, &error);
    const QJsonValue list = document.object().value(kVersions);
    const QJsonValue name = document.object().value(kName);
    const QJsonValue journal = document.object().value(kJournal);
    if (error.error != QJsonParseError::NoError || !list.isArray() || list.toArray().size() > kMaxRecordedVersions
        || !(name.isUndefined() || (name.isString() && !name.toString().isEmpty()))
        || !(journal.isUndefined() || (journal.isArray() && journal.toArray().size() <= kMaxJournal)))
        return record;
    for (const QJsonValue& entry : journal.toArray()) {
        if (!entryReads(entry))
            return record;
    }
    for (const QJsonValue& value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        bool sizeOk = false;
        bool deviceOk = false;
        bool inodeOk = false;
        OwnVersion version;
        version.digest = QByteArray::fromHex(entry.value(kSha256).toString().toLatin1());
        version.size = entry.value(kSize).toString().toLongLong(&sizeOk);
        version.device = dev_t(entry.value(kDevice).toString().toULongLong(&deviceOk));
        version.inode = ino_t(entry.value(kInode).toString().toULongLong(&inodeOk));
        version.wasList = entry.value(kWasList).toBool();
        // A record of an older version says neither: it proves no copy the program's own.
        version.born = entry.value(kBorn).toString();
        const QJsonArray names = entry.value(kNames).toArray();
        for (const QJsonValue& entryName : names) {
            if (entryName.isString())
                version.names.append(entryName.toString());
        }
        if (version.digest.size() != 32 || !sizeOk || version.size < 0 || !deviceOk || !inodeOk
            || names.size() > kMaxRecordedNames || version.names.size() != names.size())
            return record;
        record.versions.append(version);
    }
    record.name = name.toString();
    record.journal = journal.toArray();
    record.read = true;
    return record;
}

QList<OwnVersion> readOwnVersions(const QString& path)
{
    const ChangeRecord record = readChangeRecord(path);
    return record.read ? record.versions : QList<OwnVersion>();
}

void dropOwnVersions(const QString& path)
{
    const std::lock_guard lock(recordLock());
    ChangeRecord record = readChangeRecord(path);
    if (!record.read || record.journal.isEmpty()) {
        removeOwnFile(ownVersionRecordPath(path));
        return;
    }
    if (record.versions.isEmpty() && record.name.isEmpty())
        return;
    // The change is over; what is to be said of it is not said yet.
    record.versions.clear();
    record.name.clear();
    rewrite(path, record);
}

bool journalNotice(const QString& path, const DataNotice& notice, const QString& takenFrom)
{
    const std::lock_guard lock(recordLock());
    ChangeRecord record = readChangeRecord(path);
    if (record.lies && !record.read) {
        qWarning().noquote() << "[Datei] Nachweis liest sich nicht, der Hinweis bleibt ohne ihn:" << quotedPath(path);
        return false;
    }
    QJsonObject entry = notice.toEventRecord();
    if (!takenFrom.isEmpty()) {
        struct stat info = {};
        if (::lstat(QFile::encodeName(takenFrom).constData(), &info) == 0) {
            entry.insert(kFrom, QFileInfo(takenFrom).fileName());
            entry.insert(kDevice, QString::number(quint64(info.st_dev)));
            entry.insert(kInode, QString::number(quint64(info.st_ino)));
        }
    }
    for (qsizetype i = record.journal.size() - 1; i >= 0; --i) {
        if (sameEntry(record.journal.at(i).toObject(), entry))
            record.journal.removeAt(i);
    }
    record.journal.append(entry);
    while (record.journal.size() > kMaxJournal)
        record.journal.removeFirst();
    return writeRecord(path, record.versions, record.name, record.journal).ok();
}

Journal readJournal(const QString& path)
{
    const std::lock_guard lock(recordLock());
    Journal found;
    ChangeRecord record = readChangeRecord(path);
    if (!record.read || record.journal.isEmpty())
        return found;
    const QString folder = QFileInfo(path).absolutePath();
    bool neverDone = false;
    for (qsizetype i = record.journal.size() - 1; i >= 0; --i) {
        const QJsonObject entry = record.journal.at(i).toObject();
        if (entry.contains(kSaid)) {
            found.saidKeys.prepend(entry.value(kSaid).toString());
            continue;
        }
        const QString from = entry.value(kFrom).toString();
        struct stat info = {};
        if (!from.isEmpty() && !from.contains(QLatin1Char('/'))
            && ::lstat(QFile::encodeName(folder + QLatin1Char('/') + from).constData(), &info) == 0
            && QString::number(quint64(info.st_dev)) == entry.value(kDevice).toString()
            && QString::number(quint64(info.st_ino)) == entry.value(kInode).toString()) {
            qWarning().noquote() << "[Datei] Zuruecklegen war nicht geschehen, es bleibt ungesagt:" << quotedPath(path);
            record.journal.removeAt(i);
            neverDone = true;
            continue;
        }
        found.unsaid.prepend(*DataNotice::fromEventRecord(entry));
    }
    if (neverDone)
        rewrite(path, record);
    return found;
}

bool settleJournal(const DataNotice& notice)
{
    const QString path = notice.file;
    const std::lock_guard lock(recordLock());
    struct stat info = {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(ownVersionRecordPath(path)).constData(), &info) != 0)
        return false;
    ChangeRecord record = readChangeRecord(path);
    if (!record.read)
        return false;
    const QJsonObject said = notice.toEventRecord();
    bool changed = false;
    for (qsizetype i = record.journal.size() - 1; i >= 0; --i) {
        if (!sameEntry(record.journal.at(i).toObject(), said))
            continue;
        record.journal.removeAt(i);
        changed = true;
    }
    if (!changed)
        return false;
    // A start that finds the copy where it lies must know it said until the settings carry its key.
    if (!notice.copyKey.isEmpty())
        record.journal.append(QJsonObject{{kSaid, notice.copyKey}});
    rewrite(path, record);
    return !notice.copyKey.isEmpty();
}

void dropSaidKeys(const QString& path, const QStringList& keys)
{
    const std::lock_guard lock(recordLock());
    struct stat info = {};
    if (::lstat(QFile::encodeName(ownVersionRecordPath(path)).constData(), &info) != 0)
        return;
    ChangeRecord record = readChangeRecord(path);
    if (!record.read)
        return;
    const qsizetype before = record.journal.size();
    for (qsizetype i = before - 1; i >= 0; --i) {
        const QJsonObject entry = record.journal.at(i).toObject();
        if (entry.contains(kSaid) && keys.contains(entry.value(kSaid).toString()))
            record.journal.removeAt(i);
    }
    if (record.journal.size() != before)
        rewrite(path, record);
}

const OwnVersion* provenOwnVersion(const QString& entry, const QList<OwnVersion>& versions, Proof proof)
{
    if (versions.isEmpty())
        return nullptr;
    const int fd =
        ::open(QFile::encodeName(entry).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info = {};
    const OwnVersion* found = nullptr;
    // A file restored there may get the number back with the bytes, and a list the user moved to
    // a kept name keeps number, birth and bytes: only all of them under a name the save gave it
    // prove it.
    const QString name = QFileInfo(entry).fileName();
    if (::fstat(fd, &info) == 0 && isOwnFileOfOneName(info)) {
        const QString born = birthTimeOf(fd);
        for (const OwnVersion& version : versions) {
            const bool bornThen = born.isEmpty() ? proof == Proof::ToPutBack && version.born.isEmpty()
                                                 : version.born == born;
            if (version.device == info.st_dev && version.inode == info.st_ino && version.size == info.st_size
                && bornThen && version.names.contains(name))
                found = &version;
        }
    }
    if (!found) {
        ::close(fd);
        return nullptr;
    }
    return matchesDigest(fd, found->size, found->digest) ? found : nullptr;
}

void setNoBirthTimesForTest(bool none)
{
    noBirthTimes() = none;
}

QString birthTimeOf(int fd)
{
    return birthTimeAt(fd, "", AT_EMPTY_PATH);
}

QString birthTimeOf(const QByteArray& path)
{
    return birthTimeAt(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW);
}

bool matchesDigest(int fd, qint64 size, const QByteArray& digest)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    bool same = true;
    while (true) {
        const ssize_t got = ::read(fd, piece.data(), size_t(piece.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            same = got == 0;
            break;
        }
        total += got;
        hash.addData(QByteArrayView(piece.constData(), got));
    }
    ::close(fd);
    return same && total == size && hash.result() == digest;
}

} // namespace klarvis::datafile
