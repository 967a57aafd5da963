#pragma once

#include <QString>

#include <vector>

#include "lang/catalogue.h"
#include "series/diagnosis.h"
#include "series/notifier.h"

namespace talven {

// A wrong answer as its message shows it: the answer with the parts the
// verdict found wrong, and where they are in words in the catalogue's
// language. Empty when the verdict has no answer or no part.
MarkedLine markedAnswer(const Diagnosis &verdict, const TextCatalogue &catalogue);

// Where `parts` are in an answer of `wordCount` words, as sentences for a
// screen reader: "The mistake is in the second word.", "A word is missing
// before the third word."
QString wrongPartsInWords(const std::vector<WrongPart> &parts, int wordCount,
                          const TextCatalogue &catalogue);

}  // namespace talven
