#pragma once

#include <QList>

#include "lang/languages.h"
#include "series/sheetitems.h"

namespace talven {

// talven-phrases --check: marks answers read from standard input, one UTF-8
// line each, "noun<TAB>relation<TAB>number<TAB>pronoun<TAB>typed", and
// writes to standard output for each well-formed line its five fields, then
// the verdict (right or wrong), the code of the rule a wrong answer breaks
// (or nothing) and the explanation of that rule in `language` (a row of
// lang/languages.h), tab-separated. A line whose item no series asks is
// malformed too. A malformed line gets a one-line message on standard error,
// headed by `program`, and no output line. The results of the lines read so
// far go out before each read, so that a line typed gets its result at once.
// The first failed write ends the marking. Returns 0, 2 when a line was
// malformed, 1 when the input could not be read or the output not written.
int checkAnswers(const char *program, Language language);

// talven-phrases --check --seed: marks a pupil's answers to the sheet of
// `items`, one UTF-8 line each in the sheet's order (sheetmarking.h), and
// writes for each line up to the sheet's last item the item's number, the
// answer, right, wrong or empty, the right answer with its variants, the
// rule and the explanation, tab-separated, then the score line. Lines past
// the sheet's items are counted, not kept. Read and written as
// checkAnswers does. Returns 0; 2 when a line is not UTF-8 or the lines are
// more or fewer than the items (a message names both counts); 1 when the
// input could not be read or the output not written.
int checkSheetAnswers(const char *program, const QList<sheet::SheetItem> &items, Language language);

}  // namespace talven
