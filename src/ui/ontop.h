#pragma once

class QWidget;

namespace talven {

// Puts a top-level window into the top-most layer, above the windows of all
// programs, or back into the normal stacking order, without moving,
// resizing, hiding or re-creating it.
void setAlwaysOnTop(QWidget *window, bool on);

}  // namespace talven
