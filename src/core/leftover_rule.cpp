#include "core/leftover_rule.h"

#include "core/json_data_file.h"

#include <chrono>

namespace klarvis::datafile {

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

} // namespace klarvis::datafile
