#pragma once

namespace klarvis {

// The name under which the desktop knows the application: its desktop entry, icon and
// AppStream metainfo are installed under this id.
inline constexpr auto kDesktopId = "de.orvantis.klarvis";

// Names the desktop entry and sets the window icon of every window, so task bars and Wayland
// compositors show the application's icon and group its windows under its menu entry.
// Needs the GUI application object.
void applyDesktopIdentity();

} // namespace klarvis
