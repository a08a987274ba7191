#pragma once

#include <QStringList>

namespace klarvis {

// An atomic save that is killed half-way leaves its temporary file beside the data file
// ("appsettings.json.klarvis-temp-Ab3xYz"). At start, before anything is saved, these are removed:
// only names of the program's own mark, only of the application's own data files and profile
// photos, only in the folders that hold them, only while this instance holds the single-instance
// lock, and only what datafile::removeLeftover takes (this account's files, quiet for some
// minutes). A user's copy beside a data file stays. Returns the paths removed.
// (Screenshots and downloaded packages are swept where they are saved.)
QStringList removeSaveLeftovers();

} // namespace klarvis
