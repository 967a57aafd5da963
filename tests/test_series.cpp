/*
 * Drives the question series without a window and checks what the learner would see, hear and be
 * scored. The view, the message boxes and the speaker are recorders that write into one shared
 * event list, so the order of calls across them can be compared as plain strings. The usual path
 * is to queue the random draws of an item, start the series, type an answer, then compare the new
 * events and the series' state. A right answer draws the next item at once, so that item's draws
 * have to be queued before the answer is given. Text helpers such as the blank shortening are
 * tested directly, ahead of the tests that reach them through a series.
 */
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <set>
#include <vector>

#include "catalogues.h"
#include "content/relations.h"
#include "content/vocabulary.h"
#include "lang/catalogue.h"
#include "lang/spoken.h"
#include "morph/phrasebuilder.h"
#include "recording.h"
#include "scriptedrandom.h"
#include "series/answer.h"
#include "series/diagnosis.h"
#include "series/series.h"

using namespace talven;

namespace {

// What the series must show, from the catalogue.
const TextCatalogue englishTexts = catalogueIn(english);
// These four are read out of englishTexts while the program starts. That works because objects at
// namespace scope in one source file are initialised from top to bottom, so englishTexts has to
// stay above them.
const QString wrongMsg = englishTexts[TextKey::wrongAnswerMsg];
const QString solutionMsg = englishTexts[TextKey::solutionMsg];
const QString lockedMsg = englishTexts[TextKey::settingsLockedMsg];
const QString endMsg = englishTexts[TextKey::seriesEndMsg];

// Unscoped on purpose of use: the table below and the calls to script write plain ez and az.
// script turns the value into a yes or no by comparing it with ez.
enum Pronoun { ez, az };

// One item as the learner meets it, and the phrase the drill must expect.
struct ItemCase {
    // Number of the relation, from 0 to 30. The relation set in force must contain it, or the
    // draws made for it would not lead back to it; the default set 6 contains them all.
    int relation;
    // Index of the noun as nounAt counts them, not its place among the nouns the relation admits.
    // Turning one into the other is left to the helper that makes the draws.
    int nounIndex;
    bool plural;
    Pronoun pronoun;
    // The full phrase in UTF-8, so it has to be read with QString::fromUtf8; a Latin-1 reading
    // would break the accented letters.
    const char *answer;
};

// Items from all four noun groups, suffixes and postpositions, both numbers
// and both pronouns; every one is admitted by set 6.
const ItemCase items[] = {
    {0, 8, false, ez, "ebben a szobában"},     {9, 65, true, az, "azok alatt az asztalok alatt"},
    {7, 74, false, ez, "erről a képről"},      {5, 36, true, ez, "ezekhez a tükrökhöz"},
    {2, 67, false, az, "annál az egyetemnél"}, {13, 68, true, ez, "ezek között a fák között"},
    {3, 30, true, az, "azokba a poharakba"},   {25, 43, false, az, "az elől az ajtó elől"},
    {1, 76, false, ez, "ezen a lépcsőn"},      {11, 74, false, ez, "e fölött a kép fölött"},
};
// Ten rows at present, fewer than the 25 items of a series, so the tests take rows by remainder:
// item 11 is items[0] again and the last one, at i = 24, is items[4]. Adding or removing a row
// changes which phrase ends a series, and with it the noun written out in fullSeriesEnds.
constexpr int itemCount = int(sizeof items / sizeof items[0]);

// A window, its message boxes and the series behind them, with English texts.
struct Drill {
    // Members are built in the order they are declared. The notifier needs the address of the
    // view's event list and the series needs the other four, so the view stays first and the
    // series last. Sharing the list is what puts window calls and message boxes into one sequence.
    RecordingView view;
    RecordingNotifier notifier{&view.events};
    ScriptedRandom random;
    TextCatalogue catalogue;
    Series series{view, notifier, catalogue, random};

    // The texts are loaded after the series has been built on the catalogue. The series looks them
    // up when it shows them, so this order does no harm, and a test may load another language
    // half-way through.
    Drill() { catalogue.loadLanguage(english); }
    // Draws past the scripted ones come from a generator with `seed`.
    explicit Drill(ScriptedRandom::Seed seed) : random(seed) { catalogue.loadLanguage(english); }

    // Queues the four draws of the next item: relation, number, noun, pronoun.
    void script(int relation, int nounIndex, bool plural, Pronoun pronoun)
    {
        // The draws are worked out for the relation set chosen at this moment, so a test that
        // picks another set has to do so before calling this. Draws queue up behind earlier ones:
        // several items may be scripted in advance, and each call must come before the start or
        // the right answer that brings its item up.
        pushItemDraws(random, series.state().chosenSet,
                      Item{nounIndex, relation, plural ? pluralNumber : singularNumber},
                      pronoun == ez);
    }
    void script(const ItemCase &item)
    {
        script(item.relation, item.nounIndex, item.plural, item.pronoun);
    }

    void type(const QString &text)
    {
        // A check writes to the box only when it has something to shorten or to empty. After a
        // wrong answer with no double blanks the box holds just what this line put there, and
        // tests that compare view.answer rely on it.
        view.answer = text;  // what the answer box holds when Next is pressed
        series.checkAnswer(view.answer);
    }

    // Plays a whole series, each item right at the first try, items taken in
    // turn from the table; returns the log the series must have written.
    QString playSeries()
    {
        // Builds the expected log from the table and not from the view, so that comparing the two
        // means something. The entries carry no marks because no item gets a wrong try or a look
        // at the solution.
        QString expectedLog;
        script(items[0]);
        series.start();
        for (int i = 0; i < itemsPerSeries; ++i) {
            const ItemCase &current = items[i % itemCount];
            // The right answer below moves straight on to the next item, so that item's draws are
            // queued first. Nothing follows the 25th item; without this condition four draws would
            // stay in the queue and decide the first item of a later series.
            if (i + 1 < itemsPerSeries)
                script(items[(i + 1) % itemCount]);
            type(QString::fromUtf8(current.answer));
            expectedLog += QString::fromUtf8(current.answer) + QStringLiteral("; ");
        }
        return expectedLog;
    }

    const SeriesState &q() const { return series.state(); }
};

// Builds the string the recording notifier logs for a message box: the word message, the icon, the
// title and the text, with colons between them. The title comes from the catalogue as well, so a
// test in another language has to pass that language's texts, not just a translated message.
QString message(const QString &icon, const QString &text, const TextCatalogue &texts = englishTexts)
{
    return QStringLiteral("message:") + icon + u':' + texts[TextKey::titleText] + u':' + text;
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared here. A slot whose name
// ends in _data is not a test: it runs before its namesake and fills the table, and the namesake
// is then called once per row, fetching the columns by name.
class TestSeries : public QObject {
    Q_OBJECT
private slots:
    // answer helpers
    void collapseBlanks_data();
    void collapseBlanks();
    void trimBlanks_data();
    void trimBlanks();
    void replaceByBlank_data();
    void replaceByBlank();
    void longPasteIsNormalised();
    void substituteKey_data();
    void substituteKey();
    void scoreTexts_data();
    void scoreTexts();

    // the question cycle
    void startShowsFirstItemInOrder();
    void pluralItemShowsPluralNoun();
    void relationSetInForce_data();
    void relationSetInForce();
    void nounRange_data();
    void nounRange();
    void numberDraw_data();
    void numberDraw();
    void drawsStayInRangeWithSystemRandom();
    void pluralItemLeavesNothingBehind();
    void setListClicks();

    // answers, marks, log and score
    void marksOfOneItem_data();
    void marksOfOneItem();
    void logAndScoreOverThreeItems();
    void wrongAnswerBeepsThenMarks();
    void wrongAnswerMessageExplainsTheRule();
    void answerComparison_data();
    void answerComparison();
    void answerInTheBoxKeepsItsCharacters();
    void normaliseAnswer_data();
    void normaliseAnswer();
    void blanksShortenedInTheBox();
    void longPastedAnswer();
    void scoreRounding_data();
    void scoreRounding();
    void solutionWhileIdle();
    void solutionAfterPluralLastItem();
    void textsReadWhenShown();
    void nextWhileIdleDoesNothing();
    void startWhileRunningDoesNothing();
    void unloadEndsTheSeries();

    // whole series
    void fullSeriesEnds();
    void secondSeriesStartsClean();

    // the practice series
    void practiceSeriesPractisesTheMistakes_data();
    void practiceSeriesPractisesTheMistakes();
    void practiceOfferedAfterASeriesWithMistakes();

    // what a screen reader is told
    void itemAndResultAnnounced();
    void finalScoreAfterEndMessage();
    void itemDescribedInTheNewLanguage();

    // The phrases said aloud
    void phrasesSaid_data();
    void phrasesSaid();
    void lastPhraseSaidBeforeTheEndMessage();
};

void TestSeries::collapseBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one blank") << " " << " ";
    QTest::newRow("only blanks") << "     " << " ";
    QTest::newRow("inner runs") << "ebben  a   szobában" << "ebben a szobában";
    QTest::newRow("runs at both ends") << "  ebben  a   szobában   " << " ebben a szobában ";
    // Only the ordinary blank, U+0020, is shortened. Two tabs, two no-break spaces or two line
    // feeds stay two, since this function prepares the text that goes back into the answer box.
    QTest::newRow("tabs and other spaces kept")
        << QStringLiteral("a\t\tb\u00A0\u00A0c\n\nd") << QStringLiteral("a\t\tb\u00A0\u00A0c\n\nd");
    // The tab ends the first run, so the single blank before it stays, and the two blanks after it
    // become one.
    QTest::newRow("blank beside a tab") << " \t  x" << " \t x";
    // clang-format on
}

void TestSeries::collapseBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The namespace has to be written out: inside this class the plain name finds the test method
    // itself, which takes no arguments, and the call would not compile. The same goes for the
    // other helpers that share a name with their test.
    QCOMPARE(talven::collapseBlanks(text), expected);
}

void TestSeries::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("both ends") << " ebben a szobában " << "ebben a szobában";
    QTest::newRow("inner blanks kept") << "  a  b  " << "a  b";
    // The outermost characters are a tab and a line feed, which do not count as blanks. Trimming
    // therefore stops at once, and the blanks next to the letter stay too.
    QTest::newRow("tab and line feed kept") << "\t a \n" << "\t a \n";
    // clang-format on
}

void TestSeries::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(talven::trimBlanks(text), expected);
}

// The leftmost occurrence is replaced by one blank, and the search goes on with that blank counted
// in, until no occurrence is left. The rows fix each part of this rule, because a plain replace in
// a single pass would give other results for some of them.
void TestSeries::replaceByBlank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("two blanks") << "  a    b " << "  " << " a b ";
    // Three of the four blanks become one, which leaves two. That is shorter than the search text,
    // so the work ends there and the result still has a double blank.
    QTest::newRow("three blanks, four in a row") << "a    b" << "   " << "a  b";
    // The first replacement turns "x -- y" into "x - y". The new blank and the second hyphen form
    // another occurrence, and replacing that leaves "x  y" with two blanks.
    QTest::newRow("new blank completes an occurrence") << "x -- y" << " -" << "x  y";
    // Three hyphens hold two overlapping occurrences. Taking the left one gives "a -b"; taking the
    // right one would give "a- b".
    QTest::newRow("leftmost first") << "a---b" << "--" << "a -b";
    // An empty search text occurs everywhere, and a single blank would be replaced by itself.
    // Repeating until nothing is found could not end in either case, so both rows expect the text
    // back unchanged.
    QTest::newRow("empty search") << "a  b" << "" << "a  b";
    QTest::newRow("single blank search") << "a  b" << " " << "a  b";
    // clang-format on
}

void TestSeries::replaceByBlank()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, expected);
    QCOMPARE(talven::replaceByBlank(text, search), expected);
}

void TestSeries::longPasteIsNormalised()
{
    // About a megabyte of words with runs of 1 to 7 blanks, at both ends too.
    QString text;
    // Numbers the words and sets the run before each one: run % 7 + 1 goes from 1 to 7 and starts
    // over. The text thus begins with one blank, and the nine added after the loop give it a run
    // at the end as well.
    int run = 0;
    while (text.size() < 1 << 20) {
        text += QString(run % 7 + 1, u' ');
        text += QStringLiteral("szó") + QString::number(run);
        ++run;
    }
    text += QString(9, u' ');
    // The expected text comes from a regular expression, a separate way to the same result. Both
    // functions are held to it: replacing double blanks again and again shrinks a run of any
    // length to one, just as collapsing does.
    const QString expected =
        QString(text).replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
    QCOMPARE(talven::collapseBlanks(text), expected);
    QCOMPARE(talven::replaceByBlank(text, QStringLiteral("  ")), expected);
}

void TestSeries::substituteKey_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("expected");
    // Pairs of a typed key and the letter it gives. The shifted key gives the capital, as with 0
    // and ) for ö and Ö. The last group must come through as typed: neighbouring keys such as 9
    // and (, letters that are accented already, and õ, which is a different character from ő.
    const struct {
        char16_t typed;
        char16_t expected;
    } rows[] = {
        {u'\'', u'á'},
        {u'"', u'Á'},
        {u';', u'é'},
        {u':', u'É'},
        {u'`', u'í'},
        {u'~', u'Í'},
        {u'=', u'ó'},
        {u'+', u'Ó'},
        {u'0', u'ö'},
        {u')', u'Ö'},
        {u'[', u'\u0151'},
        {u'{', u'\u0150'},
        {u']', u'ú'},
        {u'}', u'Ú'},
        {u'-', u'ü'},
        {u'_', u'Ü'},
        {u'\\', u'\u0171'},
        {u'|', u'\u0170'},
        // unchanged keys
        {u'a', u'a'},
        {u'E', u'E'},
        {u'1', u'1'},
        {u'9', u'9'},
        {u' ', u' '},
        {u'(', u'('},
        {u'á', u'á'},
        {u'\u0151', u'\u0151'},
        {u'õ', u'õ'},
    };
    // Qt Test copies the row's name, so the byte array may go out of scope at the end of each
    // turn. The explicit QChar matters, because a value streamed into a row must have exactly the
    // type its column was declared with.
    for (const auto &row : rows) {
        const QByteArray name = QString(QChar(row.typed)).toUtf8();
        QTest::newRow(name.constData()) << QChar(row.typed) << QChar(row.expected);
    }
}

void TestSeries::substituteKey()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, expected);
    QCOMPARE(talven::substituteKey(typed), expected);
}

void TestSeries::scoreTexts_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("itemNo");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("percent");
    // percent is 100 * correct / itemNo; exact halves go to the even neighbour
    // clang-format off
    QTest::newRow("1/8 = 12.5") << 1 << 8 << "1/8" << "12%";
    QTest::newRow("3/8 = 37.5") << 3 << 8 << "3/8" << "38%";
    QTest::newRow("5/8 = 62.5") << 5 << 8 << "5/8" << "62%";
    QTest::newRow("7/8 = 87.5") << 7 << 8 << "7/8" << "88%";
    QTest::newRow("1/3") << 1 << 3 << "1/3" << "33%";
    QTest::newRow("2/3") << 2 << 3 << "2/3" << "67%";
    QTest::newRow("3/4") << 3 << 4 << "3/4" << "75%";
    QTest::newRow("0/1") << 0 << 1 << "0/1" << "0%";
    QTest::newRow("25/25") << 25 << 25 << "25/25" << "100%";
    // The same rule near zero: 0.5 goes down to 0, 1.5 up to 2 and 2.5 down to 2. One right answer
    // in 200 therefore shows as 0%.
    QTest::newRow("1/200 = 0.5") << 1 << 200 << "1/200" << "0%";
    QTest::newRow("3/200 = 1.5") << 3 << 200 << "3/200" << "2%";
    QTest::newRow("5/200 = 2.5") << 5 << 200 << "5/200" << "2%";
    // clang-format on
}

void TestSeries::scoreTexts()
{
    QFETCH(int, correct);
    QFETCH(int, itemNo);
    QFETCH(QString, count);
    QFETCH(QString, percent);
    QCOMPARE(talven::scoreCount(correct, itemNo), count);
    // Multiplying by 100.0 first makes this a floating-point sum and keeps the halves exact: 100.0
    // * 5 / 200 is 500 / 200, which is 2.5 to the last bit. Dividing the two integers first would
    // give 0.
    QCOMPARE(talven::scorePercent(100.0 * correct / itemNo), percent);
}

void TestSeries::startShowsFirstItemInOrder()
{
    Drill d;
    QCOMPARE(d.q().chosenSet, 6);  // nothing chosen yet: every relation
    d.script(0, 8, false, ez);
    d.series.start();
    // The complete list, so an added, dropped or moved call to the view fails here. The log and
    // score of an earlier series are emptied on the way, which shows as empty values, and Start is
    // disabled as the last step, after the item is in place.
    const QStringList expected = {
        "setRelationSetListEnabled:false",
        "setNextEnabled:true",
        "setNextDefault:true",
        "showLog:",
        "setAnswerText:",
        "showQuestionNumber:1",
        "showRelationPicture:0",
        "focusAnswer",
        "showNoun:szoba",
        "showPronoun:ez",
        "showScore::",
        "setAnswerText:",
        "focusAnswer",
        "setStartEnabled:false",
    };
    QCOMPARE(d.view.events, expected);
    QCOMPARE(d.q().expectedAnswer, QStringLiteral("ebben a szobában"));
    QCOMPARE(d.q().itemNo, 1);
    QVERIFY(d.q().running);
    QCOMPARE(d.q().correct, 0);
    // One draw each for relation, number, noun and pronoun. Other tests count on this figure, for
    // instance to show that a second press of Start drew nothing.
    QCOMPARE(d.random.taken, 4);
    QVERIFY(!d.view.startEnabled);
    QVERIFY(!d.view.listEnabled);
    QVERIFY(d.view.nextEnabled);
    QVERIFY(d.view.nextDefault);
    QCOMPARE(d.view.focus, QStringLiteral("Text1"));
}

void TestSeries::pluralItemShowsPluralNoun()
{
    Drill d;
    d.script(9, 65, true, az);
    d.series.start();
    // Skips the five calls that prepare the window and takes the six that show the item. The
    // singular goes up first and the plural replaces it after the pronoun, so the noun left in the
    // view is the plural.
    const QStringList item = d.view.events.mid(5, 6);
    const QStringList expected = {
        "showQuestionNumber:1", "showRelationPicture:9", "focusAnswer",
        "showNoun:asztal",      "showPronoun:az",        "showNoun:asztalok",
    };
    QCOMPARE(item, expected);
    QCOMPARE(d.view.noun, QStringLiteral("asztalok"));
    QCOMPARE(d.q().expectedAnswer, QStringLiteral("azok alatt az asztalok alatt"));
}

void TestSeries::relationSetInForce_data()
{
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("relation");
    // Just below 1, the end of the range a draw can reach. Even for the widest set, 31 relations,
    // it lands on the last one: 0.999999 * 31 is a little under 31, and the whole part is 30.
    const double top = 0.999999;
    // List rows count from 0 and sets from 1. Sets 1 to 4 divide the relations into 0-8, 9-15,
    // 16-23 and 24-30; set 5 covers 9-30 and set 6 all of them. A lowest and a highest draw per
    // set pin down both ends.
    QTest::newRow("set 1, lowest") << 0 << 0.0 << 0;
    QTest::newRow("set 1, highest") << 0 << top << 8;
    QTest::newRow("set 2, lowest") << 1 << 0.0 << 9;
    QTest::newRow("set 2, highest") << 1 << top << 15;
    QTest::newRow("set 3, lowest") << 2 << 0.0 << 16;
    QTest::newRow("set 3, highest") << 2 << top << 23;
    QTest::newRow("set 4, lowest") << 3 << 0.0 << 24;
    QTest::newRow("set 4, highest") << 3 << top << 30;
    QTest::newRow("set 5, lowest") << 4 << 0.0 << 9;
    QTest::newRow("set 5, highest") << 4 << top << 30;
    QTest::newRow("set 6, lowest") << 5 << 0.0 << 0;
    QTest::newRow("set 6, highest") << 5 << top << 30;
    QTest::newRow("no selection keeps set 6") << -1 << top << 30;
}

void TestSeries::relationSetInForce()
{
    QFETCH(int, listIndex);
    QFETCH(double, r);
    QFETCH(int, relation);
    Drill d;
    // Has to come before start, because the set is locked while a series runs. One scripted draw
    // is enough, as the relation is the first thing drawn for an item.
    d.series.relationSetClicked(listIndex);
    d.random.push(r);
    d.series.start();
    QCOMPARE(d.q().item.relation, relation);
    QCOMPARE(d.view.picture, relation);
}

void TestSeries::nounRange_data()
{
    QTest::addColumn<int>("relation");
    for (int relation = 0; relation < relationCount; ++relation)
        QTest::addRow("relation %d", relation) << relation;
}

void TestSeries::nounRange()
{
    // The lowest r draws the first noun the relation admits, the highest
    // the last, and an even grid of r every admitted noun equally often
    // and no other.
    QFETCH(int, relation);
    const std::vector<int> admitted = admittedNouns(relation);
    QVERIFY(!admitted.empty());
    // The noun shows as drawn: singular with a drawn roll of 1, plural
    // with the relations that are asked in the plural only.
    const auto drawn = [relation](double r) {
        // A new drill for each draw, so every call starts from an idle series and an empty queue.
        Drill d;
        // The order is that of the item's draws: relation, number, noun, pronoun. Only the third
        // varies. The 0.0 in second place rolls a 1, which asks for the singular unless the
        // relation forces the plural.
        d.random.push({rFor(relation, {0, 30}), 0.0, r, 0.0});
        d.series.start();
        const int nounIndex = d.q().item.nounIndex;
        const QString shown = forcesPlural(relation) ? d.q().phrase.shownNoun() : nounAt(nounIndex);
        // Minus one is no noun's index. If the view shows something other than the noun drawn, the
        // comparisons below fail instead of counting the draw as good.
        return d.view.noun == shown ? nounIndex : -1;
    };
    QCOMPARE(drawn(0.0), admitted.front());
    // The largest double below 1. A draw that rounded up anywhere on the way would run past the
    // end of the list here.
    QCOMPARE(drawn(std::nextafter(1.0, 0.0)), admitted.back());

    const int count = static_cast<int>(admitted.size());
    QMap<int, int> hits;
    // Two draws per noun, placed in the middle of equal steps so that none falls on a border. With
    // 5 nouns r is 0.05, 0.15 and so on up to 0.95; times 5 that is 0.25, 0.75, 1.25 and onwards,
    // two values for each whole part.
    for (int i = 0; i < 2 * count; ++i)
        ++hits[drawn((i + 0.5) / (2 * count))];
    // The number of different nouns and the two hits for each belong together: the first rules out
    // a noun the relation does not admit, the second an uneven spread.
    QCOMPARE(hits.size(), count);
    for (int nounIndex : admitted)
        QCOMPARE(hits.value(nounIndex), 2);
}

void TestSeries::numberDraw_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("nounIndex");
    QTest::addColumn<double>("r");
    // The number comes from a roll of 1 to 6, where 1 to 4 give the singular and 5 and 6 the
    // plural. The draw 0.5 makes 3 of 6, hence roll 4; 0.67 makes 4.02, hence roll 5, the first
    // plural.
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("answer");
    // clang-format off
    QTest::newRow("roll 1, singular") << 0 << 8 << 0.0 << 1 << 1 << "szoba" << "ebben a szobában";
    QTest::newRow("roll 4, singular") << 0 << 8 << 0.5 << 4 << 1 << "szoba" << "ebben a szobában";
    QTest::newRow("roll 5, plural") << 0 << 8 << 0.67 << 5 << 2 << "szobák"
                                    << "ezekben a szobákban";
    QTest::newRow("roll 6, plural") << 0 << 8 << 0.999999 << 6 << 2 << "szobák"
                                    << "ezekben a szobákban";
    // between, to between and from between are asked in the plural only
    QTest::newRow("13 with roll 1") << 13 << 68 << 0.0 << 1 << 2 << "fák"
                                    << "ezek között a fák között";
    QTest::newRow("21 with roll 1") << 21 << 48 << 0.0 << 1 << 2 << "dobozok"
                                    << "ezek közé a dobozok közé";
    QTest::newRow("28 with roll 4") << 28 << 63 << 0.5 << 4 << 2 << "üvegek"
                                    << "ezek közül az üvegek közül";
    // clang-format on
}

void TestSeries::numberDraw()
{
    QFETCH(int, relation);
    QFETCH(int, nounIndex);
    QFETCH(double, r);
    QFETCH(int, roll);
    QFETCH(int, number);
    QFETCH(QString, label);
    QFETCH(QString, answer);
    Drill d;
    // The noun's draw depends on the relation, since each relation admits its own list of nouns:
    // the same noun can need another r under another relation.
    d.random.push({rFor(relation, {0, 30}), r, rForNoun(nounIndex, relation), 0.0});
    d.series.start();
    // The series does not show its roll, so the same r is put through the same range function a
    // second time. This ties the table's roll column to the number checked below.
    ScriptedRandom rollDraw(r);
    QCOMPARE(drawInRange(rollDraw, 1, 6), roll);
    QCOMPARE(d.q().item.number, number);
    QCOMPARE(d.view.noun, label);
    QCOMPARE(d.view.pronoun, QStringLiteral("ez"));
    QCOMPARE(d.q().expectedAnswer, answer);
}

void TestSeries::drawsStayInRangeWithSystemRandom()
{
    // Real draws over four series: set 2 gives postpositions of "where"
    // only; set 1 never puts a room on a surface or a surface in a container.
    const auto system = makeSystemRandomSource();
    // Built by hand because Drill comes with scripted draws and this test needs the system's. The
    // order of the declarations matters here as in Drill: the series is made from everything above
    // it.
    RecordingView view;
    RecordingNotifier notifier(&view.events);
    TextCatalogue catalogue;
    catalogue.loadLanguage(english);
    Series series(view, notifier, catalogue, *system);
    // List row 1 is set 2, relations 9 to 15, and row 0 is set 1, relations 0 to 8. Each comes up
    // twice, so the change of set between two series is covered in both directions.
    for (const int listIndex : {1, 0, 1, 0}) {
        series.relationSetClicked(listIndex);
        series.start();
        while (series.isRunning()) {
            const Item &item = series.state().item;
            if (listIndex == 1) {
                QVERIFY2(item.relation >= 9 && item.relation <= 15,
                         qPrintable(QString::number(item.relation)));
            } else {
                QVERIFY(item.relation >= 0 && item.relation <= 8);
            }
            QVERIFY2(
                admits(item.relation, item.nounIndex),
                qPrintable(
                    QStringLiteral("noun %1, relation %2").arg(item.nounIndex).arg(item.relation)));
            // Comes last because item refers to the series' own state, which this call moves on to
            // the next item. The expected answer is right by definition, so the loop ends after
            // one whole series.
            series.checkAnswer(series.state().expectedAnswer);
        }
    }
}

void TestSeries::pluralItemLeavesNothingBehind()
{
    // pohár takes the linking vowel a in the plural ("as"); the items after
    // it must not inherit that class or its plural ending.
    Drill d;
    d.script(3, 30, true, az);
    d.series.start();
    QCOMPARE(d.q().phrase.pluralClass, PluralClass::Lowering);
    QCOMPARE(d.q().expectedAnswer, QStringLiteral("azokba a poharakba"));
    d.script(9, 65, true, az);
    d.type(QStringLiteral("azokba a poharakba"));
    QCOMPARE(d.q().expectedAnswer, QStringLiteral("azok alatt az asztalok alatt"));
    // The item in between is a plural too, so it has an ending of its own. Only a singular item
    // can show that the plural ending is emptied and not merely overwritten.
    d.script(0, 8, false, ez);
    d.type(QStringLiteral("azok alatt az asztalok alatt"));
    QCOMPARE(d.q().phrase.pluralEnding, QString());
    QCOMPARE(d.q().phrase.pluralClass, PluralClass::Regular);
    QCOMPARE(d.view.noun, QStringLiteral("szoba"));
    QCOMPARE(d.q().expectedAnswer, QStringLiteral("ebben a szobában"));
}

void TestSeries::setListClicks()
{
    Drill d;
    // Row 1 selects set 2. The rows -1 and 6 lie on either side of the valid 0 to 5 and are
    // ignored without a message, so the set stays 2 and the view hears nothing.
    d.series.relationSetClicked(1);
    QCOMPARE(d.q().chosenSet, 2);
    d.series.relationSetClicked(-1);
    QCOMPARE(d.q().chosenSet, 2);
    d.series.relationSetClicked(6);
    QCOMPARE(d.q().chosenSet, 2);
    QVERIFY(d.view.events.isEmpty());

    d.series.start();
    // The number of events so far. Taking the list from this point on gives just what the next
    // call caused; many tests below use the same device.
    const qsizetype mark = d.view.events.size();
    d.series.relationSetClicked(4);
    QCOMPARE(d.view.events.mid(mark),
             QStringList({message("Exclamation", lockedMsg), "focusAnswer"}));
    QCOMPARE(d.q().chosenSet, 2);
    QCOMPARE(d.q().itemNo, 1);
}

void TestSeries::marksOfOneItem_data()
{
    // '!' a wrong try, '*' a look at the solution, before the right answer
    QTest::addColumn<QString>("steps");
    QTest::newRow("right at the first try") << "";
    QTest::newRow("one wrong try") << "!";
    QTest::newRow("two wrong tries") << "!!";
    QTest::newRow("solution") << "*";
    QTest::newRow("solution twice") << "**";
    QTest::newRow("wrong, solution, wrong") << "!*!";
}

void TestSeries::marksOfOneItem()
{
    QFETCH(QString, steps);
    // Goes through one item only. The steps are played first, each adding its own character to the
    // marks, so the marks must end up equal to the string of steps.
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();
    for (const QChar step : steps) {
        if (step == u'!')
            d.type(QStringLiteral("ebben a szobán"));
        else
            d.series.showSolution();
    }
    QCOMPARE(d.q().marks, steps);
    QCOMPARE(d.view.scoreCount, QString());  // no score before the right answer
    // Closes the item: the marks go into the log between the phrase and the semicolon, and are
    // then emptied for the next item. With the steps "!*!" the entry reads "ebben a szobában!*!;
    // ". An item counts as correct only when it has no marks at all, so one slip costs as much as
    // three.
    d.type(QStringLiteral("ebben a szobában"));
    QCOMPARE(d.view.log, QStringLiteral("ebben a szobában") + steps + QStringLiteral("; "));
    QCOMPARE(d.q().marks, QString());
    const bool clean = steps.isEmpty();
    QCOMPARE(d.q().correct, clean ? 1 : 0);
    QCOMPARE(d.view.scoreCount, clean ? QStringLiteral("1/1") : QStringLiteral("0/1"));
    QCOMPARE(d.view.scorePercent, clean ? QStringLiteral("100%") : QStringLiteral("0%"));
    QCOMPARE(d.view.questionNumber, QStringLiteral("2"));
}

void TestSeries::logAndScoreOverThreeItems()
{
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();
    QCOMPARE(d.view.log, QString());

    d.script(9, 65, true, az);
    d.type(QStringLiteral("ebben a szobában"));
    QCOMPARE(d.view.log, QStringLiteral("ebben a szobában; "));
    QCOMPARE(d.view.scoreCount + u' ' + d.view.scorePercent, QStringLiteral("1/1 100%"));

    // The final t is missing, which makes this a wrong try. It draws nothing, so the third item
    // can still be queued after it, as long as that happens before the right answer.
    d.type(QStringLiteral("azok alatt az asztalok alat"));
    d.script(7, 74, false, ez);
    d.type(QStringLiteral("azok alatt az asztalok alatt"));
    QCOMPARE(d.view.scoreCount + u' ' + d.view.scorePercent, QStringLiteral("1/2 50%"));

    // A look at the solution spoils the item just as a wrong try does. The score stays at one
    // correct while the number of items goes up, from 1/2 to 1/3.
    d.series.showSolution();
    d.type(QStringLiteral("erről a képről"));
    QCOMPARE(d.view.log, QStringLiteral("ebben a szobában; azok alatt az asztalok alatt!; "
                                        "erről a képről*; "));
    QCOMPARE(d.view.scoreCount + u' ' + d.view.scorePercent, QStringLiteral("1/3 33%"));
    QCOMPARE(d.series.log(), d.view.log);
    QCOMPARE(d.q().correct, 1);
}

void TestSeries::wrongAnswerBeepsThenMarks()
{
    Drill d;
    d.script(0, 8, false, ez);
    d.series.setExplainMistakes(false);  // the message exactly as the catalogue has it
    d.series.start();
    // A value the series never writes. If the message box did not open, the comparison with the
    // empty marks would fail instead of passing by chance.
    QString marksWhileOpen = QStringLiteral("unset");
    d.notifier.onMessage = [&](const QString &, MessageIcon, const QString &) {
        marksWhileOpen = d.q().marks;
    };
    const qsizetype mark = d.view.events.size();
    d.type(QStringLiteral("abban a szobában"));
    QCOMPARE(d.view.events.mid(mark), QStringList({"beep", message("Exclamation", wrongMsg)}));
    QCOMPARE(marksWhileOpen, QString());  // the "!" comes after the box is closed
    QCOMPARE(d.q().marks, QStringLiteral("!"));
    QCOMPARE(d.q().itemNo, 1);
    QCOMPARE(d.view.answer, QStringLiteral("abban a szobában"));
}

// With the explanations on (as at every start), a wrong answer gets the
// message, an empty line, the answer as judged with its wrong part marked,
// and, when it breaks one rule, another empty line and the explanation; an
// empty answer, or any answer with the explanations off, the message
// alone. Marks, log and score are the same either way.
void TestSeries::wrongAnswerMessageExplainsTheRule()
{
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();
    QVERIFY(d.series.explainsMistakes());
    const Item szoba = d.q().item;
    // The expected explanation is worked out from the tidied answer, while the learner's text
    // below has a stray blank in front and a double one inside. Both must lead to the same
    // explanation, which shows that the blanks are gone before the diagnosis.
    const QString explanation = explainMistake(
        diagnoseAnswer(szoba, QStringLiteral("ez"), QStringLiteral("ebben a szobaban")), english);
    QVERIFY(!explanation.isEmpty());
    const QString crlf = englishTexts.crlf;

    // The message repeats the answer in its tidied form, with brackets round the wrong letter: a
    // stands where á belongs.
    d.type(QStringLiteral(" ebben  a szobaban"));
    QCOMPARE(d.view.events.mid(d.view.events.size() - 2),
             QStringList({"beep", message("Exclamation", wrongMsg + crlf + crlf
                                                             + QStringLiteral("ebben a szob[a]ban")
                                                             + crlf + crlf + explanation)}));
    // The brackets are for the eye. The line also carries a spoken form that names the place in
    // words.
    QCOMPARE(d.notifier.lines.back().spoken, QStringLiteral("The mistake is in the third word."));
    // With the last word missing there is no letter to mark, so empty brackets stand where it
    // should follow. No single rule is broken, so the explanation is left out.
    d.type(QStringLiteral("ebben a"));
    QCOMPARE(d.view.events.last(),
             message("Exclamation", wrongMsg + crlf + crlf + QStringLiteral("ebben a[]")));
    QCOMPARE(d.notifier.lines.back().spoken,
             QStringLiteral("A word is missing after the second word."));
    // Blanks alone count as an empty answer: the message has no marked answer, although the try is
    // still counted as wrong.
    d.type(QStringLiteral("  "));
    QCOMPARE(d.view.events.last(), message("Exclamation", wrongMsg));
    d.series.setExplainMistakes(false);
    d.type(QStringLiteral("ebben a szobaban"));
    QCOMPARE(d.view.events.last(), message("Exclamation", wrongMsg));
    // Four wrong tries but just two marked lines, as the blank answer and the one given with
    // explanations off add none. The four marks below show that the scoring does not depend on
    // this.
    QCOMPARE(d.notifier.lines.size(), std::size_t(2));
    QCOMPARE(d.q().marks, QStringLiteral("!!!!"));
    QCOMPARE(d.q().correct, 0);
    QCOMPARE(d.q().itemNo, 1);
}

void TestSeries::answerComparison_data()
{
    // `item` is a row of `items`: 0 ebben a szobában, 3 ezekhez a tükrökhöz,
    // 8 ezen a lépcsőn. Escapes spell out what the eye cannot tell apart.
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    const auto row = [](const char *name, int item, const QString &typed, bool right) {
        QTest::newRow(name) << item << typed << right;
    };
    row("exact", 0, QStringLiteral("ebben a szobában"), true);
    row("blanks everywhere", 0, QStringLiteral("  ebben  a   szobában "), true);

    // Text that looks the same is the same.
    row("á as a + combining acute", 0, QStringLiteral("ebben a szoba\u0301ban"), true);
    row("ö as o + combining diaeresis", 3, QStringLiteral("ezekhez a tu\u0308kro\u0308kho\u0308z"),
        true);
    row("ő as o + combining double acute", 8, QStringLiteral("ezen a le\u0301pcso\u030Bn"), true);
    row("whole answer decomposed", 8,
        QStringLiteral("ezen a lépcsőn").normalized(QString::NormalizationForm_D), true);
    row("no-break space", 0, QStringLiteral("ebben\u00A0a\u00A0szobában"), true);
    row("thin space", 0, QStringLiteral("ebben\u2009a szobában"), true);
    row("narrow no-break space", 0, QStringLiteral("ebben a\u202Fszobában"), true);
    row("ideographic space", 0, QStringLiteral("ebben\u3000a szobában"), true);
    // A mixed run of blanks of different kinds counts as one blank. Turning each into an ordinary
    // blank without shortening the run afterwards would leave three.
    row("no-break space beside a blank", 0, QStringLiteral("ebben \u00A0 a szobában"), true);
    row("tab before the words", 0, QStringLiteral("\tebben a szobában"), true);
    row("tab between words", 0, QStringLiteral("ebben\ta szobában"), true);
    row("line feed at the end", 0, QStringLiteral("ebben a szobában\n"), true);
    row("carriage return and line feed", 0, QStringLiteral("ebben a szobában\r\n"), true);
    row("line separator between words", 0, QStringLiteral("ebben\u2028a szobában"), true);
    // Characters of no width are dropped, not turned into blanks. One inside a word must therefore
    // leave the word whole.
    row("zero width space", 0, QStringLiteral("ebben a szo\u200Bbában"), true);
    row("zero width non-joiner", 0, QStringLiteral("ebben\u200C a szobában"), true);
    row("zero width joiner", 0, QStringLiteral("ebben a\u200D szobában"), true);
    row("word joiner", 0, QStringLiteral("ebben a szobá\u2060ban"), true);
    row("byte order mark first", 0, QStringLiteral("\uFEFFebben a szobában"), true);
    // The order of the steps matters here: the zero width space stands between u and its accent,
    // so it has to go before the two are composed into ü. Composing first would leave them apart
    // and the answer wrong.
    row("zero width between letter and accent", 3,
        QStringLiteral("ezekhez a tu\u200B\u0308kr\u00F6kh\u00F6z"), true);

    // Everything else stays exact.
    row("capital letter", 0, QStringLiteral("Ebben a szobában"), false);
    row("capital letter, decomposed", 0, QStringLiteral("Ebben a szoba\u0301ban"), false);
    row("a for á", 0, QStringLiteral("ebben a szobaban"), false);
    row("grave for acute", 0, QStringLiteral("ebben a szobàban"), false);
    row("o for ö", 3, QStringLiteral("ezekhez a tukrokhoz"), false);
    row("ö for ő", 8, QStringLiteral("ezen a lépcsön"), false);
    // Composes to ö, not ő. Bringing the text into one form does not make different accents equal.
    row("o + diaeresis for ő", 8, QStringLiteral("ezen a le\u0301pcso\u0308n"), false);
    row("a letter more", 0, QStringLiteral("ebben a szobábban"), false);
    row("a letter more, decomposed", 8, QStringLiteral("ezen a le\u0301pcso\u030Bnn"), false);
    row("no blanks", 0, QStringLiteral("ebbenaszobában"), false);
    // The reverse of the rows above: since the zero width space is dropped and not read as a
    // blank, the first two words run together as "ebbena".
    row("zero width in place of a blank", 0, QStringLiteral("ebben\u200Ba szobában"), false);
    row("full stop", 0, QStringLiteral("ebben a szobában."), false);
    row("hyphen for a blank", 0, QStringLiteral("ebben-a szobában"), false);
    row("empty", 0, QString(), false);
    row("only blanks", 0, QStringLiteral("    "), false);
    row("only tabs and no-break spaces", 0, QStringLiteral("\t\u00A0\n"), false);
    row("only zero width", 0, QStringLiteral("\u200B\uFEFF"), false);
}

void TestSeries::answerComparison()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Drill d;
    d.script(items[item]);
    d.series.start();
    d.type(typed);
    // Right moves on to item 2 and wrong stays at item 1. One typed answer therefore settles all
    // the values compared here: the item number, the count, the marks and the message box.
    QCOMPARE(d.q().itemNo, right ? 2 : 1);
    QCOMPARE(d.q().correct, right ? 1 : 0);
    QCOMPARE(d.q().marks, right ? QString() : QStringLiteral("!"));
    QCOMPARE(d.notifier.messageCount, right ? 0 : 1);
    // The log keeps the builder's phrase, however the answer was typed.
    if (right)
        QCOMPARE(d.view.log, QString::fromUtf8(items[item].answer) + QStringLiteral("; "));
}

void TestSeries::answerInTheBoxKeepsItsCharacters()
{
    // Only runs of ordinary blanks are shortened in the box; what the check
    // reads past (a no-break space, a tab, a combining accent) stays there.
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();
    // The capital E makes the answer wrong, which is needed because a right one would empty the
    // box. Of all the spaces in it, just the two ordinary blanks at the end form a run to shorten.
    const QString typed = QStringLiteral("Ebben\u00A0\u00A0a\t szoba\u0301ban  ");
    d.type(typed);
    QCOMPARE(d.view.answer, QStringLiteral("Ebben\u00A0\u00A0a\t szoba\u0301ban "));
}

void TestSeries::normaliseAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("already normal")
        << QStringLiteral("ezen a lépcsőn") << QStringLiteral("ezen a lépcsőn");
    QTest::newRow("composed") << QStringLiteral("le\u0301pcso\u030Bn") << QStringLiteral("lépcsőn");
    // The kinds in front of a and behind b are trimmed away, and the mixed run between the letters
    // becomes one ordinary blank. In the literal, \f is the form feed and the b after it is the
    // letter.
    QTest::newRow("every kind of blank, one blank")
        << QStringLiteral(" \t\u00A0a\u2009\u202F\u3000\u2028\u2029\u0085\r\n\v\fb\u1680")
        << QStringLiteral("a b");
    QTest::newRow("zero width dropped, not a blank")
        << QStringLiteral("\u200Ba\u200Cb\u200Dc\u2060d\uFEFF") << QStringLiteral("abcd");
    // Letters are composed but not replaced by look-alikes: the ligature ﬁ stays one character and
    // does not become f and i. There is no composed form of it with an acute accent, so that
    // accent stays separate.
    QTest::newRow("capitals and other letters kept")
        << QStringLiteral("Ő\u00A0ﬁ\u0301") << QStringLiteral("Ő ﬁ\u0301");
}

void TestSeries::normaliseAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(talven::normaliseAnswer(typed), expected);
}

void TestSeries::blanksShortenedInTheBox()
{
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();
    d.type(QStringLiteral("  ebben   a  szobaban   "));
    // Shortened, not trimmed: one blank is left at each end. The comparison ignores the ends, but
    // the box keeps them.
    QCOMPARE(d.view.answer, QStringLiteral(" ebben a szobaban "));

    // A right answer is shortened in the box too before the next item empties it.
    const qsizetype mark = d.view.events.size();
    d.type(QStringLiteral("  ebben  a   szobában  "));
    // The shortened text is written first, then the log entry, then the empty box for the next
    // item. The exclamation mark in the entry comes from the wrong try above.
    const QStringList after = d.view.events.mid(mark, 3);
    QCOMPARE(after, QStringList({"setAnswerText: ebben a szobában ",
                                 "appendToLog:ebben a szobában!; ", "setAnswerText:"}));
}

void TestSeries::longPastedAnswer()
{
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();

    // A megabyte of blanks around the right words is still the right answer,
    // shortened in the box before it is checked.
    const QString padded = QString(500000, u' ') + QStringLiteral("ebben") + QString(300000, u' ')
                           + QStringLiteral("a szobában") + QString(250000, u' ');
    // The second item is the same as the first, so the padded text is right both times it is
    // typed. The junk in between is a wrong try at item 2, after which the right answer has to
    // work as before.
    d.script(0, 8, false, ez);
    const qsizetype mark = d.view.events.size();
    d.type(padded);
    QCOMPARE(d.view.events.value(mark), QStringLiteral("setAnswerText: ebben a szobában "));
    QCOMPARE(d.q().itemNo, 2);

    QString junk;
    for (int i = 0; junk.size() < 1 << 20; ++i)
        junk += QStringLiteral("szó") + QString(i % 5 + 1, u' ');
    d.type(junk);
    QCOMPARE(d.q().marks, QStringLiteral("!"));
    QCOMPARE(d.view.answer, talven::collapseBlanks(junk));
    QVERIFY(!d.view.answer.contains(QStringLiteral("  ")));

    d.type(padded);
    QCOMPARE(d.q().itemNo, 3);
}

void TestSeries::scoreRounding_data()
{
    QTest::addColumn<int>("firstTries");
    QTest::addColumn<QString>("percent");
    QTest::newRow("1 of 8") << 1 << "12%";
    QTest::newRow("3 of 8") << 3 << "38%";
    QTest::newRow("5 of 8") << 5 << "62%";
    QTest::newRow("7 of 8") << 7 << "88%";
}

void TestSeries::scoreRounding()
{
    QFETCH(int, firstTries);
    QFETCH(QString, percent);
    Drill d;
    d.series.start();  // every draw at r 0: in an ebédlő, ez
    // With no scripted draws every item comes out the same, so one text answers all eight. It is
    // copied, because the state it comes from changes with each answer.
    const QString right = d.q().expectedAnswer;
    for (int i = 0; i < 8; ++i) {
        // From this item on the solution is shown first, so the right answer no longer counts.
        // With firstTries at 3, items 0 to 2 are counted and 3 to 7 are not: 3/8 is 37.5 and shows
        // as 38%.
        if (i >= firstTries)
            d.series.showSolution();
        d.type(right);
    }
    QCOMPARE(d.view.scoreCount, QStringLiteral("%1/8").arg(firstTries));
    QCOMPARE(d.view.scorePercent, percent);
}

void TestSeries::solutionWhileIdle()
{
    Drill d;
    // Before the first series there is no phrase to show, so the message ends after its opening
    // text. The look is marked even so, which is why start has to empty the marks.
    d.series.showSolution();
    QCOMPARE(d.view.events, QStringList({message("Information", solutionMsg), "focusAnswer"}));
    QCOMPARE(d.q().marks, QStringLiteral("*"));

    // After a series the solution of its last item is still at hand; the
    // next series begins with no marks.
    d.playSeries();
    const QString last = QString::fromUtf8(items[(itemsPerSeries - 1) % itemCount].answer);
    d.series.showSolution();
    // The last event is the focus going back to the answer box, so the message is the one before
    // it.
    QCOMPARE(d.view.events.value(d.view.events.size() - 2),
             message("Information", solutionMsg + last));
    d.series.start();
    QCOMPARE(d.q().marks, QString());
}

void TestSeries::solutionAfterPluralLastItem()
{
    // A series whose last item is plural: after it, Solution shows that
    // item's phrase whole, plural ending included, as the log has it.
    Drill d;
    const ItemCase &plural = items[1];
    const QString phrase = QString::fromUtf8(plural.answer);
    d.script(plural);
    d.series.start();
    for (int i = 0; i < itemsPerSeries; ++i) {
        if (i + 1 < itemsPerSeries)
            d.script(plural);
        d.type(phrase);
    }
    QVERIFY(!d.series.isRunning());
    QVERIFY(d.view.log.endsWith(phrase + QStringLiteral("; ")));
    d.series.showSolution();
    QCOMPARE(d.view.events.value(d.view.events.size() - 2),
             message("Information", solutionMsg + phrase));
}

void TestSeries::textsReadWhenShown()
{
    Drill d;
    d.script(0, 8, false, ez);
    d.series.start();
    d.catalogue.loadLanguage(hungarian);
    // An empty answer gets the message without a marked line or an explanation, so the whole text
    // can be compared with the catalogue's entry. Both title and text must be in the language
    // loaded after the series started.
    d.type(QString());
    const TextCatalogue hungarianTexts = catalogueIn(hungarian);
    QCOMPARE(d.view.events.last(),
             message(QStringLiteral("Exclamation"), hungarianTexts[TextKey::wrongAnswerMsg],
                     hungarianTexts));
}

void TestSeries::nextWhileIdleDoesNothing()
{
    Drill d;
    // The double blanks are there to show that the idle check returns before it shortens the box.
    // A check that tidied the text first would leave an event behind.
    d.view.answer = QStringLiteral("  ebben  a szobában");
    d.series.checkAnswer(d.view.answer);
    QVERIFY(d.view.events.isEmpty());
    QCOMPARE(d.q().marks, QString());
    QCOMPARE(d.q().correct, 0);
    QCOMPARE(d.view.answer, QStringLiteral("  ebben  a szobában"));
}

void TestSeries::startWhileRunningDoesNothing()
{
    Drill d;
    d.series.start();
    // The wrong try gives the running item a mark, so a second start that reset the series would
    // be noticed by the lost mark as well as by new events and draws.
    d.type(QStringLiteral("ebben"));
    const qsizetype mark = d.view.events.size();
    d.series.start();
    QCOMPARE(d.view.events.size(), mark);
    QCOMPARE(d.q().itemNo, 1);
    QCOMPARE(d.q().marks, QStringLiteral("!"));
    QCOMPARE(d.random.taken, 4);
}

void TestSeries::unloadEndsTheSeries()
{
    Drill d;
    d.series.start();
    d.series.stop();
    QVERIFY(!d.q().running);
    const qsizetype mark = d.view.events.size();
    // The expected answer is still there after stop, so this is the right phrase: nothing happens
    // because the series has ended, not because the answer is wrong.
    d.type(d.q().expectedAnswer);
    QCOMPARE(d.view.events.size(), mark);
}

void TestSeries::fullSeriesEnds()
{
    Drill d;
    QStringList stateAtEndBox;
    // Looks at the series while the end message is open, a state that is gone once the call
    // returns. Of the message boxes only the one with the Critical icon marks the end, so the
    // others are passed over.
    d.notifier.onMessage = [&](const QString &, MessageIcon icon, const QString &) {
        if (icon != MessageIcon::Critical)
            return;
        stateAtEndBox << QString::number(d.q().itemNo) << QString::number(int(d.q().running))
                      << QString::number(d.view.startEnabled) << QString::number(d.view.listEnabled)
                      << QString::number(d.view.nextEnabled) << d.view.noun;
    };
    const QString expectedLog = d.playSeries();

    // The closing steps in order. Next and the list change before the end message opens; Start,
    // the noun, the pronoun and the picture wait until it is closed. The list is compared with the
    // tail of the events, so its length decides how far back the check reaches.
    const QStringList expectedEnd = {
        // The last item's entry, after the 24 before it.
        "appendToLog:" + QString::fromUtf8(items[(itemsPerSeries - 1) % itemCount].answer) + "; ",
        "setAnswerText:",
        "showScore:25/25:100%",
        "beep",
        "setAnswerText:",
        "setRelationSetListEnabled:true",
        "setNextDefault:false",
        "setNextEnabled:false",
        message("Critical", endMsg),
        "setStartEnabled:true",
        "showNoun:",
        "focusStart",
        "showPronoun:",
        "showRelationPicture:-1",
    };
    QCOMPARE(d.view.events.mid(d.view.events.size() - expectedEnd.size()), expectedEnd);
    // While the box is open: counters reset, Start still disabled, the noun still shown.
    // Item 25 is items[4], egyetem.
    QCOMPARE(stateAtEndBox, QStringList({"0", "0", "0", "1", "0", "egyetem"}));
    QCOMPARE(d.view.log, expectedLog);
    QCOMPARE(d.view.log.count(QStringLiteral("; ")), 25);
    QCOMPARE(d.q().correct, 25);
    QCOMPARE(d.q().itemNo, 0);
    QVERIFY(!d.series.isRunning());
    // The idle window, with the last question number, log and score left in view.
    QCOMPARE(d.view.questionNumber, QStringLiteral("25"));
    QCOMPARE(d.view.scoreCount, QStringLiteral("25/25"));
    QCOMPARE(d.view.scorePercent, QStringLiteral("100%"));
    QVERIFY(d.view.startEnabled);
    QVERIFY(d.view.listEnabled);
    QVERIFY(!d.view.nextEnabled);
    QVERIFY(!d.view.nextDefault);
    QCOMPARE(d.view.focus, QStringLiteral("Start"));
    QCOMPARE(d.view.noun, QString());
    QCOMPARE(d.view.pronoun, QString());
    QCOMPARE(d.view.picture, -1);
    QCOMPARE(d.view.answer, QString());
    // Four draws for each of the 25 items and none after the last, which shows that no 26th item
    // is prepared at the end.
    QCOMPARE(d.random.taken, 4 * 25);
}

void TestSeries::secondSeriesStartsClean()
{
    Drill d;
    d.playSeries();
    d.script(9, 65, true, az);
    const qsizetype mark = d.view.events.size();
    d.series.start();
    // The fourth call a start makes, after the list and the two settings of Next. The old log
    // stays in view until this point, as the end of a series leaves it there.
    QCOMPARE(d.view.events.value(mark + 3), QStringLiteral("showLog:"));
    QCOMPARE(d.view.log, QString());
    QCOMPARE(d.view.scoreCount, QString());
    QCOMPARE(d.view.scorePercent, QString());
    QCOMPARE(d.view.questionNumber, QStringLiteral("1"));
    QCOMPARE(d.q().itemNo, 1);
    QCOMPARE(d.q().correct, 0);

    d.series.showSolution();
    d.type(QStringLiteral("azok alatt az asztalok alatt"));
    QCOMPARE(d.view.log, QStringLiteral("azok alatt az asztalok alatt*; "));
    QCOMPARE(d.view.scoreCount + u' ' + d.view.scorePercent, QStringLiteral("0/1 0%"));
}

namespace {

// What a practice item must have for the mistake it practises, told from
// the noun and the phrase alone.
enum class Needs { nothing, finalAOrE, stemChange, initialVowel };

// Judges a practice item without asking the series' own diagnosis, so that the test does not check
// the code against itself.
bool has(Needs needs, const Item &item, const Phrase &phrase)
{
    const QString noun = nounAt(item.nounIndex);
    switch (needs) {
    case Needs::nothing:
        return true;
    case Needs::finalAOrE:
        return noun.endsWith(u'a') || noun.endsWith(u'e');
    // A final a or e that merely grows long does not count as a stem change: szoba with the stem
    // szobá fails here, and a noun such as tükör, which loses a vowel, passes.
    case Needs::stemChange: {
        // Another stem than the noun, or the noun with its final a/e lengthened.
        QString lengthened = noun;
        if (noun.endsWith(u'a'))
            lengthened.back() = u'á';
        if (noun.endsWith(u'e'))
            lengthened.back() = u'é';
        return phrase.stem != noun && phrase.stem != lengthened;
    }
    // These are the nouns that take the article az in place of a, so only they can practise that
    // choice. The list holds small letters only.
    case Needs::initialVowel:
        return QStringLiteral("aáeéiíoóöőuúüű").contains(noun.front());
    }
    return false;
}

// One item of the scripted series gone wrong: its place in `items`, the
// answer typed first ("*" for the solution shown), the rule named, and what
// every practice item like it needs.
struct Slip {
    // Used both as the place in the series and as the row in items, which agree for the first ten
    // items only. When the table comes round again, at i = 10, the slip does not repeat, so each
    // missed item goes wrong in one place.
    int itemIndex;
    const char *typed;
    // Compared with the code of the first mistake recorded for the item. It is empty for a
    // solution shown, since there is no wrong answer to diagnose.
    const char *rule;
    Needs needs;
};

// Plays a series with the items of `items` in turn, each slip's item
// answered wrong (or its solution shown) before its right answer.
void playSeriesWithSlips(Drill &d, const std::vector<Slip> &slips)
{
    // Plays like Drill::playSeries, but lets the slips go wrong first. Wrong tries and solutions
    // draw nothing, so the next item's draws may be queued after them. None are queued for the
    // last item, because a practice series accepted at the end would take them.
    d.script(items[0]);
    d.series.start();
    for (int i = 0; i < itemsPerSeries; ++i) {
        const ItemCase &current = items[i % itemCount];
        for (const Slip &slip : slips) {
            if (slip.itemIndex != i)
                continue;
            // Turning the text into a byte array makes this compare the characters; comparing the
            // two pointers would not.
            if (QByteArray(slip.typed) == "*")
                d.series.showSolution();
            else
                d.type(QString::fromUtf8(slip.typed));
        }
        if (i + 1 < itemsPerSeries)
            d.script(items[(i + 1) % itemCount]);
        d.type(QString::fromUtf8(current.answer));
    }
}

QString itemText(const Item &item, const Phrase &phrase)
{
    return QStringLiteral("%1 %2 %3: %4")
        .arg(relationMeaning(item.relation, english), nounAt(item.nounIndex),
             item.number == pluralNumber ? QStringLiteral("plural") : QStringLiteral("singular"),
             phrase.answer());
}

}  // namespace

// Lets a vector of slips be a column of the test table. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Slip>)

void TestSeries::practiceSeriesPractisesTheMistakes_data()
{
    QTest::addColumn<std::vector<Slip>>("slips");
    // Each wrong answer breaks a single rule: a short a where á is needed, a pronoun without its
    // postposition, a stem that keeps its vowel, and a in front of a vowel. The five relations
    // differ, which lets the test tell from an item's relation which slip it practises.
    const Slip lengthening{0, "ebben a szobaban", "lengthening", Needs::finalAOrE};
    const Slip pronounSuffix{1, "azok az asztalok alatt", "pronoun-suffix", Needs::nothing};
    const Slip solution{2, "*", "", Needs::nothing};
    const Slip stem{3, "ezekhez a tükörökhöz", "stem", Needs::stemChange};
    const Slip article{4, "annál a egyetemnél", "article", Needs::initialVowel};
    QTest::newRow("lengthening") << std::vector<Slip>{lengthening};
    QTest::newRow("pronoun suffix") << std::vector<Slip>{pronounSuffix};
    QTest::newRow("solution shown") << std::vector<Slip>{solution};
    QTest::newRow("stem change") << std::vector<Slip>{stem};
    QTest::newRow("article az") << std::vector<Slip>{article};
    QTest::newRow("five items") << std::vector<Slip>{lengthening, pronounSuffix, solution, stem,
                                                     article};
}

// After a series with wrong tries or solutions shown, the practice series
// holds each missed item and, for the rest, other nouns with the same
// relation and number that practise the same mistake, shared out evenly;
// no item twice. It is an ordinary series: log, score and end.
void TestSeries::practiceSeriesPractisesTheMistakes()
{
    QFETCH(std::vector<Slip>, slips);
    // The first series is scripted throughout, but the practice series draws freely. A fixed seed
    // makes those draws the same in every run.
    Drill d(ScriptedRandom::Seed{33});
    QVERIFY(!d.series.canPractise());
    playSeriesWithSlips(d, slips);
    QVERIFY(!d.series.isRunning());
    QVERIFY(d.series.canPractise());
    // Refers to a list kept inside the series, so it is read here and not again after
    // startPractice, which begins a new series.
    const std::vector<MissedItem> &missed = d.series.missedItems();
    QCOMPARE(missed.size(), slips.size());
    // Missed items are listed in the order they were met, so the slips of a row have to be given
    // in the order of their items.
    for (std::size_t k = 0; k < slips.size(); ++k) {
        const ItemCase &c = items[slips[k].itemIndex];
        QCOMPARE(missed[k].item.relation, c.relation);
        QCOMPARE(missed[k].item.nounIndex, c.nounIndex);
        const QString rule =
            missed[k].mistakes.empty() ? QString() : ruleCode(missed[k].mistakes.front().first);
        QCOMPARE(rule, QString::fromLatin1(slips[k].rule));
    }

    d.series.startPractice();
    QVERIFY(d.series.isRunning());
    QVERIFY(!d.series.canPractise());
    // For each slip: how many items other than the missed one practise it, which nouns those were,
    // and whether the missed item itself came up.
    std::vector<int> perSlip(slips.size(), 0);
    std::vector<std::set<int>> nounsPerSlip(slips.size());
    std::vector<bool> missedSeen(slips.size(), false);
    for (int i = 0; i < itemsPerSeries; ++i) {
        const Item item = d.q().item;
        const Phrase phrase = d.q().phrase;
        const QString text = itemText(item, phrase);
        if (QTest::currentDataTag() == QByteArray("five items"))
            qInfo("practice item %2d: %s", i + 1, qPrintable(text));
        bool placed = false;
        for (std::size_t k = 0; k < slips.size() && !placed; ++k) {
            const ItemCase &c = items[slips[k].itemIndex];
            // An item belongs to a slip when relation and number agree. An item that fits none of
            // them leaves placed false and fails the test below.
            if (item.relation != c.relation
                || item.number != (c.plural ? pluralNumber : singularNumber))
                continue;
            placed = true;
            // The missed item itself is noted and kept out of the counts, since they are about the
            // other nouns.
            if (item.nounIndex == c.nounIndex) {
                missedSeen[k] = true;
                continue;
            }
            ++perSlip[k];
            nounsPerSlip[k].insert(item.nounIndex);
            QVERIFY2(has(slips[k].needs, item, phrase), qPrintable(text));
        }
        QVERIFY2(placed, qPrintable(text));
        d.type(d.q().expectedAnswer);
    }
    QVERIFY(!d.series.isRunning());
    for (std::size_t k = 0; k < slips.size(); ++k) {
        QVERIFY2(missedSeen[k], items[slips[k].itemIndex].answer);
        // Places left after one for each missed item, divided evenly. Five slips leave 20 places,
        // four each; one slip leaves 24. The extra one allowed is for counts that do not divide:
        // three slips would leave 22, so 7, 7 and 8.
        const int share = (itemsPerSeries - int(slips.size())) / int(slips.size());
        QVERIFY(perSlip[k] == share || perSlip[k] == share + 1);
        // A noun comes twice only when every noun that fits has come.
        const ItemCase &c = items[slips[k].itemIndex];
        // Counts the nouns that could have been used: admitted by the relation, not the missed
        // one, and suited to the mistake. The pronoun passed is ez throughout, as has looks at the
        // noun and the stem alone.
        int fitting = 0;
        for (const int noun : admittedNouns(c.relation)) {
            const Item other{noun, c.relation, c.plural ? pluralNumber : singularNumber};
            if (noun != c.nounIndex
                && has(slips[k].needs, other, composePhrase(other, QStringLiteral("ez"))))
                ++fitting;
        }
        // With 24 places and ten fitting nouns all ten must have come; with four places and ten
        // nouns, four different ones. Either way no noun may repeat while another is still unused.
        QCOMPARE(int(nounsPerSlip[k].size()), std::min(perSlip[k], fitting));
    }
    QCOMPARE(d.view.log.count(QStringLiteral("; ")), itemsPerSeries);
    QCOMPARE(d.view.scoreCount, QStringLiteral("25/25"));
    QVERIFY(d.view.events.contains(message("Critical", endMsg)));
    // Right at every first try: nothing to practise any more.
    QVERIFY(!d.series.canPractise());
}

// The end message stays the same; after it, and only after a series with
// mistakes, the learner is asked whether to practise them, No meaning the
// idle window as ever. Yes starts the practice series at once.
void TestSeries::practiceOfferedAfterASeriesWithMistakes()
{
    const QString question = QStringLiteral("question:") + englishTexts[TextKey::titleText] + u':'
                             + englishTexts[TextKey::practiseQuestion];
    {
        Drill d;
        d.playSeries();
        QVERIFY(!d.view.events.contains(question));
        QVERIFY(!d.series.canPractise());
        d.series.startPractice();  // nothing to practise: nothing happens
        QVERIFY(!d.series.isRunning());
    }
    {
        Drill d;
        // No answer has been set for the question, and the recorder then stands for No. The
        // question is therefore the last event, and the window stays idle with Start ready.
        playSeriesWithSlips(d, {{2, "*", "", Needs::nothing}});
        QCOMPARE(d.view.events.last(), question);
        QVERIFY(d.view.events.indexOf(message("Critical", endMsg))
                < d.view.events.indexOf(question));
        // The button that accepts comes first, then the one that puts the practice off.
        QCOMPARE(d.notifier.buttons, (QStringList{englishTexts[TextKey::practiseCaption],
                                                  englishTexts[TextKey::practiseLater]}));
        QVERIFY(!d.series.isRunning());
        QVERIFY(d.view.startEnabled);
        QCOMPARE(d.view.focus, QStringLiteral("Start"));
    }
    {
        Drill d(ScriptedRandom::Seed{5});
        // Answers Yes to the question. The practice series then starts inside the last call of the
        // series before it, so it is already running when the next line returns.
        d.notifier.answers = {true};
        playSeriesWithSlips(d, {{0, "ebben a szobaban", "lengthening", Needs::finalAOrE}});
        QVERIFY(d.series.isRunning());
        QCOMPARE(d.q().itemNo, 1);
        QCOMPARE(d.q().correct, 0);
        QCOMPARE(d.view.log, QString());
        // A single item was missed, so every practice item has its relation, here 0, whichever
        // noun is drawn.
        QCOMPARE(d.q().item.relation, 0);
        QCOMPARE(d.q().expectedAnswer, d.q().phrase.answer());
        QVERIFY(!d.view.startEnabled);
        QCOMPARE(d.view.focus, QStringLiteral("Text1"));
    }
}

namespace {

// The item in words as the learner hears it: the noun and pronoun exactly as
// the window shows them.
QString heardItem(const RecordingView &view, int itemNo, int relation, Language language = english)
{
    // Reads the noun and pronoun from the view as it is now, so it has to be called while the item
    // is on screen. All five values go in with one call to arg, which fills the places in one
    // pass; text put in for one place cannot be mistaken for another.
    return spokenText(SpokenKey::itemAnnouncement, language)
        .arg(QString::number(itemNo), QString::number(itemsPerSeries), view.noun,
             relationMeaning(relation, language), view.pronoun);
}

QString heardScore(SpokenKey key, int correct, int answered, const char *percent)
{
    return spokenText(key, english)
        .arg(QString::number(correct), QString::number(answered), QLatin1String(percent));
}

}  // namespace

// Each item is announced once it is on screen and kept as the answer box's
// description; a right answer is announced with the score before the next
// item; a wrong one is told by its message box alone.
void TestSeries::itemAndResultAnnounced()
{
    Drill d;
    d.script(items[1]);  // a plural item: the noun as shown is the plural
    d.series.start();
    QCOMPARE(d.view.noun, QStringLiteral("asztalok"));
    // Worked out before any answer is typed, because the right answer replaces the noun and
    // pronoun in the view.
    const QString first = heardItem(d.view, 1, items[1].relation);
    QCOMPARE(d.view.announcements, QStringList({first}));
    QCOMPARE(d.view.itemDescription, first);

    d.type(QStringLiteral("azok alatt"));
    QCOMPARE(d.view.announcements.size(), 1);
    QCOMPARE(d.view.itemDescription, first);

    d.script(items[0]);
    d.type(QString::fromUtf8(items[1].answer));
    const QString second = heardItem(d.view, 2, items[0].relation);
    // The score is announced first and then the new item. It is 0 of 1 because of the wrong try,
    // which itself added no announcement.
    QCOMPARE(d.view.announcements,
             QStringList({first, heardScore(SpokenKey::rightAnnouncement, 0, 1, "0%"), second}));
    QCOMPARE(d.view.itemDescription, second);

    d.script(items[2]);
    d.type(QString::fromUtf8(items[0].answer));
    QCOMPARE(d.view.announcements.mid(3),
             QStringList({heardScore(SpokenKey::rightAnnouncement, 1, 2, "50%"),
                          heardItem(d.view, 3, items[2].relation)}));
}

void TestSeries::finalScoreAfterEndMessage()
{
    Drill d;
    QStringList heardAtEndMessage;
    // Keeps what had been announced by the time the end message opened. The final score must not
    // be in it, and exactly one announcement may follow.
    d.notifier.onMessage = [&](const QString &text, MessageIcon, const QString &) {
        if (text == endMsg)
            heardAtEndMessage = d.view.announcements;
    };
    d.playSeries();
    const QString finalScore = heardScore(SpokenKey::endAnnouncement, 25, 25, "100%");
    QVERIFY(!heardAtEndMessage.isEmpty());
    QVERIFY(!heardAtEndMessage.contains(finalScore));
    // The last right answer is told by the end message and the final score.
    QVERIFY(!heardAtEndMessage.last().startsWith(
        spokenText(SpokenKey::rightAnnouncement, english).section(u'%', 0, 0)));
    QCOMPARE(d.view.announcements.last(), finalScore);
    QCOMPARE(d.view.announcements.size(), heardAtEndMessage.size() + 1);
    QVERIFY(d.view.itemDescription.isEmpty());
}

void TestSeries::itemDescribedInTheNewLanguage()
{
    Drill d;
    d.series.describeItemAgain();
    QVERIFY(d.view.itemDescription.isEmpty());  // no item while idle
    d.script(items[0]);
    // The item is described in English here. After the catalogue changes, describing it again must
    // give the same item in Hungarian without announcing it a second time.
    d.series.start();
    d.catalogue.loadLanguage(hungarian);
    d.series.describeItemAgain();
    QCOMPARE(d.view.itemDescription, heardItem(d.view, 1, items[0].relation, hungarian));
    QCOMPARE(d.view.announcements.size(), 1);  // a description, not an announcement
}

void TestSeries::phrasesSaid_data()
{
    // Steps: S Start, r the right answer, w a wrong one, s Solution, a Say
    // again, o and n speech off and on. What is heard and shown, in order:
    // "say:" a phrase, "box:" the icon of a message box.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("heard");
    const QString first = QStringLiteral("say:ebben a szobában");
    const QString second = QStringLiteral("say:azok alatt az asztalok alatt");
    const QString wrong = QStringLiteral("box:Exclamation");
    const QString solution = QStringLiteral("box:Information");
    QTest::newRow("a right answer: its phrase") << "Sr" << QStringList{first};
    QTest::newRow("a wrong answer: silence") << "Sw" << QStringList{wrong};
    QTest::newRow("Solution: the phrase while its message shows")
        << "Ss" << QStringList{first, solution};
    QTest::newRow("the log's form after a wrong try") << "Swr" << QStringList{wrong, first};
    QTest::newRow("two items, each its own phrase") << "Srr" << QStringList{first, second};
    // Turning speech off also silences the right answer at the end. The message boxes keep their
    // order.
    QTest::newRow("speech off: silence, messages as before")
        << "oSwsr" << QStringList{wrong, solution};
    QTest::newRow("speech on again") << "oSrnr" << QStringList{second};
    QTest::newRow("Say again: the last phrase once more")
        << "Srwa" << QStringList{first, wrong, first};
    // The phrase was never said aloud because speech was off, yet asking for it works: the last
    // phrase is kept whether or not it was spoken, and a direct request overrides the setting.
    QTest::newRow("Say again with speech off") << "oSra" << QStringList{first};
    QTest::newRow("Say again before any phrase: nothing") << "Sa" << QStringList{};
    QTest::newRow("Solution before the first series: nothing said")
        << "sa" << QStringList{solution};
}

void TestSeries::phrasesSaid()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, heard);
    Drill d;
    // Writes into the same list as the view and the notifier. Without that the test could not tell
    // whether a phrase was said before or after a message box opened.
    RecordingSpeaker speaker(&d.view.events);
    d.series.speakThrough(&speaker);
    // Three items queued at once, enough for the longest row: two right answers bring up the third
    // item.
    d.script(0, 8, false, ez);
    d.script(9, 65, true, az);
    d.script(7, 74, false, ez);
    const char *answers[] = {"ebben a szobában", "azok alatt az asztalok alatt", "erről a képről"};
    // Moves on with right answers only, in step with the series, which stays on its item after a
    // wrong try or a solution.
    int item = 0;
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case u'S':
            d.series.start();
            break;
        case u'r':
            d.type(QString::fromUtf8(answers[item++]));
            break;
        case u'w':
            d.type(QStringLiteral("ebben a szobán"));
            break;
        case u's':
            d.series.showSolution();
            break;
        case u'a':
            d.series.sayAgain();
            break;
        // Takes the letters o and n. Anything that is not n turns speech off, so a new kind of
        // step needs a case of its own above.
        default:
            d.series.setSpeakAnswers(step == u'n');
            break;
        }
    }
    // Leaves just the phrases and the message boxes, the latter cut down to their icon: the second
    // field of "message:Information:title:text" is Information. The title and text are checked by
    // other tests.
    QStringList got;
    for (const QString &event : d.view.events) {
        if (event.startsWith(QLatin1String("say:")))
            got << event;
        else if (event.startsWith(QLatin1String("message:")))
            got << QStringLiteral("box:") + event.section(u':', 1, 1);
    }
    QCOMPARE(got, heard);
}

void TestSeries::lastPhraseSaidBeforeTheEndMessage()
{
    Drill d;
    RecordingSpeaker speaker(&d.view.events);
    d.series.speakThrough(&speaker);
    d.playSeries();
    // The filter keeps the events in their order, so the last match is the last phrase spoken. One
    // phrase per item shows that the final answer is said as well, although no item follows it.
    const QStringList said = d.view.events.filter(QRegularExpression(QStringLiteral("^say:")));
    QCOMPARE(said.size(), itemsPerSeries);
    const QString last =
        QStringLiteral("say:") + QString::fromUtf8(items[(itemsPerSeries - 1) % itemCount].answer);
    QCOMPARE(said.last(), last);
    // The end message waits for the learner; the last phrase is heard meanwhile.
    QVERIFY(d.view.events.lastIndexOf(last)
            < d.view.events.indexOf(message(QStringLiteral("Critical"), endMsg)));
}

// Runs on a QCoreApplication, without a screen, which is enough because the view and the notifier
// are recorders and no widget is made. The moc file included after it is needed because a class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSeries)
#include "test_series.moc"
