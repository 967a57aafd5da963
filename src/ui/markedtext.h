#pragma once

#include <QColor>
#include <QString>

#include "series/notifier.h"

namespace talven {

// The colour a line's marked parts are drawn in on `background`: a dark
// red on a light ground, a light red on a dark one, whichever stands out
// more; either reads at a contrast of at least 4.5 to 1 on the grounds of
// the usual light and dark themes.
QColor markColour(const QColor &background);

// `line` as rich text for a message box: the learner's text escaped (it is
// never read as markup), its wrong parts bold in `colour`, a place where
// letters or a word are missing shown by a caret (‸) in the same way, a
// wrong blank by an open box (␣).
QString markedHtml(const MarkedLine &line, const QColor &colour);

// Plain text of a message as rich text: escaped, line breaks kept.
QString plainAsHtml(const QString &text);

}  // namespace talven
