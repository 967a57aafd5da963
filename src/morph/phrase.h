#pragma once

#include <QString>

#include "content/relations.h"
#include "content/vocabulary.h"

namespace talven {

constexpr int singularNumber = 1;
constexpr int pluralNumber = 2;

// One item of the drill as it has been drawn.
struct Item {
    int nounIndex = 0;            // vocabulary index
    PlaceRelation relation = 0;   // 0-30
    int number = singularNumber;  // singularNumber or pluralNumber
};

// The lowering nouns take "-ak" in the plural whatever their harmony says.
enum class PluralClass { Regular, Lowering };
// How the dictionary form of the noun ends.
enum class Ending { Vowel, Consonant };

// The pieces of the one correct phrase of an item, as the phrase builder
// returns them: pronoun, article, noun with its endings.
struct Phrase {
    QString article;  // "a" or "az"
    Harmony harmony = Harmony::FrontUnrounded;
    PluralClass pluralClass = PluralClass::Regular;
    Ending ending = Ending::Consonant;
    QString stem;           // the noun as the endings attach to it
    QString pluralEnding;   // written straight after the stem; empty in a singular item
    QString nounSuffix;     // case suffix, or a blank and the postposition
    QString pronounBase;    // first piece of the pronoun
    QString pronounSuffix;  // second piece of the pronoun
    QString drawnPronoun;   // what the pronoun label shows: "ez" or "az"

    // pronounBase + pronounSuffix + " " + article + " " + stem + pluralEnding
    // + nounSuffix: the expected answer, and the phrase part of a log entry.
    QString answer() const;
    // stem + pluralEnding: the noun label of a plural item.
    QString shownNoun() const;
};

}  // namespace talven
