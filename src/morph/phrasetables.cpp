#include "morph/phrasetables.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace talven {

namespace {

constexpr char16_t vowels[] = u"aáoóuúeéiíöőüű";
constexpr qsizetype vowelCount = 14;
constexpr qsizetype backVowelCount = 6;
constexpr qsizetype roundedFrontCount = 4;

struct Lengthening {
    char16_t last;
    char16_t lengthened;
};
constexpr std::array<Lengthening, 2> lengthenings{{{u'a', u'á'}, {u'e', u'é'}}};

constexpr std::array<int, 10> loweringNouns{12, 22, 25, 30, 33, 39, 42, 57, 59, 72};
constexpr std::array<int, 2> forcedFrontNouns{9, 56};

// `dropsVowel`: the stem loses the vowel of the last syllable, which it
// does before any ending that begins with a vowel, so it also stands before
// such a case suffix in the singular (tükrön, termen). The others change
// only before the plural ending (poharak, but poháron).
struct PluralStem {
    int nounIndex;
    const char *stem;
    bool dropsVowel;
};
constexpr std::array<PluralStem, 8> pluralStems{{
    {9, "tanterm", true},
    {10, "term", true},
    {19, "étterm", true},
    {30, "pohar", false},
    {36, "tükr", true},
    {57, "kosar", false},
    {72, "hid", false},
    {88, "ter", false},
}};

// Standard forms a learner may type beside the builder's own. Each row is
// one choice, made independently of the other rows that apply to the item.
// clang-format off
constexpr std::array<AcceptedVariant, 5> acceptedVariantRows{{
    // fotel takes front endings as well as back ones: fotelben, fotelek.
    {50, anyRelation, true, Harmony::FrontUnrounded, nullptr, nullptr, nullptr},
    // falu has the plural stem falv- beside faluk: falvak, falvakban.
    {2, anyRelation, false, Harmony::Back, "falv", "ak", nullptr},
    // fölött and fölül have the standard forms felett and felül.
    {anyNoun, 11, false, Harmony::Back, nullptr, nullptr, " felett"},
    {anyNoun, 27, false, Harmony::Back, nullptr, nullptr, " felül"},
    // között has the standard short form közt: ezek közt a fák közt.
    {anyNoun, 13, false, Harmony::Back, nullptr, nullptr, " közt"},
}};
// clang-format on

// The form tables have one column per harmony, in the order of Harmony:
// back, front unrounded, front rounded.
constexpr std::size_t columnOf(Harmony harmony) { return static_cast<std::size_t>(harmony); }

constexpr std::array<const char *, 3> pluralEndings{"ok", "ek", "ök"};

// By relation 0-8; where a suffix has no rounded form of its own, the front
// rounded column repeats the front unrounded one.
constexpr std::array<std::array<const char *, 3>, 9> caseSuffixes{{
    {"ban", "ben", "ben"},
    {"on", "en", "ön"},
    {"nál", "nél", "nél"},
    {"ba", "be", "be"},
    {"ra", "re", "re"},
    {"hoz", "hez", "höz"},
    {"ból", "ből", "ből"},
    {"ról", "ről", "ről"},
    {"tól", "től", "től"},
}};

// By relation 9-30, each with the blank that separates it from the noun.
// clang-format off
constexpr std::array<const char *, 22> postpositions{
    " alatt", " előtt", " fölött", " körül", " között", " mellett", " mögött",
    " alá", " elé", " felé", " fölé", " köré", " közé", " mellé", " mögé",
    " alól", " elől", " felől", " fölül", " közül", " mellől", " mögül",
};
// clang-format on

// By relation 0-30: the consonant after the cut pronoun, or the whole
// pronoun before "on" and before the postpositions that begin with a vowel.
constexpr PronounJoin whole{true, ""};
constexpr PronounJoin cut{false, ""};
// clang-format off
constexpr std::array<PronounJoin, 31> pronounJoins{{
    {false, "b"}, whole, {false, "n"}, {false, "b"}, {false, "r"},
    {false, "h"}, {false, "b"}, {false, "r"}, {false, "t"},
    whole, whole, cut, cut, cut, cut, cut,            // 9-15
    whole, whole, cut, cut, cut, cut, cut, cut,       // 16-23
    whole, whole, cut, cut, cut, cut, cut,            // 24-30
}};
// clang-format on

// By relation 0-8; columns built from ez, built from az.
constexpr std::array<std::array<const char *, 2>, 9> pronounSuffixes{{
    {"ben", "ban"},
    {"en", "on"},
    {"nél", "nál"},
    {"be", "ba"},
    {"re", "ra"},
    {"hez", "hoz"},
    {"ből", "ból"},
    {"ről", "ról"},
    {"től", "tól"},
}};

template <typename Table>
bool holds(const Table &table, int value)
{
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

}  // namespace

QStringView vowelLetters() { return QStringView(vowels, vowelCount); }
QStringView backVowels() { return QStringView(vowels, backVowelCount); }
QStringView roundedFrontVowels()
{
    return QStringView(vowels + vowelCount - roundedFrontCount, roundedFrontCount);
}

QChar lengthenedVowel(QChar last)
{
    for (const Lengthening &l : lengthenings) {
        if (last == QChar(l.last))
            return QChar(l.lengthened);
    }
    return QChar();
}

bool isLoweringNoun(int nounIndex) { return holds(loweringNouns, nounIndex); }
bool isForcedFrontNoun(int nounIndex) { return holds(forcedFrontNouns, nounIndex); }

QString pluralStem(int nounIndex)
{
    for (const PluralStem &s : pluralStems) {
        if (s.nounIndex == nounIndex)
            return QString::fromUtf8(s.stem);
    }
    return QString();
}

QString stemBeforeVowel(int nounIndex)
{
    for (const PluralStem &s : pluralStems) {
        if (s.nounIndex == nounIndex && s.dropsVowel)
            return QString::fromUtf8(s.stem);
    }
    return QString();
}

std::vector<AcceptedVariant> acceptedVariantsOf(int nounIndex, PlaceRelation relation)
{
    std::vector<AcceptedVariant> rows;
    for (const AcceptedVariant &row : acceptedVariantRows) {
        if ((row.nounIndex == anyNoun || row.nounIndex == nounIndex)
            && (row.relation == anyRelation || row.relation == relation))
            rows.push_back(row);
    }
    return rows;
}

QString pluralEndingFor(Harmony harmony)
{
    return QString::fromUtf8(pluralEndings[columnOf(harmony)]);
}

QString caseSuffixFor(int relation, Harmony harmony)
{
    if (relation < 0 || relation >= static_cast<int>(caseSuffixes.size()))
        return QString();
    return QString::fromUtf8(caseSuffixes[static_cast<std::size_t>(relation)][columnOf(harmony)]);
}

bool caseSuffixBeginsWithVowel(int relation)
{
    if (relation < 0 || relation >= static_cast<int>(caseSuffixes.size()))
        return false;
    const auto &forms = caseSuffixes[static_cast<std::size_t>(relation)];
    return std::all_of(forms.begin(), forms.end(), [](const char *form) {
        return vowelLetters().contains(QString::fromUtf8(form).front());
    });
}

QString postpositionFor(int relation)
{
    const int i = relation - static_cast<int>(caseSuffixes.size());
    if (i < 0 || i >= static_cast<int>(postpositions.size()))
        return QString();
    return QString::fromUtf8(postpositions[static_cast<std::size_t>(i)]);
}

PronounJoin pronounJoinFor(int relation)
{
    if (relation < 0 || relation >= static_cast<int>(pronounJoins.size()))
        return whole;
    return pronounJoins[static_cast<std::size_t>(relation)];
}

QString pronounSuffixFor(int relation, bool nearPronoun)
{
    if (relation < 0 || relation >= static_cast<int>(pronounSuffixes.size()))
        return QString();
    return QString::fromUtf8(
        pronounSuffixes[static_cast<std::size_t>(relation)][nearPronoun ? 0 : 1]);
}

}  // namespace talven
