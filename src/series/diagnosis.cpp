// The diagnosis of a wrong answer. From the builder's own functions it
// derives, for an item, the phrases that break exactly one rule of the
// phrase (a final vowel not lengthened, a suffix in the other harmony, the
// other article...), each with the rule and the forms that explain it. A
// typed phrase that is one of them names that rule; one that several rules
// could have produced names none. Three rules are found by comparison
// instead: the phrase is right once its accents are ignored, its capitals
// lowered, or its blanks moved.
#include "series/diagnosis.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"
#include "morph/phrasetables.h"
#include "series/answer.h"

namespace talven {

namespace {

struct RuleName {
    Rule rule;
    const char *code;
};
constexpr RuleName ruleNames[] = {
    {Rule::accent, "accent"},
    {Rule::lengthening, "lengthening"},
    {Rule::harmony, "harmony"},
    {Rule::plural, "plural"},
    {Rule::stem, "stem"},
    {Rule::article, "article"},
    {Rule::pronounChoice, "pronoun-choice"},
    {Rule::pronounNumber, "pronoun-number"},
    {Rule::pronounSuffix, "pronoun-suffix"},
    {Rule::pronounAssimilation, "pronoun-assimilation"},
    {Rule::pronounForm, "pronoun-form"},
    {Rule::relation, "relation"},
    {Rule::capital, "capital"},
    {Rule::together, "together"},
};
static_assert(std::size(ruleNames) == ruleCount);

const QChar blank(u' ');

// One reading of a wrong phrase: the rule it breaks and how to explain it.
struct Reading {
    Rule rule;
    ExplanationKey explanation;
    MistakeForms forms;
    std::size_t right = 0;  // the right phrase it was made from
};

// A right phrase of the item, and where in it the noun's final a or e
// stands (lengthened or not), which only the lengthening rule may change.
struct RightPhrase {
    Phrase phrase;
    QString answer;
    QString pronoun;  // the pronoun with its suffix or postposition
    QString noun;     // the noun with its endings (and postposition)
    qsizetype finalVowelAt = -1;
};

QString pronounPart(const Phrase &p) { return p.pronounBase + p.pronounSuffix; }
QString nounPart(const Phrase &p) { return p.stem + p.pluralEnding + p.nounSuffix; }
// The noun as one word: with its case suffix, without a postposition.
QString nounWord(const Phrase &p, PlaceRelation relation)
{
    return isCaseSuffix(relation) ? nounPart(p) : p.stem + p.pluralEnding;
}

QString joined(const QString &pronoun, const QString &article, const QString &noun)
{
    QString phrase;
    phrase.reserve(pronoun.size() + article.size() + noun.size() + 2);
    phrase.append(pronoun);
    phrase.append(blank);
    if (!article.isEmpty()) {
        phrase.append(article);
        phrase.append(blank);
    }
    phrase.append(noun);
    return phrase;
}

bool isNear(const QString &drawnPronoun) { return drawnPronoun == QLatin1String("ez"); }
QString otherPronoun(const QString &drawnPronoun)
{
    return isNear(drawnPronoun) ? QStringLiteral("az") : QStringLiteral("ez");
}
int otherNumber(int number) { return number == singularNumber ? pluralNumber : singularNumber; }

std::vector<Phrase> rightPhrasesOf(const Item &item, const QString &drawnPronoun)
{
    std::vector<Phrase> phrases{composePhrase(item, drawnPronoun)};
    for (Phrase &variant : acceptedVariantPhrases(item, drawnPronoun))
        phrases.push_back(std::move(variant));
    return phrases;
}

// The harmony whose vowel a plural ending carries, and the endings of the
// other harmonies that a learner may put in its place.
struct PluralEndingForms {
    const char *ending;
    Harmony harmony;
    std::array<const char *, 2> otherHarmonies;
};
constexpr PluralEndingForms pluralEndingForms[] = {
    {"ok", Harmony::Back, {"ek", "ök"}},
    {"ek", Harmony::FrontUnrounded, {"ok", "ök"}},
    {"ök", Harmony::FrontRounded, {"ok", "ek"}},
    {"ak", Harmony::Back, {"ek", nullptr}},
};

// The explanation that names two right forms instead of one.
std::optional<ExplanationKey> eitherKey(ExplanationKey key)
{
    switch (key) {
    case ExplanationKey::nounSingular:
        return ExplanationKey::nounSingularEither;
    case ExplanationKey::nounPlural:
        return ExplanationKey::nounPluralEither;
    default:
        return std::nullopt;
    }
}

const PluralEndingForms *formsOfPluralEnding(const QString &ending)
{
    for (const PluralEndingForms &forms : pluralEndingForms) {
        if (ending == QString::fromUtf8(forms.ending))
            return &forms;
    }
    return nullptr;
}

// The letter without its accent mark, keeping its case: á, ö, ő, õ give a
// and o. The letters of Latin-1 and Latin Extended-A come from a table
// made once; the rest keep their accents.
QChar withoutAccent(QChar letter)
{
    constexpr char16_t firstAccented = 0xC0;
    constexpr char16_t lastAccented = 0x17F;
    static const auto plain = [] {
        std::array<char16_t, lastAccented - firstAccented + 1> table{};
        for (char16_t c = firstAccented; c <= lastAccented; ++c) {
            const QString decomposed = QChar(c).decomposition();
            table[c - firstAccented] = decomposed.isEmpty() ? c : decomposed.front().unicode();
        }
        return table;
    }();
    const char16_t c = letter.unicode();
    return c < firstAccented || c > lastAccented ? letter : QChar(plain[c - firstAccented]);
}

QString withoutAccents(const QString &text)
{
    QString result = text;
    for (QChar &letter : result)
        letter = withoutAccent(letter);
    return result;
}

QString withoutBlanks(const QString &text)
{
    QString result = text;
    result.remove(blank);
    return result;
}

// The words of `right` that `typed` writes otherwise, and those of `typed`,
// for two phrases with the same blanks.
std::pair<QString, QString> differingWords(const QString &right, const QString &typed)
{
    QString rightOnes;
    QString typedOnes;
    std::vector<QStringView> named;  // a word that stands twice is named once
    qsizetype from = 0;
    while (from <= right.size() && from <= typed.size()) {
        qsizetype end = right.indexOf(blank, from);
        if (end < 0)
            end = right.size();
        qsizetype typedEnd = typed.indexOf(blank, from);
        if (typedEnd < 0)
            typedEnd = typed.size();
        const QStringView rightWord = QStringView(right).mid(from, end - from);
        const QStringView typedWord = QStringView(typed).mid(from, typedEnd - from);
        if (rightWord != typedWord
            && std::find(named.begin(), named.end(), rightWord) == named.end()) {
            named.push_back(rightWord);
            if (!rightOnes.isEmpty()) {
                rightOnes += QStringLiteral(", ");
                typedOnes += QStringLiteral(", ");
            }
            rightOnes += rightWord;
            typedOnes += typedWord;
        }
        from = std::max(end, typedEnd) + 1;
    }
    return {rightOnes, typedOnes};
}

Diagnosis differingWordsDiagnosis(Rule rule, ExplanationKey explanation, const QString &right,
                                  const QString &typed)
{
    Diagnosis d;
    d.rule = rule;
    d.explanation = explanation;
    std::tie(d.forms.right, d.forms.wrong) = differingWords(right, typed);
    return d;
}

std::optional<Diagnosis> accentsReading(const RightPhrase &right, const QString &typed)
{
    // A lost or added accent on the noun's final vowel is a lengthening mistake.
    if (right.finalVowelAt >= 0 && typed[right.finalVowelAt] != right.answer[right.finalVowelAt])
        return std::nullopt;
    return differingWordsDiagnosis(Rule::accent, ExplanationKey::accent, right.answer, typed);
}

QString lowered(const QString &text) { return text.toLower(); }

std::optional<Diagnosis> capitalsReading(const RightPhrase &right, const QString &typed)
{
    return differingWordsDiagnosis(Rule::capital, ExplanationKey::capital, right.answer, typed);
}

// A right phrase written with other blanks: the words written together
// that belong apart, those written apart that belong together, or, where
// both or neither, the right phrase whole.
std::optional<Diagnosis> blanksReading(const RightPhrase &right, const QString &typed)
{
    // Pair the words up: a group of right words written as one typed
    // word, or one right word written as several.
    const QStringList rightWords = right.answer.split(blank);
    const QStringList typedWords = typed.split(blank);
    qsizetype i = 0;
    qsizetype j = 0;
    QStringList joinedGroups;  // right words written together
    QStringList splitGroups;   // right words written apart
    QStringList typedJoined;
    QStringList typedSplit;
    bool mixed = false;
    while (i < rightWords.size() && j < typedWords.size()) {
        QString r = rightWords[i];
        QString t = typedWords[j];
        QStringList rs{r};
        QStringList ts{t};
        while (r != t) {
            if (r.size() < t.size() && i + 1 < rightWords.size()) {
                r += rightWords[++i];
                rs.append(rightWords[i]);
            } else if (r.size() > t.size() && j + 1 < typedWords.size()) {
                t += typedWords[++j];
                ts.append(typedWords[j]);
            } else {
                break;  // cannot happen with the same letters
            }
        }
        if (rs.size() > 1 && ts.size() > 1)
            mixed = true;
        else if (rs.size() > 1) {
            joinedGroups.append(rs.join(blank));
            typedJoined.append(t);
        } else if (ts.size() > 1) {
            splitGroups.append(r);
            typedSplit.append(ts.join(blank));
        }
        ++i;
        ++j;
    }
    Diagnosis d;
    d.rule = Rule::together;
    if (mixed || joinedGroups.isEmpty() == splitGroups.isEmpty()) {
        d.explanation = ExplanationKey::spaces;
        d.forms.right = right.answer;
    } else if (!joinedGroups.isEmpty()) {
        d.explanation = ExplanationKey::separateWords;
        d.forms.right = joinedGroups.join(QStringLiteral(", "));
        d.forms.wrong = typedJoined.join(QStringLiteral(", "));
    } else {
        d.explanation = ExplanationKey::oneWord;
        d.forms.right = splitGroups.join(QStringLiteral(", "));
        d.forms.wrong = typedSplit.join(QStringLiteral(", "));
    }
    return d;
}

// A rule found by comparison: a typed phrase breaks it when it is a right
// phrase once `plain` has made both alike (taken off the accents, lowered
// the capitals, dropped the blanks), and `read` tells how, or that it does
// not after all.
struct PlainComparison {
    QString (*plain)(const QString &text);
    std::optional<Diagnosis> (*read)(const RightPhrase &right, const QString &typed);
};
// Accents, capitals and blanks exclude one another: each comparison keeps
// the other two as they are in a right phrase.
constexpr PlainComparison plainComparisons[] = {
    {withoutAccents, accentsReading},
    {lowered, capitalsReading},
    {withoutBlanks, blanksReading},
};

// The fewest letters to change, add or take away to turn `a` into `b`,
// for every pair of beginnings: cell (i, j) is the distance between the
// first i letters of `a` and the first j of `b`.
struct EditTable {
    qsizetype columns;
    std::vector<int> cells;
    int at(qsizetype i, qsizetype j) const
    {
        return cells[static_cast<std::size_t>(i * columns + j)];
    }
};

EditTable editTable(QStringView a, QStringView b)
{
    EditTable table{b.size() + 1, {}};
    table.cells.resize(static_cast<std::size_t>((a.size() + 1) * table.columns));
    auto cell = [&table](qsizetype i, qsizetype j) -> int & {
        return table.cells[static_cast<std::size_t>(i * table.columns + j)];
    };
    for (qsizetype j = 0; j <= b.size(); ++j)
        cell(0, j) = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        cell(i, 0) = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int changed = cell(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1);
            cell(i, j) = std::min({changed, cell(i - 1, j) + 1, cell(i, j - 1) + 1});
        }
    }
    return table;
}

int editDistance(QStringView a, QStringView b) { return editTable(a, b).at(a.size(), b.size()); }

}  // namespace

namespace {

// The parts of one of the fewest-change ways from `answer` to `right`:
// walked back from the end, `missingFirst` takes letters missing before a
// letter kept or changed (what is missing then stands late, "ebben a ‸"
// for ebben a szobában), otherwise after it ("azok ‸ az" for azok alatt az).
std::vector<WrongPart> partsOfAlignment(const QString &answer, const QString &right,
                                        const EditTable &table, bool missingFirst)
{
    std::vector<WrongPart> parts;
    const qsizetype n = answer.size();
    std::vector<bool> marked(static_cast<std::size_t>(n), false);
    // Where letters are missing, and the right letters missing there.
    std::vector<std::pair<qsizetype, QString>> missing;
    qsizetype i = n;
    qsizetype j = right.size();
    const auto kept = [&] {
        return i > 0 && j > 0
               && table.at(i, j)
                      == table.at(i - 1, j - 1) + (answer[i - 1] == right[j - 1] ? 0 : 1);
    };
    while (i > 0 || j > 0) {
        const bool lacking = j > 0 && table.at(i, j) == table.at(i, j - 1) + 1;
        if (lacking && (missingFirst || !kept())) {
            if (missing.empty() || missing.back().first != i)
                missing.emplace_back(i, QString());
            missing.back().second.prepend(right[j - 1]);
            --j;
        } else if (kept()) {
            if (answer[i - 1] != right[j - 1])
                marked[static_cast<std::size_t>(i - 1)] = true;
            --i;
            --j;
        } else {
            marked[static_cast<std::size_t>(i - 1)] = true;
            --i;
        }
    }
    std::reverse(missing.begin(), missing.end());

    const auto isLetter = [&answer, n](qsizetype at) {
        return at >= 0 && at < n && answer[at] != blank;
    };
    const auto wordAt = [&answer](qsizetype at) {
        return 1 + static_cast<int>(QStringView(answer).left(at).count(blank));
    };
    // Two wrong letters with one right letter between them in a word are
    // one wrong stretch (asztal-ban for asztal alatt).
    for (qsizetype at = 1; at + 1 < n; ++at) {
        if (!marked[static_cast<std::size_t>(at)] && answer[at] != blank
            && marked[static_cast<std::size_t>(at - 1)] && marked[static_cast<std::size_t>(at + 1)]
            && answer[at - 1] != blank && answer[at + 1] != blank)
            marked[static_cast<std::size_t>(at)] = true;
    }
    // The letters marked, a run at a time, without the blanks at its ends
    // unless it is blanks alone (words split).
    for (qsizetype at = 0; at < n;) {
        if (!marked[static_cast<std::size_t>(at)]) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < n && marked[static_cast<std::size_t>(end)])
            ++end;
        qsizetype from = at;
        qsizetype to = end;
        while (from < to && answer[from] == blank)
            ++from;
        while (to > from && answer[to - 1] == blank)
            --to;
        if (from == to) {
            from = at;
            to = end;
        }
        parts.push_back(WrongPart{from, to - from, wordAt(from), false});
        at = end;
    }
    // The places where letters are missing, and those where a whole word is.
    for (const auto &place : missing) {
        const qsizetype at = place.first;
        const QString &letters = place.second;
        const bool inWord = isLetter(at - 1) && isLetter(at);
        const bool aWord = !inWord && letters.contains(blank) && letters.trimmed().size() > 0;
        if (aWord) {
            const bool afterWord = isLetter(at - 1);
            parts.push_back(WrongPart{at, 0, afterWord ? wordAt(at - 1) + 1 : wordAt(at), true});
            continue;
        }
        const int word = isLetter(at - 1) ? wordAt(at - 1) : wordAt(at);
        // Beside letters marked in the same word, the mark shows the place.
        const bool besideMarked =
            std::any_of(parts.cbegin(), parts.cend(), [&](const WrongPart &p) {
                return p.length > 0 && p.word == word && (p.from == at || p.from + p.length == at);
            });
        if (!besideMarked)
            parts.push_back(WrongPart{at, 0, word, false});
    }
    // A word most of whose letters are wrong is wrong as a whole.
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = answer.indexOf(blank, start);
        if (end < 0)
            end = n;
        const int word = wordAt(start);
        qsizetype wrongLetters = 0;
        for (const WrongPart &p : parts) {
            if (!p.wordMissing && p.word == word && p.from >= start && p.from + p.length <= end)
                wrongLetters += p.length;
        }
        if (2 * wrongLetters > end - start) {
            parts.erase(std::remove_if(parts.begin(), parts.end(),
                                       [&](const WrongPart &p) {
                                           return !p.wordMissing && p.word == word
                                                  && p.from >= start && p.from <= end;
                                       }),
                        parts.end());
            parts.push_back(WrongPart{start, end - start, word, false});
        }
        start = end + 1;
    }
    // An answer wrong in every letter is wrong as a whole: nothing in it
    // shows where anything is missing.
    const bool everyLetterWrong =
        std::all_of(marked.cbegin(), marked.cend(), [](bool m) { return m; });
    if (everyLetterWrong)
        parts = {WrongPart{0, n, 1, false}};
    std::stable_sort(parts.begin(), parts.end(), [](const WrongPart &a, const WrongPart &b) {
        return a.from != b.from ? a.from < b.from : a.length > b.length;
    });
    return parts;
}

}  // namespace

std::vector<WrongPart> wrongPartsOf(const QString &answer, const QString &right)
{
    if (answer.isEmpty() || answer == right)
        return {};
    const EditTable table = editTable(answer, right);
    std::vector<WrongPart> late = partsOfAlignment(answer, right, table, true);
    std::vector<WrongPart> early = partsOfAlignment(answer, right, table, false);
    // Of the two, the one with fewer parts; then the one that finds a whole
    // word missing, which says more than letters missing in a word; then
    // the one that marks fewer letters.
    const auto rank = [](const std::vector<WrongPart> &parts) {
        qsizetype letters = 0;
        int words = 0;
        for (const WrongPart &p : parts) {
            letters += p.length;
            words += p.wordMissing ? 1 : 0;
        }
        return std::make_tuple(parts.size(), -words, letters);
    };
    return rank(early) < rank(late) ? early : late;
}

QString ruleCode(Rule rule)
{
    for (const RuleName &name : ruleNames) {
        if (name.rule == rule)
            return QLatin1String(name.code);
    }
    return QString();
}

// The right phrases of an item, the builder's own first, and their texts.
struct MistakeDiagnoser::RightPhrases {
    std::vector<Phrase> phrases;
    std::vector<QString> answers;
};

// Everything derived from one item: its right phrases, and the phrases that
// break one rule, each with its reading (none where two rules meet).
struct MistakeDiagnoser::ItemReadings {
    Item item;
    QString drawnPronoun;
    QString noun;
    std::vector<RightPhrase> rights;
    QHash<QString, std::optional<Reading>> mistakes;

    ItemReadings(const Item &forItem, QString pronoun, MistakeDiagnoser &diagnoser);

    bool isRight(const QString &phrase) const;
    Diagnosis diagnose(const QString &phrase, MistakeDiagnoser &diagnoser) const;

private:
    void add(const QString &phrase, Rule rule, ExplanationKey explanation,
             const MistakeForms &forms);
    void addLengthening(const RightPhrase &r);
    void addNounHarmony(const RightPhrase &r);
    void addPluralEnding(const RightPhrase &r);
    void addPronounHarmony(const RightPhrase &r);
    void addOtherNumber(const RightPhrase &r, const std::vector<Phrase> &otherNumber);
    void addStemChange(const RightPhrase &r);
    void addArticle(const RightPhrase &r);
    void addPronounForms(const RightPhrase &r);
    bool acceptedAfter(const QString &stem, const QString &ending) const;
    QString otherPluralOf(const RightPhrase &r) const;
    std::optional<Reading> otherRelation(const QString &phrase, MistakeDiagnoser &diagnoser) const;

    std::optional<Diagnosis> byComparison(const QString &phrase,
                                          const PlainComparison &comparison) const;
    // The right phrase that the fewest changes of letters turn `phrase`
    // into, the builder's own where two are as near.
    QString nearestRight(const QString &phrase) const;

    bool singular() const { return item.number == singularNumber; }
    bool caseSuffix() const { return isCaseSuffix(item.relation); }

    std::size_t madeFrom_ = 0;  // the right phrase the mistakes being added come from
};

MistakeDiagnoser::ItemReadings::ItemReadings(const Item &forItem, QString pronoun,
                                             MistakeDiagnoser &diagnoser)
    : item(forItem), drawnPronoun(std::move(pronoun)), noun(nounAt(forItem.nounIndex))
{
    const bool endsInLengthenable = !noun.isEmpty() && !lengthenedVowel(noun.back()).isNull();
    const RightPhrases &own = diagnoser.rightPhrases(item, drawnPronoun);
    for (std::size_t i = 0; i < own.phrases.size(); ++i) {
        const Phrase &phrase = own.phrases[i];
        RightPhrase right{phrase, own.answers[i], pronounPart(phrase), nounPart(phrase), -1};
        if (endsInLengthenable && phrase.stem.size() == noun.size())
            right.finalVowelAt =
                pronounPart(phrase).size() + 1 + phrase.article.size() + 1 + phrase.stem.size() - 1;
        rights.push_back(std::move(right));
    }
    constexpr qsizetype usualMistakes = 48;
    mistakes.reserve(usualMistakes * static_cast<qsizetype>(rights.size()));
    Item otherNumbered = item;
    otherNumbered.number = otherNumber(item.number);
    const std::vector<Phrase> &inOtherNumber =
        diagnoser.rightPhrases(otherNumbered, drawnPronoun).phrases;
    for (const RightPhrase &right : rights) {
        madeFrom_ = static_cast<std::size_t>(&right - rights.data());
        addLengthening(right);
        addNounHarmony(right);
        addPluralEnding(right);
        addPronounHarmony(right);
        addOtherNumber(right, inOtherNumber);
        addArticle(right);
        addPronounForms(right);
    }
    // A stem change belongs to the builder's own phrase; a variant's stem
    // (falv-) is a form of its own.
    madeFrom_ = 0;
    addStemChange(rights.front());
}

bool MistakeDiagnoser::ItemReadings::isRight(const QString &phrase) const
{
    return std::any_of(rights.cbegin(), rights.cend(),
                       [&phrase](const RightPhrase &right) { return right.answer == phrase; });
}

void MistakeDiagnoser::ItemReadings::add(const QString &phrase, Rule rule,
                                         ExplanationKey explanation, const MistakeForms &forms)
{
    if (isRight(phrase))
        return;
    const auto found = mistakes.constFind(phrase);
    if (found == mistakes.cend()) {
        mistakes.insert(phrase, Reading{rule, explanation, forms, madeFrom_});
        return;
    }
    // The same phrase by two rules: it could be either mistake.
    if (found->has_value() && (*found)->rule != rule) {
        mistakes[phrase] = std::nullopt;
        return;
    }
    // The same number mistake against two right phrases (fotelokban and
    // fotelekben for fotelban): both are right, and the explanation names both.
    if (!found->has_value())
        return;
    Reading &first = *mistakes[phrase];
    const std::optional<ExplanationKey> either = eitherKey(explanation);
    if (either && first.explanation == explanation && first.forms.wrong == forms.wrong
        && first.forms.right != forms.right) {
        first.explanation = *either;
        first.forms.also = forms.right;
    }
}

void MistakeDiagnoser::ItemReadings::addLengthening(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    if (noun.isEmpty())
        return;
    const QChar last = noun.back();
    const QChar lengthened = lengthenedVowel(last);
    if (lengthened.isNull())
        return;
    const QString lengthenedNoun = withoutLastLetter(noun) + lengthened;
    MistakeForms forms;
    forms.noun = noun;
    forms.piece = last;
    forms.lengthened = lengthened;
    const QString pronoun = r.pronoun;
    if (p.stem == lengthenedNoun) {
        forms.right = singular() ? p.stem : p.stem + p.pluralEnding;
        add(joined(pronoun, p.article, noun + p.pluralEnding + p.nounSuffix), Rule::lengthening,
            singular() ? ExplanationKey::lengtheningBeforeSuffix
                       : ExplanationKey::lengtheningBeforePlural,
            forms);
    } else if (p.stem == noun && singular() && !caseSuffix()) {
        forms.right = noun + p.nounSuffix;
        add(joined(pronoun, p.article, lengthenedNoun + p.nounSuffix), Rule::lengthening,
            ExplanationKey::noLengtheningBeforePostposition, forms);
    }
}

void MistakeDiagnoser::ItemReadings::addNounHarmony(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    if (!caseSuffix())
        return;
    MistakeForms forms;
    forms.noun = singular() ? noun : p.stem + p.pluralEnding;
    forms.right = p.nounSuffix;
    forms.piece = r.noun;
    for (Harmony harmony : {Harmony::Back, Harmony::FrontUnrounded, Harmony::FrontRounded}) {
        const QString suffix = nounSuffix(item, harmony, p.ending);
        if (suffix == p.nounSuffix)
            continue;
        forms.wrong = suffix;
        // Between two front suffixes (-en/-ön) lip rounding decides, not
        // front or back: Hungarian names that illeszkedés, not hangrend.
        const bool rounding =
            harmony != Harmony::Back && nounSuffix(item, Harmony::Back, p.ending) != p.nounSuffix;
        add(joined(r.pronoun, p.article, p.stem + p.pluralEnding + suffix), Rule::harmony,
            rounding ? ExplanationKey::nounRounding : ExplanationKey::nounHarmony, forms);
    }
}

// A plural ending of another harmony is a harmony mistake; the ending the
// noun's harmony would give if it were no exception (poharok, könyvök), the
// other linking vowel of the same harmony (asztalak), or an ending without
// its linking vowel (asztalk), is a plural mistake. Either comes with the
// suffix unchanged or in the harmony of the typed ending. An ending that
// another right phrase has after the same stem (fotelek beside fotelok) is
// no mistake: the rest of the answer is judged against that phrase.
void MistakeDiagnoser::ItemReadings::addPluralEnding(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    if (singular())
        return;
    const PluralEndingForms *own = formsOfPluralEnding(p.pluralEnding);
    if (own == nullptr)
        return;  // "k" after a vowel
    const Noun *row = nounRow(item.nounIndex);
    const QString regular = pluralEndingFor(row ? harmony(*row) : harmonyByLetters(noun));
    std::vector<QString> endings;
    for (const char *other : own->otherHarmonies) {
        if (other != nullptr)
            endings.emplace_back(QString::fromUtf8(other));
    }
    endings.push_back(regular);
    if (own->harmony == Harmony::Back)
        endings.emplace_back(p.pluralEnding == QLatin1String("ok") ? QStringLiteral("ak")
                                                                   : QStringLiteral("ok"));
    endings.emplace_back(QStringLiteral("k"));

    const QString pronoun = r.pronoun;
    const QString plural = p.stem + p.pluralEnding;
    const QString otherPlural = otherPluralOf(r);
    for (const QString &ending : endings) {
        if (ending == p.pluralEnding || acceptedAfter(p.stem, ending))
            continue;
        const PluralEndingForms *typed = formsOfPluralEnding(ending);
        const bool pluralRule =
            typed == nullptr || typed->harmony == own->harmony || ending == regular;
        MistakeForms forms;
        forms.noun = pluralRule ? noun : p.stem;
        std::vector<QString> suffixes{p.nounSuffix};
        if (caseSuffix() && typed != nullptr)
            suffixes.push_back(nounSuffix(item, typed->harmony, p.ending));
        for (const QString &suffix : suffixes) {
            if (pluralRule) {
                forms.right = plural;
                forms.piece = p.pluralEnding;
                forms.also = otherPlural;
                add(joined(pronoun, p.article, p.stem + ending + suffix), Rule::plural,
                    otherPlural.isEmpty() ? ExplanationKey::pluralEnding
                                          : ExplanationKey::pluralEndingEither,
                    forms);
            } else {
                const bool suffixToo = suffix != p.nounSuffix;
                forms.right = suffixToo ? p.pluralEnding + p.nounSuffix : p.pluralEnding;
                forms.wrong = suffixToo ? ending + suffix : ending;
                forms.piece = r.noun;
                // -ek against -ök: lip rounding decides.
                const bool rounding =
                    typed->harmony != Harmony::Back && own->harmony != Harmony::Back;
                add(joined(pronoun, p.article, p.stem + ending + suffix), Rule::harmony,
                    rounding ? ExplanationKey::nounRounding : ExplanationKey::nounHarmony, forms);
            }
        }
    }
}

// Whether a right phrase of the item has `ending` after `stem`.
bool MistakeDiagnoser::ItemReadings::acceptedAfter(const QString &stem, const QString &ending) const
{
    return std::any_of(rights.cbegin(), rights.cend(), [&](const RightPhrase &right) {
        return right.phrase.stem == stem && right.phrase.pluralEnding == ending;
    });
}

// The plural of the noun in another right phrase (faluk beside falvak), or
// nothing where the item has one plural.
QString MistakeDiagnoser::ItemReadings::otherPluralOf(const RightPhrase &r) const
{
    const QString plural = r.phrase.stem + r.phrase.pluralEnding;
    for (const RightPhrase &right : rights) {
        QString theirs = right.phrase.stem + right.phrase.pluralEnding;
        if (theirs != plural)
            return theirs;
    }
    return QString();
}

void MistakeDiagnoser::ItemReadings::addPronounHarmony(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    if (!caseSuffix())
        return;
    const QString other = pronounSuffixFor(item.relation, !isNear(drawnPronoun));
    if (other == p.pronounSuffix)
        return;
    MistakeForms forms;
    forms.pronoun = drawnPronoun;
    forms.right = r.pronoun;
    forms.wrong = p.pronounBase + other;
    add(joined(forms.wrong, p.article, r.noun), Rule::harmony, ExplanationKey::pronounHarmony,
        forms);
    // ez takes the unrounded suffix, whatever the noun: ehhez, not ehhöz.
    const QString rounded = caseSuffixFor(item.relation, Harmony::FrontRounded);
    if (!isNear(drawnPronoun) || rounded == p.pronounSuffix || rounded == other)
        return;
    forms.wrong = p.pronounBase + rounded;
    forms.piece = p.pronounSuffix;
    add(joined(forms.wrong, p.article, r.noun), Rule::harmony, ExplanationKey::pronounRounded,
        forms);
}

// The noun in the other number, the pronoun right.
void MistakeDiagnoser::ItemReadings::addOtherNumber(const RightPhrase &r,
                                                    const std::vector<Phrase> &otherNumber)
{
    const Phrase &p = r.phrase;
    for (const Phrase &q : otherNumber) {
        // felett after the pronoun and fölött after the noun is no number mistake
        if (!caseSuffix() && q.nounSuffix != p.nounSuffix)
            continue;
        MistakeForms forms;
        forms.right = nounWord(p, item.relation);
        forms.wrong = nounWord(q, item.relation);
        add(joined(r.pronoun, p.article, nounPart(q)), Rule::plural,
            singular() ? ExplanationKey::nounSingular : ExplanationKey::nounPlural, forms);
    }
}

void MistakeDiagnoser::ItemReadings::addStemChange(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    // The stem with the lengthening alone, as a noun without a stem change has it.
    QString unchanged = noun;
    const QChar lengthened = noun.isEmpty() ? QChar() : lengthenedVowel(noun.back());
    if (!lengthened.isNull() && (caseSuffix() || !singular()))
        unchanged = withoutLastLetter(noun) + lengthened;
    if (p.stem == unchanged)
        return;
    MistakeForms forms;
    forms.noun = noun;
    forms.piece = p.stem;
    forms.right = nounWord(p, item.relation);
    add(joined(r.pronoun, p.article, unchanged + p.pluralEnding + p.nounSuffix), Rule::stem,
        ExplanationKey::stemChange, forms);

    // The dictionary form with the ending of a noun that is no exception
    // (pohárok for poharak) is one mistake: the plural of an exception noun.
    const Noun *row = nounRow(item.nounIndex);
    if (singular() || row == nullptr || formsOfPluralEnding(p.pluralEnding) == nullptr)
        return;
    const Harmony own = harmony(*row);
    const QString regular = pluralEndingFor(own);
    if (regular == p.pluralEnding)
        return;  // the stem alone: tükörök
    MistakeForms plural;
    plural.noun = noun;
    plural.right = p.stem + p.pluralEnding;
    plural.piece = p.pluralEnding;
    plural.also = otherPluralOf(r);
    const ExplanationKey key =
        plural.also.isEmpty() ? ExplanationKey::pluralEnding : ExplanationKey::pluralEndingEither;
    add(joined(r.pronoun, p.article, unchanged + regular + p.nounSuffix), Rule::plural, key,
        plural);
    if (caseSuffix())
        add(joined(r.pronoun, p.article, unchanged + regular + nounSuffix(item, own, p.ending)),
            Rule::plural, key, plural);
}

void MistakeDiagnoser::ItemReadings::addArticle(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    const bool az = p.article == QLatin1String("az");
    MistakeForms forms;
    forms.noun = noun;
    forms.right = p.article + blank + r.noun;
    const QString pronoun = r.pronoun;
    add(joined(pronoun, az ? QStringLiteral("a") : QStringLiteral("az"), r.noun), Rule::article,
        az ? ExplanationKey::articleAz : ExplanationKey::articleA, forms);
    add(joined(pronoun, QString(), r.noun), Rule::article, ExplanationKey::articleMissing, forms);
}

// The pronoun of the other choice, in the other number, without its suffix
// or postposition, unassimilated, or in the other form before a postposition.
void MistakeDiagnoser::ItemReadings::addPronounForms(const RightPhrase &r)
{
    const Phrase &p = r.phrase;
    const QString right = r.pronoun;
    const QString rest = r.noun;
    MistakeForms forms;
    forms.pronoun = drawnPronoun;
    forms.right = right;
    const auto addPronoun = [&](const QString &pronoun, Rule rule, ExplanationKey explanation) {
        add(joined(pronoun, p.article, rest), rule, explanation, forms);
    };

    const QString other = otherPronoun(drawnPronoun);
    forms.wrong = pronounBase(other, item) + pronounSuffix(other, item.relation, p.nounSuffix);
    addPronoun(forms.wrong, Rule::pronounChoice, ExplanationKey::pronounChoice);

    Item otherNumbered = item;
    otherNumbered.number = otherNumber(item.number);
    forms.wrong = pronounBase(drawnPronoun, otherNumbered)
                  + pronounSuffix(drawnPronoun, item.relation, p.nounSuffix);
    addPronoun(forms.wrong, Rule::pronounNumber, ExplanationKey::pronounNumber);

    const QString cut = withoutLastLetter(drawnPronoun);
    forms.wrong = singular() ? drawnPronoun : p.pronounBase;
    forms.piece = caseSuffix() ? p.pronounSuffix : QString();
    addPronoun(
        forms.wrong, Rule::pronounSuffix,
        caseSuffix() ? ExplanationKey::pronounCaseSuffix : ExplanationKey::pronounPostposition);
    if (singular() && !caseSuffix() && p.pronounBase == cut)
        addPronoun(cut, Rule::pronounSuffix, ExplanationKey::pronounPostposition);

    if (!singular())
        return;
    if (caseSuffix() && p.pronounBase != drawnPronoun) {
        forms.piece = p.pronounSuffix;
        addPronoun(drawnPronoun + p.pronounSuffix, Rule::pronounAssimilation,
                   ExplanationKey::pronounAssimilation);
        addPronoun(cut + p.pronounSuffix, Rule::pronounAssimilation,
                   ExplanationKey::pronounAssimilation);
    } else if (!caseSuffix()) {
        forms.piece = cut;
        if (p.pronounBase == cut)
            addPronoun(drawnPronoun + p.pronounSuffix, Rule::pronounForm,
                       ExplanationKey::pronounCut);
        else
            addPronoun(cut + p.pronounSuffix, Rule::pronounForm, ExplanationKey::pronounWhole);
    }
}

// The right phrase of another relation; looked up when a phrase is
// diagnosed, as the thirty relations' phrases are shared by every item of
// the noun, number and pronoun.
std::optional<Reading> MistakeDiagnoser::ItemReadings::otherRelation(
    const QString &phrase, MistakeDiagnoser &diagnoser) const
{
    const auto marker = [](const Phrase &p, PlaceRelation relation) {
        return isCaseSuffix(relation) ? QLatin1Char('-') + p.nounSuffix : p.nounSuffix.trimmed();
    };
    for (PlaceRelation relation = 0; relation < relationCount; ++relation) {
        if (relation == item.relation)
            continue;
        const Item other{item.nounIndex, relation, item.number};
        const RightPhrases &theirs = diagnoser.rightPhrases(other, drawnPronoun);
        for (std::size_t i = 0; i < theirs.answers.size(); ++i) {
            if (theirs.answers[i] != phrase)
                continue;
            const Phrase &q = theirs.phrases[i];
            MistakeForms forms;
            forms.right = marker(rights.front().phrase, item.relation);
            forms.wrong = marker(q, relation);
            return Reading{Rule::relation, ExplanationKey::relation, forms};
        }
    }
    return std::nullopt;
}

std::optional<Diagnosis> MistakeDiagnoser::ItemReadings::byComparison(
    const QString &phrase, const PlainComparison &comparison) const
{
    const QString plainPhrase = comparison.plain(phrase);
    for (const RightPhrase &right : rights) {
        if (comparison.plain(right.answer) != plainPhrase)
            continue;
        if (std::optional<Diagnosis> reading = comparison.read(right, phrase)) {
            reading->comparedWith = right.answer;
            return reading;
        }
    }
    return std::nullopt;
}

QString MistakeDiagnoser::ItemReadings::nearestRight(const QString &phrase) const
{
    const RightPhrase *nearest = nullptr;
    int fewest = 0;
    for (const RightPhrase &right : rights) {
        const int distance = editDistance(phrase, right.answer);
        if (!nearest || distance < fewest) {
            nearest = &right;
            fewest = distance;
        }
    }
    return nearest ? nearest->answer : QString();
}

Diagnosis MistakeDiagnoser::ItemReadings::diagnose(const QString &phrase,
                                                   MistakeDiagnoser &diagnoser) const
{
    Diagnosis d;
    if (isRight(phrase)) {
        d.right = true;
        return d;
    }
    const auto found = mistakes.constFind(phrase);
    const std::optional<Reading> relation = otherRelation(phrase, diagnoser);
    if (found != mistakes.cend() || relation) {
        // Another relation's phrase that one rule also gives could be either.
        if (found != mistakes.cend() && relation)
            return d;
        const std::optional<Reading> &reading = relation ? relation : *found;
        if (reading) {
            d.rule = reading->rule;
            d.explanation = reading->explanation;
            d.forms = reading->forms;
            d.comparedWith = rights[reading->right].answer;
            return d;
        }
        d.comparedWith = nearestRight(phrase);
        return d;
    }
    for (const PlainComparison &comparison : plainComparisons) {
        if (const std::optional<Diagnosis> reading = byComparison(phrase, comparison))
            return *reading;
    }
    d.comparedWith = nearestRight(phrase);
    return d;
}

namespace {

// The drill's items one after another: noun, relation, number, pronoun.
int itemCount() { return nounCount * relationCount * 2 * 2; }

int itemKey(const Item &item, const QString &drawnPronoun)
{
    return ((item.nounIndex * relationCount + item.relation) * 2 + item.number - 1) * 2
           + (isNear(drawnPronoun) ? 0 : 1);
}

}  // namespace

MistakeDiagnoser::MistakeDiagnoser() : rightPhrases_(static_cast<std::size_t>(itemCount())) {}
MistakeDiagnoser::~MistakeDiagnoser() = default;

const MistakeDiagnoser::RightPhrases &MistakeDiagnoser::rightPhrases(const Item &item,
                                                                     const QString &drawnPronoun)
{
    std::unique_ptr<RightPhrases> &known =
        rightPhrases_[static_cast<std::size_t>(itemKey(item, drawnPronoun))];
    if (!known) {
        known = std::make_unique<RightPhrases>();
        known->phrases = rightPhrasesOf(item, drawnPronoun);
        for (const Phrase &phrase : known->phrases)
            known->answers.push_back(phrase.answer());
    }
    return *known;
}

bool MistakeDiagnoser::knows(const Item &item, const QString &drawnPronoun) const
{
    const bool knownItem = !nounAt(item.nounIndex).isEmpty() && relationInfo(item.relation)
                           && (item.number == singularNumber || item.number == pluralNumber);
    const bool knownPronoun =
        drawnPronoun == QLatin1String("ez") || drawnPronoun == QLatin1String("az");
    return knownItem && knownPronoun;
}

const MistakeDiagnoser::ItemReadings &MistakeDiagnoser::readingsOf(const Item &item,
                                                                   const QString &drawnPronoun)
{
    // Answers to one item tend to come together; a bounded store keeps the
    // readings of the items met lately.
    constexpr std::size_t keptItems = 64;
    const int key = itemKey(item, drawnPronoun);
    auto found = readings_.find(key);
    if (found == readings_.end()) {
        if (readings_.size() >= keptItems)
            readings_.clear();
        found =
            readings_.emplace(key, std::make_unique<ItemReadings>(item, drawnPronoun, *this)).first;
    }
    return *found->second;
}

Diagnosis MistakeDiagnoser::diagnose(const Item &item, const QString &drawnPronoun,
                                     const QString &phrase)
{
    if (!knows(item, drawnPronoun))
        return Diagnosis();
    // A right answer needs only the item's right phrases, not its readings.
    const std::vector<QString> &answers = rightPhrases(item, drawnPronoun).answers;
    if (std::find(answers.cbegin(), answers.cend(), phrase) != answers.cend()) {
        Diagnosis right;
        right.right = true;
        return right;
    }
    return readingsOf(item, drawnPronoun).diagnose(phrase, *this);
}

bool MistakeDiagnoser::canBreak(const Item &item, const QString &drawnPronoun, Rule rule,
                                ExplanationKey explanation)
{
    if (!knows(item, drawnPronoun))
        return false;
    switch (rule) {
    case Rule::accent:
    case Rule::capital:
    case Rule::together:
    case Rule::relation:
        return true;
    default:
        break;
    }
    const ItemReadings &readings = readingsOf(item, drawnPronoun);
    return std::any_of(readings.mistakes.cbegin(), readings.mistakes.cend(),
                       [&](const std::optional<Reading> &reading) {
                           return reading && reading->rule == rule
                                  && reading->explanation == explanation;
                       });
}

namespace {

// One diagnoser for the whole process: its tables are built once, and the
// readings of the items met lately are kept. Every caller runs on the one
// thread of its program.
MistakeDiagnoser &sharedDiagnoser()
{
    static MistakeDiagnoser diagnoser;
    return diagnoser;
}

}  // namespace

Diagnosis diagnoseAnswer(const Item &item, const QString &drawnPronoun, const QString &phrase)
{
    return sharedDiagnoser().diagnose(item, drawnPronoun, phrase);
}

bool itemPractises(const Item &item, const QString &drawnPronoun, Rule rule,
                   ExplanationKey explanation)
{
    return sharedDiagnoser().canBreak(item, drawnPronoun, rule, explanation);
}

QString explainMistake(const Diagnosis &diagnosis, Language language)
{
    if (!diagnosis.rule)
        return QString();
    const MistakeForms &f = diagnosis.forms;
    QString theArticle = article(f.noun);
    if (!theArticle.isEmpty())
        theArticle[0] = theArticle[0].toUpper();
    const QString pattern = explanationText(diagnosis.explanation, language);
    const std::pair<QLatin1String, const QString &> placeholders[] = {
        {QLatin1String("{noun}"), f.noun},       {QLatin1String("{A}"), theArticle},
        {QLatin1String("{right}"), f.right},     {QLatin1String("{wrong}"), f.wrong},
        {QLatin1String("{pronoun}"), f.pronoun}, {QLatin1String("{piece}"), f.piece},
        {QLatin1String("{long}"), f.lengthened}, {QLatin1String("{also}"), f.also},
    };
    // One pass over the text: a form that holds a brace is not read again.
    QString text;
    text.reserve(pattern.size() + 64);
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', at);
        if (open < 0) {
            text += QStringView(pattern).mid(at);
            break;
        }
        text += QStringView(pattern).mid(at, open - at);
        at = open + 1;
        for (const auto &[name, value] : placeholders) {
            if (QStringView(pattern).mid(open).startsWith(name)) {
                text += value;
                at = open + name.size();
                break;
            }
        }
        if (at == open + 1)
            text += u'{';
    }
    return text;
}

Diagnosis judgeAnswer(const Item &item, const QString &drawnPronoun, const QString &typed)
{
    const QString answer = normaliseAnswer(typed);
    Diagnosis d = diagnoseAnswer(item, drawnPronoun, answer);
    if (!d.right && !d.comparedWith.isEmpty()) {
        d.wrongParts = wrongPartsOf(answer, d.comparedWith);
        d.answer = answer;
    }
    return d;
}

}  // namespace talven
