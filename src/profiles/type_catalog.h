#pragma once

#include "app/qml_singleton.h"

#include <QObject>
#include <QStringList>

namespace klarvis {

// A catalogue of names: built-in entries plus the user's own. GUI thread.
class TypeCatalog : public QObject
{
    Q_OBJECT

public:
    explicit TypeCatalog(QObject* parent = nullptr);

    void absorbUsed(const QStringList& names);
};

class TelescopeTypeCatalog : public TypeCatalog, public QmlSingleton<TelescopeTypeCatalog>
{
    Q_OBJECT

public:
    explicit TelescopeTypeCatalog(QObject* parent = nullptr);
};

class CorrectorCatalog : public TypeCatalog, public QmlSingleton<CorrectorCatalog>
{
    Q_OBJECT

public:
    explicit CorrectorCatalog(QObject* parent = nullptr);
};

} // namespace klarvis
