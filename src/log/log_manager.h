#pragma once

namespace klarvis {

// The application's log: every message of the process goes to the log file and the ring.
class LogManager
{
public:
    static void install();
};

} // namespace klarvis
