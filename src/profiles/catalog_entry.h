#pragma once

#include <QString>

namespace klarvis {

// One name of a catalogue: a telescope design or a corrector with its focal-length factor.
struct CatalogEntry
{
    QString name;         // the identity: trimmed, compared without regard to case
    double factor = -1.0; // focal-length factor; -1 = none
    bool userDefined = false;
};

} // namespace klarvis
