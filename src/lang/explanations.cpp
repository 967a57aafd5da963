#include "lang/explanations.h"

#include <iterator>

#include "lang/catalogue.h"

namespace talven {

namespace {

// One row per key, in the order of ExplanationKey, with its Hungarian,
// English and Spanish text.
struct ExplanationRow {
    ExplanationKey key;
    const char16_t *text[3];
};

using K = ExplanationKey;
// clang-format off
constexpr ExplanationRow rows[] = {
    {K::accent,
     {u"Figyeljen az ékezetekre: „{right}”, nem „{wrong}”.",
      u"Mind the accent marks: “{right}”, not “{wrong}”.",
      u"Fíjese en los acentos: «{right}», no «{wrong}»."}},
    {K::lengtheningBeforeSuffix,
     {u"Rag előtt a szóvégi „-{piece}” megnyúlik: „{noun}” → „{right}-”.",
      u"The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”.",
      u"El sustantivo «{noun}» termina en «-{piece}», que se convierte en «-{long}-» ante un sufijo: «{right}-»."}},
    {K::lengtheningBeforePlural,
     {u"A többes szám jele előtt a szóvégi „-{piece}” megnyúlik: „{noun}” → „{right}”.",
      u"The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”.",
      u"El sustantivo «{noun}» termina en «-{piece}», que se convierte en «-{long}-» ante la terminación del plural: «{right}»."}},
    {K::noLengtheningBeforePostposition,
     {u"Névutó előtt a szóvégi „-{piece}” nem nyúlik meg: „{right}”.",
      u"Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”.",
      u"Ante una posposición, el sustantivo «{noun}» conserva la «-{piece}» final: «{right}»."}},
    {K::nounHarmony,
     {u"Hangrendi illeszkedés: „{noun}” után „-{right}” áll, nem „-{wrong}”: „{piece}”.",
      u"Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.",
      u"Armonía vocálica: tras «{noun}» va «-{right}», no «-{wrong}»: «{piece}»."}},
    {K::pronounHarmony,
     {u"Hangrendi illeszkedés: a névmás ragja az „{pronoun}” névmáshoz igazodik, nem a főnévhez: „{right}”, nem „{wrong}”.",
      u"Vowel harmony: the pronoun's suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”.",
      u"Armonía vocálica: el sufijo del pronombre se adapta al pronombre «{pronoun}», no al sustantivo: «{right}», no «{wrong}»."}},
    {K::nounSingular,
     {u"A főnév itt egyes számban áll: „{right}”, nem „{wrong}”.",
      u"The noun is singular here: “{right}”, not “{wrong}”.",
      u"Aquí el sustantivo va en singular: «{right}», no «{wrong}»."}},
    {K::nounPlural,
     {u"A főnév itt többes számban áll: „{right}”, nem „{wrong}”.",
      u"The noun is plural here: “{right}”, not “{wrong}”.",
      u"Aquí el sustantivo va en plural: «{right}», no «{wrong}»."}},
    {K::pluralEnding,
     {u"{A} „{noun}” szó többes száma „{right}”, „-{piece}” többesjellel.",
      u"The plural of “{noun}” is “{right}”, with “-{piece}”.",
      u"El plural de «{noun}» es «{right}», con «-{piece}»."}},
    {K::stemChange,
     {u"{A} „{noun}” szó töve ebben az alakban „{piece}-”: „{right}”.",
      u"Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”.",
      u"Ante esta terminación, el sustantivo «{noun}» tiene la raíz «{piece}-»: «{right}»."}},
    {K::articleAz,
     {u"Magánhangzóval kezdődő szó előtt a névelő „az”: „{right}”.",
      u"The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”.",
      u"El sustantivo «{noun}» empieza por vocal, así que el artículo es «az»: «{right}»."}},
    {K::articleA,
     {u"Mássalhangzóval kezdődő szó előtt a névelő „a”: „{right}”.",
      u"The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”.",
      u"El sustantivo «{noun}» empieza por consonante, así que el artículo es «a»: «{right}»."}},
    {K::articleMissing,
     {u"A főnév elé határozott névelő kell: „{right}”.",
      u"The noun takes the definite article: “{right}”.",
      u"El sustantivo lleva el artículo definido: «{right}»."}},
    {K::pronounChoice,
     {u"Az „{pronoun}” névmást kell használnia: „{right}”, nem „{wrong}”.",
      u"The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”.",
      u"Hay que usar el pronombre «{pronoun}»: «{right}», no «{wrong}»."}},
    {K::pronounNumber,
     {u"A névmás számban egyezik a főnévvel: „{right}”, nem „{wrong}”.",
      u"The pronoun agrees with the noun in number: “{right}”, not “{wrong}”.",
      u"El pronombre concuerda en número con el sustantivo: «{right}», no «{wrong}»."}},
    {K::pronounCaseSuffix,
     {u"A névmás is megkapja a ragot: „{wrong}” + „-{piece}” = „{right}”.",
      u"The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”.",
      u"El pronombre también lleva el sufijo: «{wrong}» + «-{piece}» da «{right}»."}},
    {K::pronounPostposition,
     {u"A névutó a névmás után is ott áll: „{right}”.",
      u"The postposition follows the pronoun too: “{right}”.",
      u"La posposición también va detrás del pronombre: «{right}»."}},
    {K::pronounAssimilation,
     {u"Az „{pronoun}” névmás „z” hangja hasonul a rag első mássalhangzójához: „{pronoun}” + „-{piece}” = „{right}”.",
      u"The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”.",
      u"La «z» del pronombre «{pronoun}» se asimila a la consonante del sufijo: «{pronoun}» + «-{piece}» da «{right}»."}},
    {K::pronounCut,
     {u"Mássalhangzóval kezdődő névutó előtt az „{pronoun}” névmás helyett „{piece}” áll: „{right}”.",
      u"Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”.",
      u"Ante una posposición que empieza por consonante, el pronombre «{pronoun}» se reduce a «{piece}»: «{right}»."}},
    {K::pronounWhole,
     {u"Magánhangzóval kezdődő névutó előtt a névmás „{pronoun}” marad: „{right}”.",
      u"Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”.",
      u"Ante una posposición que empieza por vocal, el pronombre sigue siendo «{pronoun}»: «{right}»."}},
    {K::relation,
     {u"Minden alak helyes, de más helyviszonyt fejez ki: a kép szerint „{right}” kell, nem „{wrong}”.",
      u"All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”.",
      u"Todas las formas son correctas, pero expresan otra relación: el dibujo pide «{right}», no «{wrong}»."}},
    {K::capital,
     {u"Kisbetűvel írja: „{right}”, nem „{wrong}”.",
      u"Write the phrase without capital letters: “{right}”, not “{wrong}”.",
      u"Escríbalo sin mayúsculas: «{right}», no «{wrong}»."}},
    {K::separateWords,
     {u"Külön kell írni: „{right}”, nem „{wrong}”.",
      u"These are separate words: “{right}”, not “{wrong}”.",
      u"Se escribe separado: «{right}», no «{wrong}»."}},
    {K::oneWord,
     {u"Egybe kell írni: „{right}”, nem „{wrong}”.",
      u"This is one word: “{right}”, not “{wrong}”.",
      u"Se escribe junto: «{right}», no «{wrong}»."}},
    {K::spaces,
     {u"Figyeljen a szóközökre: „{right}”.",
      u"Mind the spaces between the words: “{right}”.",
      u"Fíjese en los espacios entre las palabras: «{right}»."}},
    {K::pronounRounded,
     {u"Illeszkedés: az „{pronoun}” névmás magánhangzója ajakréses, ezért a ragja „-{piece}”: „{right}”, nem „{wrong}”.",
      u"Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”.",
      u"Armonía vocálica: el pronombre «{pronoun}» no tiene vocal redondeada, así que su sufijo es «-{piece}»: «{right}», no «{wrong}»."}},
    {K::nounSingularEither,
     {u"A főnév itt egyes számban áll: „{right}” vagy „{also}”, nem „{wrong}”.",
      u"The noun is singular here: “{right}” or “{also}”, not “{wrong}”.",
      u"Aquí el sustantivo va en singular: «{right}» o «{also}», no «{wrong}»."}},
    {K::nounPluralEither,
     {u"A főnév itt többes számban áll: „{right}” vagy „{also}”, nem „{wrong}”.",
      u"The noun is plural here: “{right}” or “{also}”, not “{wrong}”.",
      u"Aquí el sustantivo va en plural: «{right}» o «{also}», no «{wrong}»."}},
    {K::pluralEndingEither,
     {u"{A} „{noun}” szó többes száma „{right}” vagy „{also}”; mindkét alak helyes.",
      u"The plural of “{noun}” is “{right}” or “{also}”; both forms are right.",
      u"El plural de «{noun}» es «{right}» o «{also}»; las dos formas son correctas."}},
    {K::nounRounding,
     {u"Illeszkedés: „{noun}” után „-{right}” áll, nem „-{wrong}”: „{piece}”.",
      u"Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.",
      u"Armonía vocálica: tras «{noun}» va «-{right}», no «-{wrong}»: «{piece}»."}},
};
// clang-format on
static_assert(std::size(rows) == explanationKeyCount);

constexpr bool rowsInKeyOrder()
{
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].key != static_cast<ExplanationKey>(i))
            return false;
    }
    return true;
}
static_assert(rowsInKeyOrder(), "explanationText reads a key's row by its position");

constexpr const char16_t *explainMistakesCaptions[] = {
    u"&Hibák magyarázata",
    u"&Explain mistakes",
    u"&Explicar los errores",
};

bool isDialogueLanguage(int language) { return language >= hungarian && language <= spanish; }

}  // namespace

QString explanationText(ExplanationKey key, int language)
{
    if (!isDialogueLanguage(language))
        return QString();
    const ExplanationRow &row = rows[static_cast<std::size_t>(key)];
    return QString::fromUtf16(row.text[language - hungarian]);
}

QString explainMistakesCaption(int language)
{
    if (!isDialogueLanguage(language))
        return QString();
    return QString::fromUtf16(explainMistakesCaptions[language - hungarian]);
}

}  // namespace talven
