/*
 * Keeps its own account of a drill session and holds the real window against it after each input
 * event. Controls looks up the window's widgets by object name, and Model carries the log, score,
 * language and window states it expects. A snapshot is taken before an event, message boxes raised
 * during it are sorted into a tally together with the beeps, and checkAfter() then compares
 * snapshot, tally and live state. That needs the tally to be complete before checkAfter() runs.
 * Failed checks do not stop the run; the first one's text is kept as the failure.
 */
#include "monkey/model.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "monkey/input.h"
#include "morph/phrasebuilder.h"
#include "scriptedrandom.h"
#include "series/answer.h"
#include "series/diagnosis.h"
#include "series/markedanswer.h"
#include "series/series.h"
#include "ui/mainwindow.h"

namespace talven {

// Each lookup goes by object name and then by type, so a widget that is missing and one that has
// become another class both end as null and make the result false. The window must not be null, as
// it is used at once.
bool Controls::find(MainWindow *mainWindow)
{
    window = mainWindow;
    client = window->centralWidget();
    const auto find = [this](const char *name) {
        return window->findChild<QObject *>(QLatin1String(name));
    };
    answer = qobject_cast<QLineEdit *>(find("Text1"));
    questionNumber = qobject_cast<QLineEdit *>(find("Text6"));
    scoreCount = qobject_cast<QLineEdit *>(find("Text2"));
    scorePercent = qobject_cast<QLineEdit *>(find("Text5"));
    log = qobject_cast<QTextEdit *>(find("Text4"));
    list = qobject_cast<QComboBox *>(find("Combo1"));
    start = qobject_cast<QPushButton *>(find("Start"));
    next = qobject_cast<QPushButton *>(find("Nex"));
    solution = qobject_cast<QPushButton *>(find("Solution"));
    characterButton = qobject_cast<QPushButton *>(find("Command9"));
    noun = qobject_cast<QLabel *>(find("Label3"));
    pronoun = qobject_cast<QLabel *>(find("Label6"));
    characterList = qobject_cast<QLabel *>(find("Label5"));
    statusLine = qobject_cast<QLabel *>(find("Label1"));
    picture = qobject_cast<QLabel *>(find("Image1"));
    onTop = qobject_cast<QAction *>(find("mnuOntop"));
    howTo = qobject_cast<QAction *>(find("mnuhowto"));
    about = qobject_cast<QAction *>(find("mnuAbout"));
    // Menu entries are named from 0, as dialogueLanguages is indexed, while language_ in Model
    // counts from 1: language_ 1 belongs to "lang0". The first missing entry ends the search.
    for (std::size_t i = 0; i < dialogueLanguages.size(); ++i) {
        languages[i] = qobject_cast<QAction *>(find(qPrintable(QStringLiteral("lang%1").arg(i))));
        if (languages[i] == nullptr)
            return false;
    }
    const std::initializer_list<const QObject *> all{
        answer,        questionNumber, scoreCount, scorePercent,    log,   list,
        start,         next,           solution,   characterButton, noun,  pronoun,
        characterList, statusLine,     picture,    onTop,           howTo, about};
    return std::all_of(all.begin(), all.end(), [](const QObject *o) { return o != nullptr; });
}

// Refers to the series' live state, which moves on as events are handled. A value needed for
// comparison after an event has to be copied first, as snapshot() does.
const SeriesState &Controls::state() const { return window->series().state(); }

Model::Model(const DrillApp &app, const Controls &controls, const RecordingNotifier &notifier,
             Figures &figures)
    : app_(app), c_(controls), notifier_(notifier), figures_(figures)
{
    // Loaded in the order of dialogueLanguages, so the same index fits both arrays.
    for (std::size_t i = 0; i < dialogueLanguages.size(); ++i)
        catalogues_[i].loadLanguage(dialogueLanguages[i].language);
}

// Copies what an event may overwrite. Once an answer is accepted the live state already describes
// the next item, so the finished item's answer and marks can be had only from here. The label
// texts are copied too, to show whether the screen changed while the item did not.
Snapshot Model::snapshot() const
{
    const SeriesState &s = c_.state();
    Snapshot p;
    p.itemNo = s.itemNo;
    p.correct = s.correct;
    p.running = s.running;
    p.item = s.item;
    p.chosenSet = s.chosenSet;
    p.expectedAnswer = s.expectedAnswer;
    p.marks = s.marks;
    p.nounLabel = c_.noun->text();
    p.pronounLabel = c_.pronoun->text();
    return p;
}

// The title and message are fixed in the language in force at opening. Later checks compare the
// open window with these copies, not with the current catalogue, so changing the language while it
// is open is no failure.
void Model::aboutOpened(AboutWindow *window)
{
    const TextCatalogue &c = texts();
    aboutOpen_ = true;
    aboutTitle_ = c[TextKey::aboutCaption];
    aboutMessage_ = c[TextKey::aboutText1] + c.crlf + c.crlf + c[TextKey::aboutText2];
    aboutWindow_ = window;
}

// Flag and pointer are cleared together, because checkLanguageAndWindows() requires them to agree.
// The stored texts may stay: sortMessage() looks at them only while the flag is set.
void Model::aboutClosed()
{
    aboutOpen_ = false;
    aboutWindow_ = nullptr;
}

// Only the first failure is kept, since later ones may merely follow from it. Callers carry on
// after a failed check, so code that depends on the condition needs a guard of its own. `what`
// must not be empty: an empty failure_ counts as no failure yet.
bool Model::expect(bool ok, const QString &what)
{
    ++figures_.checks;
    if (!ok && failure_.isEmpty())
        failure_ = what;
    return ok;
}
bool Model::expectEq(const QString &actual, const QString &expected, const char *what)
{
    // The full texts are compared; shortening affects the report alone. All three values go into
    // one arg() call, so a "%1" typed into the answer box is not taken for a placeholder.
    return expect(actual == expected,
                  QStringLiteral("%1: got \"%2\", expected \"%3\"")
                      .arg(QLatin1String(what), shortened(actual), shortened(expected)));
}

// Must run while the message is being shown, after the notifier has recorded it: the message is
// then the last record and a beep belonging to it the one before. The series state and the answer
// box are read live, so they must still be as they were when the message came up.
void Model::sortMessage(const QString &text, MessageIcon icon, const QString &title)
{
    const QStringList &records = notifier_.events();
    const bool afterBeep =
        records.size() >= 2 && records.at(records.size() - 2) == QLatin1String("beep");
    const SeriesState &s = c_.state();
    const TextCatalogue &c = texts();
    // Tested before the title check below, because the About message carries its own title rather
    // than the drill's.
    if (aboutOpen_ && title == aboutTitle_ && text == aboutMessage_) {
        expect(icon == MessageIcon::Information,
               QStringLiteral("the About message has the information icon"));
        ++tally_.aboutMessage;
        return;
    }
    expectEq(title, c[TextKey::titleText], "title of a message box");
    // The expected text is built afresh from the answer still in the box, so a wrong marking or
    // explanation matches no branch and ends as an unexpected message.
    if (text == expectedWrongAnswerMessage()) {
        expect(icon == MessageIcon::Exclamation && afterBeep && s.running,
               QStringLiteral(
                   "a wrong answer beeps first, with the exclamation icon, during a series"));
        ++tally_.wrong;
    } else if (text == c[TextKey::settingsLockedMsg]) {
        expect(icon == MessageIcon::Exclamation && s.running,
               QStringLiteral("the relation sets are locked only during a series"));
        ++tally_.locked;
    } else if (text == c[TextKey::seriesEndMsg]) {
        // By the time this message appears the series must already be back to idle, with item
        // number 0.
        expect(icon == MessageIcon::Critical && afterBeep && !s.running && s.itemNo == 0,
               QStringLiteral(
                   "the end message follows the beep, with the stop icon, after the series"));
        ++tally_.seriesEnd;
    } else if (text == c[TextKey::instructionText] + c.crlf + c.crlf + c[TextKey::charListHint]) {
        expect(icon == MessageIcon::Information,
               QStringLiteral("the How-to message has the information icon"));
        ++tally_.howTo;
    } else if (text.startsWith(c[TextKey::solutionMsg])) {
        // The branch is chosen by the opening words alone, so a message with the wrong solution
        // behind them is reported as that and still counted as a solution, which keeps the count
        // of "*" marks right.
        expectEq(text, c[TextKey::solutionMsg] + s.expectedAnswer, "the solution message");
        expect(icon == MessageIcon::Information,
               QStringLiteral("the solution has the information icon"));
        ++tally_.solution;
    } else {
        expect(false, QStringLiteral("a message box nobody asked for: ") + shortened(text));
    }
}

// Works only while the rejected answer is still in the answer box, since the judgement is repeated
// from that text and the pronoun drawn for the item.
QString Model::expectedWrongAnswerMessage() const
{
    const TextCatalogue &c = texts();
    const SeriesState &s = c_.state();
    if (!c_.window->series().explainsMistakes())
        return c[TextKey::wrongAnswerMsg];
    // The answer with its wrong parts marked (bracketed by the recorder),
    // then the explanation; neither for an empty answer.
    const Diagnosis verdict = judgeAnswer(s.item, s.phrase.drawnPronoun, c_.answer->text());
    const MarkedLine line = markedAnswer(verdict, c);
    if (line.parts.empty())
        return c[TextKey::wrongAnswerMsg];
    const QString explanation =
        explainMistake(verdict, dialogueLanguages[std::size_t(language_ - 1)].language);
    // Two line ends in a row leave an empty line, so the full message has three paragraphs: the
    // plain wording, the marked answer and the explanation. The last is dropped when there is
    // nothing to explain.
    QString text = c[TextKey::wrongAnswerMsg] + c.crlf + c.crlf + bracketed(line);
    if (!explanation.isEmpty())
        text += c.crlf + c.crlf + explanation;
    return text;
}

// Goes through all the notifier's records and adds to the tally, so a second call on the same
// records would count each beep twice.
void Model::countBeeps()
{
    for (const QString &record : notifier_.events()) {
        if (record == QLatin1String("beep"))
            ++tally_.beeps;
    }
}

// Takes the item from the snapshot, as the live state has moved on. An answer "x" that was first
// missed once is logged as "x!; ". Any mark, for a wrong answer or for a solution shown, costs the
// point.
void Model::finishItem(const Snapshot &p)
{
    log_ += p.expectedAnswer + p.marks + QStringLiteral("; ");
    answered_ = p.itemNo;
    if (p.marks.isEmpty())
        ++correct_;
}

// The series step comes first: it brings log_, answered_, correct_ and seriesSet_ up to date, and
// the later checks rely on them. The tally must hold the messages and beeps of this one event
// only.
void Model::checkAfter(const Snapshot &before, bool rightAnswerTyped)
{
    const bool itemChanged = checkSeriesStep(before, rightAnswerTyped);
    checkMarks(before, itemChanged);
    checkLogAndScore(itemChanged);
    checkItemOnScreen();
    checkControls();
    checkLanguageAndWindows();
}

// The counters, and what the event did to the series: a series started, an
// item answered, the series ended, or nothing. True when the item changed.
bool Model::checkSeriesStep(const Snapshot &p, bool rightAnswerTyped)
{
    const SeriesState &s = c_.state();
    const Tally &t = tally_;
    expect(s.itemNo >= 0 && s.itemNo <= itemsPerSeries,
           QStringLiteral("itemNo %1 within 0-25").arg(s.itemNo));
    // Item number 0 and an idle series go together; a running series is at 1 or above.
    expect((s.running && s.itemNo >= 1) || (!s.running && s.itemNo == 0),
           QStringLiteral("running %1 with itemNo %2").arg(s.running).arg(s.itemNo));

    // What the event did to the series.
    bool itemChanged = false;
    // A new series empties the account. The set is noted now, and checkItem() holds each item to
    // it until the next start.
    if (!p.running && s.running) {
        expect(s.itemNo == 1, QStringLiteral("a series starts at item 1"));
        everStarted_ = true;
        log_.clear();
        answered_ = 0;
        correct_ = 0;
        seriesSet_ = s.chosenSet;
        ++figures_.seriesStarted;
        itemChanged = true;
    } else if (p.running && s.running) {
        // One event may finish one item at most: going from 7 to 8 logs item 7, while a jump to 9
        // fails below.
        if (s.itemNo == p.itemNo + 1) {
            finishItem(p);
            itemChanged = true;
        } else {
            expect(s.itemNo == p.itemNo,
                   QStringLiteral("item %1 followed by item %2").arg(p.itemNo).arg(s.itemNo));
        }
    } else if (p.running && !s.running) {
        // The last item has no successor, as the number falls from 25 to 0, so it is entered in
        // the log here.
        expect(p.itemNo == itemsPerSeries,
               QStringLiteral("the series ended after item %1").arg(p.itemNo));
        expect(t.seriesEnd == 1, QStringLiteral("the end of a series shows its message"));
        finishItem(p);
        ++figures_.seriesCompleted;
        itemChanged = true;
    }
    if (!(p.running && !s.running))
        expect(t.seriesEnd == 0, QStringLiteral("the end message only at the end of a series"));
    if (rightAnswerTyped && p.running) {
        expect(itemChanged,
               QStringLiteral("the right answer \"%1\" was not taken").arg(p.expectedAnswer));
        expect(t.wrong == 0, QStringLiteral("the right answer was called wrong"));
    }
    // A beep goes with a wrong answer or the series' end and with nothing else, so showing a
    // solution or touching the locked list must stay silent.
    expect(t.beeps == t.wrong + t.seriesEnd,
           QStringLiteral("%1 beeps for %2 wrong answers and %3 series ends")
               .arg(t.beeps)
               .arg(t.wrong)
               .arg(t.seriesEnd));
    return itemChanged;
}

// Marks: one "!" per wrong answer, one "*" per solution, in order; an item
// that stays as it was; the chosen set.
void Model::checkMarks(const Snapshot &p, bool itemChanged)
{
    const SeriesState &s = c_.state();
    const Tally &t = tally_;
    // A new item starts without marks; otherwise the old marks must remain as the beginning. With
    // "!" before and one solution shown, "!*" is right: the added part is "*", and its length
    // rules out stray characters.
    const QString base = itemChanged ? QString() : p.marks;
    const QString added = s.marks.mid(base.size());
    expect(s.marks.startsWith(base) && added.count(u'!') == t.wrong
               && added.count(u'*') == t.solution && added.size() == t.wrong + t.solution,
           QStringLiteral("marks \"%1\" after \"%2\" with %3 wrong answers and %4 solutions")
               .arg(shortened(s.marks), shortened(base))
               .arg(t.wrong)
               .arg(t.solution));
    if (!itemChanged && everStarted_) {
        expect(s.expectedAnswer == p.expectedAnswer && s.item.relation == p.item.relation
                   && s.item.nounIndex == p.item.nounIndex && s.item.number == p.item.number
                   && c_.noun->text() == p.nounLabel && c_.pronoun->text() == p.pronounLabel,
               QStringLiteral("the item changed without a right answer"));
    }
    // The list counts from 0 and the sets from 1, so entry 2 means set 3. With no entry selected
    // the set is compared with itself and passes.
    if (!s.running)
        expect(s.chosenSet
                   == (c_.list->currentIndex() >= 0 ? c_.list->currentIndex() + 1 : s.chosenSet),
               QStringLiteral("the chosen set %1 follows the list's entry %2")
                   .arg(s.chosenSet)
                   .arg(c_.list->currentIndex()));
    expect(s.chosenSet >= 1 && s.chosenSet <= relationSetCount,
           QStringLiteral("chosenSet within 1-6"));
}

void Model::checkLogAndScore(bool itemChanged)
{
    const SeriesState &s = c_.state();
    expectEq(c_.log->toPlainText(), log_, "the solutions log");
    expectEq(c_.window->series().log(), log_, "the series' log");
    // answered_ comes from the item number and log_ from the entries appended, so a skipped or
    // doubled entry shows up here.
    expect(log_.count(QStringLiteral("; ")) == answered_,
           QStringLiteral("one log entry per finished item"));
    expect(s.correct == correct_ && s.correct >= 0 && s.correct <= answered_,
           QStringLiteral("correct %1, expected %2 of %3 answered")
               .arg(s.correct)
               .arg(correct_)
               .arg(answered_));
    // A fresh start sets answered_ to 0, so the old score must vanish then; after a series ends it
    // stays on screen. This branch also keeps the division below from dividing by zero.
    if (!everStarted_ || answered_ == 0) {
        expect(c_.scoreCount->text().isEmpty() && c_.scorePercent->text().isEmpty(),
               QStringLiteral("no score before the first answer of a series"));
    } else {
        expectEq(c_.scoreCount->text(), scoreCount(correct_, answered_), "the score count");
        // The share is of the items answered so far, not of the whole series: 3 right out of 4 is
        // 75%.
        expectEq(c_.scorePercent->text(), scorePercent(100.0 * correct_ / answered_),
                 "the score percentage");
        // Worked out here once more: nearest, a half to the even neighbour
        // (the default rounding mode), 12.5 shown as 12 and 87.5 as 88.
        const QString rounded =
            QString::number(std::nearbyint(100.0 * correct_ / answered_), 'f', 0) + u'%';
        expectEq(c_.scorePercent->text(), rounded, "the percentage, rounded half to even");
    }
    if (itemChanged && s.running)
        expectEq(c_.questionNumber->text(), QString::number(s.itemNo), "the question number");
}

// The item on screen is the phrase builder's.
void Model::checkItemOnScreen()
{
    const SeriesState &s = c_.state();
    // Holds after a series has ended as well, when the state still carries the last item.
    if (everStarted_)
        expectEq(s.expectedAnswer, s.phrase.answer(), "the expected answer against its pieces");
    if (s.running) {
        checkItem(s);
    } else {
        expect(c_.noun->text().isEmpty() && c_.pronoun->text().isEmpty()
                   && c_.picture->pixmap().isNull(),
               QStringLiteral("no noun, pronoun or picture outside a series"));
    }
}

// Idle and running states of the controls.
void Model::checkControls()
{
    const bool running = c_.state().running;
    // Next is the default button from the layout until the first series ends.
    const bool nextDefault = everStarted_ ? running : true;
    // The list is enabled only while idle, in keeping with checkItem(), which expects the chosen
    // set to stay the same throughout a series.
    expect(c_.start->isEnabled() == !running && c_.next->isEnabled() == running
               && c_.list->isEnabled() == !running && c_.next->isDefault() == nextDefault,
           QStringLiteral("buttons while %1: Start %2, Nex %3 (default %4), Combo1 %5")
               .arg(running ? "running" : "idle")
               .arg(c_.start->isEnabled())
               .arg(c_.next->isEnabled())
               .arg(c_.next->isDefault())
               .arg(c_.list->isEnabled()));
    expect(c_.answer->text().size() <= c_.answer->maxLength(),
           QStringLiteral("the answer box within its limit"));
}

// Language, always-on-top, character list, About window.
void Model::checkLanguageAndWindows()
{
    const TextCatalogue &c = texts();
    expect(c_.window->languageSelection().language()
               == dialogueLanguages[std::size_t(language_ - 1)].language,
           QStringLiteral("the dialogue language"));
    // Exactly one entry may be checked: with language_ 2 that is lang1.
    for (int i = 0; i < int(dialogueLanguages.size()); ++i)
        expect(c_.languages[i]->isChecked() == (i + 1 == language_),
               QStringLiteral("check mark of lang%1").arg(i));
    expectEq(c_.start->text(), c[TextKey::startCaption], "Start's caption");
    expect(c_.window->windowTitle().endsWith(c[TextKey::titleText]),
           QStringLiteral("the window caption"));
    // The window's own answer, the menu's check mark and the flag on the native window must all
    // agree. The native window must exist by now, as its handle is used without a test.
    expect(c_.window->isOnTop() == onTop_ && c_.onTop->isChecked() == onTop_
               && c_.window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) == onTop_,
           QStringLiteral("always-on-top and its check mark"));
    // The list starts hidden and each click turns it over, so an odd number of clicks shows it.
    // isHidden() asks about the label itself, whatever the state of its parents.
    expect(c_.characterList->isHidden() == (characterListClicks_ % 2 == 0),
           QStringLiteral("the character list after %1 clicks on Char").arg(characterListClicks_));
    AboutWindow *about = app_.aboutWindow();
    expect(about == aboutWindow_.data() && (aboutWindow_ != nullptr) == aboutOpen_,
           QStringLiteral("the About window is open exactly when it was opened and not closed"));
    if (about) {
        expect(about->isVisible() && about->mode() == AboutWindow::Mode::About
                   && about->windowTitle() == aboutTitle_ && about->logoFrame() >= 1
                   && about->logoFrame() <= 3,
               QStringLiteral("the open About window keeps its texts and animates"));
    }
    expect(app_.splashDone(), QStringLiteral("the splash does not come back"));
}

void Model::checkItem(const SeriesState &s)
{
    const Item &item = s.item;
    const auto range = relationsOfSet(seriesSet_);
    expect(s.chosenSet == seriesSet_ && range && item.relation >= range->first
               && item.relation <= range->second,
           QStringLiteral("relation %1 of set %2").arg(item.relation).arg(seriesSet_));
    expect(
        admits(item.relation, item.nounIndex),
        QStringLiteral("noun %1 admitted by relation %2").arg(item.nounIndex).arg(item.relation));
    // Plural is allowed with every relation, singular only where the relation does not force the
    // plural.
    expect((item.number == singularNumber && !forcesPlural(item.relation))
               || item.number == pluralNumber,
           QStringLiteral("number %1 of relation %2").arg(item.number).arg(item.relation));
    // The checks above only record a failure, so a noun index out of range has to be stopped here
    // before the builder and nounAt() use it.
    if (item.nounIndex < 0 || item.nounIndex >= nounCount)
        return;

    // The same item built again from scratch, with the pronoun the window shows.
    const QString shownPronoun = c_.pronoun->text();
    expect(shownPronoun == QLatin1String("ez") || shownPronoun == QLatin1String("az"),
           QStringLiteral("the pronoun label shows ez or az: ") + shownPronoun);
    // Only the first letters are compared, so the base may be a longer form than the label.
    expect(!s.phrase.pronounBase.isEmpty() && s.phrase.pronounBase.front() == shownPronoun.front(),
           QStringLiteral("pronoun label %1 for the pronoun %2")
               .arg(shownPronoun, s.phrase.pronounBase));
    // One scripted draw, low for "ez" and high for "az", steers the builder to the pronoun on
    // screen. The next check confirms that it did, without which comparing the answers would mean
    // nothing.
    ScriptedRandom draw(shownPronoun == QLatin1String("ez") ? 0.25 : 0.75);
    const Phrase fresh = buildPhrase(item, draw);
    expectEq(fresh.drawnPronoun, shownPronoun, "the rebuilt pronoun");
    expectEq(s.expectedAnswer, fresh.answer(), "the expected answer against the builder");
    // A singular item shows the noun as the vocabulary has it, a plural one the form the builder
    // gives.
    expectEq(c_.noun->text(),
             item.number == singularNumber ? nounAt(item.nounIndex) : fresh.shownNoun(),
             "the noun label");
    expect(!c_.picture->pixmap().isNull(), QStringLiteral("the relation picture is shown"));
}

}  // namespace talven
