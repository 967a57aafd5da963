// Standard variant forms that the drill accepts beside its own phrase:
// fotel with front endings, the falv- plural of falu, felett and felül.
#include <QHash>
#include <QSet>
#include <QtTest>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "lang/catalogue.h"
#include "morph/phrasebuilder.h"
#include "morph/phrasetables.h"
#include "recording.h"
#include "scriptedrandom.h"
#include "series/series.h"

using namespace talven;

namespace {

// Noun indexes as Item and nounRow take them. The phrases in the tables below are spelled out for
// these very nouns, so if the vocabulary is reordered these numbers must follow.
constexpr int fotel = 50;
constexpr int falu = 2;
constexpr int kert = 3;
constexpr int asztal = 65;
// Relations the rows use by name; the others stand in the tables as bare numbers, such as 0 for in
// or 9 for under. Rows write int(above) because QTest insists that a value has exactly the type
// its column was declared with.
constexpr PlaceRelation above = 11;
constexpr PlaceRelation fromAbove = 27;
constexpr PlaceRelation between = 13;
constexpr int fa = 68;

// A series with English texts whose first item is scripted.
struct Drill {
    // Members are built in the order they are declared, and series is handed the four above it, so
    // it must stay last. The notifier likewise needs view.events to exist first.
    RecordingView view;
    RecordingNotifier notifier{&view.events};
    ScriptedRandom random;
    TextCatalogue catalogue;
    Series series{view, notifier, catalogue, random};

    explicit Drill(const Item &item, bool nearPronoun)
    {
        catalogue.loadLanguage(english);
        // The draws must be queued after series exists, because they depend on its chosen set, and
        // before start(), which draws the first item. Queued later, the first item would not be
        // the one the row names.
        pushItemDraws(random, series.state().chosenSet, item, nearPronoun);
        series.start();
    }

    void type(const QString &text)
    {
        view.answer = text;  // what the answer box holds when Next is pressed
        series.checkAnswer(view.answer);
    }
};

Item itemOf(int nounIndex, PlaceRelation relation, bool plural)
{
    return Item{nounIndex, relation, plural ? pluralNumber : singularNumber};
}

}  // namespace

// Two table-driven tests take typed phrases through a whole Series, one for phrases to accept and
// one for phrases to refuse. The third needs no Series: it checks the phrase tables themselves
// over every item. QTest pairs a test with its table by the _data suffix, so the two names must
// change together.
class TestVariants : public QObject {
    Q_OBJECT
private slots:
    void variantIsRightAtFirstTry_data();
    void variantIsRightAtFirstTry();
    void nearMissStaysWrong_data();
    void nearMissStaysWrong();
    void variantsOverAllItems();
};

void TestVariants::variantIsRightAtFirstTry_data()
{
    QTest::addColumn<int>("nounIndex");
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("plural");
    // True draws ez and false draws az, so the typed phrase has to agree: ebben with true, azon
    // with false.
    QTest::addColumn<bool>("nearPronoun");
    QTest::addColumn<QString>("typed");
    // The builder's phrase is kept apart from the typed one because the drill goes on expecting
    // and logging its own phrase even when it accepts another.
    QTest::addColumn<QString>("builders");

    // fotel with front endings, singular and plural, suffixes and postpositions.
    QTest::newRow("fotel, in") << fotel << 0 << false << true << "ebben a fotelben"
                               << "ebben a fotelban";
    QTest::newRow("fotel, on") << fotel << 1 << false << false << "azon a fotelen"
                               << "azon a fotelon";
    QTest::newRow("fotel, at") << fotel << 2 << false << true << "ennél a fotelnél"
                               << "ennél a fotelnál";
    QTest::newRow("fotel, to") << fotel << 5 << false << true << "ehhez a fotelhez"
                               << "ehhez a fotelhoz";
    QTest::newRow("fotel, from") << fotel << 8 << false << false << "attól a foteltől"
                                 << "attól a foteltól";
    // In the plural two vowels change together: fotelokra has -ok- and -ra, fotelekre has -ek- and
    // -re.
    QTest::newRow("fotel, plural, onto") << fotel << 4 << true << true << "ezekre a fotelekre"
                                         << "ezekre a fotelokra";
    QTest::newRow("fotel, plural, out of") << fotel << 6 << true << false << "azokból a fotelekből"
                                           << "azokból a fotelokból";
    // A postposition leaves the noun without a case suffix, so only the plural ending differs,
    // fotelok against fotelek, and alatt is the same in both phrases.
    QTest::newRow("fotel, plural, under")
        << fotel << 9 << true << true << "ezek alatt a fotelek alatt"
        << "ezek alatt a fotelok alatt";
    // The falv- plural of falu.
    QTest::newRow("falu, plural, in") << falu << 0 << true << true << "ezekben a falvakban"
                                      << "ezekben a falukban";
    QTest::newRow("falu, plural, at") << falu << 2 << true << false << "azoknál a falvaknál"
                                      << "azoknál a faluknál";
    QTest::newRow("falu, plural, beside")
        << falu << 14 << true << true << "ezek mellett a falvak mellett"
        << "ezek mellett a faluk mellett";
    // felett and felül, in both places, singular and plural.
    QTest::newRow("felett, ez") << asztal << int(above) << false << true
                                << "e felett az asztal felett"
                                << "e fölött az asztal fölött";
    // The first a is the pronoun az, shortened before the postposition; the second is the article.
    // The postposition follows both pronoun and noun, so a variant has to replace it twice.
    QTest::newRow("felett, az") << kert << int(above) << false << false << "a felett a kert felett"
                                << "a fölött a kert fölött";
    QTest::newRow("felett, plural")
        << kert << int(above) << true << true << "ezek felett a kertek felett"
        << "ezek fölött a kertek fölött";
    QTest::newRow("felül") << kert << int(fromAbove) << false << true << "e felül a kert felül"
                           << "e fölül a kert fölül";
    // közt for között, in both places.
    QTest::newRow("közt, ez") << fa << int(between) << true << true << "ezek közt a fák közt"
                              << "ezek között a fák között";
    QTest::newRow("közt, az") << kert << int(between) << true << false << "azok közt a kertek közt"
                              << "azok között a kertek között";
    // Takes two variants at once, the falv- stem from the noun and közt from the relation, so the
    // accepted forms must include combinations and not just one change at a time.
    QTest::newRow("falvak közt") << falu << int(between) << true << true
                                 << "ezek közt a falvak közt"
                                 << "ezek között a faluk között";
    // Two variants in one item.
    QTest::newRow("falvak felett")
        << falu << int(above) << true << false << "azok felett a falvak felett"
        << "azok fölött a faluk fölött";
    // The builder's own phrase is still right.
    QTest::newRow("builder's fotelban") << fotel << 0 << false << true << "ebben a fotelban"
                                        << "ebben a fotelban";
}

void TestVariants::variantIsRightAtFirstTry()
{
    QFETCH(int, nounIndex);
    QFETCH(int, relation);
    QFETCH(bool, plural);
    QFETCH(bool, nearPronoun);
    QFETCH(QString, typed);
    QFETCH(QString, builders);

    Drill drill(itemOf(nounIndex, relation, plural), nearPronoun);
    // Checked before anything is typed: it proves that the scripted draws led to the item of this
    // row, so a later failure is about the variant and not about the wrong item.
    QCOMPARE(drill.series.state().expectedAnswer, builders);
    drill.type(typed);

    // On to item 2, no message box, one right answer; the log keeps the
    // builder's phrase with no marks.
    QCOMPARE(drill.notifier.messageCount, 0);
    QCOMPARE(drill.series.state().itemNo, 2);
    QCOMPARE(drill.view.scoreCount, QStringLiteral("1/1"));
    // For the first row the learner types "ebben a fotelben" and the log reads "ebben a fotelban;
    // ".
    QCOMPARE(drill.view.log, builders + QStringLiteral("; "));
}

void TestVariants::nearMissStaysWrong_data()
{
    QTest::addColumn<int>("nounIndex");
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("plural");
    QTest::addColumn<bool>("nearPronoun");
    QTest::addColumn<QString>("typed");

    // A variant postposition counts only when it stands in both places; one of each is refused,
    // whichever comes first.
    QTest::newRow("fölött, then felett")
        << kert << int(above) << false << true << "e fölött a kert felett";
    QTest::newRow("felett, then fölött")
        << kert << int(above) << false << true << "e felett a kert fölött";
    // felül is a variant of fölül, relation 27, and must not be let in for fölött, relation 11.
    // The közt and felett rows further down guard neighbouring relations in the same way.
    QTest::newRow("felül for fölött")
        << kert << int(above) << false << true << "e felül a kert felül";
    QTest::newRow("között, then közt")
        << fa << int(between) << true << true << "ezek között a fák közt";
    QTest::newRow("közt, then között")
        << fa << int(between) << true << true << "ezek közt a fák között";
    QTest::newRow("közt for közé") << fa << 21 << true << true << "ezek közt a fák közt";
    QTest::newRow("közt for közül") << fa << 28 << true << true << "ezek közt a fák közt";
    QTest::newRow("felett for felé") << kert << 18 << false << true << "e felett a kert felett";
    // The plural vowel and the suffix must come from the same set: fotelokban and fotelekben are
    // right, fotelokben is neither.
    QTest::newRow("fotel, mixed endings") << fotel << 0 << true << true << "ezekben a fotelokben";
    // The noun form is an accepted one, but az was drawn, so the phrase has to begin with abban.
    QTest::newRow("fotel, front pronoun") << fotel << 0 << false << false << "ebben a fotelben";
    QTest::newRow("falvok") << falu << 0 << true << true << "ezekben a falvokban";
    // The falv- stem belongs to the plural alone; the singular has only faluban.
    QTest::newRow("falv in the singular") << falu << 0 << false << true << "ebben a falvban";
    // Apart from its capital this is an accepted variant, so the row shows that case counts in the
    // comparison.
    QTest::newRow("falvak, capital") << falu << 0 << true << true << "Ezekben a falvakban";
    QTest::newRow("ez mögött") << asztal << 15 << false << true << "ez mögött az asztal mögött";
    QTest::newRow("emögött") << asztal << 15 << false << true << "emögött az asztal mögött";
    QTest::newRow("fotelen for fotel alatt") << fotel << 9 << false << true << "ez alatt a fotelen";
}

void TestVariants::nearMissStaysWrong()
{
    QFETCH(int, nounIndex);
    QFETCH(int, relation);
    QFETCH(bool, plural);
    QFETCH(bool, nearPronoun);
    QFETCH(QString, typed);

    Drill drill(itemOf(nounIndex, relation, plural), nearPronoun);
    drill.type(typed);
    // A refusal is the reverse of the test above: one message, the drill still on item 1, and one
    // mark against it.
    QCOMPARE(drill.notifier.messageCount, 1);
    QCOMPARE(drill.series.state().itemNo, 1);
    QCOMPARE(drill.series.state().marks, QStringLiteral("!"));
}

void TestVariants::variantsOverAllItems()
{
    // Every answer of every item, builder's and variant, with the noun and
    // relation of the items it belongs to.
    struct Built {
        Item item;
        QString answer;
        QStringList variants;
    };
    QList<Built> all;
    // The key keeps noun and relation apart as long as relations stay below 100: falu with között
    // gives 2 * 100 + 13 = 213. Number and pronoun are left out, so those forms of one noun and
    // relation share an owner. The map must be complete before the second loop, since a variant
    // could equal the phrase of an item that comes later.
    QHash<QString, QSet<int>> ownersOf;  // answer -> nounIndex * 100 + relation
    for (const Item &item : allItems()) {
        for (const char *pronoun : {"ez", "az"}) {
            const QString drawn = QString::fromLatin1(pronoun);
            // Both pronouns are built for each item, so every item adds two entries to the list.
            Built built{item, composePhrase(item, drawn).answer(), acceptedVariants(item, drawn)};
            ownersOf[built.answer].insert(item.nounIndex * 100 + item.relation);
            all.append(built);
        }
    }
    int withVariants = 0;
    for (const Built &b : all) {
        // Typed answers are composed before they are compared: a decomposed
        // accent in a table would make its phrase impossible to type.
        QCOMPARE(b.answer.normalized(QString::NormalizationForm_C), b.answer);
        for (const QString &variant : b.variants)
            QCOMPARE(variant.normalized(QString::NormalizationForm_C), variant);
        // Most of the checks below concern variants only; the spelling check above has to come
        // first so that it covers items without any.
        if (b.variants.isEmpty())
            continue;
        ++withVariants;
        const QString row = QStringLiteral("noun %1, relation %2, number %3")
                                .arg(b.item.nounIndex)
                                .arg(b.item.relation)
                                .arg(b.item.number);
        // Only where the noun's row or the relation's postposition gives one.
        const Noun &noun = *nounRow(b.item.nounIndex);
        // This holds in one direction only. A noun with variant harmony may still have no variant
        // for an item, as fotel alatt would read the same either way.
        QVERIFY2(noun.hasVariantHarmony || noun.variantPluralStem != nullptr
                     || !postpositionVariantFor(b.item.relation).isEmpty(),
                 qPrintable(row + QStringLiteral(" has variants")));
        // A set drops repeats, so equal sizes mean that no variant is listed twice, which could
        // otherwise happen when noun and postposition forms are combined.
        QCOMPARE(QSet<QString>(b.variants.begin(), b.variants.end()).size(), b.variants.size());
        for (const QString &variant : b.variants) {
            // The builder's phrase is accepted in its own right and must not turn up among the
            // variants.
            QVERIFY2(variant != b.answer, qPrintable(row));
            // Same number of words, same article: only endings and postpositions vary.
            const QStringList words = variant.split(u' ');
            const QStringList own = b.answer.split(u' ');
            QCOMPARE(words.size(), own.size());
            // A variant is no other item's phrase.
            for (int owner : ownersOf.value(variant))
                QCOMPARE(owner, b.item.nounIndex * 100 + b.item.relation);
        }
    }
    // falu's plural items (31 relations, 2 pronouns), fotel's with a case
    // suffix or in the plural, and the three postpositions with every noun.
    QVERIFY(withVariants > 0);

    // The falv- plural stands in every plural item of falu.
    for (const Built &b : all) {
        // One variant with falvak is enough, and joining the list lets a single search find it
        // inside longer forms such as falvakban. An empty list joins to an empty text and fails.
        if (b.item.nounIndex == falu && b.item.number == pluralNumber)
            QVERIFY2(b.variants.join(u'|').contains(QStringLiteral("falvak")),
                     qPrintable(b.answer));
    }
}

// This main creates no application object, so nothing added to these tests may rely on one, such
// as a widget or an event loop.
QTEST_APPLESS_MAIN(TestVariants)
#include "test_variants.moc"
