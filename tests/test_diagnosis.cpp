// The diagnosis of wrong answers: each rule's typical mistakes over nouns
// of every kind, right answers and variants, two mistakes at once, the
// explanations in every dialogue language, and a sweep over every askable item
// with mistakes made here by string edits of the builder's pieces.
#include <QtTest>

#include <functional>
#include <map>

#include "catalogues.h"
#include "content/relations.h"
#include "content/vocabulary.h"
#include "lang/catalogue.h"
#include "lang/explanations.h"
#include "morph/phrasebuilder.h"
#include "morph/phrasetables.h"
#include "recording.h"
#include "series/diagnosis.h"
#include "series/markedanswer.h"

using namespace talven;

namespace {

// Adds one row to typicalMistakes_data. The values are streamed in the order of its columns (item,
// pronoun, typed, expected), so a change to one order needs the same change to the other. An empty
// code means that no rule may be named, and the row's name then starts with "none". The typed
// phrase goes through fromUtf8 because it holds accented letters; pronouns and codes are plain
// ASCII.
void row(int noun, int relation, bool plural, const char *pronoun, const char *typed,
         const char *code)
{
    QTest::addRow("%s: %s", *code ? code : "none", typed)
        << Item{noun, relation, plural ? pluralNumber : singularNumber}
        << QString::fromLatin1(pronoun) << QString::fromUtf8(typed) << QString::fromLatin1(code);
}

// "right", a rule's code, or "" for a wrong answer that names none.
QString verdict(const Diagnosis &d)
{
    // Right is looked at first, so a right answer gives "right" whatever the rule field holds. The
    // empty string stays apart from "right" and from the codes: the sweep counts it as silent.
    if (d.right)
        return QStringLiteral("right");
    return d.rule ? ruleCode(*d.rule) : QString();
}

// For a case suffix the pieces join without a gap: "eb" + "ben" is "ebben". For a postposition the
// suffix piece brings its own leading space, "e" + " mögött", which is why both kinds can be
// joined the same way here and why the "together" mistake has to trim it.
QString pronounOf(const Phrase &p) { return p.pronounBase + p.pronounSuffix; }
QString nounOf(const Phrase &p) { return p.stem + p.pluralEnding + p.nounSuffix; }
QString phraseOf(const QString &pronoun, const QString &article, const QString &noun)
{
    // The pronoun and noun passed in may hold a postposition already, so the result has three
    // words with a case suffix, "ebben a szobában", and five with a postposition, "e mögött a bank
    // mögött".
    return pronoun + u' ' + article + u' ' + noun;
}

// The harmonic counterpart of each case suffix, as a learner may write it.
const std::map<QString, QString> otherHarmonySuffix = {
    {"ban", "ben"}, {"ben", "ban"}, {"on", "en"},   {"en", "on"},   {"ön", "on"},
    {"nál", "nél"}, {"nél", "nál"}, {"ba", "be"},   {"be", "ba"},   {"ra", "re"},
    {"re", "ra"},   {"hoz", "hez"}, {"hez", "hoz"}, {"höz", "hez"}, {"ból", "ből"},
    {"ből", "ból"}, {"ról", "ről"}, {"ről", "ról"}, {"tól", "től"}, {"től", "tól"},
};

// Canonical decomposition splits an accented letter into its base letter followed by the combining
// mark, so the first character is the letter without its accent: "á" gives "a", "ő" gives "o". A
// letter without an accent comes back unchanged, and the callers use that as their test for an
// accent: plainLetter(c) != c.
QChar plainLetter(QChar c)
{
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    return d.isEmpty() ? c : d.front();
}

// One kind of mistake: the phrase with it, or nothing where the item has
// no place for it.
using Mutation = std::function<std::optional<QString>(const Item &, const Phrase &)>;

// One line of the sweep's table. The function may return nothing, and it may also return a phrase
// that happens to be accepted; the sweep drops such phrases, so a mutation need not check for
// them. Where expected is empty, naming a rule counts as wrong and silence is the result wanted.
struct MutationKind {
    const char *expected;  // the rule it breaks; "" for two mistakes
    Mutation mutate;
    bool single = true;        // one mistake alone: counts towards the rule's figures
    bool variantsToo = false;  // made on the accepted variants as well as the builder's phrase
};

// Each function changes one piece of the phrase and puts the rest back as the builder made it, so
// that the expected rule is the only one broken, save in the entries marked as not single. Several
// entries may share a code; their counts are added up under that rule.
std::vector<MutationKind> mutationKinds()
{
    // Gives the pronoun that was not drawn. The mutations below capture it by copy because they
    // are kept in the returned vector and run after this function has ended.
    const auto other = [](const QString &pronoun) {
        return pronoun == QLatin1String("ez") ? QStringLiteral("az") : QStringLiteral("ez");
    };
    return {
        {"accent",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // An accented letter of the stem (not a lengthened or final
             // a/e) or of a postposition loses its accent.
             const QString noun = nounAt(item.nounIndex);
             // A final a or e is lengthened before an ending, and a missing accent there breaks
             // the lengthening rule instead. The loop below therefore stops one letter short for
             // such nouns: of "szobá" it looks at "szob" only, finds no accent and goes on to the
             // postposition.
             const bool finalVowel = noun.endsWith(u'a') || noun.endsWith(u'e');
             QString stem = p.stem;
             for (qsizetype i = 0; i < stem.size() - (finalVowel ? 1 : 0); ++i) {
                 // Only the first accented letter is changed, so the phrase holds a single slip:
                 // "repülőgép" becomes "repulőgép", with its ő and é kept.
                 if (plainLetter(stem[i]) != stem[i]) {
                     stem[i] = plainLetter(stem[i]);
                     return phraseOf(pronounOf(p), p.article, stem + p.pluralEnding + p.nounSuffix);
                 }
             }
             // The accents of a case suffix are left alone, since removing them can give the
             // suffix of another harmony: "höz" without its accent is "hoz", and the expected rule
             // would no longer be clear.
             if (isCaseSuffix(item.relation))
                 return std::nullopt;
             // The noun's postposition alone is changed and the pronoun keeps the right one: "e
             // mögött a bank mögött" becomes "e mögött a bank mogött". The leading space in this
             // piece has no accent and passes through.
             QString post = p.nounSuffix;
             for (QChar &c : post) {
                 if (plainLetter(c) != c) {
                     c = plainLetter(c);
                     return phraseOf(pronounOf(p), p.article, p.stem + p.pluralEnding + post);
                 }
             }
             return std::nullopt;
         }},
        {"accent",  // every accent lost: a lengthening or a harmony form among them is a second
                    // mistake
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Works on the whole answer, so the suffixes of the pronoun and the noun lose their
             // accents too: "ebből a szobából" becomes "ebbol a szobabol".
             QString phrase = p.answer();
             for (QChar &c : phrase)
                 c = plainLetter(c);
             // Where the lengthened vowel was the only accent, that is the lengthening row.
             const QString noun = nounAt(item.nounIndex);
             // The phrase with the dictionary form of the noun in place of its stem. For "ebben a
             // szobában" it is "ebben a szobaban", the same as the phrase stripped of accents, so
             // the item is left to the lengthening entry; counted here it would expect the wrong
             // code.
             const QString unlengthened =
                 phraseOf(pronounOf(p), p.article, noun + p.pluralEnding + p.nounSuffix);
             if (phrase == unlengthened)
                 return std::nullopt;
             return phrase;
         },
         false},
        {"harmony",  // the plural ending of another harmony
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // The noun's suffix is kept, so only the linking vowel is out of harmony:
             // "asztalokon" becomes "asztalekon". A plural ending without an entry in this map
             // gives no mistake.
             const std::map<QString, QString> otherEnding = {
                 {"ok", "ek"}, {"ek", "ok"}, {"ök", "ek"}, {"ak", "ek"}};
             const auto found = otherEnding.find(p.pluralEnding);
             if (item.number != pluralNumber || found == otherEnding.end())
                 return std::nullopt;
             return phraseOf(pronounOf(p), p.article, p.stem + found->second + p.nounSuffix);
         }},
        {"plural",  // the linking vowel of the same harmony: asztalak, poharok
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Both vowels are back vowels, so harmony is kept and the fault lies in the ending
             // this noun takes. The entry is also made on accepted variants, because a noun with
             // two plurals can have one of these endings in either of them.
             const std::map<QString, QString> otherVowel = {{"ok", "ak"}, {"ak", "ok"}};
             const auto found = otherVowel.find(p.pluralEnding);
             if (item.number != pluralNumber || found == otherVowel.end())
                 return std::nullopt;
             return phraseOf(pronounOf(p), p.article, p.stem + found->second + p.nounSuffix);
         },
         true, true},
        {"plural",  // an exception noun's dictionary form with the regular ending: pohárok
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             const QString noun = nounAt(item.nounIndex);
             const Noun *row = nounRow(item.nounIndex);
             // Leaves only plurals whose stem differs from the noun in more than its last letter.
             // An equal stem is regular, and "szobá" beside "szoba" is mere lengthening: without
             // the last letter both are "szob". "pohar" beside "pohár" passes, since "poha" and
             // "pohá" differ. A noun without a table row has no harmony to ask for.
             if (item.number != pluralNumber || row == nullptr || p.stem == noun
                 || p.stem.chopped(1) == noun.chopped(1))
                 return std::nullopt;
             // The ending the noun would take if it were regular. For "pohár" it is "ok" where the
             // right plural has "ak", so the learner's form is "pohárok". Where both endings agree
             // only the stem would be wrong, and that phrase belongs to the stem entry.
             const QString regular = pluralEndingFor(harmony(*row));
             if (regular == p.pluralEnding)
                 return std::nullopt;  // the stem alone: tükörök
             return phraseOf(pronounOf(p), p.article, noun + regular + p.nounSuffix);
         }},
        {"harmony",  // the pronoun's suffix rounded: ehhöz, ezön, ezekhöz
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Only the unrounded front suffixes have a rounded partner here, so the pronoun az,
             // with "hoz" and "on", gives nothing. The base stays as it is: "eh" + "hez" becomes
             // "eh" + "höz".
             const std::map<QString, QString> rounded = {{"hez", "höz"}, {"en", "ön"}};
             const auto found = rounded.find(p.pronounSuffix);
             if (!isCaseSuffix(item.relation) || found == rounded.end())
                 return std::nullopt;
             return phraseOf(p.pronounBase + found->second, p.article, nounOf(p));
         }},
        {"harmony",  // the noun's suffix not following the ending chosen: fotelekban, fotelokben
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Made on each accepted plural as well as the builder's: "fotelokban" gives
             // "fotelokben" and "fotelekben" gives "fotelekban". In the singular the change can
             // land on another right form, "fotelben" beside "fotelban", which the sweep then
             // discards.
             const auto found = otherHarmonySuffix.find(p.nounSuffix);
             if (!isCaseSuffix(item.relation) || found == otherHarmonySuffix.end())
                 return std::nullopt;
             return phraseOf(pronounOf(p), p.article, p.stem + p.pluralEnding + found->second);
         },
         true, true},
        {"lengthening",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // The stem must differ from the noun in its last letter and nowhere else, as "szobá"
             // does from "szoba". Writing the noun itself then undoes the lengthening and nothing
             // more: "szobaban". A stem equal to the noun has nothing to undo.
             const QString noun = nounAt(item.nounIndex);
             if (p.stem == noun || p.stem.chopped(1) != noun.chopped(1))
                 return std::nullopt;
             return phraseOf(pronounOf(p), p.article, noun + p.pluralEnding + p.nounSuffix);
         }},
        {"harmony",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Postpositions have one form for both harmonies, so there is nothing to exchange.
             // For case suffixes the parity of the noun's index decides whether the noun or the
             // pronoun gets the mistake, which spreads both places over the vocabulary without
             // putting two mistakes into one phrase.
             if (!isCaseSuffix(item.relation))
                 return std::nullopt;
             // The noun's suffix for odd nouns, the pronoun's for even ones.
             if (item.nounIndex % 2 == 1) {
                 // Noun 83 is odd, so "székben" becomes "székban" and the pronoun stays right.
                 const auto found = otherHarmonySuffix.find(p.nounSuffix);
                 if (found == otherHarmonySuffix.end())
                     return std::nullopt;
                 return phraseOf(pronounOf(p), p.article, p.stem + p.pluralEnding + found->second);
             }
             // Noun 8 is even, so "ebben" becomes "ebban": the base "eb" is kept and only the
             // suffix changes. A suffix that the map does not list gives no mistake.
             const auto found = otherHarmonySuffix.find(p.pronounSuffix);
             if (found == otherHarmonySuffix.end())
                 return std::nullopt;
             return phraseOf(p.pronounBase + found->second, p.article, nounOf(p));
         }},
        {"plural",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Composes the item again in the other number and takes only the noun from it.
             // Pronoun and article stay those of the item asked, as in "ebben a szobákban", so the
             // number of the noun is the one thing that is wrong.
             Item o = item;
             o.number = item.number == singularNumber ? pluralNumber : singularNumber;
             return phraseOf(pronounOf(p), p.article, nounOf(composePhrase(o, p.drawnPronoun)));
         }},
        {"stem",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // The same choice of nouns as for "pohárok" above, but here the right ending is kept
             // and only the stem is the dictionary form: "pohárakba" breaks the stem rule,
             // "pohárokba" the plural rule.
             if (item.number != pluralNumber || p.stem == nounAt(item.nounIndex)
                 || p.stem.chopped(1) == nounAt(item.nounIndex).chopped(1))
                 return std::nullopt;
             return phraseOf(pronounOf(p), p.article,
                             nounAt(item.nounIndex) + p.pluralEnding + p.nounSuffix);
         }},
        {"article",
         [](const Item &, const Phrase &p) -> std::optional<QString> {
             // The article is exchanged whatever the noun begins with, which gives both "az
             // szobában" and "a iskolába".
             return phraseOf(
                 pronounOf(p),
                 p.article == QLatin1String("a") ? QStringLiteral("az") : QStringLiteral("a"),
                 nounOf(p));
         }},
        {"pronoun-choice",
         [other](const Item &item, const Phrase &p) -> std::optional<QString> {
             // The pronoun is composed afresh and not patched letter by letter, so its
             // assimilation and its suffix follow the other pronoun: "ebben" becomes "abban", and
             // "e mögött" becomes "a mögött".
             return phraseOf(pronounOf(composePhrase(item, other(p.drawnPronoun))), p.article,
                             nounOf(p));
         }},
        {"pronoun-number",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // The counterpart of the noun's plural entry: the pronoun is taken from the other
             // number and the noun is kept, as in "ezekben a szobában".
             Item o = item;
             o.number = item.number == singularNumber ? pluralNumber : singularNumber;
             return phraseOf(pronounOf(composePhrase(o, p.drawnPronoun)), p.article, nounOf(p));
         }},
        {"pronoun-suffix",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // In the plural the base is already a whole word, "ezek". In the singular it may be
             // assimilated or cut, "eb" or "e", which is no bare pronoun, so the drawn one is
             // used: "ez a szobában".
             const QString bare = item.number == pluralNumber ? p.pronounBase : p.drawnPronoun;
             return phraseOf(bare, p.article, nounOf(p));
         }},
        {"pronoun-assimilation",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Only a singular pronoun before a case suffix can assimilate, and it has done so
             // where its base differs from the drawn pronoun. "ezen" keeps "ez" and gives no
             // mistake; "ebben" has the base "eb" and becomes "ezben".
             if (item.number != singularNumber || !isCaseSuffix(item.relation)
                 || p.pronounBase == p.drawnPronoun)
                 return std::nullopt;
             return phraseOf(p.drawnPronoun + p.pronounSuffix, p.article, nounOf(p));
         }},
        {"pronoun-form",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Before a postposition the singular pronoun is either whole or cut to its first
             // letter, and the mistake is the form not used: "e mögött" becomes "ez mögött", and
             // "ez alatt" becomes "e alatt".
             if (item.number != singularNumber || isCaseSuffix(item.relation))
                 return std::nullopt;
             const QString cut = p.drawnPronoun.left(1);
             const QString base = p.pronounBase == cut ? p.drawnPronoun : cut;
             return phraseOf(base + p.pronounSuffix, p.article, nounOf(p));
         }},
        {"relation",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Takes the next relation and wraps from the last to 0, so the index stays in range.
             // The answer is a faultless phrase for the wrong picture, since pronoun and noun
             // change together: "ebbe a szobába" for "ebben a szobában".
             Item o = item;
             o.relation = (item.relation + 1) % relationCount;
             return composePhrase(o, p.drawnPronoun).answer();
         }},
        {"capital",
         [](const Item &, const Phrase &p) -> std::optional<QString> {
             // The phrase begins with its pronoun, so there is a first letter to change. The rest
             // stays in lower case.
             QString phrase = p.answer();
             phrase[0] = phrase[0].toUpper();
             return phrase;
         }},
        {"together",
         [](const Item &item, const Phrase &p) -> std::optional<QString> {
             // The two spacing mistakes go in opposite directions. With a postposition the pronoun
             // loses the space before it, "emögött a bank mögött"; with a case suffix the noun
             // gets a space it must not have, "szobá ban". Each is made in one place only.
             if (!isCaseSuffix(item.relation))
                 return phraseOf(p.pronounBase + p.pronounSuffix.trimmed(), p.article, nounOf(p));
             return phraseOf(pronounOf(p), p.article,
                             p.stem + p.pluralEnding + u' ' + p.nounSuffix);
         }},
        {"",  // two mistakes: the other article and the other pronoun
         [other](const Item &item, const Phrase &p) -> std::optional<QString> {
             // Each half of this is a mistake of its own in the entries above. Together no single
             // explanation would cover them, so the diagnosis has to stay silent.
             return phraseOf(
                 pronounOf(composePhrase(item, other(p.drawnPronoun))),
                 p.article == QLatin1String("a") ? QStringLiteral("az") : QStringLiteral("a"),
                 nounOf(p));
         },
         false},
        {"",  // two mistakes: a capital and no article
         [](const Item &, const Phrase &p) -> std::optional<QString> {
             // Built without phraseOf, since that would put the article in: "ebben a szobában"
             // becomes "Ebben szobában".
             QString phrase = pronounOf(p) + u' ' + nounOf(p);
             phrase[0] = phrase[0].toUpper();
             return phrase;
         },
         false},
    };
}

}  // namespace

// Lets an Item be stored in a test table and fetched from it. The macro has to stand at global
// scope, outside the anonymous namespace, and before the first use of Item as a column type.
Q_DECLARE_METATYPE(talven::Item)

class TestDiagnosis : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row made there; the slots without such a partner run once. A renamed slot needs its partner
    // renamed with it.
    void typicalMistakes_data();
    void typicalMistakes();
    void explanationsNameTheItemsForms_data();
    void explanationsNameTheItemsForms();
    void wordingMarksTheCitedForms_data();
    void wordingMarksTheCitedForms();
    void explanationsAsATeacherWritesThem_data();
    void explanationsAsATeacherWritesThem();
    void variantsAreNeverBlamed();
    void outsideTheDrillNamesNoRule();
    void codesAreTheInterface();
    void sweepOverEveryAskableItem();
    void wrongPartsShowWhere_data();
    void wrongPartsShowWhere();
    void wrongPlaceInEachLanguage_data();
    void wrongPlaceInEachLanguage();
};

namespace {

// What is wrong with the parts marked in a wrong answer read against
// `right`: none at all, one outside the answer or out of order, or, where
// the two have as many words, one in a word the answer has right. Empty
// when nothing is.
QString misplacedParts(const QString &typed, const QString &right)
{
    // An empty phrase here means that the diagnosis did not say which right phrase the answer was
    // compared with. The sweep passes that field straight in, so this case reports it as a fault
    // of its own.
    if (right.isEmpty())
        return QStringLiteral("read against nothing");
    const std::vector<WrongPart> parts = wrongPartsOf(typed, right);
    if (parts.empty())
        return QStringLiteral("nothing marked");
    const QStringList typedWords = typed.split(u' ');
    const QStringList rightWords = right.split(u' ');
    // The end of the previous part. The next part may start exactly there but not before it, which
    // demands that the parts come in order and do not overlap. Word numbers count from 1 and may
    // reach one past the last word: in "ebben a" the missing noun is word 3 of a two-word answer.
    qsizetype end = 0;
    for (const WrongPart &part : parts) {
        if (part.from < end || part.from + part.length > typed.size() || part.word < 1
            || part.word > typedWords.size() + 1)
            return QStringLiteral("a part outside the answer at %1").arg(part.from);
        end = part.from + part.length;
        // A missing word has no typed word to compare, and when the word counts differ the words
        // no longer pair up by number: after "eb ben" each word is shifted by one. In both cases
        // only the position checks above apply.
        if (part.wordMissing || typedWords.size() != rightWords.size())
            continue;
        // With equal word counts the same number means the same place, so a part in a word that
        // matches its counterpart would mark something the learner wrote correctly.
        if (typedWords[part.word - 1] == rightWords[part.word - 1])
            return QStringLiteral("word %1 is right").arg(part.word);
    }
    return QString();
}

}  // namespace

void TestDiagnosis::typicalMistakes_data()
{
    // Columns for row(), which streams its values in this order.
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("pronoun");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // Nouns: szoba 8, iskola 23, lámpa 75, fa 68 (vowel-final, a lengthened;
    // iskola vowel-initial), asztal 65, bank 13, kert 3 (back / front
    // unrounded), szék 83, kép 74, repülőgép 82, étterem 19, üveg 63 (front
    // unrounded), tükör 36, bőrönd 47, erdő 1, könyv 54 (front rounded),
    // tükör, pohár 30, tanterem 9, híd 72 (stem-changing), ajtó 43
    // (vowel-initial, vowel-final), fotel 50 and falu 2 (variants).
    // right answers and accepted variants
    row(8, 0, false, "ez", "ebben a szobában", "right");
    // Nouns that take either harmony are right in both forms, and the two rows after this one
    // accept the plural "falvak" and "felett" for the relation that other rows write with
    // "fölött".
    row(50, 0, false, "ez", "ebben a fotelben", "right");
    row(2, 0, true, "ez", "ezekben a falvakban", "right");
    row(65, 11, false, "ez", "e felett az asztal felett", "right");
    // accent
    row(13, 15, false, "ez", "e mogott a bank mogott", "accent");
    row(74, 11, false, "ez", "e fölött a kep fölött", "accent");
    row(36, 5, false, "az", "ahhoz a tukörhöz", "accent");
    row(82, 30, false, "az", "a mögül a repulőgép mögül", "accent");
    row(19, 0, false, "az", "abban az etteremben", "accent");
    // lengthening
    row(8, 0, false, "ez", "ebben a szobaban", "lengthening");
    row(75, 4, false, "ez", "erre a lámpara", "lengthening");
    // The lengthening holds before the plural ending as well, so "szobak" breaks it even where a
    // postposition follows and no suffix does.
    row(8, 9, true, "az", "azok alatt a szobak alatt", "lengthening");
    row(23, 19, true, "ez", "ezek fölé az iskolak fölé", "lengthening");
    // The rule also works the other way round: before a postposition the noun stands bare, and an
    // "á" written there is a lengthening too many.
    row(75, 19, false, "ez", "e fölé a lámpá fölé", "lengthening");
    row(68, 1, false, "ez", "ezen a fan", "lengthening");
    // harmony
    row(83, 0, false, "ez", "ebben a székban", "harmony");
    row(36, 5, false, "az", "ahhoz a tükörhoz", "harmony");
    // Harmony covers lip rounding as well as front and back: "bőrönd" needs "-ön", and "-en" is a
    // front suffix of the wrong kind.
    row(47, 1, false, "az", "azon a bőrönden", "harmony");
    // A plural ending of the wrong harmony is one mistake both when the suffix follows it,
    // "asztaleken", and when the suffix still suits the right plural, "asztalekon" in the next
    // row.
    row(65, 1, true, "ez", "ezeken az asztaleken", "harmony");
    row(65, 1, true, "ez", "ezeken az asztalekon", "harmony");
    row(54, 1, true, "ez", "ezeken a könyvekön", "harmony");
    // The suffix of the pronoun is judged by the same rule as that of the noun.
    row(8, 0, false, "ez", "ebban a szobában", "harmony");
    row(3, 6, true, "az", "azokből a kertekből", "harmony");
    // plural
    row(65, 9, true, "az", "azok alatt az asztal alatt", "plural");
    row(8, 0, false, "ez", "ebben a szobákban", "plural");
    row(30, 3, true, "az", "azokba a poharokba", "plural");
    // "ök" suits the rounded vowel of "könyv", but the plural of this noun is "könyvek". The row
    // expects the plural rule, whereas "könyvekön" above has the right plural and a suffix out of
    // harmony.
    row(54, 5, true, "ez", "ezekhez a könyvökhöz", "plural");
    row(36, 0, true, "ez", "ezekben a tükörben", "plural");
    // stem
    row(36, 0, true, "ez", "ezekben a tükörökben", "stem");
    // The ending "ak" is right and only the stem is not. With the regular ending, "pohárok", the
    // same noun counts as a plural mistake further down.
    row(30, 3, true, "az", "azokba a pohárakba", "stem");
    row(9, 0, true, "ez", "ezekben a tanteremekben", "stem");
    row(72, 1, true, "az", "azokon a hídakon", "stem");
    // The stem can change in the singular too: "tükör" has the form "tükrön" here, so the
    // dictionary form with a suffix breaks the stem rule without a plural.
    row(36, 1, false, "ez", "ezen a tükörön", "stem");
    // article
    row(23, 3, false, "ez", "ebbe a iskolába", "article");
    row(8, 0, false, "ez", "ebben az szobában", "article");
    // A left-out article falls under the same rule as a wrong one, as long as it is the only
    // mistake. The right phrase is "az elől az ajtó elől".
    row(43, 25, false, "az", "az elől ajtó elől", "article");
    row(63, 28, true, "ez", "ezek közül a üvegek közül", "article");
    // pronoun-choice
    row(8, 0, false, "az", "ebben a szobában", "pronoun-choice");
    row(65, 9, true, "ez", "azok alatt az asztalok alatt", "pronoun-choice");
    // The pronoun's form is right for its postposition, "a" cut from "az", so what remains wrong
    // is that ez was asked for.
    row(74, 11, false, "ez", "a fölött a kép fölött", "pronoun-choice");
    // pronoun-number
    row(8, 0, true, "az", "abban a szobákban", "pronoun-number");
    row(74, 11, false, "ez", "ezek fölött a kép fölött", "pronoun-number");
    row(1, 8, true, "ez", "ettől az erdőktől", "pronoun-number");
    // pronoun-suffix
    row(8, 0, false, "ez", "ez a szobában", "pronoun-suffix");
    row(8, 0, true, "ez", "ezek a szobákban", "pronoun-suffix");
    // With its postposition left out, the pronoun may be typed cut, "e", or whole, "ez" in the
    // next row. Both are the same mistake and must not be taken for a wrong pronoun form.
    row(13, 15, false, "ez", "e a bank mögött", "pronoun-suffix");
    row(13, 15, false, "ez", "ez a bank mögött", "pronoun-suffix");
    row(65, 9, true, "az", "azok az asztalok alatt", "pronoun-suffix");
    // pronoun-assimilation
    row(8, 0, false, "ez", "ezben a szobában", "pronoun-assimilation");
    row(83, 4, false, "az", "azra a székre", "pronoun-assimilation");
    row(1, 8, false, "ez", "eztől az erdőtől", "pronoun-assimilation");
    // pronoun-form
    row(13, 15, false, "ez", "ez mögött a bank mögött", "pronoun-form");
    // The opposite of the row before: this postposition begins with a vowel, so the pronoun must
    // stay whole, "ez alatt".
    row(8, 9, false, "ez", "e alatt a szoba alatt", "pronoun-form");
    row(43, 25, false, "az", "a elől az ajtó elől", "pronoun-form");
    // relation
    row(8, 0, false, "ez", "ebbe a szobába", "relation");
    // Another relation is named only where pronoun and noun both express it; the phrase is then
    // right in itself and merely answers another picture.
    row(65, 9, true, "az", "azok alá az asztalok alá", "relation");
    row(83, 4, false, "ez", "erről a székről", "relation");
    // capital
    row(8, 0, false, "ez", "Ebben a szobában", "capital");
    // Two capitals in one answer still break one rule, so a repeated slip of the same kind does
    // not count as two mistakes.
    row(65, 9, true, "az", "Azok alatt az Asztalok alatt", "capital");
    // together
    row(13, 15, false, "ez", "emögött a bank mögött", "together");
    // The rule covers a word split in two and, in the rows around this one, two words written as
    // one, at the pronoun or at the noun.
    row(8, 0, false, "ez", "ebben a szobá ban", "together");
    row(8, 9, false, "ez", "ez alatt a szobaalatt", "together");
    // a variant: the rest of the answer follows the ending chosen
    row(50, 0, true, "ez", "ezekben a fotelekben", "right");
    // Both plurals of this noun are accepted, each with the suffix that follows it: "fotelek" with
    // "-ben", "fotelok" with "-ban". Mixing them, as in the next two rows, is a harmony mistake in
    // the suffix and says nothing against the plural chosen.
    row(50, 0, true, "ez", "ezekben a fotelokban", "right");
    row(50, 0, true, "ez", "ezekben a fotelekban", "harmony");
    row(50, 0, true, "ez", "ezekben a fotelokben", "harmony");
    row(50, 6, true, "az", "azokból a fotelekból", "harmony");
    row(50, 1, true, "ez", "ezeken a foteleken", "right");
    row(50, 1, true, "ez", "ezeken a fotelekon", "harmony");
    // "ak" belongs to neither of the accepted plurals, "fotelok" and "fotelek", so here the ending
    // itself is wrong although the suffix agrees with it.
    row(50, 0, true, "ez", "ezekben a fotelakban", "plural");
    row(2, 0, true, "ez", "ezekben a falvokban", "plural");
    // the pronoun's suffix rounded after ez
    row(83, 5, false, "ez", "ehhöz a székhez", "harmony");
    row(36, 5, false, "ez", "ehhöz a tükörhöz", "harmony");
    row(65, 1, false, "ez", "ezön az asztalon", "harmony");
    row(83, 5, true, "ez", "ezekhöz a székekhez", "harmony");
    row(54, 1, true, "ez", "ezekön a könyveken", "harmony");
    // an exception noun's dictionary form with the regular ending
    row(30, 0, true, "az", "azokban a pohárokban", "plural");
    row(30, 9, true, "ez", "ezek alatt a pohárok alatt", "plural");
    // The stem form is "hid-", with "hidak" as its plural. "hídakon" above breaks the stem rule;
    // with the regular "ok" the whole plural is wrong.
    row(72, 1, true, "az", "azokon a hídokon", "plural");
    // the other linking vowel of the same harmony
    row(65, 1, true, "ez", "ezeken az asztalakon", "plural");
    row(5, 5, true, "az", "azokhoz a lakásakhoz", "plural");
    row(41, 6, true, "ez", "ezekből az ablakakból", "plural");
    row(30, 3, true, "az", "azokba a poharokba", "plural");
    // two mistakes at once: no rule
    row(8, 0, false, "ez", "ezben a szobaban", "");
    // The other pronoun and the other number at once. Either alone has its own rule, and naming
    // one of them would hide the other.
    row(8, 0, false, "ez", "abban a szobákban", "");
    row(13, 15, false, "ez", "Emögött a bank mögött", "");
    row(65, 9, true, "az", "azok alatt a asztal alatt", "");
    // The lost accents of the suffixes come on top of the missing lengthening in "szobabol", so no
    // one rule accounts for the answer.
    row(8, 6, false, "ez", "ebbol a szobabol", "");
}

void TestDiagnosis::typicalMistakes()
{
    QFETCH(Item, item);
    QFETCH(QString, pronoun);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const Diagnosis d = diagnoseAnswer(item, pronoun, typed);
    QCOMPARE(verdict(d), expected);
    // A rule always comes with its explanation, in every language; no rule, none.
    for (Language language : {hungarian, english, spanish, german}) {
        const QString explanation = explainMistake(d, language);
        // Holds in both directions: a named rule must have a text in each language, and an answer
        // that is right or names no rule must give an empty one.
        QCOMPARE(explanation.isEmpty(), !d.rule.has_value());
        // A brace in the finished text would be a placeholder that was not filled in.
        QVERIFY2(!explanation.contains(u'{'), qPrintable(explanation));
    }
}

void TestDiagnosis::explanationsNameTheItemsForms_data()
{
    // The forms are Hungarian words and suffixes, so one list can be looked for in the texts of
    // all four languages. The hyphen is part of the form: "szobá-" asks for the stem as a stem,
    // "-ben" for the suffix as a suffix.
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("pronoun");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("forms");   // words each language's explanation holds
    QTest::addColumn<QStringList>("absent");  // and words none holds
    const auto add = [](const char *name, Item item, const char *pronoun, const char *typed,
                        const QStringList &forms, const QStringList &absent = {}) {
        QTest::newRow(name) << item << QString::fromLatin1(pronoun) << QString::fromUtf8(typed)
                            << forms << absent;
    };
    add("lengthening", Item{8, 0, singularNumber}, "ez", "ebben a szobaban", {"szoba", "szobá-"});
    add("harmony", Item{83, 0, singularNumber}, "ez", "ebben a székban", {"-ben", "székben"});
    add("stem", Item{36, 0, pluralNumber}, "ez", "ezekben a tükörökben", {"tükr-", "tükrökben"});
    add("article", Item{23, 3, singularNumber}, "ez", "ebbe a iskolába", {"az iskolába"});
    add("assimilation", Item{8, 0, singularNumber}, "ez", "ezben a szobában", {"ebben", "-ben"});
    add("pronoun-form", Item{13, 15, singularNumber}, "ez", "ez mögött a bank mögött",
        {"e mögött"});
    add("accent", Item{13, 15, singularNumber}, "ez", "e mogott a bank mogott",
        {"mögött", "mogott"});
    add("together", Item{13, 15, singularNumber}, "ez", "emögött a bank mögött",
        {"e mögött", "emögött"});
    // An accepted variant is never called wrong: the suffix is judged
    // against the ending chosen, and both right forms are named where both are.
    add("variant fotelek", Item{50, 0, pluralNumber}, "ez", "ezekben a fotelekban",
        {"fotelek", "-ben", "fotelekben"}, {"fotelok"});
    add("variant fotelok", Item{50, 0, pluralNumber}, "ez", "ezekben a fotelokben",
        {"fotelok", "-ban", "fotelokban"}, {"fotelek"});
    add("variant fotelek, from", Item{50, 6, pluralNumber}, "az", "azokból a fotelekból",
        {"fotelek", "-ből", "fotelekből"}, {"fotelok"});
    add("both plurals of fotel", Item{50, 0, pluralNumber}, "ez", "ezekben a fotelakban",
        {"fotel", "fotelok", "fotelek"});
    add("both plurals of falu", Item{2, 0, pluralNumber}, "ez", "ezekben a falvokban",
        {"falu", "falvak", "faluk"});
    // The answer is in the wrong number and the item has two right plurals, so the explanation has
    // to give both beside the form typed. The row after this one is the same case the other way
    // round.
    add("both in the plural", Item{50, 0, pluralNumber}, "ez", "ezekben a fotelban",
        {"fotelokban", "fotelekben", "fotelban"});
    add("both in the singular", Item{50, 0, singularNumber}, "ez", "ebben a fotelekben",
        {"fotelban", "fotelben", "fotelekben"});
    add("rounded pronoun", Item{83, 5, singularNumber}, "ez", "ehhöz a székhez",
        {"ez", "-hez", "ehhez", "ehhöz"});
    add("rounded plural pronoun", Item{83, 5, pluralNumber}, "ez", "ezekhöz a székekhez",
        {"-hez", "ezekhez", "ezekhöz"});
    add("exception plural", Item{30, 0, pluralNumber}, "az", "azokban a pohárokban",
        {"pohár", "poharak"});
    add("linking vowel", Item{65, 1, pluralNumber}, "ez", "ezeken az asztalakon",
        {"asztal", "asztalok"});
}

void TestDiagnosis::explanationsNameTheItemsForms()
{
    QFETCH(Item, item);
    QFETCH(QString, pronoun);
    QFETCH(QString, typed);
    QFETCH(QStringList, forms);
    QFETCH(QStringList, absent);
    const Diagnosis d = diagnoseAnswer(item, pronoun, typed);
    QVERIFY(d.rule);
    // Collects the texts so that their number can be compared afterwards: if one language fell
    // back on the text of another, the set would hold fewer than four.
    QSet<QString> texts;
    for (Language language : {hungarian, english, spanish, german}) {
        const QString explanation = explainMistake(d, language);
        for (const QString &form : forms)
            QVERIFY2(explanation.contains(form),
                     qPrintable(explanation + QStringLiteral(" lacks ") + form));
        for (const QString &form : absent)
            QVERIFY2(!explanation.contains(form),
                     qPrintable(explanation + QStringLiteral(" names ") + form));
        QVERIFY2(explanation.endsWith(u'.'), qPrintable(explanation));
        texts.insert(explanation);
    }
    QCOMPARE(texts.size(), 4);  // one text per language
    // A value outside the known languages is answered with an empty text, even for a diagnosis
    // that has a rule.
    QCOMPARE(explainMistake(d, static_cast<Language>(7)), QString());
}

void TestDiagnosis::wordingMarksTheCitedForms_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Language>("language");
    // Every explanation key is paired with each language, so a key added to the enumeration is
    // tested here as soon as explanationKeyCount includes it.
    for (int key = 0; key < explanationKeyCount; ++key) {
        for (Language language : {hungarian, english, spanish, german})
            QTest::addRow("key %d, %s", key, findLanguage(language)->code) << key << language;
    }
}

// Every explanation in every language stands each form it cites in the
// quotation marks of its language (a suffix or stem with its hyphen inside
// them), so that no form reads as a word of the sentence, and every sentence
// begins with a capital even where the forms are in lower case.
void TestDiagnosis::wordingMarksTheCitedForms()
{
    QFETCH(int, key);
    QFETCH(Language, language);
    // Hungarian „…”, English “…”, Spanish «…», German „…“.
    const QString open = language == hungarian || language == german ? QStringLiteral("„")
                         : language == english                       ? QStringLiteral("“")
                                                                     : QStringLiteral("«");
    // The same character can open in one language and close in another: “ opens in English and
    // closes in German, and ” closes in both English and Hungarian. The marks must therefore be
    // chosen as a pair for the language.
    const QString close = language == spanish  ? QStringLiteral("»")
                          : language == german ? QStringLiteral("“")
                                               : QStringLiteral("”");
    const QString pattern = explanationText(ExplanationKey(key), language);
    QVERIFY(!pattern.isEmpty());
    qsizetype at = 0;
    // Goes from one placeholder to the next and ends when indexOf gives -1. Each round moves past
    // the closing brace, so the loop advances.
    while ((at = pattern.indexOf(u'{', at)) >= 0) {
        const qsizetype end = pattern.indexOf(u'}', at);
        // A brace that is not closed gives -1 here and fails the test before the name is cut out
        // with a senseless length.
        QVERIFY(end > at);
        const QString name = pattern.mid(at, end - at + 1);
        // {A} stands for the capitalised article, a word of the sentence and not a cited form, so
        // it has no quotation marks.
        if (name != QLatin1String("{A}")) {
            // The quotation mark must touch the placeholder, or be parted from it by a hyphen
            // alone: the hyphen stands before a suffix and after a stem, within the marks in both
            // cases.
            const QString before = pattern.left(at);
            const QString after = pattern.mid(end + 1);
            QVERIFY2(
                before.endsWith(open) || before.endsWith(open + u'-'),
                qPrintable(pattern + QStringLiteral(": ") + name + QStringLiteral(" unquoted")));
            QVERIFY2(
                after.startsWith(close) || after.startsWith(u'-' + close),
                qPrintable(pattern + QStringLiteral(": ") + name + QStringLiteral(" unquoted")));
        }
        at = end + 1;
    }
    // The other languages' marks are not used.
    for (const char16_t *mark : {u"„", u"“", u"”", u"«", u"»"}) {
        const QString m = QString::fromUtf16(mark);
        // The language's own two marks are passed over here, since their places were checked in
        // the loop above.
        if (m != open && m != close)
            QVERIFY2(!pattern.contains(m), qPrintable(pattern));
    }

    // Filled in by hand so that each key can be worded without finding an answer that leads to it.
    // The rule is set because a diagnosis without one has no explanation; the key under test is
    // what varies.
    Diagnosis d;
    d.rule = Rule::accent;
    d.explanation = ExplanationKey(key);
    // The values go in by position, so their order must follow the fields of MistakeForms.
    // "iskola" begins with a vowel, which makes the capitalised article "Az".
    d.forms = MistakeForms{QStringLiteral("iskola"),
                           QStringLiteral("ebben az iskolában"),
                           QStringLiteral("ebbe az iskolába"),
                           QStringLiteral("ez"),
                           QStringLiteral("ban"),
                           QStringLiteral("á"),
                           QStringLiteral("ebben az iskolaban")};
    const QString text = explainMistake(d, language);
    QVERIFY2(!text.contains(u'{') && !text.contains(u'}'), qPrintable(text));
    QVERIFY2(text.endsWith(u'.'), qPrintable(text));
    QVERIFY2(text.front().isLetter() && text.front().isUpper(), qPrintable(text));
    // Without the last full stop the text splits at a full stop followed by a space, so each piece
    // is one sentence whose first character can be checked. A sentence that opens with a quotation
    // mark fails, as the mark is not a letter.
    const QStringList sentences = text.chopped(1).split(QStringLiteral(". "));
    for (const QString &sentence : sentences)
        QVERIFY2(sentence.front().isLetter() && sentence.front().isUpper(), qPrintable(text));
    // The capitalised article agrees with the noun it comes before.
    if (pattern.startsWith(QLatin1String("{A}")))
        QVERIFY2(text.startsWith(QStringLiteral("Az „iskola”")), qPrintable(text));
}

void TestDiagnosis::explanationsAsATeacherWritesThem_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("pronoun");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    // The expected text is UTF-16 so that its quotation marks, arrows and accents are compared as
    // they stand. A row is named by language code and typed phrase, which tells apart the same
    // mistake explained in several languages.
    const auto add = [](Item item, const char *pronoun, const char *typed, Language language,
                        const char16_t *text) {
        QTest::addRow("%s: %s", findLanguage(language)->code, typed)
            << item << QString::fromLatin1(pronoun) << QString::fromUtf8(typed) << language
            << QString::fromUtf16(text);
    };
    const Item szoba{8, 0, singularNumber};
    const Item tukrok{36, 0, pluralNumber};
    const Item poharak{30, 0, pluralNumber};
    // Noun 13 is "bank" and relation 15 is "mögött", a postposition that begins with a consonant,
    // so the singular pronoun before it is cut to one letter.
    const Item sefa{13, 15, singularNumber};
    // The noun, not a lower-case Hungarian word, begins the sentence.
    add(szoba, "ez", "ebben a szobaban", english,
        u"The noun “szoba” ends in “-a”, which becomes “-á-” before a suffix: “szobá-”.");
    add(szoba, "ez", "ebben a szobaban", hungarian,
        u"Rag előtt a szóvégi „-a” megnyúlik: „szoba” → „szobá-”.");
    add(szoba, "ez", "ebben a szobaban", spanish,
        u"El sustantivo «szoba» termina en «-a», que se convierte en «-á-» ante un sufijo: "
        u"«szobá-».");
    // A bound stem is shown with its word and its hyphen.
    add(tukrok, "ez", "ezekben a tükörökben", english,
        u"Before this ending, the noun “tükör” has the stem “tükr-”: “tükrökben”.");
    add(tukrok, "ez", "ezekben a tükörökben", hungarian,
        u"A „tükör” szó töve ebben az alakban „tükr-”: „tükrökben”.");
    add(tukrok, "ez", "ezekben a tükörökben", spanish,
        u"Ante esta terminación, el sustantivo «tükör» tiene la raíz «tükr-»: «tükrökben».");
    add(poharak, "az", "azokban a pohárokban", hungarian,
        u"A „pohár” szó többes száma „poharak”, „-ak” többesjellel.");
    // Hungarian names lip rounding illeszkedés and front or back hangrend.
    add(Item{36, 5, singularNumber}, "az", "ahhoz a tükörhez", hungarian,
        u"Illeszkedés: „tükör” után „-höz” áll, nem „-hez”: „tükörhöz”.");
    add(Item{54, 1, pluralNumber}, "ez", "ezeken a könyvekön", hungarian,
        u"Illeszkedés: „könyvek” után „-en” áll, nem „-ön”: „könyveken”.");
    add(Item{50, 0, pluralNumber}, "ez", "ezekben a fotelekban", hungarian,
        u"Hangrendi illeszkedés: „fotelek” után „-ben” áll, nem „-ban”: „fotelekben”.");
    add(Item{83, 0, singularNumber}, "ez", "ebben a székban", hungarian,
        u"Hangrendi illeszkedés: „szék” után „-ben” áll, nem „-ban”: „székben”.");
    // The pronoun is called a pronoun, and a cited letter is marked.
    add(sefa, "az", "az mögött a bank mögött", spanish,
        u"Ante una posposición que empieza por consonante, el pronombre «az» se reduce a «a»: "
        u"«a mögött».");
    add(sefa, "az", "az mögött a bank mögött", hungarian,
        u"Mássalhangzóval kezdődő névutó előtt az „az” névmás helyett „a” áll: „a mögött”.");
    add(szoba, "ez", "ezben a szobában", hungarian,
        u"Az „ez” névmás „z” hangja hasonul a rag első mássalhangzójához: „ez” + „-ben” = "
        u"„ebben”.");
    add(szoba, "ez", "ezben a szobában", english,
        u"The “z” of the pronoun “ez” assimilates to the first consonant of the suffix: “ez” + “-ben” becomes “ebben”.");
    add(Item{83, 5, singularNumber}, "ez", "ehhez a székhöz", spanish,
        u"Armonía vocálica: tras «szék» va «-hez», no «-höz»: «székhez».");
    // Another relation: the forms are right, but they express another one.
    add(szoba, "ez", "erre a szobára", english,
        u"All the forms are right, but they express another relation: the picture asks for "
        u"“-ban”, not “-ra”.");
    // German: Dehnung, Stamm, Pluralendung, Demonstrativpronomen, Assimilation,
    // Vokalharmonie, each form in „…“.
    add(szoba, "ez", "ebben a szobaban", german,
        u"Das Substantiv „szoba“ endet auf „-a“, das vor einem Suffix zu „-á-“ gedehnt wird: "
        u"„szobá-“.");
    add(tukrok, "ez", "ezekben a tükörökben", german,
        u"Vor dieser Endung hat das Substantiv „tükör“ den Stamm „tükr-“: „tükrökben“.");
    add(poharak, "az", "azokban a pohárokban", german,
        u"Der Plural von „pohár“ lautet „poharak“, mit der Pluralendung „-ak“.");
    add(sefa, "az", "az mögött a bank mögött", german,
        u"Vor einer Postposition, die mit einem Konsonanten beginnt, wird das Pronomen „az“ zu "
        u"„a“: „a mögött“.");
    add(szoba, "ez", "ezben a szobában", german,
        u"Das „z“ des Pronomens „ez“ assimiliert sich an den ersten Konsonanten des Suffixes: "
        u"„ez“ + „-ben“ ergibt „ebben“.");
    add(Item{83, 5, singularNumber}, "ez", "ehhez a székhöz", german,
        u"Vokalharmonie: „szék“ verlangt „-hez“, nicht „-höz“: „székhez“.");
}

// A few whole texts per language as a teacher of the language writes them.
void TestDiagnosis::explanationsAsATeacherWritesThem()
{
    QFETCH(Item, item);
    QFETCH(QString, pronoun);
    QFETCH(QString, typed);
    QFETCH(Language, language);
    QFETCH(QString, text);
    // The whole text is compared, so any change of wording, mark or space in the explanations has
    // to be made in the rows above as well.
    QCOMPARE(explainMistake(diagnoseAnswer(item, pronoun, typed), language), text);
}

// Over every askable item that accepts variants, a case suffix in the other
// harmony after any right phrase's noun is explained against that phrase, in
// every language: the correction named is that phrase's own noun.
void TestDiagnosis::variantsAreNeverBlamed()
{
    // Counts the phrases that reached the final check. All the conditions below can skip an item,
    // and without this count the test would pass even if none were left.
    int checked = 0;
    for (const Item &item : askableItems()) {
        if (!isCaseSuffix(item.relation))
            continue;
        for (const char *pronoun : {"ez", "az"}) {
            const QString drawn = QString::fromLatin1(pronoun);
            std::vector<Phrase> phrases = acceptedVariantPhrases(item, drawn);
            if (phrases.empty())
                continue;
            // The builder's own phrase joins the variants, so that each right phrase has a turn as
            // the one the learner had in mind.
            phrases.push_back(composePhrase(item, drawn));
            for (const Phrase &p : phrases) {
                const auto other = otherHarmonySuffix.find(p.nounSuffix);
                if (other == otherHarmonySuffix.end())
                    continue;
                // Only the suffix of the noun changes; its stem and plural ending are those of the
                // phrase chosen. From "fotelekben" comes "fotelekban", from "fotelokban" comes
                // "fotelokben".
                const QString typed =
                    phraseOf(pronounOf(p), p.article, p.stem + p.pluralEnding + other->second);
                const Diagnosis d = diagnoseAnswer(item, drawn, typed);
                if (d.right)
                    continue;  // fotelben beside fotelban
                QCOMPARE(verdict(d), QStringLiteral("harmony"));
                for (Language language : {hungarian, english, spanish, german}) {
                    const QString explanation = explainMistake(d, language);
                    // For "fotelekban" the text must name "fotelekben". Naming only "fotelokban"
                    // would tell the learner that the plural was wrong, which it is not.
                    QVERIFY2(explanation.contains(nounOf(p)),
                             qPrintable(typed + QStringLiteral(": ") + explanation));
                }
                ++checked;
            }
        }
    }
    QVERIFY(checked > 0);
}

void TestDiagnosis::outsideTheDrillNamesNoRule()
{
    const QString typed = QStringLiteral("ebben a szobaban");
    // Each item has one field out of range: the noun or the relation one past its last index, a
    // number that is neither singular nor plural, and a noun below 0. The typed phrase would be a
    // plain lengthening mistake for noun 8, so a rule named here would show that the range was not
    // checked.
    for (const Item &item :
         {Item{nounCount, 0, singularNumber}, Item{8, relationCount, singularNumber}, Item{8, 0, 3},
          Item{-1, 0, singularNumber}}) {
        const Diagnosis d = diagnoseAnswer(item, QStringLiteral("ez"), typed);
        QVERIFY(!d.right);
        QVERIFY(!d.rule);
    }
    // The pronoun has to be one that can be drawn, ez or az; the cut form "e" is not, and the same
    // answer then names no rule.
    QVERIFY(!diagnoseAnswer(Item{8, 0, singularNumber}, QStringLiteral("e"), typed).rule);
    // An empty answer is wrong, but there is nothing in it from which a rule could be told.
    const Diagnosis empty = diagnoseAnswer(Item{8, 0, singularNumber}, QStringLiteral("ez"), {});
    QVERIFY(!empty.right);
    QVERIFY(!empty.rule);
}

void TestDiagnosis::codesAreTheInterface()
{
    QStringList codes;
    // Walks the enumeration by number, so both the spelling of the codes and their order are
    // fixed, and a rule added or moved has to be entered in this list too. The tables in this file
    // use the same codes as their expected values.
    for (int i = 0; i < ruleCount; ++i)
        codes << ruleCode(static_cast<Rule>(i));
    QCOMPARE(codes, (QStringList{"accent", "lengthening", "harmony", "plural", "stem", "article",
                                 "pronoun-choice", "pronoun-number", "pronoun-suffix",
                                 "pronoun-assimilation", "pronoun-form", "relation", "capital",
                                 "together"}));
}

// Every askable item with both pronouns, each mistake made by a string edit
// of the builder's pieces (some on the accepted variants too): a rule is
// named right or not at all, never wrongly, and the parts marked lie in the
// words that are wrong. Over the single mistakes, each
// rule is named for at least 97 % of them and left unnamed for at most
// 0.3 %. The counts per kind and per rule go to the test's output.
void TestDiagnosis::sweepOverEveryAskableItem()
{
    // Silent means that no rule was named, wrong that another verdict than the expected one was
    // given, "right" for a mistaken answer included.
    struct Count {
        int right = 0;
        int silent = 0;
        int wrong = 0;
        int total() const { return right + silent + wrong; }
    };
    const std::vector<MutationKind> kinds = mutationKinds();
    // Runs in step with kinds: the same index gives a kind and its counts.
    std::vector<Count> counts(kinds.size());
    std::map<QString, Count> perRule;
    QStringList wrongOnes;
    QStringList misplaced;
    MistakeDiagnoser diagnoser;
    for (const Item &item : askableItems()) {
        for (const char *pronoun : {"ez", "az"}) {
            const Phrase p = composePhrase(item, QString::fromLatin1(pronoun));
            // The builder's phrase comes first. The loop below relies on this when it takes only
            // one phrase for kinds that are not made on variants.
            std::vector<Phrase> phrases{p};
            for (const Phrase &variant : acceptedVariantPhrases(item, p.drawnPronoun))
                phrases.push_back(variant);
            // All the answers accepted for this item. A changed phrase found among them is no
            // mistake and must not be counted as one.
            QStringList rights;
            for (const Phrase &right : phrases)
                rights << right.answer();
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                // Begins empty for each kind, so the same phrase reached from two variants counts
                // once, while two different kinds may each count it.
                QStringList made;  // one count per distinct phrase
                for (std::size_t v = 0; v < (kinds[k].variantsToo ? phrases.size() : 1); ++v) {
                    const std::optional<QString> typed = kinds[k].mutate(item, phrases[v]);
                    // The test for a missing value comes first, as the other two read the phrase.
                    if (!typed || rights.contains(*typed) || made.contains(*typed))
                        continue;
                    made << *typed;
                    const Diagnosis d = diagnoser.diagnose(item, p.drawnPronoun, *typed);
                    const QString got = verdict(d);
                    // Checked for each mistake, whether or not a rule was named, since the learner
                    // is shown the wrong places in both cases. The list stops at 200 entries to
                    // keep the message readable; the first one already makes the test fail.
                    if (const QString where = misplacedParts(*typed, d.comparedWith);
                        !where.isEmpty() && misplaced.size() < 200)
                        misplaced << *typed + QStringLiteral(" against ") + d.comparedWith
                                         + QStringLiteral(": ") + where;
                    const QString expected = QLatin1String(kinds[k].expected);
                    // Kinds that are not single go into one common entry, which is left out of the
                    // goals. The reference stays valid because a std::map does not move its
                    // elements.
                    Count &rule = perRule[kinds[k].single ? expected : QStringLiteral("(more)")];
                    // Tested before the comparison with the expected code, so for kinds that
                    // expect no rule the good outcome is counted as silent and their right column
                    // stays at 0.
                    if (got.isEmpty()) {
                        ++counts[k].silent;
                        ++rule.silent;
                    } else if (got == expected) {
                        ++counts[k].right;
                        ++rule.right;
                    } else {
                        // Counted without limit, while the examples listed below stop at 200.
                        ++counts[k].wrong;
                        ++rule.wrong;
                        if (wrongOnes.size() < 200)
                            wrongOnes << QStringLiteral("%1 %2 %3 %4: %5 -> %6, not %7")
                                             .arg(item.nounIndex)
                                             .arg(item.relation)
                                             .arg(item.number)
                                             .arg(QLatin1String(pronoun), *typed, got, expected);
                    }
                }
            }
        }
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const char *name = *kinds[k].expected ? kinds[k].expected : "(two mistakes)";
        qInfo("%-22s right %6d  silent %6d  wrong %6d", name, counts[k].right, counts[k].silent,
              counts[k].wrong);
    }
    QStringList belowGoal;
    for (const auto &[code, count] : perRule) {
        // Not 0: an entry is made only where one of its counts is raised at once, so the
        // percentages are defined.
        const double total = count.total();
        qInfo("rule %-22s %6d: right %6.2f %%  silent %5.2f %%  misleading %5.2f %%",
              qPrintable(code), count.total(), 100.0 * count.right / total,
              100.0 * count.silent / total, 100.0 * count.wrong / total);
        if (code == QLatin1String("(more)"))
            continue;
        // Whole-number arithmetic avoids rounding at the limits. With 1000 mistakes, 970 right
        // pass the first test and 969 do not; 3 silent pass the second, as 3000 is not above 3000,
        // and 4 fail with 4000.
        if (100 * count.right < 97 * count.total() || 1000 * count.silent > 3 * count.total())
            belowGoal << code;
    }
    // A single wrong verdict fails the test, the common entry for double mistakes included. The
    // checks stand after the output above so that the figures are printed even when one of them
    // fails.
    QVERIFY2(wrongOnes.isEmpty(), qPrintable(wrongOnes.join(u'\n')));
    QVERIFY2(belowGoal.isEmpty(), qPrintable(belowGoal.join(u' ')));
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u'\n')));
}

// The brackets show how finely the parts are cut. Single letters are marked where the rest of the
// word agrees, "[a]bb[a]n" against "ebben"; empty brackets show where letters, a space or a word
// are missing; and an answer with nothing in common is marked whole, "[xyz]".
void TestDiagnosis::wrongPartsShowWhere_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("pronoun");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>(
        "marked");  // each wrong part in brackets, [] where something is missing
    QTest::addColumn<QString>("spoken");
    // The typed phrase names the row, and the marked column repeats it with brackets added, so the
    // two must be kept alike letter by letter.
    const auto where = [](int noun, int relation, bool plural, const char *pronoun,
                          const char *typed, const char *marked, const char *spoken) {
        QTest::addRow("%s", typed) << Item{noun, relation, plural ? pluralNumber : singularNumber}
                                   << QString::fromLatin1(pronoun) << QString::fromUtf8(typed)
                                   << QString::fromUtf8(marked) << QString::fromUtf8(spoken);
    };
    // szoba 8 in, asztal 65 under, pohár 30 into, fotel 50 in (two plurals).
    const char *third = "The mistake is in the third word.";
    const char *first = "The mistake is in the first word.";
    where(8, 0, false, "ez", "ebben a szobaban", "ebben a szob[a]ban", third);
    where(8, 0, false, "ez", "Ebben a szobában", "[E]bben a szobában", first);
    where(8, 0, false, "ez", "abban a szobában", "[a]bb[a]n a szobában", first);
    where(8, 0, false, "ez", "ebben az szobában", "ebben a[z] szobában",
          "The mistake is in the second word.");
    where(8, 0, false, "ez", "ebben szobában", "ebben []szobában",
          "A word is missing before the second word.");
    where(8, 0, false, "ez", "ebben a", "ebben a[]", "A word is missing after the second word.");
    where(8, 0, false, "ez", "ebbena szobában", "ebben[]a szobában", first);
    where(8, 0, false, "ez", "eb ben a szobában", "eb[ ]ben a szobában", first);
    where(8, 0, false, "ez", "ebben a szobán", "ebben a szobá[]n", third);
    where(8, 0, false, "ez", "xyz", "[xyz]", first);
    where(8, 0, false, "ez", "abban a szobaban", "[a]bb[a]n a szob[a]ban",
          "The mistake is in the first and the third word.");
    where(65, 9, true, "az", "azok az asztalok alatt", "azok[] az asztalok alatt",
          "A word is missing before the second word.");
    where(65, 9, false, "az", "abban az asztalban", "[abban] az asztal[ban]",
          "The mistake is in the first and the third word.");
    where(30, 3, true, "az", "azokba a pohárokba", "azokba a poh[áro]kba", third);
    // Read against the variant the learner chose: the suffix is wrong, not
    // the plural ending.
    where(50, 0, true, "ez", "ezekben a fotelekban", "ezekben a fotelekb[a]n", third);
    where(50, 0, true, "ez", "ezekben a fotelokben", "ezekben a fotelokb[e]n", third);
    // The learner's text as it is, whatever it holds.
    where(8, 0, false, "ez", "ebben <b>a</b> szobában", "ebben [<b>a</b>] szobában",
          "The mistake is in the second word.");
}

// The parts of a wrong answer the message marks, and the words a screen
// reader names, read against the right phrase the mistake was made from.
void TestDiagnosis::wrongPartsShowWhere()
{
    QFETCH(Item, item);
    QFETCH(QString, pronoun);
    QFETCH(QString, typed);
    QFETCH(QString, marked);
    QFETCH(QString, spoken);
    // The answer has to come back exactly as typed, since the positions of the parts count in that
    // text; trimming it or changing its case would shift or hide the marks.
    const Diagnosis d = judgeAnswer(item, pronoun, typed);
    QVERIFY(!d.right);
    QCOMPARE(d.answer, typed);
    const MarkedLine line = markedAnswer(d, catalogueIn(english));
    // Marks and spoken words are compared apart: the marks count characters, the sentence counts
    // words, and either could be wrong while the other is right.
    QCOMPARE(bracketed(line), marked);
    QCOMPARE(line.spoken, spoken);
}

void TestDiagnosis::wrongPlaceInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("parts");  // the words, "+3" for a word missing before word 3
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("expected");
    // Makes a row from the short notation of the parts. The expected sentence is read as UTF-8 for
    // its accents and for the Spanish ordinal sign.
    const auto place = [](Language language, const char *parts, int words, const char *expected) {
        QTest::addRow("%s %s", findLanguage(language)->code, parts)
            << language << QString::fromLatin1(parts) << words << QString::fromUtf8(expected);
    };
    place(hungarian, "2", 3, "A hiba a második szóban van.");
    place(english, "2", 3, "The mistake is in the second word.");
    place(spanish, "2", 3, "El error está en la segunda palabra.");
    place(german, "2", 3, "Der Fehler steckt im zweiten Wort.");
    place(hungarian, "1 3", 3, "A hiba az első és a harmadik szóban van.");
    // Three places need a comma as well as the joining word. The German row after this one also
    // differs in form: the article is not repeated before the second ordinal.
    place(spanish, "1 2 4", 5, "El error está en la primera, la segunda y la cuarta palabra.");
    place(german, "1 3", 3, "Der Fehler steckt im ersten und dritten Wort.");
    place(hungarian, "+2", 3, "A második szó előtt hiányzik egy szó.");
    place(english, "+2", 3, "A word is missing before the second word.");
    place(german, "+2", 3, "Vor dem zweiten Wort fehlt ein Wort.");
    // A word number one above the count of words means that the end of the answer is missing, so
    // the sentence turns from "before" this word to "after" the last one typed: 5 with 4 words
    // names the fourth.
    place(spanish, "+5", 4, "Falta una palabra después de la cuarta palabra.");
    place(hungarian, "+4", 3, "A harmadik szó után hiányzik egy szó.");
    place(german, "+4", 3, "Nach dem dritten Wort fehlt ein Wort.");
    // From here on the ordinals are written in figures, each language with its own sign.
    place(hungarian, "7", 8, "A hiba a 7. szóban van.");
    place(english, "7", 8, "The mistake is in the 7th word.");
    place(spanish, "7", 8, "El error está en la 7.ª palabra.");
    place(german, "7", 8, "Der Fehler steckt im 7. Wort.");
    // English endings past the sixth follow the last digit, the teens aside
    place(english, "11 12 13", 14, "The mistake is in the 11th, the 12th and the 13th word.");
    place(english, "21 22 23", 24, "The mistake is in the 21st, the 22nd and the 23rd word.");
    // Beyond one hundred the last two digits decide: 102 ends in 02 and has "nd", 112 ends in 12
    // and is a teen, so it has "th".
    place(english, "+102", 112, "A word is missing before the 102nd word.");
    place(english, "+112", 112, "A word is missing before the 112th word.");
    // Wrong words and missing words are told in separate sentences, with the wrong ones first.
    place(english, "1 +3", 3,
          "The mistake is in the first word. A word is missing before the third word.");
}

void TestDiagnosis::wrongPlaceInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, parts);
    QFETCH(int, words);
    QFETCH(QString, expected);
    std::vector<WrongPart> wrong;
    for (const QString &part : parts.split(u' ')) {
        // The plus sign is cut off before the number is read: "+3" becomes a part of length 0 at
        // word 3 that is missing, "2" a part of length 1 in word 2. The position in the text is 0
        // throughout, as only the word numbers matter to the sentence.
        const bool missing = part.startsWith(u'+');
        wrong.push_back(WrongPart{0, missing ? 0 : 1, part.mid(missing ? 1 : 0).toInt(), missing});
    }
    QCOMPARE(wrongPartsInWords(wrong, words, catalogueIn(language)), expected);
}

// Builds a main function without an application object, which is enough for tests on strings and
// tables. A test that shows a widget or needs an event loop would not work under this macro.
QTEST_APPLESS_MAIN(TestDiagnosis)
#include "test_diagnosis.moc"
