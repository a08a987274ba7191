/*
 * Lets code that knows only IIdentityProvider obtain the application's version and platform.
 */
#pragma once

#include "service/identity_provider.h"

namespace klarvis {

class AppIdentityProvider : public IIdentityProvider
{
public:
    QString appVersion() const override;
    QString platform() const override;
};

} // namespace klarvis
