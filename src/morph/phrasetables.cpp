#include "morph/phrasetables.h"

#include <algorithm>
#include <array>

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

// By relation 9-30, each with the blank that separates it from the noun,
// and the standard form a learner may write instead, where there is one.
struct Postposition {
    const char *form;
    const char *variant;
};
// clang-format off
constexpr std::array<Postposition, 22> postpositions{{
    {" alatt", nullptr}, {" előtt", nullptr}, {" fölött", " felett"}, {" körül", nullptr},
    {" között", " közt"}, {" mellett", nullptr}, {" mögött", nullptr},
    {" alá", nullptr}, {" elé", nullptr}, {" felé", nullptr}, {" fölé", nullptr},
    {" köré", nullptr}, {" közé", nullptr}, {" mellé", nullptr}, {" mögé", nullptr},
    {" alól", nullptr}, {" elől", nullptr}, {" felől", nullptr}, {" fölül", " felül"},
    {" közül", nullptr}, {" mellől", nullptr}, {" mögül", nullptr},
}};
// clang-format on

// The row of a postposition; nullptr outside 9-30.
const Postposition *postpositionOf(int relation)
{
    const int i = relation - static_cast<int>(caseSuffixes.size());
    if (i < 0 || i >= static_cast<int>(postpositions.size()))
        return nullptr;
    return &postpositions[static_cast<std::size_t>(i)];
}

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

QString pluralEndingFor(Harmony harmony)
{
    return QString::fromUtf8(pluralEndings[columnOf(harmony)]);
}

std::optional<Harmony> harmonyOfPluralEnding(const QString &ending)
{
    for (Harmony harmony : {Harmony::Back, Harmony::FrontUnrounded, Harmony::FrontRounded}) {
        if (ending == pluralEndingFor(harmony))
            return harmony;
    }
    return std::nullopt;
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
    const Postposition *postposition = postpositionOf(relation);
    return postposition ? QString::fromUtf8(postposition->form) : QString();
}

QString postpositionVariantFor(int relation)
{
    const Postposition *postposition = postpositionOf(relation);
    return postposition && postposition->variant ? QString::fromUtf8(postposition->variant)
                                                 : QString();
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
