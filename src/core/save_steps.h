#pragma once

#include <functional>

namespace klarvis::datafile {

// The steps of a save at which a test may stop it (a kill) or act (another program renaming its
// version in): before the save looks at what lies at the file's name (after it set aside what may
// not be replaced), before the check whether the file may be replaced, before the new version takes a
// kept name, before the exchange, before what the exchange displaced is compared, and, where the
// file system does not exchange, before the old file is moved away and before the new one takes
// the file's name. Besides, what the file system offers: before each hard link the data-file steps
// make, and before each rename of theirs that replaces nothing; and after the link that puts a
// list in its place. A removal (of a list, or of a telescope's folder) stops before each file or
// folder it takes away, and before it compares what it took from a list's place.
enum class SaveStep { Look, Check, Name, Exchange, Compare, MoveAway, PutInPlace, Link, NoReplace, Linked, Remove };

// Test seam: called at each step; a non-zero return (an errno) fails the step as the system call
// would: EINVAL at Exchange or NoReplace, a file system without the exchange or without the rename
// that replaces nothing; EPERM at Link, one without hard links (some FUSE file systems have none of
// the three). Linked comes after such a link, before the name the file had goes; its return is
// not looked at, nor is that of Remove. An empty function restores the default.
void setSaveStepForTest(std::function<int(SaveStep step)> step);

// For the data-file sources: 0, or the errno the test seam fails `step` with.
int atSaveStep(SaveStep step);

} // namespace klarvis::datafile
