#pragma once

#include "core/json_data_file.h"

#include <QLatin1String>
#include <QString>

namespace klarvis::datafile {

// What the save and the removal of a list take from set_aside beyond json_data_file.h. For the
// data-file sources.

// The name the next set-aside of `path` (of `suffix`) takes, unless another program takes it first.
QString freeAsideName(const QString& path, QLatin1String suffix);
// A set-aside that failed with the system's `error`.
SetAside failedAside(int error);
// Gives the file `entry` a second name, the next free set-aside name of `path` (of `suffix`):
// nothing of that name is replaced. Fails with the system's error where the file system has no
// links (isNoLinkError).
SetAside linkAsideEntry(const QString& entry, const QString& path, QLatin1String suffix);

} // namespace klarvis::datafile
