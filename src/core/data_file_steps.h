#pragma once

#include "core/json_data_file.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <sys/stat.h>
#include <time.h>

namespace klarvis::datafile {

// The small file-system steps that the data-file sources share (bounded reading, set-aside
// names, the save, the leftover sweep, the own-file rule), and the program's temporaries in use.
// For those sources only; everything else goes through json_data_file.h.

// Tries names after the highest one taken, as long as someone else takes them first.
constexpr int kAsideAttempts = 100;

constexpr int kTemporaryLetters = 6;

// The system's words for `error`.
QString systemError(int error);
// Why an entry of `mode` is no file to read or replace: "Ordner statt Datei", else "keine
// gewoehnliche Datei".
QString notRegularText(mode_t mode);
// "Verknuepfung auf …" with the link's target.
QString linkText(const QString& path);
// "Datei mit N Namen".
QString namesText(nlink_t names);
// `path` in quotes, for log lines.
QString quotedPath(const QString& path);

// Renames without replacing whatever lies at `to`: 0, or the system's error (EEXIST when the
// name is taken).
int renameNoReplace(const QByteArray& from, const QByteArray& to);
// Writes all of `bytes` to `fd`: 0, or the system's error (a full disk names itself on the
// write after a short one).
int writeAllTo(int fd, const QByteArray& bytes);
// What kept a write in `folder` from succeeding: a read-only file system or a folder this user may
// not write is said as such whatever the failing call reported; else `seen`, when it is one.
int writeProblem(const QString& folder, int seen);
// Flushes a written file to disk and closes it: 0, or the first errno.
int syncAndClose(int fd);
// A set-aside that failed with the system's `error`.
SetAside failedAside(int error);

// Makes a new file under a temporary name of the program's own beside `path` (nothing of that
// name is followed or replaced): its descriptor, with the name in `name`; -1 with errno and no
// name. The file counts as in use until releaseTemporary.
int createTemporary(const QString& path, mode_t mode, QByteArray& name);
// Gives the file at `target` a second name, a temporary name of the program's own beside `path`
// (nothing of that name is replaced): 0 with the name in `name`, or the system's error and no
// name. The name counts as in use until releaseTemporary.
int linkTemporary(const QByteArray& target, const QString& path, QByteArray& name);
// The temporary `name` has taken its final name or is gone (an empty name: nothing was made).
void releaseTemporary(const QByteArray& name);
// Gives the file `entry` a second name, the next free set-aside name of `path` (of `suffix`):
// nothing of that name is replaced. Fails with the system's error where the file system has no
// links (isNoLinkError).
SetAside linkAsideEntry(const QString& entry, const QString& path, QLatin1String suffix);
// Whether `error` says that the file system makes no hard links.
inline bool isNoLinkError(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS
        || error == EXDEV;
}

// Whether a file under a temporary name of the program's own is one that a save of this account's
// program left and no longer writes: a file of its own of one name, untouched for
// kLeftoverQuietTime on the clock of the file system that stamped it (`fileSystemNow`).
bool isLeftover(const struct stat& info, const struct timespec& fileSystemNow);
// Removes `path` when it is such a leftover and no save of this process writes it (the look and
// the removal under the lock of the temporaries in use).
bool removeIfLeftover(const QByteArray& path, const struct timespec& fileSystemNow);

} // namespace klarvis::datafile
