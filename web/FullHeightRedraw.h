#pragma once

// With the engine's compositing mode on (as on users' desktops) and no
// compositing manager, WebKitGTK's GTK 3 view paints its buffer flipped top to
// bottom inside the damaged rectangle, so a partial redraw (an expose after a
// menu, tooltip, drop-down list or dialog closes over the page) fills the
// mirror image of the damage and leaves the uncovered part stale. A redraw
// that spans the view's full height is its own mirror: every damage that
// touches a web view is widened to the view's full height before the window
// paints.

namespace vindel {

// Installs the widening for every web view the process realizes from now
// on, its own and the engine's (the inspector's). Safe to call again.
void redrawWebViewsFullHeight();

}  // namespace vindel
