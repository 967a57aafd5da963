#pragma once

#include <QFont>

namespace talven {

// The faces the windows are designed in. Where a face is missing (Linux has
// none of them) the metric-compatible Liberation family stands in, then the
// generic family.
enum class Face { TimesNewRoman, Arial, MsSansSerif, MsSerif };

QFont uiFont(Face face, qreal pointSize, bool bold = false, bool italic = false);

}  // namespace talven
