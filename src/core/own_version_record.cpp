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
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// A record names a few versions; anything larger is none the program wrote.
constexpr qint64 kMaxRecordBytes = 16 * 1024;
constexpr qsizetype kMaxRecordedVersions = 4;

const QLatin1String kVersions("versions");
const QLatin1String kSha256("sha256");
const QLatin1String kSize("size");
const QLatin1String kDevice("device");
const QLatin1String kInode("inode");
const QLatin1String kWasList("wasList");
const QLatin1String kBorn("born");
const QLatin1String kNames("names");
const QLatin1String kName("name");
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

WriteResult recordOwnVersions(const QString& path, const QList<OwnVersion>& versions, const QString& name)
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
    if (error.error != QJsonParseError::NoError || !list.isArray() || list.toArray().size() > kMaxRecordedVersions
        || !(name.isUndefined() || (name.isString() && !name.toString().isEmpty())))
        return record;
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
    removeOwnFile(ownVersionRecordPath(path));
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
