#pragma once

#include <QColor>
#include <QPalette>

namespace talven {

// The colours the windows are drawn in, whatever the desktop's theme: the
// light palette of Qt's own style, complete in every role for the active,
// inactive and disabled states, so that no colour of a dark (or any other)
// theme shows through beside the colours the layout fixes.
QPalette designPalette();

// Sets `role` to `colour` in the active, inactive and disabled states alike.
void setInEveryState(QPalette &palette, QPalette::ColorRole role, const QColor &colour);

}  // namespace talven
