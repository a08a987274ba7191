/*
 * Answers both identity questions by asking the application's version and platform helpers,
 * keeping no state.
 */
#include "app/installation_identity.h"

#include "core/app_info.h"
#include "core/platform_info.h"

namespace klarvis {

QString InstallationIdentity::appVersion() const
{
    return AppInfo::version();
}

QString InstallationIdentity::platform() const
{
    return platformString();
}

} // namespace klarvis
