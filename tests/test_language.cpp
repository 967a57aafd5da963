#include <QtTest>

#include "catalogues.h"
#include "lang/explanations.h"
#include "lang/language.h"
#include "lang/spoken.h"

using namespace Qt::StringLiterals;
using namespace talven;

namespace {

using S = CaptionSlot;
using K = TextKey;

// Indexed by the numeric value of CaptionSlot, so the names must stand in the order of that enum.
// The recorded and the expected lines both take their names from here, so two swapped names would
// not fail a comparison but would mislabel its output.
const char *const slotNames[captionSlotCount] = {
    "StartButton", "NextButton",   "SolutionButton",     "Instruction",           "FileMenu",
    "ExitItem",    "OptionsMenu",  "HelpMenu",           "LanguageMenu",          "OnTopItem",
    "HowToItem",   "AboutItem",    "RelationSetCaption", "QuestionNumberCaption", "ScoreCaption",
    "ExplainItem", "PractiseItem", "SpeakItem",          "SayAgainItem",
};

QString captionLine(CaptionSlot slot, const QString &text)
{
    return QLatin1String(slotNames[static_cast<int>(slot)]) + u": "_s + text;
}

// Writes down every call as one line, in call order.
class RecordingWindow : public CaptionTarget {
public:
    void setCaption(CaptionSlot slot, const QString &text) override
    {
        calls << captionLine(slot, text);
    }
    void setWindowCaption(const QString &text) override { calls << u"window: "_s + text; }
    void fillRelationSetList(const QStringList &entries, const QString &prompt) override
    {
        calls << u"list: "_s + entries.join(u'|') + u" / "_s + prompt;
    }
    void setLanguageItemCaption(int index, const QString &text) override
    {
        calls << u"LanguageItem "_s + QString::number(index) + u": "_s + text;
    }
    void checkLanguageItem(int index) override { calls << u"check: "_s + QString::number(index); }

    QStringList calls;
};

// The window after the start-up language steps.
struct StartedWindow {
    // Must be declared before selection: members are constructed in declaration order, and
    // selection is initialised with this catalogue.
    TextCatalogue catalogue;
    LanguageSelection selection{catalogue};
    RecordingWindow window;

    StartedWindow()
    {
        selection.startupTexts(window);
        selection.startupRelationSets(window);
        // Drops the start-up lines, so that calls holds just what the test itself causes.
        window.calls.clear();
    }
};

// What a choice of language menu item `index` must write, in its fixed
// order: the check mark, then the steps with the texts of that language
// (every item of the language menu in the menu's order, the two Help items
// with an access key in front), then the caption of the item that switches
// the explanations of wrong answers.
QStringList languageChoice(int index)
{
    const TextCatalogue c = catalogueIn(languageAt(index));
    const auto caption = [&c](CaptionSlot slot, TextKey key) { return captionLine(slot, c[key]); };
    QStringList items;
    // One line per row of the language table, so a further language lengthens the expectation by
    // itself. The wording must match what RecordingWindow::setLanguageItemCaption writes.
    for (int i = 0; i < int(dialogueLanguages.size()); ++i)
        items << u"LanguageItem "_s + QString::number(i) + u": "_s + c.languageItemCaption(i);
    const QStringList entries{c[K::relationSetName1], c[K::relationSetName2],
                              c[K::relationSetName3], c[K::relationSetName4],
                              c[K::relationSetName5], c[K::relationSetName6]};
    // The number of language items is not fixed, so the list carries the placeholder "language
    // items" at their position, index 10, and the lines are put in afterwards. Without the
    // placeholder there are 22 lines: the check mark, 19 captions, the window title and the
    // relation set list.
    QStringList calls{
        u"check: "_s + QString::number(index),
        caption(S::StartButton, K::startCaption),
        caption(S::NextButton, K::nextCaption),
        caption(S::SolutionButton, K::solutionCaption),
        caption(S::Instruction, K::instructionText),
        caption(S::FileMenu, K::fileCaption),
        caption(S::ExitItem, K::exitCaption),
        caption(S::OptionsMenu, K::optionsCaption),
        caption(S::HelpMenu, K::helpCaption),
        caption(S::LanguageMenu, K::languageCaption),
        u"language items"_s,
        caption(S::OnTopItem, K::onTopCaption),
        captionLine(S::HowToItem, u"&"_s + c[K::howToCaption]),
        captionLine(S::AboutItem, u"&"_s + c[K::aboutCaption]),
        caption(S::RelationSetCaption, K::relationSetCaption),
        caption(S::QuestionNumberCaption, K::questionNumberCaption),
        u"window: TALVEN  -  "_s + c[K::titleText],
        u"list: "_s + entries.join(u'|') + u" / "_s + c[K::relationSetPrompt],
        caption(S::ScoreCaption, K::scoreCaption),
        captionLine(S::ExplainItem, explainMistakesCaption(languageAt(index))),
        caption(S::PractiseItem, K::practiseCaption),
        captionLine(S::SpeakItem, spokenText(SpokenKey::speakAnswersItem, languageAt(index))),
        captionLine(S::SayAgainItem, spokenText(SpokenKey::sayAgainItem, languageAt(index))),
    };
    const qsizetype at = calls.indexOf(u"language items"_s);
    calls.remove(at);
    // Each item goes one place further than the last, which keeps the menu's order; with four
    // languages they take indexes 10 to 13 and OnTopItem moves to 14.
    for (qsizetype i = 0; i < items.size(); ++i)
        calls.insert(at + i, items[i]);
    return calls;
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void startup();
    void chooseLanguage_data();
    void chooseLanguage();
    void chooseCurrentLanguageAgain();
    void itemOutOfRange_data();
    void itemOutOfRange();
    void howToText_data();
    void howToText();
};

void TestLanguage::startup()
{
    // Built by hand because StartedWindow clears the very calls this test compares.
    TextCatalogue catalogue;
    LanguageSelection selection(catalogue);
    RecordingWindow window;

    selection.startupTexts(window);
    // Checked between the two steps, which shows that startupTexts alone puts English in force and
    // fills the catalogue.
    QCOMPARE(selection.language(), english);
    const TextCatalogue englishTexts = catalogueIn(english);
    QCOMPARE(catalogue[K::nextCaption], englishTexts[K::nextCaption]);
    selection.startupRelationSets(window);

    // Start-up writes just these three lines, no button or menu captions. Its title has three
    // blanks before the dash, where a later choice writes two.
    const QStringList expected = {
        captionLine(S::Instruction, englishTexts[K::instructionText]),
        u"window: TALVEN   -  "_s + englishTexts[K::titleText],
        u"list: Suffixes|Postpositions: Hol?|Postpositions: Hova?|Postpositions: Honnan?|"
        "Postpositions: Hol?/Hova?/Honnan?|Suffixes and Postpositions / Adverbs of place"_s,
    };
    QCOMPARE(window.calls, expected);
}

void TestLanguage::chooseLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Magyar") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("Español") << 2;
    QTest::newRow("Deutsch") << 3;
}

void TestLanguage::chooseLanguage()
{
    QFETCH(int, index);
    StartedWindow started;

    started.selection.chooseLanguage(index, started.window);

    QCOMPARE(started.selection.language(), languageAt(index));
    // Compares the whole list, so a missing, extra or reordered call fails.
    QCOMPARE(started.window.calls, languageChoice(index));
}

// Picking the language in force reloads and re-applies everything,
// including the list, which then shows the prompt again.
void TestLanguage::chooseCurrentLanguageAgain()
{
    StartedWindow started;
    started.selection.chooseLanguage(2, started.window);
    // Kept before the record is cleared, as the second choice must repeat exactly these lines.
    const QStringList first = started.window.calls;
    started.window.calls.clear();

    started.selection.chooseLanguage(2, started.window);

    QCOMPARE(started.selection.language(), spanish);
    QCOMPARE(started.window.calls, first);
    QCOMPARE(started.window.calls.size(), 22 + qsizetype(dialogueLanguages.size()));
}

void TestLanguage::itemOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("past the last item") << int(dialogueLanguages.size());
    // Counted from the size of the table, so the index stays out of range when languages are
    // added.
    QTest::newRow("7") << 7 + int(dialogueLanguages.size());
}

// There is one item per row of the language table; any other index
// leaves language, marks and captions as they are.
void TestLanguage::itemOutOfRange()
{
    QFETCH(int, index);
    StartedWindow started;
    // Hungarian rather than the start-up English, so that a fall back to English would show.
    started.selection.chooseLanguage(0, started.window);
    started.window.calls.clear();

    started.selection.chooseLanguage(index, started.window);

    QCOMPARE(started.selection.language(), hungarian);
    QVERIFY(started.window.calls.isEmpty());
    const TextCatalogue hungarianTexts = catalogueIn(hungarian);
    // The catalogue is read as well, since texts reloaded without a call to the window would leave
    // the record empty.
    QCOMPARE(started.catalogue[K::startCaption], hungarianTexts[K::startCaption]);
    QCOMPARE(started.catalogue[K::nextCaption], hungarianTexts[K::nextCaption]);
}

void TestLanguage::howToText_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Magyar") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("Español") << 2;
    QTest::newRow("Deutsch") << 3;
}

// Instruction, one empty line, character-list hint, in the chosen language.
void TestLanguage::howToText()
{
    QFETCH(int, index);
    StartedWindow started;
    started.selection.chooseLanguage(index, started.window);

    const QString text = started.selection.howToText();
    const QStringList lines = text.split(u"\r\n"_s);
    const TextCatalogue chosen = catalogueIn(languageAt(index));
    // Instruction, "\r\n\r\n" and hint split into three parts, the middle one empty; a "\r\n"
    // inside either text would raise the count.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], chosen[K::instructionText]);
    QVERIFY(lines[1].isEmpty());
    QCOMPARE(lines[2], chosen[K::charListHint]);
}

// No GUI application is needed, because RecordingWindow takes the place of a real window.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
