// The monkey: one run of the whole program under random learner input from
// a seed. Each event is one action of the learner, made of the keys, texts
// and mouse events of monkey/input.h; after it the model checks every
// invariant of the series, the window and the language.
#include "monkey/monkey.h"

#include <QtTest>

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <deque>

#include "app/aboutwindow.h"
#include "app/drillapp.h"
#include "monkey/input.h"
#include "monkey/model.h"
#include "recording.h"
#include "scriptedrandom.h"
#include "series/series.h"
#include "ui/mainwindow.h"

namespace talven {

namespace {

// How often the right answer is typed while a series runs: often enough
// that many series run to their end, seldom enough for plenty of other input
// in between.
constexpr double rightAnswerChance = 0.3;

// One run: a fresh program, a seed, and the model of what it must show.
class Monkey {
public:
    // Both random streams come from one seed: rng_ draws what the learner does, programRandom_
    // what the program draws, and the xor gives the second a different starting value. c_ is still
    // full of null pointers here. The model keeps a reference to it, so the controls that start()
    // finds later are visible to the model without another call.
    Monkey(quint32 seed, Figures &figures)
        : seed_(seed),
          rng_(seed),
          programRandom_(ScriptedRandom::Seed{seed ^ 0x9E3779B9U}),
          app_(&notifier_, &programRandom_),
          figures_(figures),
          model_(app_, c_, notifier_, figures)
    {
        // The model sorts a box while the box is being shown, so its tally is already up to date
        // when the triggering call returns. showHowTo(), useAbout() and typeNearMiss() rely on
        // this when they read tally() right after their action, before run() has counted the
        // beeps. The lambda holds this, so the Monkey must stay where it was built.
        notifier_.onMessage = [this](const QString &text, MessageIcon icon, const QString &title) {
            model_.sortMessage(text, icon, title);
        };
    }

    // The splash hands over to the main window, as at every start.
    bool start()
    {
        app_.start();
        // All three conditions must hold at once: the main window exists, the splash is done, and
        // no About window is left open. The wait keeps events running and gives up after five
        // seconds.
        if (!QTest::qWaitFor(
                [this] { return app_.mainWindow() && app_.splashDone() && !app_.aboutWindow(); },
                5000))
            return false;
        // The controls can be looked up only now, as there was no main window before the wait.
        // Nothing that reads c_ may run before this has succeeded.
        if (!c_.find(app_.mainWindow()))
            return false;
        // The model hears of these clicks from the button itself and not from
        // clickCharacterButton(), because Space on the focused button and the access key can click
        // it as well. Counting in the action alone would miss those.
        QObject::connect(c_.characterButton, &QPushButton::clicked,
                         [this] { model_.characterListClicked(); });
        // QComboBox emits activated only for a choice made by the user, not when code changes the
        // index. Refilling the list for a new language therefore does not count as a chosen set.
        QObject::connect(c_.list, &QComboBox::activated, [this] {
            if (c_.list->isEnabled())
                ++figures_.setsChosen;
        });
        c_.window->activateWindow();
        // Focus and access keys work only in an active window, so a run does not begin without
        // one. A false result ends up as the start failure that runMonkey() reports.
        return QTest::qWaitForWindowActive(c_.window);
    }

    // Runs `events` events; the empty text when every check held, else what failed.
    QString run(int events)
    {
        // The snapshot is taken and compared with no event in between, so this checks the
        // invariants of the untouched window. If it fails, the loop below does not run and the
        // report names event 0.
        model_.checkAfter(model_.snapshot(), false);  // the window as it opens
        // The loop stops at the first failure, so the trail in the report ends with the action
        // that led to it.
        for (int event = 1; event <= events && model_.failure().isEmpty(); ++event) {
            eventNo_ = event;
            // The snapshot must come before step(), since checkAfter() judges the change between
            // the two states. The tally, the notifier's own events and the time are reset here
            // too; without that, boxes, beeps or time of the previous event would be charged to
            // this one.
            const Snapshot before = model_.snapshot();
            model_.beginEvent();
            notifier_.ownEvents.clear();
            eventNs_ = 0;
            const bool itemExpected = step();
            // Popups are closed before the beeps are counted and the state is checked, so whatever
            // Escape causes still belongs to this event. It also means that the next action does
            // not start with its keys caught by an open list or menu.
            closePopups();
            model_.countBeeps();
            ++figures_.events;
            figures_.handlingNs += eventNs_;
            // Only a new maximum replaces the stored action, and the latest trail entry is taken
            // as its name. An entry reads like "12: Tab from Text1 (seed 7)", so it carries its
            // event number along. The figures are shared by the runs, hence the seed in the text.
            if (eventNs_ > figures_.slowestNs) {
                figures_.slowestNs = eventNs_;
                figures_.slowestAction =
                    QStringLiteral("%1 (seed %2)")
                        .arg(trail_.empty() ? QString() : trail_.back(), QString::number(seed_));
            }
            model_.checkAfter(before, itemExpected);
        }
        if (model_.failure().isEmpty())
            finish();
        // This is asked a second time because finish() makes checks of its own, and one of them
        // may have failed just now.
        if (model_.failure().isEmpty())
            return QString();
        // The failure text is put in last on purpose. It can hold random input, and a "%1" in it
        // would be taken for a place marker by any arg() call that came after it. For the same
        // reason the trail is appended with plus and not with arg().
        QString report = QStringLiteral("seed %1, event %2: %3\nlast actions:")
                             .arg(seed_)
                             .arg(eventNo_)
                             .arg(model_.failure());
        for (const QString &action : trail_)
            report += QStringLiteral("\n  ") + action;
        return report;
    }

private:
    void note(const QString &action)
    {
        // The action goes in after the number, so that percent signs in typed text are not
        // replaced. One event may leave several entries, for example a click that opens the list
        // and then the choice made in it.
        trail_.push_back(QStringLiteral("%1: %2").arg(eventNo_).arg(action));
        // The trail keeps the last 16 entries: the seventeenth pushes out the first. This bounds
        // the report however long the run is.
        if (trail_.size() > 16)
            trail_.pop_front();
    }

    // Runs `work` and counts its time as handling time of the event.
    template <typename Work>
    void timed(Work &&work)
    {
        // An event may call timed() several times and the spans add up in eventNs_. Drawing random
        // text and checking results stay outside, so that only the program's handling is measured.
        // Calls must not be nested, or the inner span would count twice.
        QElapsedTimer timer;
        timer.start();
        work();
        eventNs_ += timer.nsecsElapsed();
    }

    void closePopups()
    {
        // The learner dismisses an open drop-down list or menu before going on.
        for (int i = 0; i < 4; ++i) {
            // The active popup is asked for anew in each round, because closing one may bring
            // another to the front, such as the menu that a submenu hangs from. Four rounds are
            // the limit, so a popup that refuses to close cannot hang the run.
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            // The first round tries Escape, the learner's way, sent to the part of the popup that
            // has the focus or else to the popup itself. If a popup is still there afterwards, the
            // later rounds close it directly.
            if (i == 0)
                timed([&] {
                    pressKey(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
                });
            else
                timed([&] { popup->close(); });
        }
    }

    // chance() lies from 0 up to but not including 1, so "chance() < 0.3" holds in three cases of
    // ten. Every draw of the learner comes from rng_ in sequence: adding, removing or reordering
    // one changes all that follows, and an old seed then no longer repeats the run it stood for.
    double chance() { return rng_.generateDouble(); }
    // The result runs from 0 to n - 1 for a positive n. "below(4) ? a : b" thus takes a three
    // times out of four, and "below(12) == 0" holds once in twelve.
    int below(int n) { return int(rng_.bounded(n)); }

    // Every mouse event goes through here, so that the monkey knows where
    // the pointer stands: a movement to that very place is no movement.
    void mouse(QTest::MouseAction action, QWidget *widget, QPoint at = QPoint())
    {
        // A null point stands for the middle of the widget. QPoint(0, 0) is a null point too, so
        // that position also leads to the middle.
        if (at.isNull())
            at = widget->rect().center();
        // The place is kept in global coordinates because the events go to different widgets and
        // windows. hover() compares its target with it.
        pointer_ = widget->mapToGlobal(at);
        // The timer object lives to the end of this function and so spans the event sent below.
        // Its description is a lambda that refers to the arguments, which are still alive for that
        // whole time.
        const InputTimer timing([&] {
            const char *kind = action == QTest::MouseMove     ? "move"
                               : action == QTest::MouseDClick ? "double click"
                                                              : "click";
            return QStringLiteral("mouse %1 on %2 at (%3, %4)")
                .arg(QLatin1String(kind), widget->objectName())
                .arg(at.x())
                .arg(at.y());
        });
        QTest::mouseEvent(action, widget,
                          action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier, at);
    }

    // One event; true when it is the right answer to the current item.
    bool step()
    {
        // The true returned from this branch is the only one, and it reaches checkAfter() as the
        // news that the right answer was given. While no series runs, the first condition fails
        // and no number is drawn here.
        if (c_.state().running && chance() < rightAnswerChance) {
            typeRightAnswer();
            return true;
        }
        if (!c_.state().running) {
            // Between series the learner starts the next one soon, often
            // after choosing other relations.
            const double roll = chance();
            // One roll decides: below 0.3 starts a series, from 0.3 to 0.5 goes to the list, and
            // the other half falls through to the table of all actions. The odd things a learner
            // may do between series are thus tried as well.
            if (roll < 0.3) {
                clickStart();
                return false;
            }
            if (roll < 0.5) {
                useRelationSetList();
                return false;
            }
        }
        struct Weighted {
            int weight;
            void (Monkey::*action)();
        };
        static const Weighted actions[] = {
            {24, &Monkey::typeIntoAnswer},
            {5, &Monkey::typeIntoOtherControl},
            {5, &Monkey::paste},
            {1, &Monkey::insertDirectly},
            {6, &Monkey::backspace},
            {4, &Monkey::editKeys},
            {6, &Monkey::enterInAnswer},
            {3, &Monkey::enterWhereFocusIs},
            {4, &Monkey::tab},
            {4, &Monkey::clickStart},
            {4, &Monkey::clickNext},
            {3, &Monkey::clickSolution},
            {2, &Monkey::clickCharacterButton},
            {3, &Monkey::clickAnywhere},
            {5, &Monkey::useRelationSetList},
            {2, &Monkey::chooseLanguage},
            {1, &Monkey::toggleOnTop},
            {1, &Monkey::showHowTo},
            {3, &Monkey::useAbout},
            {3, &Monkey::hover},
            {2, &Monkey::typeNearMiss},
            {1, &Monkey::letEventsRun},
            {1, &Monkey::accessKey},
            {1, &Monkey::activateMainWindow},
        };
        // The sum is computed once from the table, at present 94, so a weight can be changed or a
        // row added without touching anything else. Each weight is the action's share of that sum:
        // typing into the answer box gets 24 of 94.
        static const int totalWeight = [] {
            int sum = 0;
            for (const Weighted &w : actions)
                sum += w.weight;
            return sum;
        }();
        // The roll walks down the table, losing the weight of each row it passes. A roll of 30
        // leaves 6 after the first row and 1 after the second, and 1 is less than the 5 of the
        // third, so paste() is run. As the roll is below the sum, some row always takes it.
        int roll = below(totalWeight);
        for (const Weighted &w : actions) {
            if (roll < w.weight) {
                (this->*w.action)();
                return false;
            }
            roll -= w.weight;
        }
        return false;
    }

    // --- the answer box

    void typeInto(QWidget *target, const char *name)
    {
        // Three times in four the text asked for has 1 to 12 characters, otherwise 1 to 60, so
        // that the box also fills up now and then.
        const QString text = randomText(rng_, 1 + below(below(4) ? 12 : 60));
        note(QStringLiteral("type %1 characters into %2: %3")
                 .arg(text.size())
                 .arg(QLatin1String(name))
                 .arg(shortened(text)));
        timed([&] { figures_.keys += typeText(target, text); });
    }

    void typeIntoAnswer()
    {
        // One time in five the focus is put into the box first; otherwise the keys are sent to it
        // wherever the focus is. The text is read after this step, so that it is the state just
        // before the typing.
        if (chance() < 0.2)
            timed([&] { c_.answer->setFocus(Qt::OtherFocusReason); });
        const QString before = c_.answer->text();
        const bool plainLetters = chance() < 0.3;
        if (!plainLetters) {
            typeInto(c_.answer, "Text1");
            return;
        }
        // Letters and substitution keys only: the box must show exactly
        // their letters, whatever the caret did before.
        QString keys;
        QString shown;
        // One to ten keys are drawn. keys collects what is pressed and shown what the box must
        // make of it, so the two differ just where letterOfKey() turns a substitution key into
        // another letter.
        for (int i = 1 + below(10); i > 0; --i) {
            const QString unit =
                randomUnit(rng_, below(2) ? CharKind::SubstitutionKey : CharKind::AsciiLetter);
            keys += unit;
            shown += letterOfKey(unit.at(0));
        }
        timed([&] {
            // Moving the caret to the end without marking drops any selection. The typed letters
            // are then appended and replace nothing, which is what the comparison with before +
            // shown takes for granted.
            c_.answer->end(false);
            figures_.keys += typeText(c_.answer, keys);
        });
        note(QStringLiteral("type the keys %1 at the end of Text1").arg(keys));
        // Near the limit the line edit refuses what does not fit, and the simple sum would no
        // longer be the right expectation. Such cases are left to the general invariants.
        if (before.size() + shown.size() <= c_.answer->maxLength())
            model_.expectEq(c_.answer->text(), before + shown,
                            "the answer box after typing letters and substitution keys");
    }

    void typeIntoOtherControl()
    {
        struct Target {
            QWidget *widget;
            const char *name;
        };
        // The table is built on each call and must not become static like the other tables, since
        // its last row is whatever has the focus at this moment.
        const Target targets[] = {
            {c_.questionNumber, "Text6"},
            {c_.list->lineEdit(), "the field of Combo1"},
            {c_.log, "Text4"},
            {c_.scoreCount, "Text2"},
            {c_.scorePercent, "Text5"},
            {c_.window->focusWidget() ? c_.window->focusWidget() : c_.window, "the focus"},
        };
        const Target &t = targets[below(int(std::size(targets)))];
        if (!t.widget->isEnabled()) {
            note(QStringLiteral("(skip typing into the disabled %1)").arg(QLatin1String(t.name)));
            return;
        }
        typeInto(t.widget, t.name);
    }

    // An ordinary size is two to the power of chance() times 12, which favours short texts: a draw
    // of 0.5 gives 64 characters, and the largest draws come close to 4096.
    QString pasteText()
    {
        // Mostly up to a few thousand characters; now and then up to a
        // megabyte, more than any box holds.
        int size = int(std::pow(2.0, chance() * 12.0));
        // One paste in twelve is a large one. A quarter of these ask for the full largestPaste,
        // the others for 4096 up to just under 1048576 characters, again spread by powers of two.
        if (below(12) == 0)
            size = below(4) == 0 ? largestPaste : int(std::pow(2.0, 12.0 + chance() * 8.0));
        // Characters, not units: a megabyte at most, even if it ends in half a pair.
        return randomText(rng_, size).left(largestPaste);
    }

    void paste()
    {
        const QString text = pasteText();
        figures_.largestPaste = std::max<qint64>(figures_.largestPaste, text.size());
        // The answer box stands in the first three places, so it gets half of the pastes, and
        // "which < 3" below means that box. The list of names runs parallel to this one: both need
        // the same order.
        QWidget *targets[] = {c_.answer,         c_.answer,           c_.answer,
                              c_.questionNumber, c_.list->lineEdit(), c_.log};
        const char *names[] = {"Text1", "Text1", "Text1", "Text6", "the field of Combo1", "Text4"};
        const int which = below(6);
        if (!targets[which]->isEnabled())
            return note(QStringLiteral("(skip pasting into the disabled %1)")
                            .arg(QLatin1String(names[which])));
        note(QStringLiteral("paste %1 characters into %2")
                 .arg(text.size())
                 .arg(QLatin1String(names[which])));
        QGuiApplication::clipboard()->setText(text);
        // Text, caret and selection must be read before the key is sent, as the paste changes all
        // three. A paste over a selection replaces it, so the exact comparison is made only when
        // there was none.
        const QString before = c_.answer->text();
        const int caret = c_.answer->cursorPosition();
        const bool noSelection = !c_.answer->hasSelectedText();
        timed(
            [&] { pressKey(targets[which], Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier); });
        if (which < 3 && noSelection) {
            // Pasted text is taken as it is, no key substitution, cut at the box's limit.
            const QString expected =
                (before.left(caret) + text.left(c_.answer->maxLength() - before.size())
                 + before.mid(caret));
            // With a limit of 10, a box holding "abc" with the caret after the "a" has room for 7
            // more characters. A paste of nine then gives the "a", the first seven pasted ones and
            // "bc": the pasted text is cut, while the old text after the caret stays.
            model_.expectEq(c_.answer->text(), expected, "the answer box after a paste");
        }
    }

    void insertDirectly()
    {
        const QString text = pasteText();
        note(QStringLiteral("insert %1 characters into Text1").arg(text.size()));
        // insert() brings the text in without any key event or clipboard, a way that bypasses the
        // handling of keys. There is no expectation of its own here; the invariants after the
        // event must hold all the same.
        timed([&] { c_.answer->insert(text); });
    }

    void backspace()
    {
        // Usually there are 1 to 3 presses, one time in four up to 40, which is often more than
        // the box holds. Pressing on in an empty box is part of the test.
        const int count = 1 + below(below(4) ? 3 : 40);
        note(QStringLiteral("backspace %1 times in Text1").arg(count));
        const QString before = c_.answer->text();
        const int caret = c_.answer->cursorPosition();
        const bool noSelection = !c_.answer->hasSelectedText();
        timed([&] {
            for (int i = 0; i < count; ++i)
                pressKey(c_.answer, Qt::Key_Backspace, QStringLiteral("\b"));
        });
        figures_.keys += count;
        // Backspace removes whole characters: a surrogate pair goes at once.
        if (noSelection && caret == before.size()) {
            // With the caret at the end and nothing selected, what remains must be a beginning of
            // the old text. One press takes at most two units, the size of a surrogate pair, so
            // three presses on 10 units must leave at least 4.
            const QString now = c_.answer->text();
            model_.expect(
                before.startsWith(now) && now.size() >= before.size() - 2 * qsizetype(count),
                QStringLiteral("backspace removes characters at the caret only"));
            model_.expect(!backspaceSplitPair(before, now),
                          QStringLiteral("backspace leaves no half of a surrogate pair behind: ")
                              + shortened(now));
        }
    }

    void editKeys()
    {
        struct Key {
            int key = 0;
            Qt::KeyboardModifiers modifiers;
            const char *name = nullptr;
        };
        static const Key keys[] = {
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
            {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Insert, Qt::NoModifier, "Insert"},
        };
        const Key &k = keys[below(int(std::size(keys)))];
        // Four times out of five the key goes to the answer box, otherwise to the widget with the
        // focus. The window itself stands in when no child has it, so the target is not null.
        QWidget *target = below(5)
                              ? static_cast<QWidget *>(c_.answer)
                              : (c_.window->focusWidget() ? c_.window->focusWidget() : c_.window);
        if (!target->isEnabled())
            return;
        note(QStringLiteral("%1 in %2").arg(QLatin1String(k.name), target->objectName()));
        // The key is sent with an empty text, so that a key such as Home or Ctrl+C carries no
        // character that a box might insert.
        timed([&] { pressKey(target, k.key, QString(), k.modifiers); });
        ++figures_.keys;
    }

    void enterInAnswer()
    {
        note(QStringLiteral("Enter in Text1 holding %1").arg(shortened(c_.answer->text())));
        // Qt tells the two Enter keys apart: the main one is Key_Return, the one on the number pad
        // is Key_Enter with the keypad modifier. Both are tried, since code that asks for only one
        // of them would miss the other.
        const bool keypad = below(4) == 0;
        timed([&] {
            pressKey(c_.answer, keypad ? Qt::Key_Enter : Qt::Key_Return, QStringLiteral("\r"),
                     keypad ? Qt::KeypadModifier : Qt::NoModifier);
        });
        ++figures_.keys;
    }

    QWidget *focusOfMainWindow() const
    {
        // focusWidget() names the child that has the focus within this window, even while another
        // window is active. It is null when no child has had it yet, and then the window takes the
        // key.
        return c_.window->focusWidget() ? c_.window->focusWidget() : c_.window;
    }

    void enterWhereFocusIs()
    {
        QWidget *target = focusOfMainWindow();
        const bool space = below(3) == 0;
        note(QStringLiteral("%1 on %2").arg(space ? "Space" : "Enter", target->objectName()));
        if (!target->isEnabled())
            return;
        timed([&] {
            if (space)
                pressKey(target, Qt::Key_Space, QStringLiteral(" "));
            else
                pressKey(target, Qt::Key_Return, QStringLiteral("\r"));
        });
        ++figures_.keys;
    }

    void tab()
    {
        QWidget *target = focusOfMainWindow();
        const bool back = below(3) == 0;
        note(QStringLiteral("%1 from %2").arg(back ? "Shift+Tab" : "Tab", target->objectName()));
        if (!target->isEnabled())
            return;
        timed([&] {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, which carries no text.
            // Sending Key_Tab with the Shift modifier would not be what a real keyboard delivers.
            if (back)
                pressKey(target, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
            else
                pressKey(target, Qt::Key_Tab, QStringLiteral("\t"));
        });
        ++figures_.keys;
    }

    // The expected answer, typed as a learner would: substitution keys or
    // the letters themselves, extra blanks here and there, into an emptied
    // box, then Enter, a click on Next, or a paste.
    void typeRightAnswer()
    {
        // The answer is copied first, because the item may change as soon as the answer is
        // submitted.
        const QString expected = c_.state().expectedAnswer;
        QString letters;  // what the box must hold
        QString keys;     // what is typed
        if (chance() < 0.25)
            letters += QString(1 + below(3), u' ');
        for (const QChar c : expected) {
            if (c == u' ' && chance() < 0.3)
                letters += QString(1 + below(4), u' ');
            else
                letters += c;
        }
        if (chance() < 0.25)
            letters += QString(1 + below(3), u' ');
        // letters is the text the box must end up with, keys the way to it. A letter that has a
        // substitution key is typed by that key seven times out of ten and directly otherwise, so
        // that both ways mix within one answer. Added blanks have become part of letters by now.
        for (const QChar c : letters) {
            const QChar key = substitutionKeyFor(c);
            keys += !key.isNull() && chance() < 0.7 ? key : c;
        }
        // Both choices are drawn before the note is written, so that the trail tells the whole
        // action even if it fails halfway. One answer in ten is pasted. Six in ten are submitted
        // by Enter, three by a mouse click and one by click().
        const int how = below(10);
        const int submit = below(10);
        note(QStringLiteral("the right answer %1 as %2 by %3")
                 .arg(expected,
                      how == 0 ? QStringLiteral("a paste") : QStringLiteral("keys ") + keys,
                      submit < 6   ? QStringLiteral("Enter")
                      : submit < 9 ? QStringLiteral("a click on Nex")
                                   : QStringLiteral("Nex's click()")));
        timed([&] { emptyAnswerBox(); });
        // An emptying that failed is reported here under its own name. Otherwise the leftover
        // would show up later as a wrongly typed answer.
        model_.expect(c_.answer->text().isEmpty(),
                      QStringLiteral("the answer box is empty before the answer is typed"));
        if (how == 0) {
            // The clipboard gets letters and not keys, since pasted text goes in without key
            // substitution.
            QGuiApplication::clipboard()->setText(letters);
            timed(
                [&] { pressKey(c_.answer, Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier); });
        } else {
            timed([&] { figures_.keys += typeText(c_.answer, keys); });
        }
        // The box is compared before the answer is submitted, as afterwards it may belong to the
        // next item. This separates an error in typing from one in judging the answer.
        model_.expectEq(c_.answer->text(), letters,
                        "the answer box holding the typed or pasted answer");
        timed([&] {
            if (submit < 6)
                pressKey(c_.answer, Qt::Key_Return, QStringLiteral("\r"));
            else if (submit < 9)
                mouse(QTest::MouseClick, c_.next);
            else
                c_.next->click();
        });
        ++figures_.rightAnswers;
    }

    // The box is emptied in one of three ways: by code, by marking all with Ctrl+A, or by marking
    // from the end back to the start. The two that use keys also depend on the box treating
    // selections properly.
    void emptyAnswerBox()
    {
        switch (below(3)) {
        case 0:
            c_.answer->clear();
            break;
        case 1:
            pressKey(c_.answer, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
            pressKey(c_.answer, Qt::Key_Backspace, QStringLiteral("\b"));
            break;
        default:
            pressKey(c_.answer, Qt::Key_End);
            pressKey(c_.answer, Qt::Key_Home, QString(), Qt::ShiftModifier);
            pressKey(c_.answer, Qt::Key_Delete);
            break;
        }
    }

    // Nearly the answer: a capital, a missing accent, a letter too many or
    // too few. Next must take it for wrong.
    void typeNearMiss()
    {
        // Without a running series there is no current item to miss, so the event becomes ordinary
        // typing.
        if (!c_.state().running)
            return typeIntoAnswer();
        QString miss = c_.state().expectedAnswer;
        QString how;
        switch (below(4)) {
        case 0:
            miss[0] = miss.at(0).toUpper();
            how = QStringLiteral("a capital");
            break;
        case 1: {
            // The position of a letter in hungarianLetters picks its plain partner here, so both
            // strings need the same order and this one must be at least as long. A letter found at
            // index 3, for instance, becomes "o".
            const QString plain = QStringLiteral("aeiooouuuAEIOOOUUU");
            qsizetype at = -1;
            for (qsizetype i = 0; i < miss.size() && at < 0; ++i) {
                if (hungarianLetters.contains(miss.at(i)))
                    at = i;
            }
            // The loop stops at the first accented letter, and only that one is changed. An answer
            // without accents would stay right, so it gets an extra "x" instead and the note says
            // so.
            if (at >= 0) {
                miss[at] = plain.at(hungarianLetters.indexOf(miss.at(at)));
                how = QStringLiteral("a missing accent");
                break;
            }
            miss += u'x';
            how = QStringLiteral("a letter too many");
            break;
        }
        case 2:
            miss.chop(1);
            how = QStringLiteral("a letter too few");
            break;
        default:
            miss.replace(u' ', QString());
            how = QStringLiteral("no blanks");
            break;
        }
        note(QStringLiteral("near miss (%1): %2").arg(how, miss));
        timed([&] {
            c_.answer->clear();
            figures_.keys += typeText(c_.answer, miss);
            pressKey(c_.answer, Qt::Key_Return, QStringLiteral("\r"));
        });
        // Exactly one box with the wrong-answer message must have come up during this event. The
        // tally already holds it, because boxes are sorted while they are shown.
        model_.expect(model_.tally().wrong == 1, QStringLiteral("a near miss is wrong: ") + miss);
        ++figures_.wrongAnswers;
    }

    // --- buttons and mouse

    void clickButton(QPushButton *button, const char *name)
    {
        // Eight times in ten the mouse is used, otherwise click() is called, which sends no mouse
        // event. A disabled button is tried as well and marked in the note: neither way may then
        // set anything off, and the checks after the event would show it.
        const int how = below(10);
        note(QStringLiteral("%1 %2%3").arg(how < 8 ? "click" : "click()", QLatin1String(name),
                                           button->isEnabled() ? "" : " (disabled)"));
        timed([&] {
            if (how < 8)
                mouse(QTest::MouseClick, button);
            else
                button->click();
        });
    }
    void clickStart() { clickButton(c_.start, "Start"); }
    void clickNext() { clickButton(c_.next, "Nex"); }
    void clickSolution() { clickButton(c_.solution, "Solution"); }
    void clickCharacterButton() { clickButton(c_.characterButton, "Command9"); }

    void clickAnywhere()
    {
        const QPoint at(below(c_.client->width()), below(c_.client->height()));
        // The child under the point is looked up for the note only. The event itself goes to the
        // client area with the point in that area's coordinates.
        QWidget *under = c_.client->childAt(at);
        const bool twice = below(6) == 0;
        note(QStringLiteral("%1 at (%2, %3) on %4")
                 .arg(twice ? "double click" : "click")
                 .arg(at.x())
                 .arg(at.y())
                 .arg(under ? under->objectName() : QStringLiteral("the background")));
        timed([&] {
            if (twice)
                mouse(QTest::MouseDClick, c_.client, at);
            else
                mouse(QTest::MouseClick, c_.client, at);
        });
    }

    // The status line follows the mouse over the controls of the hint table.
    void hover()
    {
        // The hint has three kinds of value. From 0 on it is the text that must appear, -1 leaves
        // the line as it was, and -2, used for the background, empties it.
        struct Spot {
            const char *control;  // nullptr: the window background
            int hint;             // a TextKey, or -1: the status line stays as it is
        };
        static const Spot spots[] = {
            {"Start", int(TextKey::startHint)},
            {"Label4", int(TextKey::relationSetHint)},
            {"Image1", int(TextKey::relationHint)},
            {"Label6", int(TextKey::pronounHint)},
            {"Text1", int(TextKey::answerHint)},
            {"Nex", int(TextKey::nextHint)},
            {"Solution", int(TextKey::solutionHint)},
            {"Text4", int(TextKey::logHint)},
            {"Command9", int(TextKey::charListHint)},
            {nullptr, -2},
            {"Combo1", -1},
            {"Label3", -1},
            {"Label7", -1},
            {"Label8", -1},
            {"Text2", -1},
            {"Text5", -1},
            {"Text6", -1},
            {"Label2", -1},
            {"Label5", -1},
            {"Label1", -1},
        };
        const Spot &spot = spots[below(int(std::size(spots)))];
        QWidget *control =
            spot.control ? c_.client->findChild<QWidget *>(QLatin1String(spot.control)) : nullptr;
        // Left of the log lies only background.
        const QRect area =
            control ? control->geometry().adjusted(3, 3, -3, -3) : QRect(2, 120, 10, 60);
        // The middle of the control is the first choice. The area has been drawn in by three
        // pixels on each side, so the points drawn below also stay clear of the edges.
        QPoint at = area.center();
        // If the pointer already stands there, moving to it would be no movement and the status
        // line would rightly not react. New points are drawn until one differs, which requires an
        // area of more than one point.
        while (c_.client->mapToGlobal(at) == pointer_)
            at = QPoint(area.left() + below(area.width()), area.top() + below(area.height()));
        const QString before = c_.statusLine->text();
        note(QStringLiteral("mouse over %1").arg(spot.control ? spot.control : "the background"));
        timed([&] { mouse(QTest::MouseMove, c_.client, at); });
        // The old text is the starting point, so a control with -1 must keep it: after the hint
        // for Start, a move onto Combo1 still shows the hint for Start. The expected hint is read
        // from the model's texts, so it follows the current language.
        QString expected = before;
        if (spot.hint >= 0)
            expected = model_.texts()[TextKey(spot.hint)];
        else if (spot.hint == -2 || (control == c_.characterList && c_.characterList->isHidden()))
            expected.clear();  // the hidden list leaves the background there
        model_.expectEq(c_.statusLine->text(), expected, "the status line after a mouse movement");
    }

    // --- the relation-set list

    void useRelationSetList()
    {
        // Of six equal cases the first four are a click, Alt+Down, a single key and the wheel.
        // Typing into the field takes the remaining two.
        const int how = below(6);
        if (how == 0) {
            const bool onArrow = below(3) != 0;
            const QPoint at = onArrow ? QPoint(c_.list->width() - 6, c_.list->height() / 2)
                                      : QPoint(20, c_.list->height() / 2);
            // The lock is read before the click, so that the checks refer to the state the click
            // met.
            const bool locked = !c_.list->isEnabled();
            note(QStringLiteral("click on Combo1's %1%2")
                     .arg(onArrow ? "arrow" : "field", locked ? " (locked)" : ""));
            timed([&] { mouse(QTest::MouseClick, c_.list, at); });
            if (locked) {
                // A locked list must answer a click with exactly one message and hand over the
                // focus. The code then goes on to chooseInOpenList(), which returns at once when
                // no list has opened.
                model_.expect(model_.tally().locked == 1,
                              QStringLiteral("a click on the locked list says so"));
                ++figures_.lockedListClicks;
                model_.expect(c_.window->focusWidget() == c_.answer,
                              QStringLiteral("the locked list hands the focus to the answer box"));
            }
            chooseInOpenList();
        } else if (how == 1) {
            if (!c_.list->isEnabled())
                return note(QStringLiteral("(Combo1 is locked)"));
            note(QStringLiteral("open Combo1 with Alt+Down"));
            timed([&] {
                c_.list->setFocus(Qt::TabFocusReason);
                pressKey(c_.list, Qt::Key_Down, QString(), Qt::AltModifier);
            });
            chooseInOpenList();
        } else if (how == 2) {
            if (!c_.list->isEnabled())
                return note(QStringLiteral("(Combo1 is locked)"));
            static const int keys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                       Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
            const int key = keys[below(6)];
            note(QStringLiteral("key %1 on Combo1").arg(QKeySequence(key).toString()));
            timed([&] {
                c_.list->setFocus(Qt::TabFocusReason);
                pressKey(c_.list, key);
            });
        } else if (how == 3) {
            const bool up = below(2);
            note(QStringLiteral("wheel %1 on Combo1").arg(up ? "up" : "down"));
            // The wheel event is put together by hand, with an angle of 120, one notch of a usual
            // wheel. It is also sent to a locked list. sendEvent() returns only after the event
            // has been handled, so the local object lives long enough.
            const QPointF at(c_.list->width() / 2.0, c_.list->height() / 2.0);
            QWheelEvent wheel(at, c_.list->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            timed([&] { QApplication::sendEvent(c_.list, &wheel); });
        } else {
            if (!c_.list->isEnabled())
                return note(QStringLiteral("(Combo1 is locked)"));
            // Text typed into the field is no choice, however it is spelt.
            const int before = c_.state().chosenSet;
            // Half of the time the text is that of a real entry, the hardest case: even a name
            // spelt exactly right must not count as a choice.
            const int entry = below(6);
            const QString text =
                below(2) ? c_.list->itemText(entry) : randomText(rng_, 1 + below(20));
            note(QStringLiteral("type %1 into the field of Combo1, then Enter and Tab")
                     .arg(shortened(text)));
            // Enter and the loss of focus are the two moments at which an editable combo box might
            // accept typed text. Both happen before the chosen set is compared.
            timed([&] {
                c_.list->setFocus(Qt::TabFocusReason);
                c_.list->lineEdit()->selectAll();
                figures_.keys += typeText(c_.list->lineEdit(), text);
                pressKey(c_.list->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
                c_.answer->setFocus(Qt::TabFocusReason);
            });
            model_.expect(c_.state().chosenSet == before,
                          QStringLiteral("text typed into the list's field chooses no set"));
        }
    }

    // This is called after each attempt to open the list, whether it worked or not; with no popup
    // there is nothing to choose. The keys go to the list's view, which is where they arrive while
    // the list is open.
    void chooseInOpenList()
    {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        QAbstractItemView *view = c_.list->view();
        if (below(4) == 0) {
            note(QStringLiteral("Escape in the open list"));
            timed([&] { pressKey(view, Qt::Key_Escape); });
            return;
        }
        // Zero to six steps down are made. Zero accepts the entry that is current when the list
        // opens, and large counts may run against its end.
        const int downs = below(7);
        note(QStringLiteral("%1 times Down and Enter in the open list").arg(downs));
        timed([&] {
            for (int i = 0; i < downs; ++i)
                pressKey(view, Qt::Key_Down);
            pressKey(view, Qt::Key_Return, QStringLiteral("\r"));
        });
    }

    // --- menus and the About window

    void chooseLanguage()
    {
        const int item = below(int(dialogueLanguages.size()));
        note(QStringLiteral("language item %1%2")
                 .arg(item)
                 .arg(c_.state().running ? " during a series" : ""));
        timed([&] { c_.languages[item]->trigger(); });
        // The menu items count from 0, the model's languages from 1, and texts() takes the 1 off
        // again. The model must be told before texts() is read below, or the window would be
        // compared with the old language.
        model_.languageChosen(item + 1);
        if (c_.state().running)
            ++figures_.languageChangesInSeries;
        const TextCatalogue &c = model_.texts();
        // Both lists are joined into one text each, so a single comparison covers the number, the
        // order and the wording of the entries.
        QStringList entries;
        for (TextKey key :
             {TextKey::relationSetName1, TextKey::relationSetName2, TextKey::relationSetName3,
              TextKey::relationSetName4, TextKey::relationSetName5, TextKey::relationSetName6})
            entries << c[key];
        QStringList shown;
        for (int i = 0; i < c_.list->count(); ++i)
            shown << c_.list->itemText(i);
        model_.expectEq(shown.join(u'|'), entries.join(u'|'),
                        "the relation-set list in the new language");
        model_.expect(c_.list->currentIndex() == -1,
                      QStringLiteral("a language choice puts the list's prompt back"));
        model_.expectEq(c_.list->currentText(), c[TextKey::relationSetPrompt], "the list's prompt");
        model_.expectEq(c_.next->text(), c[TextKey::nextCaption], "Next's caption");
        model_.expectEq(c_.solution->text(), c[TextKey::solutionCaption], "Solution's caption");
    }

    void toggleOnTop()
    {
        note(QStringLiteral("mnuOntop"));
        timed([&] { c_.onTop->trigger(); });
        model_.onTopToggled();
    }

    void showHowTo()
    {
        note(QStringLiteral("mnuhowto"));
        timed([&] { c_.howTo->trigger(); });
        model_.expect(model_.tally().howTo == 1, QStringLiteral("How to shows its message"));
        model_.expect(c_.window->focusWidget() == c_.answer,
                      QStringLiteral("after How to the focus is in the answer box"));
    }

    void useAbout()
    {
        AboutWindow *about = app_.aboutWindow();
        // Without an open About window the only thing to do is open it. With one open, three rolls
        // in ten choose the menu item again, three click the notebook and four close the window.
        const int how = below(10);
        if (!about || how < 3) {
            const bool fresh = !about;
            note(QStringLiteral("mnuAbout%1").arg(fresh ? "" : " (already open)"));
            timed([&] { c_.about->trigger(); });
            AboutWindow *shown = app_.aboutWindow();
            // The event stops here if no window came up, because the checks below would use a null
            // pointer.
            if (!model_.expect(shown != nullptr, QStringLiteral("About opens the About window")))
                return;
            // Only a new window is handed to the model. When one was open already, the menu item
            // must show that same object, so the pointers are compared and the model keeps the
            // texts it noted at the opening.
            if (fresh) {
                ++figures_.aboutOpened;
                const TextCatalogue &c = model_.texts();
                model_.aboutOpened(shown);
                model_.expect(shown->logoFrame() == 1,
                              QStringLiteral("a new About window starts at logo frame 1"));
                model_.expectEq(shown->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                                c[TextKey::exerciseTitleText],
                                "the exercise title of the About window");
            } else {
                model_.expect(shown == model_.aboutWindow(),
                              QStringLiteral("About shows the open window again"));
            }
            return;
        }
        if (how < 6) {
            note(QStringLiteral("click the notebook of the About window"));
            timed([&] {
                mouse(QTest::MouseClick, about->findChild<QLabel *>(QStringLiteral("Image2")));
            });
            model_.expect(model_.tally().aboutMessage == 1,
                          QStringLiteral("the notebook shows the About message"));
            ++figures_.aboutMessages;
            return;
        }
        const int closing = below(3);
        note(closing == 0   ? QStringLiteral("OK of the About window")
             : closing == 1 ? QStringLiteral("Space on OK")
                            : QStringLiteral("close box of the About window"));
        timed([&] {
            auto *ok = about->findChild<QPushButton *>(QStringLiteral("Command1"));
            if (closing == 0)
                mouse(QTest::MouseClick, ok);
            else if (closing == 1)
                pressKey(ok, Qt::Key_Space, QStringLiteral(" "));
            else
                about->close();
            // What the event loop does as soon as the click has been handled.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        // The window may be deleted by now, so neither about nor ok is used after the block above.
        // The model is told at once, as checkAfter() compares the windows at the end of this same
        // event.
        model_.aboutClosed();
        ++figures_.aboutClosed;
    }

    void letEventsRun()
    {
        note(QStringLiteral("let pending events run"));
        timed([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
    }

    void activateMainWindow()
    {
        note(QStringLiteral("activate the main window"));
        timed([&] {
            c_.window->activateWindow();
            QCoreApplication::processEvents();
        });
    }

    // Alt and the underlined letter of a button in the current language.
    // The button shows itself pressed for a moment and clicks afterwards;
    // the event lasts until it has.
    void accessKey()
    {
        // A button's access key belongs to its window and works only while that window is active.
        // If another one is, the event brings the main window to the front instead.
        if (QApplication::activeWindow() != c_.window)
            return activateMainWindow();
        QPushButton *buttons[] = {c_.start, c_.next, c_.solution, c_.characterButton};
        QPushButton *button = buttons[below(4)];
        const QString caption = button->text();
        // The ampersand in a caption marks the letter after it. A caption such as "Ne&xt" would
        // give "x", pressed as Alt+X. It is read from the button each time, because the letter can
        // change with the language.
        const qsizetype amp = caption.indexOf(u'&');
        if (amp < 0 || amp + 1 >= caption.size())
            return;
        const QChar letter = caption.at(amp + 1).toLower();
        note(QStringLiteral("Alt+%1 (%2)").arg(letter).arg(button->objectName()));
        timed([&] {
            // Qt's key codes for the letters A to Z are those of the capitals, hence toUpper() for
            // the code, while the text of the key stays small.
            pressKey(focusOfMainWindow(), letter.toUpper().unicode(), QString(letter),
                     Qt::AltModifier);
        });
        QElapsedTimer waited;
        waited.start();
        // All four buttons are watched and not just the chosen one, as two captions of a language
        // may share a letter and the key may then reach another button.
        auto pressed = [&] {
            return std::any_of(std::begin(buttons), std::end(buttons),
                               [](const QPushButton *b) { return b->isDown(); });
        };
        // The click arrives only when the animation ends, so leaving earlier would let it fall
        // into the next event. The limit of two seconds keeps a stuck button from stopping the
        // run; the check below then reports it.
        while (pressed() && waited.elapsed() < 2000) {
            QThread::msleep(10);  // the button's animation: waiting, not handling
            timed([] { QCoreApplication::processEvents(); });
        }
        model_.expect(!pressed(),
                      QStringLiteral("a button pressed by its access key comes up again"));
    }

    void finish()
    {
        // The number 0 marks the closing phase, so a failure in it is not blamed on the last event
        // of the run.
        eventNo_ = 0;
        note(QStringLiteral("close the About window and the main window"));
        if (AboutWindow *about = app_.aboutWindow()) {
            about->closeAbout();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        model_.expect(!app_.aboutWindow(), QStringLiteral("OK closes the About window"));
        // close() returns false when the window refuses to go. The series state is read after it,
        // so the window object must outlive its own closing.
        model_.expect(c_.window->close(), QStringLiteral("the main window closes"));
        model_.expect(!c_.state().running, QStringLiteral("closing the window ends the series"));
    }

    quint32 seed_;
    QRandomGenerator rng_;
    // The order of the members matters. They are built from top to bottom and destroyed in
    // reverse, so the notifier and the random source, whose addresses app_ receives, exist before
    // it and outlive it. The model refers to app_, c_ and notifier_ and therefore comes after
    // them.
    RecordingNotifier notifier_;
    ScriptedRandom programRandom_;  // the program's own draws, from the seed of the run
    DrillApp app_;
    Controls c_;
    Figures &figures_;
    Model model_;

    QPoint pointer_;  // global position of the last mouse event
    qint64 eventNs_ = 0;
    int eventNo_ = 0;
    std::deque<QString> trail_;
};

}  // namespace

// An empty result means that the run passed; any other text is the report. Each call builds its
// own Monkey, and with it a new program, and drops both at the end. Only the figures, added to
// through the reference, carry over from one run to the next.
QString runMonkey(quint32 seed, int events, Figures &figures)
{
    Monkey monkey(seed, figures);
    if (!monkey.start())
        return QStringLiteral("seed %1: the splash did not hand over to an active main window")
            .arg(seed);
    return monkey.run(events);
}

}  // namespace talven
