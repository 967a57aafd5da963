#pragma once

#include <QChar>
#include <QString>

namespace talven {

// Every run of blanks shortened to one blank, a run at either end included.
// Linear in the length of the text.
QString collapseBlanks(const QString &text);

// The text without leading and trailing blanks (blanks only, not other white space).
QString trimBlanks(const QString &text);

// The typed answer in the form it is compared in: composed (NFC), every
// space character, tab and line break taken as a blank, zero-width
// characters dropped, runs of blanks shortened to one and the ends trimmed.
// Text that looks the same comes out the same, whatever the keyboard or the
// clipboard sent; letters, accents and capitals are left as they are.
QString normaliseAnswer(const QString &typed);

// `text` with every occurrence of `search` replaced by one blank, one
// occurrence at a time from the left, until none is left. An empty search
// text or a single blank leaves the text as it is.
QString replaceByBlank(const QString &text, const QString &search);

// The answer box's key substitution: the accented letter for one of the 18
// substitution keys, every other character unchanged.
QChar substituteKey(QChar typed);

// "3/4" and the percentage rounded half to even with "%", e.g. "12%" for 12.5.
QString scoreCount(int correct, int itemNo);
QString scorePercent(double percent);

}  // namespace talven
