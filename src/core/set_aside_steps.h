#pragma once

#include "core/json_data_file.h"

#include <QLatin1String>
#include <QString>

#include <functional>

namespace klarvis::datafile {

// What the save and the removal of a list take from set_aside beyond json_data_file.h. For the
// data-file sources.

// A set-aside that failed with the system's `error`.
SetAside failedAside(int error);
// Called with each set-aside name before a step tries to take it, so that what is recorded of the
// name is on disk before the name is taken.
using NamingStep = std::function<void(const QString& name)>;
// Gives the file `entry` a second name, the next free set-aside name of `path` (of `suffix`):
// nothing of that name is replaced. Fails with the system's error where the file system has no
// links (isNoLinkError).
SetAside linkAsideEntry(const QString& entry, const QString& path, QLatin1String suffix,
                        const NamingStep& naming = {});
// setAsideEntry, with `naming` called before each name it tries.
SetAside setAsideEntry(const QString& entry, const QString& path, QLatin1String suffix, const NamingStep& naming);

} // namespace klarvis::datafile
