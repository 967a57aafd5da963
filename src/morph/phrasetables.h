#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include "morph/phrase.h"

namespace talven {

// The letters, noun exceptions and forms the phrase builder reads. Nouns
// are named by vocabulary index.

// The fourteen vowel letters in the order the harmony search tries them:
// a á o ó u ú e é i í ö ő ü ű.
QStringView vowelLetters();
// The first six of them.
QStringView backVowels();
// The last four: ö ő ü ű.
QStringView roundedFrontVowels();

// The long vowel that takes the place of a final a or e; null for any other letter.
QChar lengthenedVowel(QChar last);

// Nouns that are back whatever their letters say and whose plural is "-ak".
bool isLoweringNoun(int nounIndex);
// Nouns that are front unrounded whatever their letters say.
bool isForcedFrontNoun(int nounIndex);
// The stem a noun takes in the plural; empty where it keeps the dictionary form.
QString pluralStem(int nounIndex);

// The plural ending of a harmony.
QString pluralEndingFor(Harmony harmony);

// The one noun whose plural ending goes against its harmony, and the
// harmony that the suffixes after that ending follow.
struct PluralEndingException {
    int nounIndex;
    const char *ending;
    Harmony harmony;
};
inline constexpr PluralEndingException pluralEndingException{54, "ek", Harmony::FrontUnrounded};

// Case suffix (relations 0-8) in the form of a harmony; empty outside 0-8.
QString caseSuffixFor(int relation, Harmony harmony);
// "on" after a singular noun that ends in a vowel is just "n".
inline constexpr int shortFormRelation = 1;
inline constexpr const char *shortFormAfterVowel = "n";

// Postposition (relations 9-30) with its leading blank; empty outside 9-30.
QString postpositionFor(int relation);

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
