#pragma once

#include <sys/resource.h>

namespace klarvis {

// For QProcess::setChildProcessModifier, between fork and exec, so only async-signal-safe calls.
// What they set outlives the exec and passes to the program's own children.

// Files cannot grow past `bytes`: a write past that fails (EFBIG) instead of ending the process.
void limitFileSizeInChild(rlim_t bytes) noexcept;

// The child leads a process group of its own, so that it can be ended with every process it
// started (kill(-pid, …)).
void enterOwnProcessGroupInChild() noexcept;

} // namespace klarvis
