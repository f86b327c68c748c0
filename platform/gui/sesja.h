// The window system the programs run on in the user's desktop session. A
// Wayland client cannot place its windows nor learn where they stand, so in
// a Wayland session that also has an X server (XWayland) the programs run on
// the X server, where their windows stand where their rectangles put them.
// A platform the user chose (QT_QPA_PLATFORM, -platform) is kept.
#pragma once

namespace plat {

// Chooses the X server of a Wayland session (WAYLAND_DISPLAY set, or
// XDG_SESSION_TYPE=wayland, and DISPLAY set), and Wayland when that server
// cannot be reached, unless QT_QPA_PLATFORM names a platform already. Called
// before the application object is made.
void WybierzPlatformeOkien();

// Whether the program learns where its windows stand (false for a Wayland
// client, which knows their sizes only).
bool PolozenieOkienZnane();

}  // namespace plat
