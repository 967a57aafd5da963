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
    const QString noun = nounAt(item.nounIndex);
    Phrase phrase;
    phrase.article = article(noun);
    phrase.harmony = choice.otherHarmony ? choice.harmony : harmony(noun, item.nounIndex);
    phrase.pluralClass = pluralClass(item.nounIndex);
    phrase.ending = ending(noun);
    phrase.stem = stem(noun, item);
    if (item.number == pluralNumber) {
        if (choice.pluralStem.isEmpty()) {
            phrase.pluralEnding =
                pluralEnding(phrase.harmony, phrase.pluralClass, phrase.ending, item.nounIndex);
        } else {
            phrase.stem = choice.pluralStem;
            phrase.pluralEnding = choice.pluralEnding;
        }
        phrase.harmony = harmonyAfterPlural(phrase.harmony, item.nounIndex);
    }
    phrase.nounSuffix = choice.postposition.isEmpty()
                            ? nounSuffix(item, phrase.harmony, phrase.ending)
                            : choice.postposition;
    phrase.drawnPronoun = drawnPronoun;
    phrase.pronounBase = pronounBase(phrase.drawnPronoun, item);
    phrase.pronounSuffix = pronounSuffix(phrase.drawnPronoun, item.relation, phrase.nounSuffix);
    return phrase;
}

QStringList acceptedVariants(const Item &item, const QString &drawnPronoun)
{
    QStringList variants;
    for (const Phrase &phrase : acceptedVariantPhrases(item, drawnPronoun))
        variants.append(phrase.answer());
    return variants;
}

std::vector<Phrase> acceptedVariantPhrases(const Item &item, const QString &drawnPronoun)
{
    // Only the rows that change something in this item count: a plural stem
    // in a singular item changes nothing.
    std::vector<AcceptedVariant> rows;
    for (const AcceptedVariant &row : acceptedVariantsOf(item.nounIndex, item.relation)) {
        if (row.pluralStem == nullptr || item.number == pluralNumber)
            rows.push_back(row);
    }

    // Every combination of the rows, each taken or not, but the one that
    // takes none: the builder's own phrase.
    const QString own = composePhrase(item, drawnPronoun).answer();
    QStringList answers;
    std::vector<Phrase> variants;
    const std::size_t combinations = std::size_t{1} << rows.size();
    for (std::size_t taken = 1; taken < combinations; ++taken) {
        FormChoice choice;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if ((taken & (std::size_t{1} << i)) == 0)
                continue;
            const AcceptedVariant &row = rows[i];
            if (row.otherHarmony) {
                choice.otherHarmony = true;
                choice.harmony = row.harmony;
            }
            if (row.pluralStem != nullptr) {
                choice.pluralStem = QString::fromUtf8(row.pluralStem);
                choice.pluralEnding = QString::fromUtf8(row.pluralEnding);
            }
            if (row.postposition != nullptr)
                choice.postposition = QString::fromUtf8(row.postposition);
        }
        // A front ending in an item with a postposition leaves the phrase as it was.
        Phrase phrase = composePhrase(item, drawnPronoun, choice);
        const QString answer = phrase.answer();
        if (answer != own && !answers.contains(answer)) {
            answers.append(answer);
            variants.push_back(std::move(phrase));
        }
    }
    return variants;
}

QString article(const QString &noun)
{
    return !noun.isEmpty() && isVowel(noun.front()) ? QStringLiteral("az") : QStringLiteral("a");
}

Harmony harmony(const QString &noun, int nounIndex)
{
    if (isLoweringNoun(nounIndex))
        return Harmony::Back;
    if (isForcedFrontNoun(nounIndex))
        return Harmony::FrontUnrounded;

    // Any back vowel anywhere makes the word back.
    Harmony byLetters = Harmony::FrontUnrounded;
    for (QChar letter : backVowels()) {
        if (noun.contains(letter)) {
            byLetters = Harmony::Back;
            break;
        }
    }

    // The last vowel, if it is among the last four letters, decides whether
    // the word is front rounded, whatever the back test found. The window
    // grows by one letter from the end, so the first vowel it holds is the
    // last vowel of the word.
    const qsizetype length = noun.size();
    for (qsizetype k = 0; k <= 3; ++k) {
        const qsizetype from = std::max<qsizetype>(0, length - 1 - k);
        for (QChar letter : vowelLetters()) {
            if (noun.indexOf(letter, from) >= 0)
                return roundedFrontVowels().contains(letter) ? Harmony::FrontRounded : byLetters;
        }
    }
    return byLetters;
}

PluralClass pluralClass(int nounIndex)
{
    return isLoweringNoun(nounIndex) ? PluralClass::Lowering : PluralClass::Regular;
}

Ending ending(const QString &noun)
{
    return isVowel(lastLetter(noun)) ? Ending::Vowel : Ending::Consonant;
}

QString stem(const QString &noun, const Item &item)
{
    // A final a or e is lengthened before a case suffix or the plural ending,
    // but not before a postposition.
    QString stem = noun;
    const QChar lengthened = lengthenedVowel(lastLetter(noun));
    if (!lengthened.isNull() && (isCaseSuffix(item.relation) || item.number == pluralNumber))
        stem = withoutLastLetter(noun) + lengthened;

    if (item.number == pluralNumber) {
        const QString changed = pluralStem(item.nounIndex);
        if (!changed.isEmpty())
            stem = changed;
    } else if (caseSuffixBeginsWithVowel(item.relation) && ending(noun) == Ending::Consonant) {
        // tükör + ön is tükrön, terem + en is termen.
        const QString changed = stemBeforeVowel(item.nounIndex);
        if (!changed.isEmpty())
            stem = changed;
    }
    return stem;
}

QString pluralEnding(Harmony harmony, PluralClass pluralClass, Ending ending, int nounIndex)
{
    if (nounIndex == pluralEndingException.nounIndex)
        return QString::fromUtf8(pluralEndingException.ending);
    if (ending == Ending::Vowel)
        return QStringLiteral("k");
    if (pluralClass == PluralClass::Lowering)
        return QStringLiteral("ak");
    return pluralEndingFor(harmony);
}

Harmony harmonyAfterPlural(Harmony harmony, int nounIndex)
{
    // The exception's ending is front unrounded, and so are the suffixes after it.
    return nounIndex == pluralEndingException.nounIndex ? pluralEndingException.harmony : harmony;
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
