#pragma once

namespace klarvis {

// Writes "crash.txt" when the process crashes, for the next start to offer.
class CrashHandler
{
public:
    static void install();
};

} // namespace klarvis
