#include "core/json_data_file.h"

#include "core/held_versions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("Ordner statt Datei");
    return QStringLiteral("keine gewoehnliche Datei");
}

QString linkText(const QString& path)
{
    return QStringLiteral("Verknuepfung auf \"%1\"").arg(QFileInfo(path).symLinkTarget());
}

QString namesText(nlink_t names)
{
    return QStringLiteral("Datei mit %1 Namen").arg(qulonglong(names));
}

// `own`: only a regular file with this one name, no link of either kind.
FileBytes readFile(const QString& path, qint64 maxBytes, bool allowCut, bool own)
{
    FileBytes result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT) {
            result.status = ReadStatus::Unopenable;
            result.error = systemError(errno);
        }
        return result;
    }
    result.status = ReadStatus::Unopenable;
    if (own && S_ISLNK(info.st_mode)) {
        result.error = linkText(path);
        return result;
    }
    // A symbolic link counts as what it leads to; one that leads nowhere cannot be read.
    if (::stat(native.constData(), &info) != 0) {
        result.error = systemError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notRegularText(info.st_mode);
        return result;
    }
    // Non-blocking, so a pipe swapped in after the check still cannot hold the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
    if (fd < 0) {
        result.error = errno == ELOOP && own ? linkText(path) : systemError(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = notRegularText(info.st_mode);
        ::close(fd);
        return result;
    }
    if (own && info.st_nlink > 1) {
        result.error = namesText(info.st_nlink);
        ::close(fd);
        return result;
    }
    // The size is not trusted: the file may grow while it is read. One byte past the bound
    // tells that there is more.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(used * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = systemError(errno);
            ::close(fd);
            return result;
        }
        if (got == 0)
            break;
        used += got;
    }
    ::close(fd);
    if (used > maxBytes) {
        if (!allowCut) {
            result.error = QStringLiteral("groesser als %1 Bytes").arg(maxBytes);
            return result;
        }
        result.cut = true;
        used = maxBytes;
    }
    bytes.truncate(qsizetype(used));
    result.status = ReadStatus::Ok;
    result.bytes = bytes;
    return result;
}

} // namespace

FileBytes readRegularFile(const QString& path, qint64 maxBytes, bool allowCut)
{
    return readFile(path, maxBytes, allowCut, false);
}

FileBytes readOwnFile(const QString& path, qint64 maxBytes, bool allowCut)
{
    return readFile(path, maxBytes, allowCut, true);
}

bool isRegularFile(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

ReadResult readObject(const QString& path, qint64 maxBytes)
{
    ReadResult result;
    const FileBytes file = readRegularFile(path, maxBytes);
    if (file.status != ReadStatus::Ok) {
        result.status = file.status;
        result.error = file.error;
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        result.status = ReadStatus::Broken;
        result.text = file.bytes;
        result.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                    : QStringLiteral("kein JSON-Objekt");
        result.offset = parseError.offset;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.object = doc.object();
    result.text = file.bytes;
    return result;
}

namespace {

QString mismatchIn(const QJsonValue& value, const QJsonValue& model, const QString& where)
{
    if (value.type() != model.type())
        return where.isEmpty() ? QStringLiteral("(oberste Ebene)") : where;
    if (model.isArray()) {
        const QJsonArray modelArray = model.toArray();
        if (modelArray.size() != 1)
            return QString();
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString found = mismatchIn(array.at(i), modelArray.at(0), where + QStringLiteral("[%1]").arg(i));
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
    if (!model.isObject())
        return QString();
    const QJsonObject modelObject = model.toObject();
    const QJsonObject object = value.toObject();
    const bool isMap = modelObject.size() == 1 && modelObject.contains(QLatin1String("*"));
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const auto modelIt = modelObject.constFind(isMap ? QStringLiteral("*") : it.key());
        if (modelIt == modelObject.constEnd())
            continue;
        const QString path = where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key();
        const QString found = mismatchIn(it.value(), modelIt.value(), path);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QString shapeMismatch(const QJsonObject& value, const QJsonObject& model)
{
    return mismatchIn(value, model, QString());
}

QString unknownKey(const QJsonObject& value, const QStringList& known)
{
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        if (!known.contains(it.key()))
            return it.key();
    }
    return QString();
}

namespace {

// Numbers above this are no set-aside name of ours; it keeps the count far from overflowing.
constexpr int kHighestAsideNumber = 1000000;

QString asideName(const QString& path, int number, QLatin1String suffix)
{
    return number == 0 ? path + suffix : path + suffix + QLatin1Char('.') + QString::number(number);
}

// The highest number among the set-aside names of `path` (0 for "<path>.kaputt", n for
// "<path>.kaputt.n"), whatever lies there; -1 when there is none.
int highestSetAside(const QString& path, QLatin1String suffix)
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + suffix;
    const QStringList names =
        QDir(info.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int highest = -1;
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(name).mid(prefix.size());
        if (rest.isEmpty()) {
            highest = std::max(highest, 0);
            continue;
        }
        const QStringView digits = rest.mid(1);
        if (!rest.startsWith(QLatin1Char('.')) || digits.isEmpty() || digits.size() > 7 || digits.startsWith(u'0')
            || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int number = digits.toInt();
        if (number <= kHighestAsideNumber)
            highest = std::max(highest, number);
    }
    return highest;
}

// The first number to try for a new set-aside name of `path`: after the highest one taken, or,
// when the numbers above it are used up, the lowest one free below it, so that a stray name at the
// top never keeps a version from being kept.
int firstFreeAside(const QString& path, QLatin1String suffix)
{
    const int highest = highestSetAside(path, suffix);
    if (highest < kHighestAsideNumber)
        return highest + 1;
    for (int number = 0; number < kHighestAsideNumber; ++number) {
        struct stat info = {};
        if (::lstat(QFile::encodeName(asideName(path, number, suffix)).constData(), &info) != 0)
            return number;
    }
    return kHighestAsideNumber + 1;
}

// Renames without replacing whatever lies at `to`: 0, or the system's error (EEXIST when the
// name is taken).
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag; the data folder is the user's own, so the gap between the
    // look and the rename is no one else's to use.
    struct stat info = {};
    if (::lstat(to.constData(), &info) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Writes all of `bytes` to `fd`: 0, or the system's error (a full disk names itself on the
// write after a short one).
int writeAllTo(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += written;
    }
    return 0;
}

// What kept a write in `folder` from succeeding: a read-only file system or a folder this user may
// not write is said as such whatever the failing call reported (the save file reports a file it
// may not replace); else `seen`, the errno of the call that failed, when it is one.
int writeProblem(const QString& folder, int seen)
{
    // A folder still to be made is judged by the nearest one that exists.
    QString existing = folder;
    while (!QFileInfo(existing).isDir() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QByteArray native = QFile::encodeName(existing);
    struct statvfs volume = {};
    if (::statvfs(native.constData(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
        return EROFS;
    if (::access(native.constData(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        return errno;
    return seen > 0 ? seen : 0;
}

// Whether a file under a temporary name of the program's own is one that a save of this account's
// program left and no longer writes: a file of its own of one name, untouched for
// kLeftoverQuietTime (a running save keeps its time moving, whoever writes it). The time is
// measured on the clock of the file system that stamped the file (`fileSystemNow`), not on the
// machine's: a network folder's server may run minutes behind, and a file written there just now
// would look long quiet.
bool isLeftover(const struct stat& info, const struct timespec& fileSystemNow)
{
    if (!isOwnFileOfOneName(info))
        return false;
    const auto quiet = std::chrono::duration_cast<std::chrono::seconds>(kLeftoverQuietTime).count();
    return info.st_mtim.tv_sec <= fileSystemNow.tv_sec - quiet;
}

// Test seam: stamps the sweep's own new file in place of futimens(fd, nullptr).
std::function<int(int fd)>& sweepTouch()
{
    static std::function<int(int fd)> touch;
    return touch;
}

// Tries names after the highest one taken, as long as someone else takes them first.
constexpr int kAsideAttempts = 100;

constexpr int kTemporaryLetters = 6;

// The temporaries this process is writing now (any thread): a sweep of leftovers passes them by.
// They are known by their files, not their names, as a sweep may reach a folder by another path;
// a file is entered as it is made and a sweep's look and removal hold the same lock, so a sweep
// never removes the file of a running save.
class TemporariesInUse
{
public:
    static TemporariesInUse& instance()
    {
        static TemporariesInUse temporaries;
        return temporaries;
    }
    // Makes the file `name` with open(2)'s `flags` and `mode`; its descriptor or -1 with errno.
    int create(const QByteArray& name, int flags, mode_t mode)
    {
        const std::lock_guard lock(m_mutex);
        const int fd = ::open(name.constData(), flags, mode);
        struct stat info = {};
        if (fd >= 0 && ::fstat(fd, &info) == 0)
            m_files[name] = {info.st_dev, info.st_ino};
        return fd;
    }
    void leave(const QByteArray& name)
    {
        const std::lock_guard lock(m_mutex);
        m_files.erase(name);
    }
    // Removes `path` when it is what a save of this account's program left (isLeftover) and no
    // save of this process writes it.
    bool removeLeftover(const QByteArray& path, const struct timespec& fileSystemNow)
    {
        const std::lock_guard lock(m_mutex);
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !isLeftover(info, fileSystemNow))
            return false;
        const std::pair<dev_t, ino_t> file{info.st_dev, info.st_ino};
        for (const auto& entry : m_files) {
            if (entry.second == file)
                return false;
        }
        return ::unlink(path.constData()) == 0;
    }

private:
    std::mutex m_mutex;
    std::map<QByteArray, std::pair<dev_t, ino_t>> m_files;
};

// Makes a new file under a temporary name of the program's own beside `path` (nothing of that
// name is followed or replaced): its descriptor, with the name in `name`; -1 with errno and no
// name. The file counts as in use until releaseTemporary.
int createTemporary(const QString& path, mode_t mode, QByteArray& name)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray stem = QFile::encodeName(path) + QByteArray(kTemporaryMark.data(), kTemporaryMark.size());
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt) {
        name = stem;
        for (int i = 0; i < kTemporaryLetters; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        const int fd =
            TemporariesInUse::instance().create(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                                mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    name.clear();
    errno = error;
    return -1;
}

// The temporary `name` has taken its final name or is gone (an empty name: nothing was made).
void releaseTemporary(const QByteArray& name)
{
    if (!name.isEmpty())
        TemporariesInUse::instance().leave(name);
}

// A set-aside that failed with the system's `error`.
SetAside failedAside(int error)
{
    SetAside result;
    result.systemError = error;
    result.error = systemError(error);
    return result;
}

// Flushes a written file to disk and closes it: 0, or the first errno. A file system that keeps
// nothing to flush says so, which is no failure.
int syncAndClose(int fd)
{
    int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

QString quotedPath(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

bool isOwnFileOfOneName(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid();
}

bool isOwnFolder(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid();
}

SetAside setAside(const QString& path, QLatin1String suffix)
{
    return setAsideEntry(path, path, suffix);
}

SetAside setAsideEntry(const QString& entry, const QString& path, QLatin1String suffix)
{
    SetAside result;
    const QByteArray from = QFile::encodeName(entry);
    struct stat info = {};
    if (::lstat(from.constData(), &info) != 0) {
        // Nothing there, also when a file stands where its folder would be.
        result.ok = errno == ENOENT || errno == ENOTDIR;
        return result.ok ? result : failedAside(errno);
    }
    int number = firstFreeAside(path, suffix);
    for (int attempt = 0; attempt < kAsideAttempts && number <= kHighestAsideNumber; ++attempt, ++number) {
        const QString target = asideName(path, number, suffix);
        const int error = renameNoReplace(from, QFile::encodeName(target));
        if (error == 0) {
            result.ok = true;
            result.path = target;
            return result;
        }
        if (error != EEXIST && error != ENOTEMPTY)
            return failedAside(error);
    }
    return failedAside(EEXIST);
}

SetAside copyAside(const QString& path, const QByteArray& bytes, QLatin1String suffix, mode_t mode)
{
    SetAside result;
    const int highest = highestSetAside(path, suffix);
    // Another program's version written again is kept again: each is one to say.
    if (highest >= 0 && suffix != HeldVersions::kOtherVersionSuffix) {
        const QString newest = asideName(path, highest, suffix);
        // Only a file of its own: a link's target may change after it was compared.
        struct stat info = {};
        const bool plainFile = ::lstat(QFile::encodeName(newest).constData(), &info) == 0 && S_ISREG(info.st_mode);
        const FileBytes held = plainFile ? readRegularFile(newest, bytes.size()) : FileBytes();
        if (held.status == ReadStatus::Ok && held.bytes == bytes) {
            result.ok = true;
            result.path = newest;
            return result;
        }
    }
    // The copy is written whole under a temporary name of the program's own (which the start
    // removes when a run ended inside this step) and only then takes its set-aside name: a
    // set-aside name never stands for a part of a copy.
    QByteArray temporary;
    const int fd = createTemporary(path, 0600, temporary);
    if (fd < 0)
        return failedAside(errno);
    int error = writeAllTo(fd, bytes);
    if (error == 0 && mode != 0600 && ::fchmod(fd, mode & 0777) != 0)
        error = errno;
    const int closed = syncAndClose(fd);
    if (error == 0)
        error = closed;
    if (error != 0) {
        ::unlink(temporary.constData());
        releaseTemporary(temporary);
        return failedAside(error);
    }
    int number = firstFreeAside(path, suffix);
    for (int attempt = 0; attempt < kAsideAttempts && number <= kHighestAsideNumber; ++attempt, ++number) {
        const QString target = asideName(path, number, suffix);
        // Nothing of that name is replaced, least of all through a link.
        error = renameNoReplace(temporary, QFile::encodeName(target));
        if (error == EEXIST || error == ENOTEMPTY)
            continue;
        if (error != 0)
            break;
        releaseTemporary(temporary);
        result.ok = true;
        result.path = target;
        return result;
    }
    ::unlink(temporary.constData());
    releaseTemporary(temporary);
    return failedAside(error != 0 ? error : EEXIST);
}

SetAside keepAside(const QString& path, qint64 maxBytes)
{
    const FileBytes file = readRegularFile(path, maxBytes);
    if (file.status == ReadStatus::Ok)
        return copyAside(path, file.bytes);
    return setAside(path);
}

QString foreignEntryReason(const QString& path, Names names)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    if (S_ISREG(info.st_mode))
        return names == Names::OnlyOne && info.st_nlink > 1 ? namesText(info.st_nlink) : QString();
    if (S_ISLNK(info.st_mode))
        return linkText(path);
    return notRegularText(info.st_mode);
}

QString setAsideSuffix(const QString& original, const QString& setAsidePath)
{
    return setAsidePath.startsWith(original) ? setAsidePath.mid(original.size()) : setAsidePath;
}

QString setAsideOriginal(const QString& setAsidePath)
{
    static const QRegularExpression suffix(QStringLiteral("\\.kaputt(\\.[1-9][0-9]{0,6})?$"));
    const QRegularExpressionMatch match = suffix.match(setAsidePath);
    return match.hasMatch() ? setAsidePath.left(match.capturedStart()) : setAsidePath;
}

bool moveAside(const QString& path, const QString& logTag)
{
    // What lies there is named as what it is: a link, a folder, a pipe is no unreadable file.
    const QString foreign = foreignEntryReason(path);
    const QString what = foreign.isEmpty() ? QStringLiteral("Unlesbare Datei") : foreign;
    const SetAside aside = setAside(path);
    if (aside.ok && !aside.path.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag) << what
                             << "beiseitegelegt:" << quotedPath(aside.path);
    } else if (!aside.ok) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag) << what
                             << "nicht beiseitelegbar, wird nicht ueberschrieben:" << quotedPath(path)
                             << QStringLiteral("(%1)").arg(aside.error);
    }
    return aside.ok;
}

SetAside keepAsideForSave(const QString& path, const QString& logTag, qint64 maxBytes)
{
    const SetAside kept = keepAside(path, maxBytes);
    if (kept.ok && !kept.path.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                             << "Nicht ganz gelesene Datei vor dem Speichern beiseitegelegt:" << quotedPath(kept.path);
    } else if (!kept.ok) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                             << "Nicht ganz gelesene Datei nicht beiseitelegbar, wird nicht ueberschrieben:"
                             << quotedPath(path) << QStringLiteral("(%1)").arg(kept.error);
    }
    return kept;
}

QString newestSetAside(const QString& path)
{
    const int highest = highestSetAside(path, kAsideSuffix);
    return highest < 0 ? QString() : asideName(path, highest, kAsideSuffix);
}

WriteResult writeObject(const QString& path, const QJsonObject& object)
{
    return writeBytes(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

namespace {

// Makes the folder of `path` and sets aside what a save must not replace: a save replaces only a
// regular file, never writes a link's target instead of the link, and never puts a file in the
// place of a pipe or a device. Such an entry goes aside (the link itself); a folder in the place
// stays, for the open to fail on.
WriteResult prepareSave(const QString& path)
{
    WriteResult result;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.status = WriteStatus::FolderFailed;
        result.error = folder;
        result.systemError = writeProblem(folder, errno);
        return result;
    }
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        const bool link = S_ISLNK(info.st_mode);
        const QString what = link ? QStringLiteral("Verknuepfung") : QStringLiteral("Fremder Eintrag");
        const SetAside aside = setAside(path);
        if (!aside.ok) {
            result.status = WriteStatus::OpenFailed;
            result.systemError = aside.systemError;
            result.error = QStringLiteral("%1 an Stelle von %2 liess sich nicht beiseitelegen (%3)")
                               .arg(what, quotedPath(path), aside.error);
            qWarning().noquote() << "[Datei]" << result.error;
            return result;
        }
        qWarning().noquote() << "[Datei]" << what << "an Stelle der Datei beiseitegelegt"
                             << (link ? "(ihr Ziel bleibt unberuehrt):" : "(keine gewoehnliche Datei):")
                             << quotedPath(path) << "->" << quotedPath(aside.path);
        HeldVersions::instance().reportSetAside(path, aside.path);
    }
    return result;
}

// Puts `temporary` in the place of `target` in one step: exchanged with what lies there (which then
// lies under `temporary`), or, where nothing lies there, renamed without replacing what another
// program puts there meanwhile. 0, or the system's error (EINVAL where the file system does not
// exchange).
int exchangeIn(const QByteArray& temporary, const QByteArray& target, bool& exchanged)
{
    exchanged = false;
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt) {
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
            exchanged = true;
            return 0;
        }
        if (errno != ENOENT)
            return errno;
        const int error = renameNoReplace(temporary, target);
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

// What a save or a removal took from `path`'s place, now under `displaced`: gone when it is the
// version the program holds, else kept under the next free ".fremd" name and said.
SetAside keepDisplaced(const QString& path, const QByteArray& displaced,
                       HeldVersions::Occasion occasion = HeldVersions::Occasion::Save)
{
    HeldVersions& versions = HeldVersions::instance();
    const QString entry = QFile::decodeName(displaced);
    if (versions.isHeldVersion(path, entry)) {
        ::unlink(displaced.constData());
        SetAside result;
        result.ok = true;
        return result;
    }
    const SetAside kept = setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix);
    versions.reportKept(path, kept, occasion);
    return kept;
}

} // namespace

SaveFile::SaveFile(const QString& path)
    : m_path(path)
{ }

SaveFile::~SaveFile()
{
    cancel();
}

WriteResult SaveFile::open()
{
    cancel();
    m_error.clear();
    m_digest.reset();
    m_written = 0;
    WriteResult result = prepareSave(m_path);
    if (!result.ok()) {
        m_error = result.error;
        return result;
    }
    const QByteArray native = QFile::encodeName(m_path);
    struct stat info = {};
    const bool exists = ::lstat(native.constData(), &info) == 0;
    int error = 0;
    if (exists && S_ISDIR(info.st_mode))
        error = EISDIR;
    // A file the user made read-only stays as it is, although its folder would let it be replaced.
    else if (exists && ::access(native.constData(), W_OK) != 0)
        error = errno;
    // A new file gets the permissions the user's mask leaves; a replacement those of the file it
    // replaces, and no one else may read it before.
    else if ((m_fd = createTemporary(m_path, exists ? 0600 : 0666, m_temporary)) < 0)
        error = errno;
    else if (exists && ::fchmod(m_fd, info.st_mode & 07777) != 0)
        error = errno;
    if (error != 0) {
        cancel();
        fail(error);
        result.status = WriteStatus::OpenFailed;
        result.error = m_error;
        result.systemError = m_systemError;
    }
    return result;
}

bool SaveFile::write(const QByteArray& bytes)
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            fail(EBADF);
        return false;
    }
    const int error = writeAllTo(m_fd, bytes);
    if (error != 0)
        fail(error);
    m_digest.addData(bytes);
    m_written += bytes.size();
    return error == 0;
}

WriteResult SaveFile::commit()
{
    WriteResult result;
    // On disk before it takes the name, or a power cut could leave an empty file in its place.
    int error = m_fd < 0 ? EBADF : syncAndClose(m_fd);
    m_fd = -1;
    HeldVersions& versions = HeldVersions::instance();
    const QByteArray target = QFile::encodeName(m_path);
    SetAside other;
    other.ok = true;
    // Whether the temporary name holds another program's version that must not go.
    bool holdsOther = false;
    if (error == 0 && !versions.comparesBeforeReplacing(m_path)) {
        error = ::rename(m_temporary.constData(), target.constData()) == 0 ? 0 : errno;
    } else if (error == 0) {
        // Exchanged first and compared after: a version another program renames into the place up
        // to the very moment of the exchange is what gets compared, so none is lost. A program that
        // writes into the file itself can still land its bytes in the old file after the compare;
        // nothing short of its cooperation closes that.
        bool exchanged = false;
        error = exchangeIn(m_temporary, target, exchanged);
        if (error == EINVAL || error == ENOSYS) {
            // A file system that does not exchange: compared, then replaced.
            other = versions.keepOtherVersion(m_path);
            error = !other.ok ? (other.systemError != 0 ? other.systemError : EIO)
                              : (::rename(m_temporary.constData(), target.constData()) == 0 ? 0 : errno);
        } else if (error == 0 && exchanged) {
            other = keepDisplaced(m_path, m_temporary);
            if (!other.ok) {
                // The other version has no name of its own: it goes back into its place and the save
                // fails, so that neither is lost unsaid.
                error = other.systemError != 0 ? other.systemError : EIO;
                holdsOther = ::renameat2(AT_FDCWD, m_temporary.constData(), AT_FDCWD, target.constData(),
                                         RENAME_EXCHANGE) != 0;
            }
        }
    }
    if (error != 0) {
        if (!m_temporary.isEmpty() && !holdsOther)
            ::unlink(m_temporary.constData());
        fail(error);
        if (!other.ok)
            m_error = QStringLiteral("Von anderer Seite geaenderte Datei %1 liess sich nicht beiseitelegen (%2)")
                          .arg(quotedPath(m_path), other.error);
        result.status = WriteStatus::CommitFailed;
        result.error = m_error;
        result.systemError = m_systemError;
    } else {
        versions.saved(m_path, m_digest.result(), m_written);
    }
    releaseTemporary(m_temporary);
    m_temporary.clear();
    return result;
}

void SaveFile::fail(int error)
{
    m_error = datafile::systemError(error);
    m_systemError = writeProblem(QFileInfo(m_path).absolutePath(), error);
}

void SaveFile::cancel()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    releaseTemporary(m_temporary);
    m_temporary.clear();
}

WriteResult writeBytes(const QString& path, const QByteArray& text)
{
    SaveFile file(path);
    WriteResult result = file.open();
    if (!result.ok())
        return result;
    if (!file.write(text)) {
        result.status = WriteStatus::ShortWrite;
        result.error = file.errorString();
        result.systemError = file.systemError();
        return result;
    }
    return file.commit();
}

SetAside removeDataFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (!HeldVersions::instance().comparesBeforeReplacing(path)) {
        SetAside result;
        result.ok = ::unlink(native.constData()) == 0 || errno == ENOENT;
        return result.ok ? result : failedAside(errno);
    }
    // Taken from its place in one step and compared there, as a save does.
    QByteArray temporary;
    const int fd = createTemporary(path, 0600, temporary);
    if (fd < 0)
        return failedAside(errno);
    ::close(fd);
    SetAside result;
    if (::rename(native.constData(), temporary.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        result = error == ENOENT ? SetAside{true, {}, {}, 0} : failedAside(error);
    } else {
        result = keepDisplaced(path, temporary, HeldVersions::Occasion::Removal);
        if (!result.ok && renameNoReplace(temporary, native) != 0)
            qWarning().noquote() << "[Datei] Andere Fassung bleibt unter" << quotedPath(QFile::decodeName(temporary));
    }
    releaseTemporary(temporary);
    if (result.ok)
        HeldVersions::instance().removed(path);
    return result;
}

namespace {

// The time now on the clock of the file system that holds `path`'s folder: a new file of the
// program's own is made beside `path` (under a temporary name of `path`'s, which the sweep of
// `path`'s leftovers takes should the run end here), touched, so that the file system stamps it as
// it stamps every file written there, read back and removed. False with a log line when no such
// file can be made there: then nothing there is known to be quiet.
bool fileSystemNow(const QString& path, struct timespec& now)
{
    QByteArray probe;
    const int fd = createTemporary(path, 0600, probe);
    if (fd < 0) {
        qWarning().noquote() << "[Datei] Reste neben" << quotedPath(path)
                             << "bleiben: keine Vergleichsdatei fuer die Uhr des Dateisystems anlegbar"
                             << QStringLiteral("(%1)").arg(systemError(errno));
        return false;
    }
    const std::function<int(int)>& touch = sweepTouch();
    struct stat info = {};
    int error = (touch ? touch(fd) : ::futimens(fd, nullptr)) == 0 ? 0 : errno;
    if (error == 0 && ::fstat(fd, &info) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    releaseTemporary(probe);
    if (error != 0) {
        qWarning().noquote() << "[Datei] Reste neben" << quotedPath(path)
                             << "bleiben: die Uhr des Dateisystems liess sich nicht lesen"
                             << QStringLiteral("(%1)").arg(systemError(error));
        return false;
    }
    now = info.st_mtim;
    return true;
}

// `path` without the program's temporary mark and what follows it: the file a temporary stands for.
QString temporaryOwner(const QString& path)
{
    const qsizetype mark = path.lastIndexOf(kTemporaryMark);
    return mark > 0 ? path.left(mark) : path;
}

} // namespace

bool removeLeftover(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // The clock is read only for what could be a leftover at all.
    if (::lstat(native.constData(), &info) != 0 || !isOwnFileOfOneName(info))
        return false;
    struct timespec now = {};
    return fileSystemNow(temporaryOwner(path), now) && TemporariesInUse::instance().removeLeftover(native, now);
}

void setSweepTouchForTest(std::function<int(int fd)> touch)
{
    sweepTouch() = std::move(touch);
}

bool removeOwnFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    return ::lstat(native.constData(), &info) == 0 && isOwnFileOfOneName(info) && ::unlink(native.constData()) == 0;
}

QString notOwnFileReason(const QString& path, bool regularOnly)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || (regularOnly && !S_ISREG(info.st_mode)))
        return QString();
    const QString foreign = foreignEntryReason(path, Names::OnlyOne);
    if (!foreign.isEmpty())
        return foreign;
    return info.st_uid != ::geteuid() ? QStringLiteral("Datei eines anderen Kontos") : QString();
}

QStringList removeSaveLeftovers(const QString& folder, const QString& fileName)
{
    return removeSaveLeftovers(folder, [&fileName](const QString& name) { return name == fileName; });
}

QStringList removeSaveLeftovers(const QString& folder, const std::function<bool(const QString& fileName)>& isOwnName)
{
    // Only the program's own mark: a user's copy beside the file ("<name>.backup", "<name>.Sicher")
    // looks like what a general temporary file would leave, but is the user's.
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z0-9]{%1}$").arg(kTemporaryLetters));
    QStringList removed;
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({QStringLiteral("*") + kTemporaryMark + QStringLiteral("*")},
                                                 QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The file system's clock, read once per sweep and only when something may go.
    std::optional<bool> clockRead;
    struct timespec now = {};
    for (const QString& name : candidates) {
        const qsizetype markAt = name.size() - kTemporaryLetters - kTemporaryMark.size();
        if (markAt < 1 || QStringView(name).mid(markAt, kTemporaryMark.size()) != kTemporaryMark
            || !letters.match(QStringView(name).mid(markAt + kTemporaryMark.size())).hasMatch()
            || !isOwnName(name.left(markAt)))
            continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        struct stat info = {};
        if (::lstat(native.constData(), &info) != 0 || !isOwnFileOfOneName(info))
            continue;
        if (!clockRead)
            clockRead = fileSystemNow(dir.filePath(name.left(markAt)), now);
        if (!*clockRead)
            break;
        if (TemporariesInUse::instance().removeLeftover(native, now))
            removed.append(name);
    }
    return removed;
}

} // namespace klarvis::datafile
