#include "core/child_process_limits.h"

#include <csignal>
#include <unistd.h>

namespace klarvis {

void limitFileSizeInChild(rlim_t bytes) noexcept
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
    rlimit limited = {};
    ::getrlimit(RLIMIT_FSIZE, &limited);
    // A soft limit above the hard one would be refused, leaving no limit at all.
    limited.rlim_cur = limited.rlim_max == RLIM_INFINITY || bytes < limited.rlim_max ? bytes : limited.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limited);
}

void enterOwnProcessGroupInChild() noexcept
{
    ::setpgid(0, 0);
}

} // namespace klarvis
