#pragma once

#include "service/identity_provider.h"

namespace klarvis {

// This installation as support and update requests name it: the version and the platform.
class InstallationIdentity : public IIdentityProvider
{
public:
    QString appVersion() const override;
    QString platform() const override;
};

} // namespace klarvis
