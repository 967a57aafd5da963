#pragma once

#include <QString>

#include "content/questionstate.h"
#include "content/randomsource.h"

namespace talven {

// The phrase builder: from relation, noun, number and drawn pronoun to the
// one correct answer. The steps run in this order, each reading what the
// earlier ones left in the record:
//   vowel, harmony, stem, plural (plural items only), suffix, pronoun.
// On entry `noun` holds the dictionary form of `nounIndex`, `relation` and
// `number` are set, `pluralEnding` and `pluralClass` are empty.

void vowel(QuestionState &q);    // articleText
void harmony(QuestionState &q);  // harmonyClass, pluralClass, vowelPos
void stem(QuestionState &q);     // endClass, noun (lengthening, plural stems)
void plural(QuestionState &q);   // pluralEnding (and harmonyClass for könyv)
void suffix(QuestionState &q);   // nounSuffix

// Draws ez or az with one r from `random`, writes pronounBase and
// pronounSuffix, and returns what the pronoun label shows: "ez" or "az".
QString pronoun(QuestionState &q, RandomSource &random);

// Runs the whole chain in order; returns the pronoun label's text.
QString buildPhrase(QuestionState &q, RandomSource &random);

// pronounBase + pronounSuffix + " " + articleText + " " + noun + pluralEnding + nounSuffix:
// the expected answer, and the phrase part of a log entry.
QString composeAnswer(const QuestionState &q);

// The word without its last letter (empty for an empty word).
QString withoutLastLetter(const QString &word);

}  // namespace talven
