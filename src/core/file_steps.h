#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

namespace klarvis::datafile {

// The small file-system steps of the save and the set-aside: a rename that replaces nothing, a
// whole write, the flush before a file takes its name, and what a failure says about the folder or
// the file system. For the data-file sources; everything else goes through json_data_file.h.

// Tries names after the highest one taken, as long as someone else takes them first.
constexpr int kAsideAttempts = 100;

// Renames without replacing whatever lies at `to` by the rename made for that: 0, or the system's
// error (EEXIST when the name is taken; EINVAL or ENOSYS where the file system has no such rename).
int renameWithFlag(const QByteArray& from, const QByteArray& to);
// Renames without replacing whatever lies at `to`: 0, or the system's error (EEXIST when the
// name is taken). A file system without such a rename (some FUSE file systems) gets a look at `to`
// and then a rename, which replaces what another program renames there in between: `guarded`
// (when given) tells whether the rename was one that replaces nothing.
int renameNoReplace(const QByteArray& from, const QByteArray& to, bool* guarded = nullptr);
// Writes all of `bytes` to `fd`: 0, or the system's error (a full disk names itself on the
// write after a short one).
int writeAllTo(int fd, const QByteArray& bytes);
// What kept a write in `folder` from succeeding: a read-only file system or a folder this user may
// not write is said as such whatever the failing call reported; else `seen`, when it is one.
int writeProblem(const QString& folder, int seen);
// Flushes a written file to disk and closes it: 0, or the first errno.
int syncAndClose(int fd);
// Whether `error` says that the file system makes no hard links.
inline bool isNoLinkError(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS
        || error == EXDEV;
}

} // namespace klarvis::datafile
