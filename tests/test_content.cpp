/*
 * Checks the data behind the exercises, which are the relation table and the noun vocabulary, and
 * the random draws that choose from them. Relations and nouns are addressed by plain index, and -1
 * and the count itself serve as the cases just outside. The tests of the table fix which indices
 * are suffixes, which noun groups each relation admits and which relations form a set; the draw
 * test then takes its ranges from the same functions. Draws are tested with ScriptedRandom, which
 * is given the value to return, while the system source is judged only by bounds, coverage and the
 * difference between two generators.
 */
#include <QtTest>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/randomsource.h"
#include "content/relations.h"
#include "content/vocabulary.h"
#include "scriptedrandom.h"

using namespace talven;

// Lets the group be a column type in nounsByIndex_data; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(talven::NounGroup)

namespace {

// The largest double below 1: the top of what a generator of 0 <= r < 1 gives.
const double topR = std::nextafter(1.0, 0.0);

}  // namespace

class TestContent : public QObject {
    Q_OBJECT
private slots:
    void kinds();
    void meanings_data();
    void meanings();
    void outsideTheTable();
    void admittedNounsFollowTheGroups();
    void relationSets_data();
    void relationSets();
    void forcedPlural();

    void drawReachesBothEnds_data();
    void drawReachesBothEnds();
    void systemSource();

    void nounsByIndex_data();
    void nounsByIndex();
    void outsideTheVocabulary();
    void wholeVocabulary();
};

void TestContent::kinds()
{
    // Nine case suffixes, then the postpositions; nothing outside the table.
    for (int relation = 0; relation < relationCount; ++relation) {
        const RelationInfo *info = relationInfo(relation);
        // Must come before the pointer is read: the check leaves the slot when the table has no
        // entry.
        QVERIFY(info);
        const bool suffix = relation < 9;
        QCOMPARE(info->kind, suffix ? RelationKind::Suffix : RelationKind::Postposition);
        QCOMPARE(isCaseSuffix(relation), suffix);
    }
    QVERIFY(!isCaseSuffix(-1));
    QVERIFY(!isCaseSuffix(relationCount));
}

// The rows sit on the borders of the table, 0 and 30, and on both sides of the change from suffix
// to postposition, 8 and 9, with some longer meanings between. The column holds QString, and Qt
// Test converts the plain literals to it.
void TestContent::meanings_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("first") << 0 << "in";
    QTest::newRow("last case") << 8 << "from";
    QTest::newRow("first postposition") << 9 << "under";
    QTest::newRow("two meanings") << 13 << "between, among";
    QTest::newRow("to in front of") << 17 << "to in front of";
    QTest::newRow("only to where") << 18 << "towards";
    QTest::newRow("from the direction of") << 26 << "from the direction of";
    QTest::newRow("two from meanings") << 28 << "from between, from among";
    QTest::newRow("last") << 30 << "from behind";
}

void TestContent::meanings()
{
    QFETCH(int, relation);
    QFETCH(QString, meaning);
    // The pointer is not checked here because all rows name relations within the table, for which
    // kinds() requires an entry.
    QCOMPARE(QString::fromUtf8(relationInfo(relation)->meaning), meaning);
}

// Each lookup has its own way to say no: a null pointer, an empty list or false. Noun 0 is a valid
// index, so only the relation can be the reason for the refusal by admits.
void TestContent::outsideTheTable()
{
    for (int relation : {-1, relationCount}) {
        QVERIFY(!relationInfo(relation));
        QVERIFY(admittedNouns(relation).empty());
        QVERIFY(!admits(relation, 0));
        QVERIFY(!forcesPlural(relation));
    }
}

void TestContent::admittedNounsFollowTheGroups()
{
    // In, into, out of: no surfaces and open places; on, onto, off: no rooms
    // or buildings; the behind relations: no rooms; every other relation:
    // every group.
    using G = NounGroup;
    const QSet<G> every{G::RoomsAndAreas, G::BuildingsAndContainers, G::ObjectsAndVehicles,
                        G::SurfacesAndOpenPlaces};
    const QSet<G> inside{G::RoomsAndAreas, G::BuildingsAndContainers, G::ObjectsAndVehicles};
    const QSet<G> surface{G::ObjectsAndVehicles, G::SurfacesAndOpenPlaces};
    const QSet<G> back{G::BuildingsAndContainers, G::ObjectsAndVehicles, G::SurfacesAndOpenPlaces};
    const QSet<int> inner{0, 3, 6};
    const QSet<int> onto{1, 4, 7};
    const QSet<int> behind{15, 23, 30};
    for (int relation = 0; relation < relationCount; ++relation) {
        // An index found in none of the three lists falls through to all four groups. Relation 3
        // takes the inside groups, 4 the surface groups, 23 the back groups, and 2 admits
        // everything.
        const QSet<G> groups = inner.contains(relation)    ? inside
                               : onto.contains(relation)   ? surface
                               : behind.contains(relation) ? back
                                                           : every;
        // Exactly the nouns of those groups, in index order.
        std::vector<int> expected;
        for (int i = 0; i < nounCount; ++i) {
            const bool admitted = groups.contains(nounRow(i)->group);
            // Checks the question for a single noun and, after the loop, the complete list against
            // the same expectation, so admits and admittedNouns cannot drift apart. The vector
            // comparison also fixes the order.
            QCOMPARE(admits(relation, i), admitted);
            if (admitted)
                expected.push_back(i);
        }
        QCOMPARE(admittedNouns(relation), expected);
    }
    QVERIFY(!admits(0, -1));
    // Relation 2 admits every group, so only the noun index can be what makes this false.
    QVERIFY(!admits(2, nounCount));
}

// Both ends belong to the range. Sets 2, 3 and 4 follow one another without a gap, 9-15, 16-23 and
// 24-30; set 5 joins them, and set 6 adds the suffixes 0-8. The bounds in the two rows without a
// set are fillers that are not read.
void TestContent::relationSets_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("suffixes") << 1 << true << 0 << 8;
    QTest::newRow("where") << 2 << true << 9 << 15;
    QTest::newRow("to where") << 3 << true << 16 << 23;
    QTest::newRow("from where") << 4 << true << 24 << 30;
    QTest::newRow("all postpositions") << 5 << true << 9 << 30;
    QTest::newRow("everything") << 6 << true << 0 << 30;
    QTest::newRow("below the list") << 0 << false << 0 << 0;
    QTest::newRow("above the list") << 7 << false << 0 << 0;
}

void TestContent::relationSets()
{
    QFETCH(int, set);
    QFETCH(bool, exists);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const auto range = relationsOfSet(set);
    // Fails and leaves the slot if the set is missing where one is expected, so the range below is
    // only dereferenced when it holds a value.
    QCOMPARE(range.has_value(), exists);
    if (exists)
        QCOMPARE(*range, IndexRange(lowest, highest));
}

void TestContent::forcedPlural()
{
    QSet<int> forced;
    for (int relation = 0; relation < relationCount; ++relation) {
        if (forcesPlural(relation))
            forced.insert(relation);
    }
    // The extra parentheses keep the commas of the list from being taken as separators of macro
    // arguments.
    QCOMPARE(forced, (QSet<int>{13, 21, 28}));
}

void TestContent::drawReachesBothEnds_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    for (int set = 1; set <= relationSetCount; ++set) {
        // Dereferenced without a check, which is sound only while each number from 1 to
        // relationSetCount has a set, as relationSets expects.
        const IndexRange r = *relationsOfSet(set);
        QTest::addRow("relation set %d", set) << r.first << r.second;
    }
    QTest::newRow("number roll") << 1 << 6;
    // The noun draws pick a place among the admitted nouns.
    for (int relation : {0, 1, 2, 15}) {
        const int admitted = static_cast<int>(admittedNouns(relation).size());
        QTest::addRow("nouns of relation %d", relation) << 0 << admitted - 1;
    }
    QTest::newRow("pronoun") << 0 << 1;
    QTest::newRow("single value") << 5 << 5;
}

void TestContent::drawReachesBothEnds()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);

    ScriptedRandom bottom(0.0);
    QCOMPARE(drawInRange(bottom, lowest, highest), lowest);
    // The largest r below 1 rounds up to highest + 1 in some ranges (9-15,
    // 16-23, 24-30, 0-48) unless the draw keeps it inside.
    ScriptedRandom top(topR);
    QCOMPARE(drawInRange(top, lowest, highest), highest);

    // A fine even grid of r gives every value equally often, and nothing outside.
    const int count = highest - lowest + 1;
    const int perValue = 100;
    QVector<int> hits(count, 0);
    for (int i = 0; i < count * perValue; ++i) {
        // For the range 1-6 this makes 600 draws with r from 0 to 599/600, so 100 fall to each
        // value.
        ScriptedRandom grid(double(i) / (count * perValue));
        const int value = drawInRange(grid, lowest, highest);
        // Also protects the next line, where a value outside the range would index past the
        // counters.
        QVERIFY2(value >= lowest && value <= highest, qPrintable(QString::number(value)));
        ++hits[value - lowest];
    }
    // One hit more or less is allowed because an r on the border between two values, such as
    // 100/600, may be rounded to either side.
    for (int h : hits)
        QVERIFY2(h >= perValue - 1 && h <= perValue + 1, qPrintable(QString::number(h)));
}

void TestContent::systemSource()
{
    const std::unique_ptr<RandomSource> first = makeSystemRandomSource();
    const std::unique_ptr<RandomSource> second = makeSystemRandomSource();
    QVector<double> a;
    QVector<double> b;
    for (int i = 0; i < 4; ++i) {
        a.append(first->next());
        b.append(second->next());
    }
    // Two generators made in the same instant still draw differently.
    QVERIFY(a != b);

    QSet<int> seen;
    for (int i = 0; i < 6000; ++i) {
        const double r = first->next();
        QVERIFY(r >= 0.0 && r < 1.0);
        // Draws from the same source as the line above, so the raw values and the rolls take turns
        // in one sequence. With 6000 rolls the chance that one of the six numbers never appears is
        // negligible.
        const int value = drawInRange(*first, 1, 6);
        QVERIFY(value >= 1 && value <= 6);
        seen.insert(value);
    }
    QCOMPARE(seen.size(), 6);
}

// Pins the first and last noun of each group: rooms 0-11, buildings 12-40, objects 41-64 and
// surfaces 65-89. Inserting or moving a noun among these shifts the later indices and fails here.
void TestContent::nounsByIndex_data()
{
    using G = NounGroup;
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<NounGroup>("group");
    // Where the groups meet in the first ninety nouns, whose indices the
    // answer key and the seeded worksheets keep.
    QTest::newRow("ebédlő") << 0 << "ebédlő" << G::RoomsAndAreas;
    QTest::newRow("város") << 11 << "város" << G::RoomsAndAreas;
    QTest::newRow("áruház") << 12 << "áruház" << G::BuildingsAndContainers;
    QTest::newRow("váza") << 40 << "váza" << G::BuildingsAndContainers;
    QTest::newRow("ablak") << 41 << "ablak" << G::ObjectsAndVehicles;
    QTest::newRow("vonat") << 64 << "vonat" << G::ObjectsAndVehicles;
    QTest::newRow("asztal") << 65 << "asztal" << G::SurfacesAndOpenPlaces;
    QTest::newRow("villamos") << 89 << "villamos" << G::SurfacesAndOpenPlaces;
    // Double acute letters as Unicode code points.
    QTest::newRow("ő is U+0151") << 1 << (QStringLiteral("erd") + QChar(0x0151))
                                 << G::RoomsAndAreas;
    // Spelt out in code points so that the expectation does not depend on how the source file is
    // encoded. The word is hűtőszekrény, and its index 52 lies within the objects.
    QTest::newRow("ű is U+0171") << 52
                                 << (QStringLiteral("h") + QChar(0x0171) + QStringLiteral("t")
                                     + QChar(0x0151) + QStringLiteral("szekr") + QChar(0x00E9)
                                     + QStringLiteral("ny"))
                                 << G::ObjectsAndVehicles;
}

void TestContent::nounsByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, noun);
    QFETCH(NounGroup, group);
    QCOMPARE(nounAt(index), noun);
    QVERIFY(nounRow(index));
    QCOMPARE(nounRow(index)->group, group);
}

void TestContent::outsideTheVocabulary()
{
    for (int index : {-1, nounCount}) {
        QVERIFY(!nounRow(index));
        // An empty and a null QString compare equal, so this asks only for a text without
        // characters.
        QCOMPARE(nounAt(index), QString());
    }
}

void TestContent::wholeVocabulary()
{
    QSet<QString> distinct;
    for (int i = 0; i < nounCount; ++i) {
        const QString noun = nounAt(i);
        distinct.insert(noun);
        QVERIFY2(noun.size() >= 2, qPrintable(noun));
        // A capital letter anywhere in a noun would make it differ from its lower-case form.
        QCOMPARE(noun, noun.toLower());
        // The Windows-1250 stand-ins õ and û must not leak in.
        QVERIFY2(!noun.contains(QChar(0x00F5)) && !noun.contains(QChar(0x00FB)), qPrintable(noun));
        // Letters only, so no blank, hyphen or digit: each noun is a single word.
        for (QChar c : noun)
            QVERIFY2(c.isLetter(), qPrintable(noun));
    }
    // The set keeps a repeated noun once, so the sizes agree only if no noun occurs twice.
    QCOMPARE(distinct.size(), nounCount);
}

// The tests need no window system, so main is built around QCoreApplication.
QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"
