#pragma once

#include <QtGlobal>

class QWidget;

namespace talven {

// Makes the program's style the one Qt would choose itself (the desktop's,
// or the one that -style or QT_STYLE_OVERRIDE names) with one change: the
// icon of a menu bar's extension button, which shows only when the menus do
// not fit their bar, is read from that style when it is first drawn, not
// when the menu bar is built. It is the first image file the main window
// would read, and before its first image Qt loads every image-format plugin
// it has, which would hold the main window's first paint back by some
// milliseconds. Call it once the QApplication exists, before any widget.
//
// Two more: a widget given a zoom (setStyleZoom) has the style's spacing
// and margins of a menu bar multiplied by it, as its font is; and a
// shortcut's underline is drawn as thick as the font has it at the size it
// shows in device pixels. Qt makes the underline of a small font at least
// one pixel of the window thick, which at a high scale factor is a block as
// tall as half the letter.
void installProgramStyle();

// The zoom the style's own lengths are drawn at in `widget` (a menu bar).
void setStyleZoom(QWidget *widget, qreal zoom);

}  // namespace talven
