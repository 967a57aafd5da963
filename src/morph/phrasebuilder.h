#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "content/randomsource.h"
#include "morph/phrase.h"

namespace talven {

// The phrase builder: from the drawn item and one draw of the pronoun to the
// one correct phrase. buildPhrase runs the steps below in their order; each
// step is a rule of its own and reads only what it is given: the item, and
// the row of its noun in the vocabulary.
Phrase buildPhrase(const Item &item, RandomSource &random);

// What a phrase may be built with instead of the builder's own choices, one
// standard variant form or several: the harmony the endings follow, the
// plural stem and ending, the postposition. Empty fields keep the builder's.
struct FormChoice {
    bool otherHarmony = false;
    Harmony harmony = Harmony::Back;
    QString pluralStem;
    QString pluralEnding;
    QString postposition;
};

// The phrase of an item with the pronoun already drawn, built with `choice`.
Phrase composePhrase(const Item &item, const QString &drawnPronoun,
                     const FormChoice &choice = FormChoice());

// The other right answers of an item beside the builder's own phrase, in a
// fixed order, each different from it and from one another; empty for
// most items. The pronoun part is the same as in the builder's phrase.
QStringList acceptedVariants(const Item &item, const QString &drawnPronoun);
// The same variants with their pieces, in the same order.
std::vector<Phrase> acceptedVariantPhrases(const Item &item, const QString &drawnPronoun);

// Whether a series can ask the item: its relation admits its noun, and a
// relation of two things or more (between) has a plural noun.
bool isAskable(const Item &item);

// Every item of the vocabulary and the relation table, in the answer key's
// order: noun by noun, within a noun relation by relation, within a
// relation the singular before the plural.
std::vector<Item> allItems();
// The items a series can ask (isAskable), in the same order.
std::vector<Item> askableItems();

// "az" before a noun that begins with a vowel, else "a".
QString article(const QString &noun);

// The harmony of a word by its letters: back when it holds any back vowel,
// front rounded when its last vowel is rounded and among its last four
// letters, else front unrounded.
Harmony harmonyByLetters(const QString &word);
// The harmony of a noun: its letters', unless its row says otherwise.
Harmony harmony(const Noun &noun);
PluralClass pluralClass(const Noun &noun);
Ending ending(const QString &word);

// The noun as the endings attach to it: a final a or e lengthened before a
// case suffix or the plural ending, and the noun's own plural stem in the
// plural (and, where that stem drops a vowel, before a case suffix that
// begins with a vowel).
QString stem(const Noun &noun, PlaceRelation relation, int number);

// The plural ending after a noun whose endings follow `harmony`, and the
// harmony the suffixes follow after it (which is the ending's own where the
// noun's row gives an ending against its harmony).
QString pluralEnding(const Noun &noun, Harmony harmony);
Harmony harmonyAfterPlural(const Noun &noun, Harmony harmony);

// The case suffix in the form of the harmony, or the postposition with its
// leading blank.
QString nounSuffix(const Item &item, Harmony harmony, Ending ending);

// Draws ez or az with one r from `random`.
QString drawPronoun(RandomSource &random);
// The pronoun's two pieces: cut or whole and joined to the relation's
// consonant in the singular, "ezek"/"azok" in the plural; then its own case
// suffix, or the same postposition as after the noun.
QString pronounBase(const QString &drawnPronoun, const Item &item);
QString pronounSuffix(const QString &drawnPronoun, PlaceRelation relation,
                      const QString &nounSuffix);

// The word without its last letter (empty for an empty word).
QString withoutLastLetter(const QString &word);

}  // namespace talven
