#pragma once

namespace klarvis {

// What the collimation controller may see of the telescope-profile store: the overlay markers
// of one telescope.
class IProfileMarkers
{
public:
    virtual ~IProfileMarkers() = default;
};

} // namespace klarvis
