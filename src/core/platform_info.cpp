/*
 * Answers with a fixed text compiled in; nothing is detected at run time.
 */
#include "core/platform_info.h"

namespace klarvis {

QString platformString()
{
    return QStringLiteral("linux-x64");
}

} // namespace klarvis
