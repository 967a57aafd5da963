/*
 * Checks how a drawn number, a vocabulary noun, a relation and a grammatical number turn into a
 * Hungarian phrase such as "ebben a szobában". Most tests read rows from a table, build a Phrase
 * through the helpers with a scripted random value, and compare its pieces or the joined answer
 * with hand-written text. The letter rules are also called directly with words outside the
 * vocabulary, which keeps them apart from what vocabulary rows add. Two tests walk the whole
 * vocabulary instead, one for the harmony rules of its rows and one for the shape of the finished
 * answers. Relations 0 to 8 are case suffixes joined to the word, and those from 9 on are
 * postpositions that stand as separate words.
 */
#include <QtTest>

#include <QSet>

#include <algorithm>
#include <cmath>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"
#include "scriptedrandom.h"

using namespace talven;

namespace {

// r values that make the pronoun draw give ez and az.
constexpr double ez = 0.0;
// The lowest value that gives az; the pronounDraw rows show 0.4999 still giving ez.
constexpr double az = 0.5;

// Searches the vocabulary from the start for the exact spelling. A noun that is not there ends the
// whole run through qFatal, not just the current row, so table rows must use words of the
// vocabulary.
int indexOf(const QString &noun)
{
    for (int i = 0; i < nounCount; ++i) {
        if (nounAt(i) == noun)
            return i;
    }
    qFatal("not in the vocabulary: %s", qPrintable(noun));
}

// The number comes before the relation here, but Item holds the relation before the number. Both
// are ints, so a swapped pair would compile and quietly build another item.
Item item(const QString &noun, int number, int relation)
{
    return Item{indexOf(noun), relation, number};
}

// Starts a fresh scripted source for every phrase, so no draw carries over from one call to the
// next. The default r gives ez, which suits tests that look only at the noun.
Phrase built(const QString &noun, int number, int relation, double r = ez)
{
    ScriptedRandom random(r);
    return buildPhrase(item(noun, number, relation), random);
}

// A postposition carries its own leading space inside nounSuffix, so plain joining gives "szoba
// alatt" as well as "szobában".
QString nounPart(const Phrase &p) { return p.stem + p.pluralEnding + p.nounSuffix; }

// Lower case only, so a capital vowel would count as a consonant in the tests that look letters up
// here.
const QString vowelLetters = QStringLiteral("aáoóuúeéiíöőüű");

// The codes of the classes as the rules write them.
QString code(Harmony h)
{
    switch (h) {
    case Harmony::Back:
        return QStringLiteral("ve");
    case Harmony::FrontUnrounded:
        return QStringLiteral("pa");
    case Harmony::FrontRounded:
        return QStringLiteral("eos");
    }
    // Reached only by a value outside the three classes. No table expects "?", so such a value
    // fails the comparison.
    return QStringLiteral("?");
}
QString code(PluralClass c)
{
    // Regular gives a null string, which compares equal to the empty text that the tables hold for
    // it.
    return c == PluralClass::Lowering ? QStringLiteral("as") : QString();
}
QString code(Ending e)
{
    return e == Ending::Vowel ? QStringLiteral("mgh") : QStringLiteral("msgh");
}

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot with the suffix _data runs
// first and fills the table, then the slot of the same name without it runs once per row, so the
// two names must match. The slots without a table run once.
class TestPhraseBuilder : public QObject {
    Q_OBJECT
private slots:
    void nounForms_data();
    void nounForms();
    void harmonyByLetters_data();
    void harmonyByLetters();
    void harmonyOverTheVocabulary();
    void endClassAndLengthening_data();
    void endClassAndLengthening();
    void nounParts_data();
    void nounParts();
    void pronounParts_data();
    void pronounParts();
    void pronounDraw_data();
    void pronounDraw();
    void assembly_data();
    void assembly();
    void completeAnswers_data();
    void completeAnswers();
    void everyItem();
    void withoutLastLetter_data();
    void withoutLastLetter();
};

// The two harmony columns hold the class of the bare noun and the class that suffixes follow once
// the plural ending is on. The last three columns are the stem with its plural ending, without the
// case suffix or postposition.
void TestPhraseBuilder::nounForms_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("harmonyClass");
    QTest::addColumn<QString>("harmonyAfterPlural");
    QTest::addColumn<QString>("pluralClass");
    QTest::addColumn<QString>("endClass");
    QTest::addColumn<QString>("beforeCase");
    QTest::addColumn<QString>("beforePostposition");
    QTest::addColumn<QString>("pluralForm");

    auto row = [](const char *noun, const char *article, const char *harmony,
                  const char *afterPlural, const char *pluralClass, const char *endClass,
                  const char *beforeCase, const char *beforePostposition, const char *pluralForm) {
        // The noun is also the row's tag, so a noun listed twice would give two rows that a
        // failure report cannot tell apart.
        QTest::newRow(noun) << QString(noun) << QString(article) << QString(harmony)
                            << QString(afterPlural) << QString(pluralClass) << QString(endClass)
                            << QString(beforeCase) << QString(beforePostposition)
                            << QString(pluralForm);
    };
    // The final a is lengthened before a suffix and before the plural k, but stays short before a
    // postposition: szobá, szoba, szobák.
    row("szoba", "a", "ve", "ve", "", "mgh", "szobá", "szoba", "szobák");
    row("fa", "a", "ve", "ve", "", "mgh", "fá", "fa", "fák");
    row("iskola", "az", "ve", "ve", "", "mgh", "iskolá", "iskola", "iskolák");
    row("asztal", "az", "ve", "ve", "", "msgh", "asztal", "asztal", "asztalok");
    row("kollégium", "a", "ve", "ve", "", "msgh", "kollégium", "kollégium", "kollégiumok");
    row("kert", "a", "pa", "pa", "", "msgh", "kert", "kert", "kertek");
    row("üveg", "az", "pa", "pa", "", "msgh", "üveg", "üveg", "üvegek");
    row("bicikli", "a", "pa", "pa", "", "mgh", "bicikli", "bicikli", "biciklik");
    // The second ö drops out in the plural, tükrök, while the singular stem before relation 0
    // stays whole. The nouns ending in terem do the same with their last e.
    row("tükör", "a", "eos", "eos", "", "msgh", "tükör", "tükör", "tükrök");
    row("erdő", "az", "eos", "eos", "", "mgh", "erdő", "erdő", "erdők");
    // The one noun here whose harmony changes with the plural: könyv is rounded, but its ending is
    // ek, so what follows the plural takes unrounded forms.
    row("könyv", "a", "eos", "pa", "", "msgh", "könyv", "könyv", "könyvek");
    // A lowering noun takes ak where a regular back noun takes ok, as in poharak against asztalok.
    // Its á is also shortened in the plural.
    row("pohár", "a", "ve", "ve", "as", "msgh", "pohár", "pohár", "poharak");
    row("ágy", "az", "ve", "ve", "as", "msgh", "ágy", "ágy", "ágyak");
    // The word has no back vowel, yet its class is back, so this comes from its vocabulary row and
    // not from its letters.
    row("híd", "a", "ve", "ve", "as", "msgh", "híd", "híd", "hidak");
    row("tanterem", "a", "pa", "pa", "", "msgh", "tanterem", "tanterem", "tantermek");
    row("étterem", "az", "pa", "pa", "", "msgh", "étterem", "étterem", "éttermek");
    row("mosógép", "a", "pa", "pa", "", "msgh", "mosógép", "mosógép", "mosógépek");
    row("tér", "a", "pa", "pa", "", "msgh", "tér", "tér", "terek");
    row("falu", "a", "ve", "ve", "", "mgh", "falu", "falu", "faluk");
    row("kanapé", "a", "ve", "ve", "", "mgh", "kanapé", "kanapé", "kanapék");
    // Further nouns of the rules.
    row("kosár", "a", "ve", "ve", "as", "msgh", "kosár", "kosár", "kosarak");
    row("terem", "a", "pa", "pa", "", "msgh", "terem", "terem", "termek");
    row("bőrönd", "a", "eos", "eos", "", "msgh", "bőrönd", "bőrönd", "bőröndök");
    row("ebédlő", "az", "eos", "eos", "", "mgh", "ebédlő", "ebédlő", "ebédlők");
    row("taxi", "a", "ve", "ve", "", "mgh", "taxi", "taxi", "taxik");
    row("lámpa", "a", "ve", "ve", "", "mgh", "lámpá", "lámpa", "lámpák");
}

void TestPhraseBuilder::nounForms()
{
    QFETCH(QString, noun);
    QFETCH(QString, article);
    QFETCH(QString, harmonyClass);
    QFETCH(QString, harmonyAfterPlural);
    QFETCH(QString, pluralClass);
    QFETCH(QString, endClass);
    QFETCH(QString, beforeCase);
    QFETCH(QString, beforePostposition);
    QFETCH(QString, pluralForm);

    // Singular before a case suffix (in), singular before a postposition
    // (under), plural before a postposition.
    struct Run {
        int number;
        int relation;
        QString expected;
    };
    // Asks the vocabulary row directly, before any phrase is built, so a wrong class is reported
    // apart from errors in buildPhrase. A failed QCOMPARE leaves the function, and the runs below
    // are then skipped.
    QCOMPARE(code(harmony(*nounRow(indexOf(noun)))), harmonyClass);
    for (const Run &run :
         {Run{singularNumber, 0, beforeCase}, Run{singularNumber, 9, beforePostposition},
          Run{pluralNumber, 9, pluralForm}}) {
        const Phrase p = built(noun, run.number, run.relation);
        QCOMPARE(p.article, article);
        QCOMPARE(code(p.pluralClass), pluralClass);
        // The ending class describes the dictionary form, whatever the stem is.
        QCOMPARE(code(p.ending), endClass);
        // The harmony kept in the phrase is the one the suffix has to follow. For könyv it is eos
        // in the two singular runs and pa in the plural run.
        QCOMPARE(code(p.harmony), run.number == pluralNumber ? harmonyAfterPlural : harmonyClass);
        // The case suffix or postposition is left out, so the row compares only the part that the
        // noun itself decides.
        QCOMPARE(p.stem + p.pluralEnding, run.expected);
    }
}

void TestPhraseBuilder::harmonyByLetters_data()
{
    // Words outside the vocabulary show the letter rules alone.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("harmonyClass");
    // clang-format off
    QTest::newRow("back, last vowel at the end") << "szoba" << "ve";
    // The i comes last, but the a before it still makes the word back, so back vowels are not
    // judged by the last vowel alone.
    QTest::newRow("a single back vowel decides") << "taxi" << "ve";
    QTest::newRow("front unrounded") << "bicikli" << "pa";
    QTest::newRow("last vowel rounded") << "tükör" << "eos";
    // The ö is exactly the fourth letter from the end, the farthest place where a rounded vowel
    // still counts.
    QTest::newRow("last vowel four from the end") << "könyv" << "eos";
    QTest::newRow("earlier rounded vowel does not count") << "üveg" << "pa";
    // The rounded ő wins over the back o, so the rounded test has to come before the back test.
    QTest::newRow("back word with a rounded last vowel") << "sofőr" << "eos";
    // The ő is fifth from the end and no longer counts. With no back vowel either, the word falls
    // through to front unrounded.
    QTest::newRow("rounded vowel beyond the last four letters") << "őrszt" << "pa";
    // The a is sixth from the end and still decides, so the limit of four letters holds for
    // rounded vowels only.
    QTest::newRow("back vowel beyond the last four letters") << "alkszt" << "ve";
    QTest::newRow("two letters") << "fa" << "ve";
    QTest::newRow("one letter") << "ő" << "eos";
    QTest::newRow("no letters") << "" << "pa";
    // clang-format on
}

void TestPhraseBuilder::harmonyByLetters()
{
    QFETCH(QString, word);
    QFETCH(QString, harmonyClass);
    // The namespace is needed because inside this class the bare name means the test slot, which
    // hides the function under test.
    QCOMPARE(code(talven::harmonyByLetters(word)), harmonyClass);
    // A noun whose row says nothing else follows its letters.
    const QByteArray utf8 = word.toUtf8();
    const Noun plain{utf8.constData(), NounGroup::ObjectsAndVehicles};
    QCOMPARE(code(harmony(plain)), harmonyClass);
    QCOMPARE(pluralClass(plain), PluralClass::Regular);
}

void TestPhraseBuilder::harmonyOverTheVocabulary()
{
    // What the rows of the vocabulary say about harmony is what the builder
    // does, and no row says what the letters say already.
    for (int i = 0; i < nounCount; ++i) {
        const Noun &noun = *nounRow(i);
        const QString word = QString::fromUtf8(noun.word);
        // The class by letters alone is the yardstick for the cases below: a row must either agree
        // with it or give a rule that changes something.
        const Harmony letters = talven::harmonyByLetters(word);
        switch (noun.harmonyRule) {
        case HarmonyRule::ByLetters:
            QCOMPARE(harmony(noun), letters);
            QCOMPARE(pluralClass(noun), PluralClass::Regular);
            break;
        case HarmonyRule::Lowering:
            QCOMPARE(harmony(noun), Harmony::Back);
            QCOMPARE(pluralClass(noun), PluralClass::Lowering);
            break;
        case HarmonyRule::FrontUnrounded:
            // A row that asks for front unrounded when the letters already give it would be
            // redundant and fails here. Lowering needs no such check, since it also changes the
            // plural class, which the letters never do.
            QVERIFY2(letters != Harmony::FrontUnrounded, qPrintable(word));
            QCOMPARE(harmony(noun), Harmony::FrontUnrounded);
            QCOMPARE(pluralClass(noun), PluralClass::Regular);
            break;
        }
        // The rules need a vowel among the last four letters and two letters
        // at least, so that a final vowel can be cut and lengthened.
        QVERIFY2(word.size() >= 2, qPrintable(word));
        // The explicit qsizetype gives both arguments of min one type. The minimum keeps the start
        // inside short words: for "fa" it steps back two letters, not four.
        QVERIFY2(std::any_of(word.end() - std::min<qsizetype>(4, word.size()), word.end(),
                             [](QChar c) { return vowelLetters.contains(c); }),
                 qPrintable(word));
        // An ending against the noun's harmony is the ending of a harmony,
        // which the suffixes after it follow.
        if (noun.pluralEnding != nullptr) {
            const QString ending = QString::fromUtf8(noun.pluralEnding);
            QVERIFY2(ending == "ok" || ending == "ek" || ending == "ök", qPrintable(word));
        }
    }
}

void TestPhraseBuilder::endClassAndLengthening_data()
{
    // Words outside the vocabulary: the rules by the letters alone.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("endClass");
    QTest::addColumn<QString>("beforeCase");
    QTest::addColumn<QString>("beforePostposition");
    QTest::addColumn<QString>("beforePlural");
    // clang-format off
    QTest::newRow("final a") << "kefa" << "mgh" << "kefá" << "kefa" << "kefá";
    QTest::newRow("final e") << "kefe" << "mgh" << "kefé" << "kefe" << "kefé";
    QTest::newRow("final long vowel") << "kávé" << "mgh" << "kávé" << "kávé" << "kávé";
    QTest::newRow("final o") << "kakaó" << "mgh" << "kakaó" << "kakaó" << "kakaó";
    QTest::newRow("final consonant") << "kert" << "msgh" << "kert" << "kert" << "kert";
    // The shortest word that can be lengthened: only f is left once the final a is taken off.
    QTest::newRow("two letters") << "fa" << "mgh" << "fá" << "fa" << "fá";
    // clang-format on
}

void TestPhraseBuilder::endClassAndLengthening()
{
    QFETCH(QString, word);
    QFETCH(QString, endClass);
    QFETCH(QString, beforeCase);
    QFETCH(QString, beforePostposition);
    QFETCH(QString, beforePlural);
    const QByteArray utf8 = word.toUtf8();
    const Noun noun{utf8.constData(), NounGroup::SurfacesAndOpenPlaces};
    QCOMPARE(code(ending(word)), endClass);
    // Relations 0 and 1 are both checked because a vocabulary noun can have another stem before
    // "on", as in tükrön. A noun with nothing but a word and a group must give the same stem for
    // both.
    QCOMPARE(stem(noun, 0, singularNumber), beforeCase);
    QCOMPARE(stem(noun, 1, singularNumber), beforeCase);
    QCOMPARE(stem(noun, 9, singularNumber), beforePostposition);
    // The plural ending follows the stem directly, so the vowel is long even though relation 9 is
    // a postposition: fá here, then fák alatt.
    QCOMPARE(stem(noun, 9, pluralNumber), beforePlural);
}

// Here 1 and 2 are written out for the number and go straight into the Item, so they must agree
// with singularNumber and pluralNumber.
void TestPhraseBuilder::nounParts_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("part");
    auto row = [](const char *noun, int number, int relation, const char *part) {
        QTest::addRow("%s, %s, %d", noun, number == 1 ? "sg" : "pl", relation)
            << QString(noun) << number << relation << QString(part);
    };
    row("iskola", 1, 0, "iskolában");
    row("erdő", 1, 0, "erdőben");
    row("üzlet", 1, 6, "üzletből");
    row("tanterem", 2, 0, "tantermekben");
    row("pohár", 2, 3, "poharakba");
    // Relation 1 has the most forms: on, en or ön after a consonant, by harmony, and a bare n
    // after a vowel, as in lépcsőn. The plural ends in k, so the full form returns: lépcsőkön.
    row("asztal", 1, 1, "asztalon");
    row("sziget", 1, 1, "szigeten");
    row("bőrönd", 1, 1, "bőröndön");
    row("lépcső", 1, 1, "lépcsőn");
    row("lépcső", 2, 1, "lépcsőkön");
    row("kanapé", 1, 1, "kanapén");
    row("fa", 1, 1, "fán");
    row("fa", 2, 1, "fákon");
    // The í is shortened only before the plural ending: hídon, but hidakon.
    row("híd", 1, 1, "hídon");
    row("híd", 2, 1, "hidakon");
    row("kosár", 2, 1, "kosarakon");
    row("bank", 1, 2, "banknál");
    row("egyetem", 1, 2, "egyetemnél");
    row("szék", 1, 4, "székre");
    row("lámpa", 1, 4, "lámpára");
    row("kép", 1, 5, "képhez");
    row("bicikli", 1, 5, "biciklihez");
    row("tükör", 1, 5, "tükörhöz");
    row("tükör", 2, 5, "tükrökhöz");
    // The singular takes höz after the rounded ö, while the plural below takes hez because the
    // suffix follows the ending ek: könyvekhez.
    row("könyv", 1, 5, "könyvhöz");
    row("könyv", 2, 1, "könyveken");
    row("taxi", 2, 5, "taxikhoz");
    row("polc", 1, 7, "polcról");
    row("tér", 2, 7, "terekről");
    row("bolt", 1, 8, "bolttól");
    row("szoba", 1, 9, "szoba alatt");
    row("szoba", 2, 9, "szobák alatt");
    row("fa", 2, 13, "fák között");
    row("lámpa", 1, 19, "lámpa fölé");
    row("ajtó", 1, 25, "ajtó elől");
    // Further cases of the rules.
    row("lámpa", 1, 1, "lámpán");
    row("bőrönd", 1, 6, "bőröndből");
    row("tükör", 1, 2, "tükörnél");
    row("könyv", 1, 1, "könyvön");
    row("könyv", 2, 5, "könyvekhez");
    // Shortening á is a matter of the plural alone, so the singular is kosáron although the plural
    // stem is kosar. Nouns that drop a vowel behave differently, as the last rows show.
    row("kosár", 1, 1, "kosáron");
    row("tér", 1, 1, "téren");
    row("szoba", 2, 0, "szobákban");
    row("villamos", 2, 30, "villamosok mögül");
    // A stem that drops its vowel stands before "on" in the singular too.
    row("tükör", 1, 1, "tükrön");
    row("terem", 1, 1, "termen");
    row("tanterem", 1, 1, "tantermen");
    row("étterem", 1, 1, "éttermen");
    // The dropped vowel comes back before any other suffix tried here: termen, but teremben.
    row("terem", 1, 0, "teremben");
}

void TestPhraseBuilder::nounParts()
{
    QFETCH(QString, noun);
    QFETCH(int, number);
    QFETCH(int, relation);
    QFETCH(QString, part);
    QCOMPARE(nounPart(built(noun, number, relation)), part);
}

void TestPhraseBuilder::pronounParts_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("part");
    // Singular ez, singular az, plural ez, plural az.
    const char *forms[relationCount][4] = {
        {"ebben", "abban", "ezekben", "azokban"},
        {"ezen", "azon", "ezeken", "azokon"},
        {"ennél", "annál", "ezeknél", "azoknál"},
        {"ebbe", "abba", "ezekbe", "azokba"},
        {"erre", "arra", "ezekre", "azokra"},
        {"ehhez", "ahhoz", "ezekhez", "azokhoz"},
        {"ebből", "abból", "ezekből", "azokból"},
        {"erről", "arról", "ezekről", "azokról"},
        {"ettől", "attól", "ezektől", "azoktól"},
        {"ez alatt", "az alatt", "ezek alatt", "azok alatt"},
        {"ez előtt", "az előtt", "ezek előtt", "azok előtt"},
        {"e fölött", "a fölött", "ezek fölött", "azok fölött"},
        {"e körül", "a körül", "ezek körül", "azok körül"},
        {"e között", "a között", "ezek között", "azok között"},
        {"e mellett", "a mellett", "ezek mellett", "azok mellett"},
        {"e mögött", "a mögött", "ezek mögött", "azok mögött"},
        {"ez alá", "az alá", "ezek alá", "azok alá"},
        {"ez elé", "az elé", "ezek elé", "azok elé"},
        {"e felé", "a felé", "ezek felé", "azok felé"},
        {"e fölé", "a fölé", "ezek fölé", "azok fölé"},
        {"e köré", "a köré", "ezek köré", "azok köré"},
        {"e közé", "a közé", "ezek közé", "azok közé"},
        {"e mellé", "a mellé", "ezek mellé", "azok mellé"},
        {"e mögé", "a mögé", "ezek mögé", "azok mögé"},
        {"ez alól", "az alól", "ezek alól", "azok alól"},
        {"ez elől", "az elől", "ezek elől", "azok elől"},
        {"e felől", "a felől", "ezek felől", "azok felől"},
        {"e fölül", "a fölül", "ezek fölül", "azok fölül"},
        {"e közül", "a közül", "ezek közül", "azok közül"},
        {"e mellől", "a mellől", "ezek mellől", "azok mellől"},
        {"e mögül", "a mögül", "ezek mögül", "azok mögül"},
    };
    const char *columns[4] = {"sg ez", "sg az", "pl ez", "pl az"};
    for (int relation = 0; relation < relationCount; ++relation) {
        // The column number holds both choices: the first two are singular, and even ones draw ez.
        // Column 2 is therefore plural ez, which for relation 0 is ezekben.
        for (int c = 0; c < 4; ++c) {
            QTest::addRow("%d, %s", relation, columns[c])
                << relation << (c < 2 ? 1 : 2) << (c % 2 == 0 ? ez : az)
                << QString(forms[relation][c]);
        }
    }
}

void TestPhraseBuilder::pronounParts()
{
    QFETCH(int, relation);
    QFETCH(int, number);
    QFETCH(double, r);
    QFETCH(QString, part);
    // tükör is front rounded: the pronoun's suffix must not follow the noun.
    const Phrase p = built(QStringLiteral("tükör"), number, relation, r);
    // With relation 5 and ez the pronoun must read ehhez although the noun reads tükörhöz. A
    // suffix chosen by the noun's harmony would show up here.
    QCOMPARE(p.pronounBase + p.pronounSuffix, part);
}

void TestPhraseBuilder::pronounDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    QTest::newRow("r 0") << 0.0 << 1 << "ez";
    QTest::newRow("below one half") << 0.4999 << 1 << "ez";
    QTest::newRow("one half") << 0.5 << 1 << "az";
    // The largest double below 1, so the top end of the range from 0 up to but not including 1 is
    // covered.
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 1 << "az";
    QTest::newRow("plural ez still shows ez") << 0.1 << 2 << "ez";
    QTest::newRow("plural az still shows az") << 0.9 << 2 << "az";
}

void TestPhraseBuilder::pronounDraw()
{
    QFETCH(double, r);
    QFETCH(int, number);
    QFETCH(QString, label);
    // One relation for each way the singular pronoun is formed: ebben, ezen, ez alatt, e fölött.
    // The label must remain the full ez or az even where the text shows only e or a.
    for (int relation : {0, 1, 9, 11}) {
        // A new source in each pass starts its count afresh, so the check of taken below sees the
        // draws of a single phrase.
        ScriptedRandom random(r);
        QCOMPARE(buildPhrase(item(QStringLiteral("szoba"), number, relation), random).drawnPronoun,
                 label);
        // One r per item, for the pronoun alone.
        QCOMPARE(random.taken, 1);
    }
}

void TestPhraseBuilder::assembly_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("relation");
    QTest::addColumn<double>("r");
    QTest::addColumn<QStringList>("pieces");
    auto row = [](const char *noun, int number, int relation, double r, const QStringList &pieces) {
        QTest::addRow("%s, %s, %d, %s", noun, number == 1 ? "sg" : "pl", relation,
                      r == ez ? "ez" : "az")
            << QString(noun) << number << relation << r << pieces;
    };
    // pronounBase, pronounSuffix, article, stem, pluralEnding, nounSuffix
    row("szoba", 1, 0, ez, {"eb", "ben", "a", "szobá", "", "ban"});
    row("lépcső", 1, 1, ez, {"ez", "en", "a", "lépcső", "", "n"});
    row("tükör", 1, 5, az, {"ah", "hoz", "a", "tükör", "", "höz"});
    // The space in front of a postposition is part of the suffix piece, for the pronoun and the
    // noun alike.
    row("kép", 1, 11, ez, {"e", " fölött", "a", "kép", "", " fölött"});
    row("szoba", 1, 9, ez, {"ez", " alatt", "a", "szoba", "", " alatt"});
    row("asztal", 2, 9, az, {"azok", " alatt", "az", "asztal", "ok", " alatt"});
    row("híd", 2, 1, az, {"azok", "on", "a", "hid", "ak", "on"});
    // The stem piece is already the shortened one, tanterm, so the ending ek can be joined to it
    // without further change.
    row("tanterem", 2, 0, ez, {"ezek", "ben", "a", "tanterm", "ek", "ben"});
}

void TestPhraseBuilder::assembly()
{
    QFETCH(QString, noun);
    QFETCH(int, number);
    QFETCH(int, relation);
    QFETCH(double, r);
    QFETCH(QStringList, pieces);
    const Phrase p = built(noun, number, relation, r);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments. A row with fewer than six pieces fails here and returns, so the indexing below
    // stays in range.
    QCOMPARE((QStringList{p.pronounBase, p.pronounSuffix, p.article, p.stem, p.pluralEnding,
                          p.nounSuffix}),
             pieces);
    // answer adds only the two spaces around the article. Any other space comes from a
    // postposition piece.
    QCOMPARE(p.answer(),
             pieces[0] + pieces[1] + " " + pieces[2] + " " + pieces[3] + pieces[4] + pieces[5]);
}

void TestPhraseBuilder::completeAnswers_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("relation");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("answer");
    auto row = [](const char *noun, int number, int relation, double r, const char *answer) {
        // The expected answer doubles as the row's tag, so a failure report names the phrase at
        // once, and no answer should be listed twice.
        QTest::newRow(answer) << QString(noun) << number << relation << r << QString(answer);
    };
    row("szoba", 1, 0, ez, "ebben a szobában");
    row("szoba", 1, 0, az, "abban a szobában");
    row("asztal", 1, 1, az, "azon az asztalon");
    row("lépcső", 1, 1, ez, "ezen a lépcsőn");
    row("bank", 1, 2, ez, "ennél a banknál");
    row("egyetem", 1, 2, az, "annál az egyetemnél");
    row("iskola", 1, 3, ez, "ebbe az iskolába");
    row("szék", 1, 4, ez, "erre a székre");
    row("szék", 1, 4, az, "arra a székre");
    row("kép", 1, 5, ez, "ehhez a képhez");
    row("tükör", 1, 5, az, "ahhoz a tükörhöz");
    row("üzlet", 1, 6, ez, "ebből az üzletből");
    row("polc", 1, 7, az, "arról a polcról");
    row("mozi", 1, 8, ez, "ettől a mozitól");
    row("mozi", 1, 8, az, "attól a mozitól");
    row("tanterem", 2, 0, ez, "ezekben a tantermekben");
    row("asztal", 2, 1, ez, "ezeken az asztalokon");
    row("híd", 2, 1, az, "azokon a hidakon");
    row("pohár", 2, 3, az, "azokba a poharakba");
    row("tükör", 2, 5, ez, "ezekhez a tükrökhöz");
    row("taxi", 2, 5, az, "azokhoz a taxikhoz");
    row("ágy", 2, 7, ez, "ezekről az ágyakról");
    row("tér", 2, 7, az, "azokról a terekről");
    row("szoba", 1, 9, ez, "ez alatt a szoba alatt");
    // Az stays whole because előtt starts with a vowel. Before a consonant only the a is left, as
    // in "a mellett a posta mellett", where the first a is the pronoun and the second the article.
    row("bank", 1, 10, az, "az előtt a bank előtt");
    row("kép", 1, 11, ez, "e fölött a kép fölött");
    row("mosógép", 1, 12, ez, "e körül a mosógép körül");
    row("posta", 1, 14, az, "a mellett a posta mellett");
    row("szekrény", 1, 15, az, "a mögött a szekrény mögött");
    row("ablak", 1, 16, az, "az alá az ablak alá");
    row("óra", 1, 17, ez, "ez elé az óra elé");
    row("város", 1, 18, ez, "e felé a város felé");
    row("szőnyeg", 1, 20, ez, "e köré a szőnyeg köré");
    row("asztal", 1, 22, az, "a mellé az asztal mellé");
    row("autó", 1, 24, ez, "ez alól az autó alól");
    row("ajtó", 1, 25, az, "az elől az ajtó elől");
    row("lámpa", 1, 27, ez, "e fölül a lámpa fölül");
    row("fa", 1, 29, az, "a mellől a fa mellől");
    row("repülőgép", 1, 30, az, "a mögül a repülőgép mögül");
    row("asztal", 2, 9, az, "azok alatt az asztalok alatt");
    row("szoba", 2, 9, az, "azok alatt a szobák alatt");
    // The plural pronoun is not cut before a consonant: ezek között, against "e között" in the
    // singular.
    row("fa", 2, 13, ez, "ezek között a fák között");
    row("óra", 2, 17, ez, "ezek elé az órák elé");
    row("iskola", 2, 19, ez, "ezek fölé az iskolák fölé");
    row("doboz", 2, 21, az, "azok közé a dobozok közé");
    row("villamos", 2, 26, ez, "ezek felől a villamosok felől");
    row("üveg", 2, 28, ez, "ezek közül az üvegek közül");
    // Further cases of the rules.
    row("bőrönd", 1, 1, az, "azon a bőröndön");
    row("könyv", 2, 1, ez, "ezeken a könyveken");
    row("szekrény", 2, 15, ez, "ezek mögött a szekrények mögött");
}

void TestPhraseBuilder::completeAnswers()
{
    QFETCH(QString, noun);
    QFETCH(int, number);
    QFETCH(int, relation);
    QFETCH(double, r);
    QFETCH(QString, answer);
    QCOMPARE(built(noun, number, relation, r).answer(), answer);
}

// Builds every noun with every relation, in both numbers and with both pronouns, and checks rules
// that hold for all answers. The exact word forms are left to the tables, so a wrong plural form,
// for instance, would not be noticed here.
void TestPhraseBuilder::everyItem()
{
    for (int i = 0; i < nounCount; ++i) {
        const QString dictionary = nounAt(i);
        // Worked out from the first letter of the dictionary form, independently of the builder.
        // It holds for the plural too, as the vowel changes in the tables leave the choice of
        // article alone.
        const QString article = vowelLetters.contains(dictionary.front()) ? "az" : "a";
        for (int relation = 0; relation < relationCount; ++relation) {
            for (int number : {singularNumber, pluralNumber}) {
                for (double r : {ez, az}) {
                    ScriptedRandom random(r);
                    const Phrase p = buildPhrase(Item{i, relation, number}, random);
                    const QString label = p.drawnPronoun;
                    const QString answer = p.answer();
                    // Names the item by index, relation, number, pronoun and full answer, because
                    // this test has no row tags to tell where it failed.
                    const QString where = QStringLiteral("%1 %2 %3 %4: \"%5\"")
                                              .arg(i)
                                              .arg(relation)
                                              .arg(number)
                                              .arg(label, answer);
                    QCOMPARE(label, QString(r == ez ? "ez" : "az"));

                    // Catches an empty piece between two spaces or a postposition space added
                    // twice. It also means that splitting gives no empty words, which the calls to
                    // front below depend on.
                    QVERIFY2(answer == answer.trimmed() && !answer.contains("  "),
                             qPrintable(where));
                    const QStringList words = answer.split(QLatin1Char(' '));
                    const bool postposition = !isCaseSuffix(relation);
                    // Three words for a case suffix, as in "ebben a szobában", and five for a
                    // postposition, as in "ez alatt a szoba alatt". This has to pass before words
                    // are picked by position.
                    QVERIFY2(words.size() == (postposition ? 5 : 3), qPrintable(where));
                    for (const QString &w : words) {
                        for (QChar c : w)
                            QVERIFY2(c.isLetter() && c.isLower(), qPrintable(where));
                    }

                    // The article follows the noun alone, and stands right before it.
                    const int articleAt = postposition ? 2 : 1;
                    QVERIFY2(words[articleAt] == article, qPrintable(where));
                    // The pronoun part starts from what was drawn.
                    QVERIFY2(words[0].front() == label.front(), qPrintable(where));
                    if (postposition) {
                        // The same postposition after the pronoun and after the noun.
                        QVERIFY2(words[1] == words[4], qPrintable(where));
                        // A singular noun before a postposition must be the untouched dictionary
                        // form, so a lengthened szobá would fail. The plural is compared with the
                        // phrase's own shownNoun, which checks only that the two agree.
                        const QString nounWord =
                            number == singularNumber ? dictionary : p.shownNoun();
                        QVERIFY2(words[3] == nounWord, qPrintable(where));
                        // Singular: the whole pronoun before a vowel, e or a
                        // before a consonant; plural: ezek or azok.
                        const QString pronounWord =
                            number == pluralNumber ? QString(label == "ez" ? "ezek" : "azok")
                            : vowelLetters.contains(words[1].front()) ? label
                                                                      : label.left(1);
                        // For a drawn az this expects az before alatt, a before fölött, and azok
                        // before either in the plural.
                        QVERIFY2(words[0] == pronounWord, qPrintable(where));
                    }
                }
            }
        }
    }
}

void TestPhraseBuilder::withoutLastLetter_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("cut");
    // clang-format off
    QTest::newRow("ez") << "ez" << "e";
    QTest::newRow("az") << "az" << "a";
    QTest::newRow("word") << "szoba" << "szob";
    // The ő takes two bytes in UTF-8 but is one QChar, so the cut must count letters and not
    // bytes.
    QTest::newRow("accented last letter") << "erdő" << "erd";
    QTest::newRow("one letter") << "a" << "";
    // Cutting an empty word must give an empty word again, not step before its start.
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestPhraseBuilder::withoutLastLetter()
{
    QFETCH(QString, word);
    QFETCH(QString, cut);
    QCOMPARE(talven::withoutLastLetter(word), cut);
}

// Supplies a main function with a QCoreApplication, so the tests need no display. The moc output
// is included below because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPhraseBuilder)
#include "test_phrasebuilder.moc"
