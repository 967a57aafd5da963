#pragma once

class QWidget;

namespace talven {

// Moves a top-level window to the middle of the screen it opens on, from its
// outer size (frame and caption included), without resizing it. A window
// larger than the screen gets a negative left or top all the same.
//
// Before the first show the frame is not known yet: the size of the frame is
// then estimated, and the window is placed again once it is shown and the
// window manager has told the real frame, so that it ends up exactly in the
// middle.
void centre(QWidget *window);

}  // namespace talven
