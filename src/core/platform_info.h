#pragma once

#include <QString>

namespace klarvis {

// Platform and processor of this build, as the support and update service knows them.
QString platformString();

} // namespace klarvis
