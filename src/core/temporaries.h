#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <time.h>

namespace klarvis::datafile {

// The files under the program's own temporary names (`<file>.klarvis-temp-` and letters) that
// this process makes and gives second names, and which of them it is writing now (any thread): a
// sweep of leftovers passes those by. For the data-file sources.

constexpr int kTemporaryLetters = 6;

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
// Removes the file this process made under the temporary name `name` (createTemporary), which it
// no longer needs, and releases the name (an empty name: nothing was made).
void dropTemporary(const QByteArray& name);
// Removes `path` when it is a leftover (isLeftover) and no save of this process writes it (the
// look and the removal under the lock of the temporaries in use).
bool removeIfLeftover(const QByteArray& path, const struct timespec& fileSystemNow);

} // namespace klarvis::datafile
