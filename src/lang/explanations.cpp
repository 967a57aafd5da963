#include "lang/explanations.h"

#include <iterator>

#include "lang/languages.h"

namespace talven {

namespace {

// One row per key, in the order of ExplanationKey, with its text ID; the
// comment above each is the English text (the source text of the
// translation files).
struct ExplanationRow {
    ExplanationKey key;
    const char *id;
};

using K = ExplanationKey;
// clang-format off
constexpr ExplanationRow rows[] = {
    //% "Mind the accent marks: “{right}”, not “{wrong}”."
    {K::accent, QT_TRID_NOOP("explanation.accent")},
    //% "The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”."
    {K::lengtheningBeforeSuffix, QT_TRID_NOOP("explanation.lengtheningBeforeSuffix")},
    //% "The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”."
    {K::lengtheningBeforePlural, QT_TRID_NOOP("explanation.lengtheningBeforePlural")},
    //% "Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”."
    {K::noLengtheningBeforePostposition, QT_TRID_NOOP("explanation.noLengtheningBeforePostposition")},
    //% "Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”."
    {K::nounHarmony, QT_TRID_NOOP("explanation.nounHarmony")},
    //% "Vowel harmony: the pronoun's suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”."
    {K::pronounHarmony, QT_TRID_NOOP("explanation.pronounHarmony")},
    //% "The noun is singular here: “{right}”, not “{wrong}”."
    {K::nounSingular, QT_TRID_NOOP("explanation.nounSingular")},
    //% "The noun is plural here: “{right}”, not “{wrong}”."
    {K::nounPlural, QT_TRID_NOOP("explanation.nounPlural")},
    //% "The plural of “{noun}” is “{right}”, with “-{piece}”."
    {K::pluralEnding, QT_TRID_NOOP("explanation.pluralEnding")},
    //% "Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”."
    {K::stemChange, QT_TRID_NOOP("explanation.stemChange")},
    //% "The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”."
    {K::articleAz, QT_TRID_NOOP("explanation.articleAz")},
    //% "The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”."
    {K::articleA, QT_TRID_NOOP("explanation.articleA")},
    //% "The noun takes the definite article: “{right}”."
    {K::articleMissing, QT_TRID_NOOP("explanation.articleMissing")},
    //% "The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”."
    {K::pronounChoice, QT_TRID_NOOP("explanation.pronounChoice")},
    //% "The pronoun agrees with the noun in number: “{right}”, not “{wrong}”."
    {K::pronounNumber, QT_TRID_NOOP("explanation.pronounNumber")},
    //% "The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”."
    {K::pronounCaseSuffix, QT_TRID_NOOP("explanation.pronounCaseSuffix")},
    //% "The postposition follows the pronoun too: “{right}”."
    {K::pronounPostposition, QT_TRID_NOOP("explanation.pronounPostposition")},
    //% "The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”."
    {K::pronounAssimilation, QT_TRID_NOOP("explanation.pronounAssimilation")},
    //% "Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”."
    {K::pronounCut, QT_TRID_NOOP("explanation.pronounCut")},
    //% "Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”."
    {K::pronounWhole, QT_TRID_NOOP("explanation.pronounWhole")},
    //% "All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”."
    {K::relation, QT_TRID_NOOP("explanation.relation")},
    //% "Write the phrase without capital letters: “{right}”, not “{wrong}”."
    {K::capital, QT_TRID_NOOP("explanation.capital")},
    //% "These are separate words: “{right}”, not “{wrong}”."
    {K::separateWords, QT_TRID_NOOP("explanation.separateWords")},
    //% "This is one word: “{right}”, not “{wrong}”."
    {K::oneWord, QT_TRID_NOOP("explanation.oneWord")},
    //% "Mind the spaces between the words: “{right}”."
    {K::spaces, QT_TRID_NOOP("explanation.spaces")},
    //% "Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”."
    {K::pronounRounded, QT_TRID_NOOP("explanation.pronounRounded")},
    //% "The noun is singular here: “{right}” or “{also}”, not “{wrong}”."
    {K::nounSingularEither, QT_TRID_NOOP("explanation.nounSingularEither")},
    //% "The noun is plural here: “{right}” or “{also}”, not “{wrong}”."
    {K::nounPluralEither, QT_TRID_NOOP("explanation.nounPluralEither")},
    //% "The plural of “{noun}” is “{right}” or “{also}”; both forms are right."
    {K::pluralEndingEither, QT_TRID_NOOP("explanation.pluralEndingEither")},
    //% "Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”."
    {K::nounRounding, QT_TRID_NOOP("explanation.nounRounding")},
};
// clang-format on
static_assert(std::size(rows) == explanationKeyCount);

// Compares each row's key with the row's own index. It is constexpr so that the assertion below
// can run it during compilation, at no cost when the program runs.
constexpr bool rowsInKeyOrder()
{
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The enum gives no explicit values, so its keys count up from 0 and can be compared with
        // the index. If the rows for articleAz (10) and articleA (11) changed places, the loop
        // would stop at i = 10, where it finds key 11.
        if (rows[i].key != static_cast<ExplanationKey>(i))
            return false;
    }
    return true;
}
// The size assertion above catches a missing or surplus row, but two swapped rows keep the count
// at 25 and would pass it. A new key needs its enumerator, its row at the same position and a
// higher explanationKeyCount together.
static_assert(rowsInKeyOrder(), "explanationText reads a key's row by its position");

//% "&Explain mistakes"
constexpr const char *explainCaptionId = QT_TRID_NOOP("explainCaption");

}  // namespace

QString explanationText(ExplanationKey key, Language language)
{
    return translatedText(language, rows[static_cast<std::size_t>(key)].id);
}

QString explainMistakesCaption(Language language)
{
    return translatedText(language, explainCaptionId);
}

}  // namespace talven
