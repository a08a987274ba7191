#include "profiles/telescope_profile_store.h"

namespace klarvis {

TelescopeProfileStore::TelescopeProfileStore(QObject* parent)
    : QObject(parent)
{
}

QStringList TelescopeProfileStore::usedCorrectors() const
{
    return {};
}

QStringList TelescopeProfileStore::usedTypes() const
{
    return {};
}

} // namespace klarvis
