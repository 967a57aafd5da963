#include "morph/phrasebuilder.h"

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasetables.h"

#include <algorithm>
#include <cmath>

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
    const QString noun = nounAt(item.nounIndex);
    Phrase phrase;
    phrase.article = article(noun);
    phrase.harmony = harmony(noun, item.nounIndex);
    phrase.pluralClass = pluralClass(item.nounIndex);
    phrase.ending = ending(noun);
    phrase.stem = stem(noun, item);
    if (item.number == pluralNumber) {
        phrase.pluralEnding =
            pluralEnding(phrase.harmony, phrase.pluralClass, phrase.ending, item.nounIndex);
        phrase.harmony = harmonyAfterPlural(phrase.harmony, item.nounIndex);
    }
    phrase.nounSuffix = nounSuffix(item, phrase.harmony, phrase.ending);
    phrase.drawnPronoun = drawPronoun(random);
    phrase.pronounBase = pronounBase(phrase.drawnPronoun, item);
    phrase.pronounSuffix = pronounSuffix(phrase.drawnPronoun, item.relation, phrase.nounSuffix);
    return phrase;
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
