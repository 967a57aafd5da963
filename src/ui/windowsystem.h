#pragma once

class QWidget;

namespace talven {

// What the window system lets a program do with its windows. On Wayland the
// compositor alone places windows and decides their stacking: a program can
// neither move a window nor keep it above the others.
bool programPlacesWindows();
bool programKeepsWindowsOnTop();

// A window of fixed size offers no maximise button: its flags leave it out,
// and X11 window managers then offer none, or a disabled one. Qt's own title
// bar on Wayland draws one all the same, and a compositor that maximises a
// window which then keeps its size ends the program. For such a request the
// window follows the compositor's maximised size for as long as it takes to
// ask for the normal state again, and then has its fixed size back: the
// one set last, so that the size of a zoom applied after this call is kept.
// Call it once the window has a fixed size.
void keepFixedSize(QWidget *window);

}  // namespace talven
