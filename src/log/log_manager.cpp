#include "log/log_manager.h"

namespace klarvis {

void LogManager::install() {}

} // namespace klarvis
