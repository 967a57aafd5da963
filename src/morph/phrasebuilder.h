#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "content/randomsource.h"
#include "morph/phrase.h"

namespace talven {

// The phrase builder: from the drawn item and one draw of the pronoun to the
// one correct phrase. buildPhrase runs the steps below in their order; each
// step is a rule of its own and reads only what it is given. `noun` is the
// dictionary form of the item's noun.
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

// "az" before a noun that begins with a vowel, else "a".
QString article(const QString &noun);

// The harmony of a word by its letters: back when it holds any back vowel,
// front rounded when its last vowel is rounded and among its last four
// letters. The nouns of the index exceptions are back or front unrounded
// whatever their letters say; a word outside the vocabulary (any other
// index) follows its letters alone.
Harmony harmony(const QString &noun, int nounIndex);
PluralClass pluralClass(int nounIndex);
Ending ending(const QString &noun);

// The noun as the endings attach to it: a final a or e lengthened before a
// case suffix or the plural ending, and the plural stems of the exceptions.
QString stem(const QString &noun, const Item &item);

// The plural ending, and the harmony the suffixes follow after it (which
// differs from the noun's own for one noun only).
QString pluralEnding(Harmony harmony, PluralClass pluralClass, Ending ending, int nounIndex);
Harmony harmonyAfterPlural(Harmony harmony, int nounIndex);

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
