#pragma once

#include <QString>

namespace talven {

// Vowel harmony: which of the three forms of a suffix a noun takes.
enum class Harmony { Back, FrontUnrounded, FrontRounded };

// The four groups of the vocabulary. A relation admits nouns by their
// group (content/relations.h).
enum class NounGroup {
    RoomsAndAreas,
    BuildingsAndContainers,
    ObjectsAndVehicles,
    SurfacesAndOpenPlaces
};

// Where a noun's harmony comes from.
enum class HarmonyRule {
    ByLetters,       // its vowels decide
    Lowering,        // back whatever its vowels say, and its plural is "-ak" (poharak, hidak)
    FrontUnrounded,  // front unrounded whatever its vowels say (tanterem, mosógép)
};

// Everything the phrase builder needs to know about one noun: one row of
// the vocabulary. Only `word` and `group` are given for most nouns; the
// others keep their defaults, which mean "the rules apply as they are".
// The with… and also… functions return the row with one fact added, so that
// a row of the table reads as what it says about its noun.
struct Noun {
    const char *word;  // dictionary form, lowercase
    NounGroup group;
    HarmonyRule harmonyRule = HarmonyRule::ByLetters;
    // The stem that takes the plural ending in place of the dictionary form
    // (poharak); nullptr where the dictionary form takes it.
    const char *pluralStem = nullptr;
    // The plural stem drops the vowel of the last syllable (tükr-, term-), as
    // it does before any ending that begins with a vowel: so it also stands
    // before such a case suffix in the singular (tükrön, termen).
    bool stemDropsVowel = false;
    // A plural ending that goes against the noun's harmony (könyvek); the
    // suffixes after it follow the ending. nullptr where the rules choose it.
    const char *pluralEnding = nullptr;

    // Accepted variants: standard forms a learner may write beside the
    // builder's own, each independent of the other.
    // The endings may also follow `variantHarmony` (fotelben beside fotelban).
    bool hasVariantHarmony = false;
    Harmony variantHarmony = Harmony::Back;
    // In the plural, this stem and ending are right as well (falvak beside faluk).
    const char *variantPluralStem = nullptr;
    const char *variantPluralEnding = nullptr;

    constexpr Noun lowering() const
    {
        Noun noun = *this;
        noun.harmonyRule = HarmonyRule::Lowering;
        return noun;
    }
    constexpr Noun frontUnrounded() const
    {
        Noun noun = *this;
        noun.harmonyRule = HarmonyRule::FrontUnrounded;
        return noun;
    }
    constexpr Noun withPluralStem(const char *stem) const
    {
        Noun noun = *this;
        noun.pluralStem = stem;
        return noun;
    }
    constexpr Noun withVowelDroppingStem(const char *stem) const
    {
        Noun noun = withPluralStem(stem);
        noun.stemDropsVowel = true;
        return noun;
    }
    constexpr Noun withPluralEnding(const char *ending) const
    {
        Noun noun = *this;
        noun.pluralEnding = ending;
        return noun;
    }
    constexpr Noun alsoWithHarmony(Harmony harmony) const
    {
        Noun noun = *this;
        noun.hasVariantHarmony = true;
        noun.variantHarmony = harmony;
        return noun;
    }
    constexpr Noun alsoWithPlural(const char *stem, const char *ending) const
    {
        Noun noun = *this;
        noun.variantPluralStem = stem;
        noun.variantPluralEnding = ending;
        return noun;
    }
};

// The number of nouns: the length of the vocabulary table.
extern const int nounCount;

// The row of noun `index` (0 to nounCount - 1); nullptr outside.
const Noun *nounRow(int index);

// Dictionary form of noun `index`; empty outside the vocabulary.
QString nounAt(int index);

}  // namespace talven
