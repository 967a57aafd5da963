#include "morph/phrasebuilder.h"

#include "content/relations.h"
#include "morph/phrasetables.h"

#include <algorithm>
#include <cmath>

namespace talven {

namespace {

bool isVowel(QChar letter) { return vowelLetters().contains(letter); }

QChar lastLetter(const QString &word) { return word.isEmpty() ? QChar() : word.back(); }

bool isCaseSuffix(int relation) { return relation >= 0 && relation < firstPostposition; }

// 1-based position in the whole of `word` of the first `letter` at or after
// 1-based position `from`; 0 when there is none. vowelPos keeps these.
int findFrom(const QString &word, QChar letter, int from)
{
    return static_cast<int>(word.indexOf(letter, from - 1)) + 1;
}

}  // namespace

void vowel(QuestionState &q)
{
    q.articleText = QStringLiteral("a");
    if (!q.noun.isEmpty() && isVowel(q.noun.front()))
        q.articleText = QStringLiteral("az");
}

void harmony(QuestionState &q)
{
    q.harmonyClass = QStringLiteral("pa");

    // Any back vowel anywhere makes the word back.
    for (QChar letter : backVowels()) {
        q.vowelPos = findFrom(q.noun, letter, 1);
        if (q.vowelPos > 0) {
            q.harmonyClass = QStringLiteral("ve");
            break;
        }
    }

    // The last vowel, if it is among the last four letters, decides whether
    // the word is front rounded, whatever the back test found. The window
    // grows by one letter from the end, so the first vowel it holds is the
    // last vowel of the word.
    const int length = static_cast<int>(q.noun.size());
    bool found = false;
    for (int k = 0; k <= 3 && !found; ++k) {
        const int from = std::max(1, length - k);
        for (QChar letter : vowelLetters()) {
            q.vowelPos = findFrom(q.noun, letter, from);
            if (q.vowelPos > 0) {
                if (roundedFrontVowels().contains(letter))
                    q.harmonyClass = QStringLiteral("eos");
                found = true;
                break;
            }
        }
    }

    if (isLoweringNoun(q.nounIndex)) {
        q.harmonyClass = QStringLiteral("ve");
        q.pluralClass = QStringLiteral("as");
    } else if (isForcedFrontNoun(q.nounIndex)) {
        q.harmonyClass = QStringLiteral("pa");
    }
}

void stem(QuestionState &q)
{
    // endClass describes the dictionary form, so it is set before the noun
    // changes below.
    const QChar last = lastLetter(q.noun);
    q.endClass = isVowel(last) ? QStringLiteral("mgh") : QStringLiteral("msgh");

    // A final a or e is lengthened before a case suffix or the plural ending,
    // but not before a postposition.
    const QChar lengthened = lengthenedVowel(last);
    if (!lengthened.isNull() && (isCaseSuffix(q.relation) || q.number == 2))
        q.noun = withoutLastLetter(q.noun) + lengthened;

    if (q.number == 2) {
        const QString changed = pluralStem(q.nounIndex);
        if (!changed.isEmpty())
            q.noun = changed;
    }
}

void plural(QuestionState &q)
{
    const QString byHarmony = pluralEndingFor(q.harmonyClass);
    if (!byHarmony.isEmpty())
        q.pluralEnding = byHarmony;
    if (q.pluralClass == QLatin1String("as"))
        q.pluralEnding = QStringLiteral("ak");
    if (q.endClass == QLatin1String("mgh"))
        q.pluralEnding = QStringLiteral("k");
    if (q.nounIndex == pluralEndingException.nounIndex) {
        // The ending is front unrounded, and so are the suffixes after it.
        q.pluralEnding = QString::fromUtf8(pluralEndingException.ending);
        q.harmonyClass = QString::fromUtf8(pluralEndingException.harmonyClass);
    }
}

void suffix(QuestionState &q)
{
    if (isCaseSuffix(q.relation)) {
        q.nounSuffix = caseSuffixFor(q.relation, q.harmonyClass);
        // In a plural item the noun ends in the plural ending, which is a
        // consonant, so the short form belongs to singular items only.
        if (q.relation == shortFormRelation && q.endClass == QLatin1String("mgh") && q.number == 1)
            q.nounSuffix = QString::fromUtf8(shortFormAfterVowel);
    } else {
        q.nounSuffix = postpositionFor(q.relation);
    }
}

QString pronoun(QuestionState &q, RandomSource &random)
{
    const double r = random.next();
    QString drawn = std::floor(2 * r + 1) == 1 ? QStringLiteral("ez") : QStringLiteral("az");
    const bool nearPronoun = drawn.front() == QLatin1Char('e');

    if (q.number == 1) {
        const PronounJoin join = pronounJoinFor(q.relation);
        q.pronounBase =
            join.keepWhole ? drawn : withoutLastLetter(drawn) + QString::fromUtf8(join.consonant);
    } else {
        q.pronounBase = nearPronoun ? QStringLiteral("ezek") : QStringLiteral("azok");
    }

    q.pronounSuffix =
        isCaseSuffix(q.relation) ? pronounSuffixFor(q.relation, nearPronoun) : q.nounSuffix;
    return drawn;
}

QString buildPhrase(QuestionState &q, RandomSource &random)
{
    vowel(q);
    harmony(q);
    stem(q);
    if (q.number == 2)
        plural(q);
    suffix(q);
    return pronoun(q, random);
}

QString composeAnswer(const QuestionState &q)
{
    return q.pronounBase + q.pronounSuffix + QLatin1Char(' ') + q.articleText + QLatin1Char(' ')
           + q.noun + q.pluralEnding + q.nounSuffix;
}

QString withoutLastLetter(const QString &word)
{
    return word.isEmpty() ? QString() : word.chopped(1);
}

}  // namespace talven
