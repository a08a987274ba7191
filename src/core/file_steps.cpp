#include "core/file_steps.h"

#include "core/save_steps.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace klarvis::datafile {

int renameWithFlag(const QByteArray& from, const QByteArray& to)
{
    if (const int refused = atSaveStep(SaveStep::NoReplace); refused != 0)
        return refused;
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

// Renames without replacing whatever lies at `to`: 0, or the system's error (EEXIST when the
// name is taken). `guarded` (when given) turns false where the file system has no such rename.
int renameNoReplace(const QByteArray& from, const QByteArray& to, bool* guarded)
{
    if (guarded != nullptr)
        *guarded = true;
    const int error = renameWithFlag(from, to);
    if (error != EINVAL && error != ENOSYS)
        return error;
    // A file system without the flag: a look, then a rename, which replaces what another program
    // renames to `to` in between.
    if (guarded != nullptr)
        *guarded = false;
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

// Flushes a written file to disk and closes it: 0, or the first errno. A file system that keeps
// nothing to flush says so, which is no failure.
int syncAndClose(int fd)
{
    int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace klarvis::datafile
