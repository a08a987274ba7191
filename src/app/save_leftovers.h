#pragma once

#include "core/data_notice.h"

#include <QList>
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

// What lies under the kept names of the lists whose saves keep what they displace, found there at
// start before anything reads or saves them, and before the sweep (datafile::takeStockOfKeptCopies):
// the program's own versions that a save or a removal cut off left there go (back to the list's
// name where that is empty, which is said), the copies kept for the user stay, one notice each;
// the window says those that no earlier window said.
QList<DataNotice> keptCopiesAtStart();

} // namespace klarvis
