#pragma once

#include <sys/stat.h>
#include <time.h>

namespace klarvis::datafile {

// Whether a file under a temporary name of the program's own is one that a save of this account's
// program left and no longer writes: a file of its own of one name, untouched for
// kLeftoverQuietTime on the clock of the file system that stamped it (`fileSystemNow`).
bool isLeftover(const struct stat& info, const struct timespec& fileSystemNow);

} // namespace klarvis::datafile
