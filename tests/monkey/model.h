#pragma once

// The monkey's model of the program: what the series and its windows must
// show after every event, worked out from what the learner did, and the
// invariants that hold whatever the learner did. The first check that
// fails is kept as the run's failure.

#include <QPointer>
#include <QString>

#include "app/aboutwindow.h"
#include "app/drillapp.h"
#include "lang/catalogue.h"
#include "recording.h"
#include "series/seriesstate.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace talven {

class MainWindow;

// The main window's controls, found by their object names.
struct Controls {
    // False when one of them is missing.
    bool find(MainWindow *mainWindow);
    const SeriesState &state() const;

    MainWindow *window = nullptr;
    QWidget *client = nullptr;
    QLineEdit *answer = nullptr;
    QLineEdit *questionNumber = nullptr;
    QLineEdit *scoreCount = nullptr;
    QLineEdit *scorePercent = nullptr;
    QTextEdit *log = nullptr;
    QComboBox *list = nullptr;
    QPushButton *start = nullptr;
    QPushButton *next = nullptr;
    QPushButton *solution = nullptr;
    QPushButton *characterButton = nullptr;
    QLabel *noun = nullptr;
    QLabel *pronoun = nullptr;
    QLabel *characterList = nullptr;
    QLabel *statusLine = nullptr;
    QLabel *picture = nullptr;
    QAction *onTop = nullptr;
    QAction *howTo = nullptr;
    QAction *about = nullptr;
    QAction *languages[dialogueLanguages.size()] = {};
};

// What the series and its window show, taken before an event.
struct Snapshot {
    int itemNo = 0;
    int correct = 0;
    bool running = false;
    Item item;
    int chosenSet = 0;
    QString expectedAnswer;
    QString marks;
    QString nounLabel;
    QString pronounLabel;
};

// The boxes and beeps of one event, sorted by what they are.
struct Tally {
    int beeps = 0;
    int wrong = 0;
    int solution = 0;
    int locked = 0;
    int seriesEnd = 0;
    int howTo = 0;
    int aboutMessage = 0;
};

// The figures of all runs together, for the summary line.
struct Figures {
    qint64 events = 0;
    qint64 keys = 0;  // key presses inside the events
    qint64 seriesStarted = 0;
    qint64 seriesCompleted = 0;
    qint64 checks = 0;
    qint64 rightAnswers = 0;
    qint64 wrongAnswers = 0;
    qint64 largestPaste = 0;
    qint64 languageChangesInSeries = 0;
    qint64 aboutOpened = 0;
    qint64 aboutClosed = 0;
    qint64 aboutMessages = 0;
    qint64 lockedListClicks = 0;
    qint64 setsChosen = 0;
    qint64 handlingNs = 0;
    qint64 slowestNs = 0;
    QString slowestAction;
};

class Model {
public:
    Model(const DrillApp &app, const Controls &controls, const RecordingNotifier &notifier,
          Figures &figures);

    // One check; false when it failed.
    bool expect(bool ok, const QString &what);
    bool expectEq(const QString &actual, const QString &expected, const char *what);
    // The first check that failed; empty while all held.
    const QString &failure() const { return failure_; }

    Snapshot snapshot() const;
    // A new event: its boxes and beeps are counted from here.
    void beginEvent() { tally_ = Tally(); }
    const Tally &tally() const { return tally_; }
    // Every box the program shows goes through here while it is open.
    void sortMessage(const QString &text, MessageIcon icon, const QString &title);
    // After the event: its beeps, then every invariant against the state before it.
    void countBeeps();
    void checkAfter(const Snapshot &before, bool rightAnswerTyped);

    // What the learner did that the program must follow.
    const TextCatalogue &texts() const { return catalogues_[language_ - 1]; }
    // The wrong-answer message, with the explanation of the answer in the box
    // while the explanations are on.
    QString expectedWrongAnswerMessage() const;
    void languageChosen(int language) { language_ = language; }
    void onTopToggled() { onTop_ = !onTop_; }
    void characterListClicked() { ++characterListClicks_; }
    // A new About window, which keeps the texts of the language of this moment.
    void aboutOpened(AboutWindow *window);
    void aboutClosed();
    AboutWindow *aboutWindow() const { return aboutWindow_; }

private:
    bool checkSeriesStep(const Snapshot &p, bool rightAnswerTyped);
    void checkMarks(const Snapshot &p, bool itemChanged);
    void checkLogAndScore(bool itemChanged);
    void checkItemOnScreen();
    void checkItem(const SeriesState &s);
    void checkControls();
    void checkLanguageAndWindows();
    void finishItem(const Snapshot &p);

    const DrillApp &app_;
    const Controls &c_;
    const RecordingNotifier &notifier_;
    Figures &figures_;
    TextCatalogue catalogues_[dialogueLanguages.size()];
    Tally tally_;
    QString failure_;

    // The series as it must be.
    QString log_;
    int answered_ = 0;
    int correct_ = 0;
    bool everStarted_ = false;
    int seriesSet_ = 0;

    // The windows as they must be.
    int language_ = languageIndex(english) + 1;  // the item of the language menu + 1
    bool onTop_ = true;
    int characterListClicks_ = 0;
    bool aboutOpen_ = false;
    QPointer<AboutWindow> aboutWindow_;
    QString aboutTitle_;
    QString aboutMessage_;
};

}  // namespace talven
