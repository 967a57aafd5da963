#pragma once

namespace talven {

// Makes the program's style the one Qt would choose itself (the desktop's,
// or the one that -style or QT_STYLE_OVERRIDE names) with one change: the
// icon of a menu bar's extension button, which shows only when the menus do
// not fit their bar, is read from that style when it is first drawn, not
// when the menu bar is built. It is the first image file the main window
// would read, and before its first image Qt loads every image-format plugin
// it has, which would hold the main window's first paint back by some
// milliseconds. Call it once the QApplication exists, before any widget.
void installProgramStyle();

}  // namespace talven
