#pragma once

// A pupil's answers to a worksheet, marked: one answer per line in the
// sheet's order (an empty line for an item not answered; the worked example
// is not an item), each judged as the drill judges an answer (judgeAnswer),
// and the score. What talven-phrases --check --seed writes and what
// talven-worksheet --mark prints on the marked sheet, from this one place.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "series/diagnosis.h"
#include "series/sheetitems.h"

namespace talven::sheet {

enum class Mark { right, wrong, empty };

// One item of the sheet with the pupil's answer.
struct MarkedItem {
    QString typed;  // the line as the pupil wrote it
    Mark mark = Mark::empty;
    Diagnosis diagnosis;  // meaningful for a wrong answer
    QString rule;         // the rule's code (ruleCode), or empty
    QString explanation;  // the rule explained in the sheet's language, or empty
};

// The lines of `input`, each without its line break (and without the
// carriage return of CR LF); a line break at the end opens no line of its
// own. `notUtf8` gets the numbers (from 1) of the lines that are not UTF-8
// text; they are read with the bad bytes replaced.
QStringList answerLines(const QByteArray &input, QList<int> &notUtf8);

// The first answers.size() items of `items` (all of them when there are
// more answers) with their answers, marked; explanations in `language`
// (a row of lang/languages.h). A line of blanks only
// is an item not answered.
QList<MarkedItem> markAnswers(const QList<SheetItem> &items, const QStringList &answers,
                              Language language);

// How many of the marked items are right.
int rightCount(const QList<MarkedItem> &marked);

// The item's answer and its variants, as the answer key shows them in one
// field: "answer | variant | ...".
QString rightAnswers(const SheetItem &item);

// "score 22 25 88%": the right answers, the sheet's items and the
// percentage, rounded as the drill rounds its score (scorePercent).
QString scoreLine(int right, int items);

// The message for answers that do not match the sheet, naming both counts;
// empty when they match.
QString answerCountMismatch(qsizetype lines, qsizetype items);

}  // namespace talven::sheet
