#pragma once

#include "app/qml_singleton.h"
#include "profiles/profile_markers.h"

#include <QObject>
#include <QStringList>

namespace klarvis {

// The user's telescopes ("profiles.json") and the active one. GUI thread.
class TelescopeProfileStore : public QObject, public IProfileMarkers, public QmlSingleton<TelescopeProfileStore>
{
    Q_OBJECT

public:
    explicit TelescopeProfileStore(QObject* parent = nullptr);

    QStringList usedCorrectors() const;
    QStringList usedTypes() const;
};

} // namespace klarvis
