#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

#include "content/vocabulary.h"

namespace talven {

// The letters and forms the phrase builder reads. What it needs to know
// about a noun stands in the noun's row of the vocabulary.

// The fourteen vowel letters in the order the harmony search tries them:
// a á o ó u ú e é i í ö ő ü ű.
QStringView vowelLetters();
// The first six of them.
QStringView backVowels();
// The last four: ö ő ü ű.
QStringView roundedFrontVowels();

// The long vowel that takes the place of a final a or e; null for any other letter.
QChar lengthenedVowel(QChar last);

// The plural ending of a harmony.
QString pluralEndingFor(Harmony harmony);

// The harmony whose plural ending `ending` is ("ek": front unrounded);
// nothing for an ending of no harmony of its own ("ak", "k").
std::optional<Harmony> harmonyOfPluralEnding(const QString &ending);

// Case suffix (relations 0-8) in the form of a harmony; empty outside 0-8.
QString caseSuffixFor(int relation, Harmony harmony);
// Whether the case suffix of a relation (0-8) begins with a vowel in all its
// harmonic forms: only "on/en/ön".
bool caseSuffixBeginsWithVowel(int relation);
// "on" after a singular noun that ends in a vowel is just "n".
inline constexpr int shortFormRelation = 1;
inline constexpr const char *shortFormAfterVowel = "n";

// Postposition (relations 9-30) with its leading blank; empty outside 9-30.
QString postpositionFor(int relation);
// The standard form a learner may write instead of the postposition of a
// relation (felett beside fölött), with its leading blank; empty where
// there is none.
QString postpositionVariantFor(int relation);

// How a singular pronoun joins its relation: whole ("ez", "az"), or cut to
// "e"/"a" and followed by the consonant that doubles the suffix's first letter
// (empty before a postposition that begins with a consonant).
struct PronounJoin {
    bool keepWhole;
    const char *consonant;
};
PronounJoin pronounJoinFor(int relation);

// Case suffix (relations 0-8) of the pronoun itself, by whether it was built
// from ez (near) or az; empty outside 0-8.
QString pronounSuffixFor(int relation, bool nearPronoun);

}  // namespace talven
