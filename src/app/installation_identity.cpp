#include "app/installation_identity.h"

#include "app/app_info.h"
#include "app/platform_info.h"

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
