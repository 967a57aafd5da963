#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace talven {

// Moves a top-level window to the middle of the part of its screen that
// windows may take (panels and docks left out), from its outer size (frame
// and caption included), without resizing it. A window wider or taller than
// that part keeps to its left or top edge, so that the caption, the menu and
// the controls at the left stay on the screen. On Wayland, where the
// compositor places every window, the window is left where it opens.
//
// Before the first show the frame is not known yet: the size of the frame is
// then estimated, and the window is placed again once it is shown and the
// window manager has told the real frame, so that it ends up exactly in the
// middle.
void centre(QWidget *window);

// The frame around a window: the one the window manager put there once the
// window is on the screen; before that, the frame of another window of the
// program that is on the screen, which has the same decorations; none when
// there is none.
QMargins estimatedFrame(const QWidget *window);

// The top-left corner of a window of outer size `outer` placed so, in the
// `available` part of a screen.
QPoint centredTopLeft(const QRect &available, QSize outer);

}  // namespace talven
