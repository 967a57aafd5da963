#include "morph/phrasebuilder.h"

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasetables.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace talven {

namespace {

bool isVowel(QChar letter) { return vowelLetters().contains(letter); }

QChar lastLetter(const QString &word) { return word.isEmpty() ? QChar() : word.back(); }

}  // namespace

QString Phrase::answer() const
{
    return pronounBase + pronounSuffix + QLatin1Char(' ') + article + QLatin1Char(' ') + stem
           + pluralEnding + nounSuffix;
}

QString Phrase::shownNoun() const { return stem + pluralEnding; }

Phrase buildPhrase(const Item &item, RandomSource &random)
{
    return composePhrase(item, drawPronoun(random));
}

Phrase composePhrase(const Item &item, const QString &drawnPronoun, const FormChoice &choice)
{
    // An index outside the vocabulary builds from an empty word.
    static constexpr Noun noWord{"", NounGroup::RoomsAndAreas};
    const Noun *row = nounRow(item.nounIndex);
    const Noun &noun = row ? *row : noWord;
    const QString word = QString::fromUtf8(noun.word);

    Phrase phrase;
    phrase.article = article(word);
    phrase.harmony = choice.otherHarmony ? choice.harmony : harmony(noun);
    phrase.pluralClass = pluralClass(noun);
    phrase.ending = ending(word);
    phrase.stem = stem(noun, item.relation, item.number);
    if (item.number == pluralNumber) {
        if (choice.pluralStem.isEmpty()) {
            phrase.pluralEnding = pluralEnding(noun, phrase.harmony);
        } else {
            phrase.stem = choice.pluralStem;
            phrase.pluralEnding = choice.pluralEnding;
        }
        phrase.harmony = harmonyAfterPlural(noun, phrase.harmony);
    }
    phrase.nounSuffix = choice.postposition.isEmpty()
                            ? nounSuffix(item, phrase.harmony, phrase.ending)
                            : choice.postposition;
    phrase.drawnPronoun = drawnPronoun;
    phrase.pronounBase = pronounBase(phrase.drawnPronoun, item);
    phrase.pronounSuffix = pronounSuffix(phrase.drawnPronoun, item.relation, phrase.nounSuffix);
    return phrase;
}

namespace {

// The variant forms that apply to an item, one choice each, in a fixed
// order: the noun's other harmony, its other plural, the relation's other
// postposition. A plural stem in a singular item changes nothing.
std::vector<FormChoice> variantChoices(const Item &item)
{
    std::vector<FormChoice> choices;
    const Noun *noun = nounRow(item.nounIndex);
    if (noun && noun->hasVariantHarmony) {
        FormChoice choice;
        choice.otherHarmony = true;
        choice.harmony = noun->variantHarmony;
        choices.push_back(choice);
    }
    if (noun && noun->variantPluralStem != nullptr && item.number == pluralNumber) {
        FormChoice choice;
        choice.pluralStem = QString::fromUtf8(noun->variantPluralStem);
        choice.pluralEnding = QString::fromUtf8(noun->variantPluralEnding);
        choices.push_back(choice);
    }
    const QString postposition = postpositionVariantFor(item.relation);
    if (!postposition.isEmpty()) {
        FormChoice choice;
        choice.postposition = postposition;
        choices.push_back(choice);
    }
    return choices;
}

}  // namespace

QStringList acceptedVariants(const Item &item, const QString &drawnPronoun)
{
    QStringList variants;
    for (const Phrase &phrase : acceptedVariantPhrases(item, drawnPronoun))
        variants.append(phrase.answer());
    return variants;
}

std::vector<Phrase> acceptedVariantPhrases(const Item &item, const QString &drawnPronoun)
{
    const std::vector<FormChoice> choices = variantChoices(item);

    // Every combination of the choices, each taken or not, but the one that
    // takes none: the builder's own phrase.
    const QString own = composePhrase(item, drawnPronoun).answer();
    QStringList answers;
    std::vector<Phrase> variants;
    const std::size_t combinations = std::size_t{1} << choices.size();
    for (std::size_t taken = 1; taken < combinations; ++taken) {
        FormChoice combined;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if ((taken & (std::size_t{1} << i)) == 0)
                continue;
            const FormChoice &choice = choices[i];
            if (choice.otherHarmony) {
                combined.otherHarmony = true;
                combined.harmony = choice.harmony;
            }
            if (!choice.pluralStem.isEmpty()) {
                combined.pluralStem = choice.pluralStem;
                combined.pluralEnding = choice.pluralEnding;
            }
            if (!choice.postposition.isEmpty())
                combined.postposition = choice.postposition;
        }
        // A front ending in an item with a postposition leaves the phrase as it was.
        Phrase phrase = composePhrase(item, drawnPronoun, combined);
        const QString answer = phrase.answer();
        if (answer != own && !answers.contains(answer)) {
            answers.append(answer);
            variants.push_back(std::move(phrase));
        }
    }
    return variants;
}

bool isAskable(const Item &item)
{
    return admits(item.relation, item.nounIndex)
           && (item.number == pluralNumber || !forcesPlural(item.relation));
}

std::vector<Item> allItems()
{
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(nounCount) * relationCount * 2);
    for (int nounIndex = 0; nounIndex < nounCount; ++nounIndex) {
        for (PlaceRelation relation = 0; relation < relationCount; ++relation) {
            for (int number : {singularNumber, pluralNumber})
                items.push_back(Item{nounIndex, relation, number});
        }
    }
    return items;
}

std::vector<Item> askableItems()
{
    std::vector<Item> items = allItems();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Item &item) { return !isAskable(item); }),
                items.end());
    return items;
}

QString article(const QString &noun)
{
    return !noun.isEmpty() && isVowel(noun.front()) ? QStringLiteral("az") : QStringLiteral("a");
}

Harmony harmonyByLetters(const QString &word)
{
    // Any back vowel anywhere makes the word back.
    Harmony byLetters = Harmony::FrontUnrounded;
    for (QChar letter : backVowels()) {
        if (word.contains(letter)) {
            byLetters = Harmony::Back;
            break;
        }
    }

    // The last vowel, if it is among the last four letters, decides whether
    // the word is front rounded, whatever the back test found. The window
    // grows by one letter from the end, so the first vowel it holds is the
    // last vowel of the word.
    const qsizetype length = word.size();
    for (qsizetype k = 0; k <= 3; ++k) {
        const qsizetype from = std::max<qsizetype>(0, length - 1 - k);
        for (QChar letter : vowelLetters()) {
            if (word.indexOf(letter, from) >= 0)
                return roundedFrontVowels().contains(letter) ? Harmony::FrontRounded : byLetters;
        }
    }
    return byLetters;
}

Harmony harmony(const Noun &noun)
{
    switch (noun.harmonyRule) {
    case HarmonyRule::Lowering:
        return Harmony::Back;
    case HarmonyRule::FrontUnrounded:
        return Harmony::FrontUnrounded;
    case HarmonyRule::ByLetters:
        break;
    }
    return harmonyByLetters(QString::fromUtf8(noun.word));
}

PluralClass pluralClass(const Noun &noun)
{
    return noun.harmonyRule == HarmonyRule::Lowering ? PluralClass::Lowering : PluralClass::Regular;
}

Ending ending(const QString &word)
{
    return isVowel(lastLetter(word)) ? Ending::Vowel : Ending::Consonant;
}

QString stem(const Noun &noun, PlaceRelation relation, int number)
{
    // A final a or e is lengthened before a case suffix or the plural ending,
    // but not before a postposition.
    const QString word = QString::fromUtf8(noun.word);
    QString stem = word;
    const QChar lengthened = lengthenedVowel(lastLetter(word));
    if (!lengthened.isNull() && (isCaseSuffix(relation) || number == pluralNumber))
        stem = withoutLastLetter(word) + lengthened;

    if (noun.pluralStem == nullptr)
        return stem;
    // tükör + ön is tükrön, terem + en is termen.
    const bool beforeVowel =
        caseSuffixBeginsWithVowel(relation) && ending(word) == Ending::Consonant;
    if (number == pluralNumber || (noun.stemDropsVowel && beforeVowel))
        stem = QString::fromUtf8(noun.pluralStem);
    return stem;
}

QString pluralEnding(const Noun &noun, Harmony harmony)
{
    if (noun.pluralEnding != nullptr)
        return QString::fromUtf8(noun.pluralEnding);
    if (ending(QString::fromUtf8(noun.word)) == Ending::Vowel)
        return QStringLiteral("k");
    if (pluralClass(noun) == PluralClass::Lowering)
        return QStringLiteral("ak");
    return pluralEndingFor(harmony);
}

Harmony harmonyAfterPlural(const Noun &noun, Harmony harmony)
{
    // An ending against the noun's harmony brings its own: könyvek, könyveken.
    if (noun.pluralEnding == nullptr)
        return harmony;
    return harmonyOfPluralEnding(QString::fromUtf8(noun.pluralEnding)).value_or(harmony);
}

QString nounSuffix(const Item &item, Harmony harmony, Ending ending)
{
    if (!isCaseSuffix(item.relation))
        return postpositionFor(item.relation);
    // In a plural item the noun ends in the plural ending, which is a
    // consonant, so the short form belongs to singular items only.
    if (item.relation == shortFormRelation && ending == Ending::Vowel
        && item.number == singularNumber)
        return QString::fromUtf8(shortFormAfterVowel);
    return caseSuffixFor(item.relation, harmony);
}

QString drawPronoun(RandomSource &random)
{
    const double r = random.next();
    return std::floor(2 * r + 1) == 1 ? QStringLiteral("ez") : QStringLiteral("az");
}

namespace {

bool isNearPronoun(const QString &drawnPronoun)
{
    return drawnPronoun.startsWith(QLatin1Char('e'));
}

}  // namespace

QString pronounBase(const QString &drawnPronoun, const Item &item)
{
    if (item.number != singularNumber)
        return isNearPronoun(drawnPronoun) ? QStringLiteral("ezek") : QStringLiteral("azok");
    const PronounJoin join = pronounJoinFor(item.relation);
    return join.keepWhole ? drawnPronoun
                          : withoutLastLetter(drawnPronoun) + QString::fromUtf8(join.consonant);
}

QString pronounSuffix(const QString &drawnPronoun, PlaceRelation relation,
                      const QString &nounSuffix)
{
    return isCaseSuffix(relation) ? pronounSuffixFor(relation, isNearPronoun(drawnPronoun))
                                  : nounSuffix;
}

QString withoutLastLetter(const QString &word)
{
    return word.isEmpty() ? QString() : word.chopped(1);
}

}  // namespace talven
