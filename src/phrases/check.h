#pragma once

#include <cstdio>

namespace talven {

// talven-phrases --check: marks answers read from `in`, one UTF-8 line
// each, "noun<TAB>relation<TAB>number<TAB>pronoun<TAB>typed", and writes to
// `out` for each well-formed line its five fields, then the verdict (right
// or wrong), the code of the rule a wrong answer breaks (or nothing) and
// the explanation of that rule in `language` (1 Hungarian, 2 English, 3
// Spanish), tab-separated. A malformed line gets a one-line message on
// `err` and no output line. Returns 0, 2 when a line was malformed, 1 when
// the input could not be read or the output not written.
int checkAnswers(std::FILE *in, std::FILE *out, std::FILE *err, int language);

}  // namespace talven
