#pragma once

#include <QString>

#include "lang/languages.h"

namespace talven {

// The short explanations that follow the wrong-answer message when the
// drill can name the rule an answer breaks, one text per way of breaking
// it, in every dialogue language. A text holds placeholders in braces
// that the diagnosis fills with the item's own forms; every form it cites
// stands in the quotation marks of its language (Hungarian „…”, English
// “…”, Spanish «…», German „…“), as the message box shows plain text:
//   {noun}    the noun's dictionary form           (szoba)
//   {A}       the noun's Hungarian article, capitalised (A before szoba, Az before iskola)
//   {right}   the right form, {wrong} the form typed
//   {pronoun} the pronoun to use, ez or az
//   {piece}   the suffix, ending, stem, letter or pronoun form the rule is about
//   {long}    the lengthened vowel
//   {also}    the other right form, where the item accepts two
enum class ExplanationKey {
    accent,
    lengtheningBeforeSuffix,
    lengtheningBeforePlural,
    noLengtheningBeforePostposition,
    nounHarmony,
    pronounHarmony,
    nounSingular,
    nounPlural,
    pluralEnding,
    stemChange,
    articleAz,
    articleA,
    articleMissing,
    pronounChoice,
    pronounNumber,
    pronounCaseSuffix,
    pronounPostposition,
    pronounAssimilation,
    pronounCut,
    pronounWhole,
    relation,
    capital,
    separateWords,
    oneWord,
    spaces,
    pronounRounded,
    nounSingularEither,
    nounPluralEither,
    pluralEndingEither,
    nounRounding,  // nounHarmony where lip rounding decides: -en/-ön, -ek/-ök
};
constexpr int explanationKeyCount = 30;

// The text of `key` in a dialogue language, with its placeholders; empty
// for none or a value of no row of the language table.
QString explanationText(ExplanationKey key, Language language);

// The caption of the Options item that switches the explanations on and
// off, with its access key; empty for none or a value of no row.
QString explainMistakesCaption(Language language);

}  // namespace talven
