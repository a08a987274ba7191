#pragma once

#include <QString>

namespace klarvis {

// The identity of this installation in support and update requests.
class IIdentityProvider
{
public:
    virtual ~IIdentityProvider() = default;
    virtual QString appVersion() const = 0;
    virtual QString platform() const = 0;
};

} // namespace klarvis
