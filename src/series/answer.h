#pragma once

#include <QChar>
#include <QString>

namespace talven {

// Every run of blanks shortened to one blank, a run at either end included.
// Linear in the length of the text.
QString collapseBlanks(const QString &text);

// The text without leading and trailing blanks (blanks only, not other white space).
QString trimBlanks(const QString &text);

// The learner's answer as it is compared with the expected one: every run
// of blanks shortened to one blank, and none at either end.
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
