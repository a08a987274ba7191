#include "core/data_file_steps.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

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
    // Gives the file `from` the new name `name` (a hard link); 0 or the system's error.
    int link(const QByteArray& from, const QByteArray& name)
    {
        const std::lock_guard lock(m_mutex);
        if (::link(from.constData(), name.constData()) != 0)
            return errno;
        struct stat info = {};
        if (::lstat(name.constData(), &info) == 0)
            m_files[name] = {info.st_dev, info.st_ino};
        return 0;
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

// A new temporary name of the program's own beside `path`, of six random letters or digits.
QByteArray temporaryName(const QString& path)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QFile::encodeName(path) + QByteArray(kTemporaryMark.data(), kTemporaryMark.size());
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

} // namespace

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

// Makes a new file under a temporary name of the program's own beside `path` (nothing of that
// name is followed or replaced): its descriptor, with the name in `name`; -1 with errno and no
// name. The file counts as in use until releaseTemporary.
int createTemporary(const QString& path, mode_t mode, QByteArray& name)
{
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt) {
        name = temporaryName(path);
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

// Gives the file at `target` a second name, a temporary name of the program's own beside `path`
// (nothing of that name is replaced): 0 with the name in `name`, or the system's error and no
// name. The name counts as in use until releaseTemporary.
int linkTemporary(const QByteArray& target, const QString& path, QByteArray& name)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < kAsideAttempts && error == EEXIST; ++attempt) {
        name = temporaryName(path);
        error = TemporariesInUse::instance().link(target, name);
    }
    if (error != 0)
        name.clear();
    return error;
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

bool removeIfLeftover(const QByteArray& path, const struct timespec& fileSystemNow)
{
    return TemporariesInUse::instance().removeLeftover(path, fileSystemNow);
}

} // namespace klarvis::datafile
