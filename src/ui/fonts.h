#pragma once

#include <QFont>
#include <QString>

namespace talven {

// The faces the windows are designed in. Linux has none of them: where the
// metric-compatible Liberation family is installed the windows ask for it by
// name, so that the system's font substitutions cannot put another face in
// its place and no fallback search is made; otherwise the designed name and
// then the generic family stand in. Windows has them (or, for the bitmap
// faces, their outline successors): there they are asked for first.
enum class Face { TimesNewRoman, Arial, MsSansSerif, MsSerif };

QFont uiFont(Face face, qreal pointSize, bool bold = false, bool italic = false);

// Starts reading the system's font configuration on a thread of its own, so
// that it is ready when the first window needs its fonts; until then the
// program goes on with its start. Where the fonts are not found through font
// configuration, it does nothing.
void loadFontConfigurationAhead();

// The family uiFont() asks for first for `face`.
QString requestedFamily(Face face);

}  // namespace talven
