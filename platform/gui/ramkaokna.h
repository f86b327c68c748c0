// The frame a window manager puts around a window, as the window manager
// reports it. On X a window manager that names frames reports a window's
// frame in the window's _NET_FRAME_EXTENTS, which can come after the window
// was first exposed. Until then Qt's frameMargins() reads the frame from the
// window system's tree, where it may still be half built (fluxbox has the
// inside a pixel higher for a moment). Elsewhere (a window manager that
// reports no frames, Wayland) Qt's frameMargins() is all there is.
#pragma once

#include <optional>

#include <QEvent>
#include <QMargins>

class QWindow;

namespace plat {

// The widths of the frame around a shown window as the window manager
// reported them; none while it has reported none.
std::optional<QMargins> ZgloszonaRamka(const QWindow& okno);

// From now on, a window whose frame the window manager reports anew (its
// first report included) gets an event of the returned type, posted after
// the report. Where no window manager reports frames, no window gets one.
QEvent::Type ZglaszajRamki();

}  // namespace plat
