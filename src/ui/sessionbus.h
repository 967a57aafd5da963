#pragma once

namespace talven {

// Connects to the desktop's session bus on a thread of its own. Qt looks
// for the screen readers' bus through it when the first window is shown,
// and the window waits until the connection is made. Called from main()
// before the QApplication is constructed, which takes longer than the
// connection, the first window finds the connection made. The thread is
// waited for when the QApplication ends. Where Qt reaches no screen reader
// over D-Bus (Windows), it does nothing.
void connectSessionBusAhead();

}  // namespace talven
