#include <QtTest>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/randomsource.h"
#include "content/relations.h"
#include "content/vocabulary.h"

using namespace talven;

namespace {

// Hands out the given r values in turn, then the last one again and again.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override
    {
        const double r = values_[std::min(at_, values_.size() - 1)];
        ++at_;
        return r;
    }

private:
    std::vector<double> values_;
    std::size_t at_ = 0;
};

// The largest double below 1: the top of what a generator of 0 <= r < 1 gives.
const double topR = std::nextafter(1.0, 0.0);

}  // namespace

class Test_content : public QObject {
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
    void nounDrawStaysInTheRange_data();
    void nounDrawStaysInTheRange();
    void systemSource();

    void nounsByIndex_data();
    void nounsByIndex();
    void wholeVocabulary();
};

void Test_content::kinds()
{
    // Nine case suffixes, then the postpositions; nothing outside the table.
    for (int relation = 0; relation < relationCount; ++relation) {
        const RelationInfo *info = relationInfo(relation);
        QVERIFY(info);
        const bool suffix = relation < 9;
        QCOMPARE(info->kind, suffix ? RelationKind::Suffix : RelationKind::Postposition);
        QCOMPARE(isCaseSuffix(relation), suffix);
    }
    QVERIFY(!isCaseSuffix(-1));
    QVERIFY(!isCaseSuffix(relationCount));
}

void Test_content::meanings_data()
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

void Test_content::meanings()
{
    QFETCH(int, relation);
    QFETCH(QString, meaning);
    QCOMPARE(QString::fromUtf8(relationInfo(relation)->meaning), meaning);
}

void Test_content::outsideTheTable()
{
    for (int relation : {-1, relationCount}) {
        QVERIFY(!relationInfo(relation));
        QVERIFY(!admittedNouns(relation));
        QVERIFY(!forcesPlural(relation));
    }
}

void Test_content::admittedNounsFollowTheGroups()
{
    // In, into, out of: no surfaces; on, onto, off: no rooms or buildings;
    // the behind relations: no rooms; every other relation: all nouns.
    const QSet<int> inner{0, 3, 6};
    const QSet<int> surface{1, 4, 7};
    const QSet<int> behind{15, 23, 30};
    for (int relation = 0; relation < relationCount; ++relation) {
        const IndexRange expected = inner.contains(relation)     ? IndexRange{0, 64}
                                    : surface.contains(relation) ? IndexRange{41, 89}
                                    : behind.contains(relation)  ? IndexRange{12, 89}
                                                                 : IndexRange{0, 89};
        const auto range = admittedNouns(relation);
        QVERIFY(range);
        QCOMPARE(*range, expected);
    }
}

void Test_content::relationSets_data()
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

void Test_content::relationSets()
{
    QFETCH(int, set);
    QFETCH(bool, exists);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const auto range = relationsOfSet(set);
    QCOMPARE(range.has_value(), exists);
    if (exists)
        QCOMPARE(*range, IndexRange(lowest, highest));
}

void Test_content::forcedPlural()
{
    QSet<int> forced;
    for (int relation = 0; relation < relationCount; ++relation) {
        if (forcesPlural(relation))
            forced.insert(relation);
    }
    QCOMPARE(forced, (QSet<int>{13, 21, 28}));
}

void Test_content::drawReachesBothEnds_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    for (int set = 1; set <= relationSetCount; ++set) {
        const IndexRange r = *relationsOfSet(set);
        QTest::addRow("relation set %d", set) << r.first << r.second;
    }
    QTest::newRow("number roll") << 1 << 6;
    QTest::newRow("inner nouns") << 0 << 64;
    QTest::newRow("surface nouns") << 41 << 89;
    QTest::newRow("nouns but rooms") << 12 << 89;
    QTest::newRow("all nouns") << 0 << 89;
    QTest::newRow("pronoun") << 0 << 1;
    QTest::newRow("single value") << 5 << 5;
}

void Test_content::drawReachesBothEnds()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);

    ScriptedRandom bottom({0.0});
    QCOMPARE(drawInRange(bottom, lowest, highest), lowest);
    // The largest r below 1 rounds up to highest + 1 in some ranges (41-89,
    // 9-15, 16-23, 24-30) unless the draw keeps it inside.
    ScriptedRandom top({topR});
    QCOMPARE(drawInRange(top, lowest, highest), highest);

    // A fine even grid of r gives every value equally often, and nothing outside.
    const int count = highest - lowest + 1;
    const int perValue = 100;
    QVector<int> hits(count, 0);
    for (int i = 0; i < count * perValue; ++i) {
        ScriptedRandom grid({double(i) / (count * perValue)});
        const int value = drawInRange(grid, lowest, highest);
        QVERIFY2(value >= lowest && value <= highest, qPrintable(QString::number(value)));
        ++hits[value - lowest];
    }
    for (int h : hits)
        QVERIFY2(h >= perValue - 1 && h <= perValue + 1, qPrintable(QString::number(h)));
}

void Test_content::nounDrawStaysInTheRange_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("noun");
    QTest::newRow("in, first noun") << 0 << 0.0 << 0;
    QTest::newRow("in, never a surface") << 0 << topR << 64;
    QTest::newRow("on, never below 41") << 1 << 0.0 << 41;
    QTest::newRow("on, villamos reachable") << 1 << topR << 89;
    QTest::newRow("at, ebédlő reachable") << 2 << 0.0 << 0;
    QTest::newRow("at, villamos reachable") << 2 << topR << 89;
    QTest::newRow("from behind, no room") << 30 << 0.0 << 12;
    QTest::newRow("from the direction of, rooms too") << 26 << 0.0 << 0;
}

void Test_content::nounDrawStaysInTheRange()
{
    QFETCH(int, relation);
    QFETCH(double, r);
    QFETCH(int, noun);
    const IndexRange range = *admittedNouns(relation);
    ScriptedRandom random({r});
    QCOMPARE(drawInRange(random, range.first, range.second), noun);
}

void Test_content::systemSource()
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
        const int value = drawInRange(*first, 1, 6);
        QVERIFY(value >= 1 && value <= 6);
        seen.insert(value);
    }
    QCOMPARE(seen.size(), 6);
}

void Test_content::nounsByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("noun");
    // The ends of the four groups.
    QTest::newRow("first room") << 0 << "ebédlő";
    QTest::newRow("last room") << 11 << "város";
    QTest::newRow("first building") << 12 << "áruház";
    QTest::newRow("last building") << 40 << "váza";
    QTest::newRow("first object") << 41 << "ablak";
    QTest::newRow("last object") << 64 << "vonat";
    QTest::newRow("first surface") << 65 << "asztal";
    QTest::newRow("last surface") << 89 << "villamos";
    // The nouns the phrase builder names by index.
    const QList<QPair<int, QString>> named{
        {9, "tanterem"}, {10, "terem"},  {19, "étterem"}, {22, "gyár"},
        {25, "kórház"},  {30, "pohár"},  {33, "színház"}, {36, "tükör"},
        {39, "vár"},     {42, "ágy"},    {54, "könyv"},   {56, "mosógép"},
        {57, "kosár"},   {59, "szótár"}, {72, "híd"},     {88, "tér"},
    };
    for (const auto &n : named)
        QTest::addRow("%d %s", n.first, qPrintable(n.second)) << n.first << n.second;
    // Double acute letters as Unicode code points.
    QTest::newRow("ő is U+0151") << 1 << (QStringLiteral("erd") + QChar(0x0151));
    QTest::newRow("ű is U+0171") << 52
                                 << (QStringLiteral("h") + QChar(0x0171) + QStringLiteral("t")
                                     + QChar(0x0151) + QStringLiteral("szekr") + QChar(0x00E9)
                                     + QStringLiteral("ny"));
    QTest::newRow("below the list") << -1 << QString();
    QTest::newRow("above the list") << nounCount << QString();
}

void Test_content::nounsByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, noun);
    QCOMPARE(nounAt(index), noun);
}

void Test_content::wholeVocabulary()
{
    QSet<QString> distinct;
    for (int i = 0; i < nounCount; ++i) {
        const QString noun = nounAt(i);
        distinct.insert(noun);
        QVERIFY2(noun.size() >= 2, qPrintable(noun));
        QCOMPARE(noun, noun.toLower());
        // The Windows-1250 stand-ins õ and û must not leak in.
        QVERIFY2(!noun.contains(QChar(0x00F5)) && !noun.contains(QChar(0x00FB)), qPrintable(noun));
        for (QChar c : noun)
            QVERIFY2(c.isLetter(), qPrintable(noun));
    }
    QCOMPARE(distinct.size(), nounCount);
}

QTEST_GUILESS_MAIN(Test_content)
#include "test_content.moc"
