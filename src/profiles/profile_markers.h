#pragma once

#include "settings/marker_settings.h"

#include <QString>

namespace klarvis {

// What the collimation controller may see of the telescope-profile store: which telescopes
// exist and the overlay markers of one telescope.
class IProfileMarkers
{
public:
    virtual ~IProfileMarkers() = default;

    // A telescope with exactly this id exists.
    virtual bool hasProfile(const QString& id) const = 0;
    // The profile holds markers of its own; false for an empty or unknown id.
    virtual bool hasMarkers(const QString& id) const = 0;
    // The profile's own markers, else `fallback`.
    virtual MarkerSet markers(const QString& id, const MarkerSet& fallback) const = 0;
    // Stores the markers in the profile and writes the profiles file at once; an empty or
    // unknown id is ignored.
    virtual void setMarkers(const QString& id, const MarkerSet& markers) = 0;
};

} // namespace klarvis
