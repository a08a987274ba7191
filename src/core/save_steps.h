#pragma once

#include <functional>

namespace klarvis::datafile {

// The steps of a save at which a test may stop it (a kill) or act (another program renaming its
// version in): before the save looks at what lies at the file's name (after it set aside what may
// not be replaced), before the check whether the file may be replaced, before the new version takes a
// kept name, before the exchange, before what the exchange displaced is compared, and, where the
// file system does not exchange, before the old file is moved away and before the new one takes
// the file's name.
enum class SaveStep { Look, Check, Name, Exchange, Compare, MoveAway, PutInPlace };

// Test seam: called at each step; a non-zero return (an errno) fails the step as the system call
// would (EINVAL at Exchange: a file system that does not exchange). An empty function restores
// the default.
void setSaveStepForTest(std::function<int(SaveStep step)> step);

} // namespace klarvis::datafile
