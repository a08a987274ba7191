#include "profiles/type_catalog.h"

namespace klarvis {

TypeCatalog::TypeCatalog(QObject* parent)
    : QObject(parent)
{
}

void TypeCatalog::absorbUsed(const QStringList&) {}

TelescopeTypeCatalog::TelescopeTypeCatalog(QObject* parent)
    : TypeCatalog(parent)
{
}

CorrectorCatalog::CorrectorCatalog(QObject* parent)
    : TypeCatalog(parent)
{
}

} // namespace klarvis
