#include "log/crash_handler.h"

namespace klarvis {

void CrashHandler::install() {}

} // namespace klarvis
