/*
 * Answers each identity query by forwarding to AppInfo or platformString, keeping no state itself.
 */
#include "app/app_identity_provider.h"

#include "app/app_info.h"
#include "app/platform_info.h"

namespace klarvis {

QString AppIdentityProvider::appVersion() const
{
    return AppInfo::version();
}

QString AppIdentityProvider::platform() const
{
    return platformString();
}

} // namespace klarvis
