// The whole program driven by a monkey: long runs of random learner input
// from fixed seeds against the real main window and About window, with
// every invariant of the series, the window and the language checked after
// each event. A run is reproducible from its seed; a failure names the seed,
// the event and the last actions that led to it.
//
// TALVEN_MONKEY_EVENTS sets the number of events of all runs together
// (default 20000); TALVEN_MONKEY_SEED runs one seed of one's own instead of
// the fixed ones.
#define QTEST_QPA_MOUSE_HANDLING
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
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"
#include "recording.h"
#include "series/answer.h"
#include "ui/drillapp.h"
#include "ui/mainwindow.h"
#include "ui/sobre.h"
#include "windowfixture.h"

using namespace talven;

namespace {

// randomLearner_data() shares this number out over the fixed seeds, 5000 events to each of the
// four by default. A seed of one's own gets the whole number in a single run.
constexpr int defaultEventCount = 20000;
// Each seed becomes a data row with a fresh program. The event total stays the same when a seed is
// added, so a fifth one would cut the default share from 5000 to 4000 events per run.
constexpr quint32 fixedSeeds[] = {0x7a17e5U, 0x5eed0001U, 0xc0ffeeU, 20250611U};
constexpr int largestPaste = 1 << 20;
// How often the right answer is typed while a series runs: often enough
// that many series run to their end, seldom enough for plenty of other input
// in between.
constexpr double rightAnswerChance = 0.3;

// An unset variable, text that is no number, zero and negative numbers all fall back to the
// default, so a mistyped value gives an ordinary run rather than an empty one.
int configuredEventCount()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TALVEN_MONKEY_EVENTS", &ok);
    return ok && events > 0 ? events : defaultEventCount;
}

// The program's own draws, reproducible from the seed of the run.
class SeededRandom : public RandomSource {
public:
    // Kept apart from the monkey's own generator: how often the program draws does not shift the
    // learner's input, and the other way round.
    explicit SeededRandom(quint32 seed) : generator_(seed) {}
    double next() override { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_;
};

// One r for every draw: lets the phrase builder be rerun with the pronoun
// the window shows.
class FixedDraw : public RandomSource {
public:
    // checkItem() passes 0.25 for "ez" and 0.75 for "az" and then compares the pronoun that
    // buildPhrase() drew with the one on screen.
    explicit FixedDraw(double r) : r_(r) {}
    double next() override { return r_; }

private:
    double r_;
};

// The answer box's key substitution, written out here once more so that a
// wrong entry in the program's own table cannot hide itself: accented
// letter, key.
constexpr char16_t keyOfLetter[][2] = {
    {u'á', u'\''}, {u'Á', u'"'}, {u'é', u';'}, {u'É', u':'}, {u'í', u'`'},  {u'Í', u'~'},
    {u'ó', u'='},  {u'Ó', u'+'}, {u'ö', u'0'}, {u'Ö', u')'}, {u'ő', u'['},  {u'Ő', u'{'},
    {u'ú', u']'},  {u'Ú', u'}'}, {u'ü', u'-'}, {u'Ü', u'_'}, {u'ű', u'\\'}, {u'Ű', u'|'},
};

// Searches the table from letter to key: á gives the apostrophe. A letter without a key gives a
// null QChar, on which typeRightAnswer() types the letter itself. substituteKeyIndependently()
// goes the other way.
QChar substitutionKeyFor(QChar letter)
{
    for (const auto &pair : keyOfLetter) {
        if (letter.unicode() == pair[0])
            return QChar(pair[1]);
    }
    return QChar();
}

// The same 18 keys as the second column of keyOfLetter. randomUnit() draws from this string, not
// from the table, so a key added there must be added here to be typed as this kind.
const QString substitutionKeys = QStringLiteral("'\";:`~=+0)[{]}-_\\|");
// The order matters: typeNearMiss() uses the index of a letter here to find its plain form in a
// second string of the same order, so ő at index 5 becomes the o at index 5 there.
const QString hungarianLetters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
// Drawn one UTF-16 unit at a time, like the other strings here. A character above the basic plane
// would be torn into half a surrogate pair, so those come from CharKind::NonBmp instead.
const QString otherLetters = QStringLiteral("ñßçøåæÿžščřłęąЖжЯяΩωλ中文日本語한국ĳ");
const QString blanks = QStringLiteral(" \t\u00A0\u3000\u2003");
const QString formatAndSpecials =
    QStringLiteral("\uFEFF\uFFFD\uFFFF\uFFFE\u2028\u2029\u0085\u200B\u200D\uE000");

// A code above 0xFFFF becomes two units: 0x1F300 gives the surrogate pair 0xD83C 0xDF00.
QString ucs4(char32_t code) { return QString::fromUcs4(&code, 1); }

// What the learner can type, by kind.
enum class CharKind {
    AsciiLetter,
    HungarianLetter,
    OtherLetter,
    SubstitutionKey,
    Digit,
    Punctuation,
    Blank,
    Control,
    NonBmp,
    LoneSurrogate,
    Combining,
    Bidi,
    Special,
};
// Must equal the number of enumerators above, which run from 0 without a gap: randomText() casts a
// random number below this count to CharKind. Too small a count would leave the last kinds undrawn
// in that branch.
constexpr int charKindCount = 13;

// Gives one character of the kind: a single UTF-16 unit, or two for NonBmp. The number of draws
// differs between kinds, so a change to one branch alters everything a seed produces after it.
QString randomUnit(QRandomGenerator &rng, CharKind kind)
{
    auto pick = [&rng](const QString &from) {
        return QString(from.at(rng.bounded(int(from.size()))));
    };
    switch (kind) {
    case CharKind::AsciiLetter:
        return QString(QChar(char16_t((rng.bounded(2) ? u'a' : u'A') + rng.bounded(26))));
    case CharKind::HungarianLetter:
        return pick(hungarianLetters);
    case CharKind::OtherLetter:
        return pick(otherLetters);
    case CharKind::SubstitutionKey:
        return pick(substitutionKeys);
    case CharKind::Digit:
        return QString(QChar(char16_t(u'0' + rng.bounded(10))));
    case CharKind::Punctuation:
        return pick(QStringLiteral("!#$%&()*,./<>?@^ "));
    case CharKind::Blank:
        return pick(blanks);
    case CharKind::Control: {
        const int code = rng.bounded(0, 66);  // C0, DEL and C1
        // 0 to 31 stay as they are, 32 would be the blank and becomes DEL, and higher numbers move
        // up past the printable ASCII characters: 40 gives 0x87.
        return QString(QChar(char16_t(code < 32 ? code : code == 32 ? 0x7F : 0x80 + code - 33)));
    }
    // Both ranges start above 0xFFFF, so the result is a surrogate pair of two units whichever
    // branch is drawn. Three draws in four fall into 0x1F300 to 0x1FAFF.
    case CharKind::NonBmp:
        // Emoji mostly, now and then anything above the basic plane.
        return ucs4(rng.bounded(4) ? char32_t(0x1F300 + rng.bounded(0x800))
                                   : char32_t(0x10000 + rng.bounded(0x100000)));
    case CharKind::LoneSurrogate:
        // Either half, high or low. Two of them next to each other can form a valid pair by
        // chance, and typeText() then sends that pair as one key press.
        return QString(QChar(char16_t((rng.bounded(2) ? 0xD800 : 0xDC00) + rng.bounded(0x400))));
    case CharKind::Combining: {
        // The starts of three ranges of combining marks, of which the first 0x30 positions are
        // drawn: the first range runs from 0x0300 to 0x032F.
        const char16_t starts[] = {0x0300, 0x20D0, 0x1AB0};
        return QString(QChar(char16_t(starts[rng.bounded(3)] + rng.bounded(0x30))));
    }
    case CharKind::Bidi: {
        const QString marks = QStringLiteral(
            "\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u061C");
        if (rng.bounded(2))
            return pick(marks);
        // The other half of the draws gives letters written from right to left: 27 positions of
        // Hebrew from 0x05D0 or 36 of Arabic from 0x0627.
        return QString(
            QChar(char16_t(rng.bounded(2) ? 0x05D0 + rng.bounded(27) : 0x0627 + rng.bounded(36))));
    }
    case CharKind::Special:
        return pick(formatAndSpecials);
    }
    return QString();
}

// `units` counts the characters drawn, not the length of the result: a character above the basic
// plane adds two UTF-16 units. A caller with a hard limit must cut the text itself, as pasteText()
// does.
QString randomText(QRandomGenerator &rng, int units)
{
    QString text;
    // About 3 draws in 100 give a surrogate pair (38 of 100 fall into the open branch, one in 13
    // of those is NonBmp), so a quarter more room normally spares a megabyte text from growing
    // again.
    text.reserve(units + units / 4);
    for (int i = 0; i < units; ++i) {
        // Letters and blanks most often, so that runs of blanks and words meet.
        const int roll = rng.bounded(100);
        // The first four branches take 30, 15, 10 and 7 of 100 rolls; the other 38 pick evenly
        // among the 13 kinds, the four favoured ones included. A roll of 54 gives a substitution
        // key, a roll of 62 any kind.
        const CharKind kind = roll < 30   ? CharKind::AsciiLetter
                              : roll < 45 ? CharKind::Blank
                              : roll < 55 ? CharKind::SubstitutionKey
                              : roll < 62 ? CharKind::HungarianLetter
                                          : CharKind(rng.bounded(charKindCount));
        text += randomUnit(rng, kind);
    }
    return text;
}

// The key a keyboard sends with a typed character: the Latin-1 characters
// have keys of their own (the capital's code), the rest come as text only.
int keyOf(const QString &unit)
{
    // A surrogate pair has no key code of its own and reaches the widget through the text of the
    // event.
    if (unit.size() != 1)
        return Qt::Key_unknown;
    const char16_t c = unit.at(0).unicode();
    if (c > 0x20 && c < 0x7F)
        return QChar(c).toUpper().unicode();
    if (c == u' ')
        return Qt::Key_Space;
    // é (0xE9) gives the code of É (0xC9), which is Qt::Key_Eacute. The multiplication and
    // division signs lie in this range but are no letters. ő is beyond Latin-1 and falls through
    // to Key_unknown.
    if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7)
        return QChar(c).toUpper().unicode();
    // Control characters and the tab among the blanks end here too. They arrive as typed text and
    // not as the Tab or Enter key, so random text neither moves the focus nor submits an answer by
    // its key code.
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers modifiersOf(const QString &unit)
{
    // Capitals and the characters that stand on shifted keys: ")" comes with Shift and "0"
    // without. A surrogate pair gets no modifier.
    if (unit.size() == 1
        && (unit.at(0).isUpper() || QStringLiteral("\":~+){}_|!#$%&()*<>?@^").contains(unit.at(0))))
        return Qt::ShiftModifier;
    return Qt::NoModifier;
}

// The slowest single key press or mouse event of all runs, beside the
// slowest event (which may be many keys).
struct SlowestInput {
    qint64 ns = 0;
    QString what;
};
// One record for the whole test program, written by InputTimer and read in cleanupTestCase(). It
// is not reset between the seeds, so it names the slowest input of all runs.
SlowestInput &slowestInput()
{
    static SlowestInput slowest;
    return slowest;
}

// Measures from its construction to the end of the enclosing scope. The description is a function
// so that its text is built only for a new record. That function runs in the destructor, so
// whatever it refers to must still exist then: declare the timer after the locals it uses.
class InputTimer {
public:
    explicit InputTimer(std::function<QString()> what) : what_(std::move(what)) { timer_.start(); }
    // A copy would measure and report the same input a second time when it is destroyed.
    InputTimer(const InputTimer &) = delete;
    InputTimer &operator=(const InputTimer &) = delete;
    ~InputTimer()
    {
        // Read before anything else, so that building the description does not count as handling
        // time.
        const qint64 ns = timer_.nsecsElapsed();
        SlowestInput &slowest = slowestInput();
        if (ns > slowest.ns) {
            slowest.ns = ns;
            slowest.what = what_();
        }
    }

private:
    QElapsedTimer timer_;
    std::function<QString()> what_;
};

QString shortened(const QString &text);

// A key pressed and released, delivered as the window system would: first
// as a possible shortcut, then to `widget` and up its parents.
void pressKey(QWidget *widget, int key, const QString &text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Name and length are taken before the key is sent. The key may destroy the widget or change
    // its text, while the description for the timer is made only when this function ends.
    const QString name = widget->objectName();
    const qsizetype length =
        qobject_cast<QLineEdit *>(widget) ? qobject_cast<QLineEdit *>(widget)->text().size() : -1;
    const InputTimer timing([&] {
        return QStringLiteral("key %1 \"%2\" on %3%4")
            .arg(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(), shortened(text),
                 name,
                 length >= 0 ? QStringLiteral(" holding %1 characters").arg(length) : QString());
    });
    // Goes null if handling the press destroys the widget; the release would then have no
    // receiver.
    QPointer<QWidget> target(widget);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // Marks the event as coming from the window system, which is what a real key press looks like
    // to Qt and to code that asks spontaneous().
    QSpontaneKeyEvent::setSpontaneous(&press);
    // True means that a shortcut took the key, for instance the access key of a button. The press
    // is then not delivered to the widget as well; the release follows in both cases.
    if (!qt_sendShortcutOverrideEvent(widget, press.timestamp(), key, modifiers, text, false, 1))
        QApplication::instance()->notify(widget, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&release);
    QApplication::instance()->notify(widget, &release);
}

// Types `text` one character (or surrogate pair) at a time.
int typeText(QWidget *widget, const QString &text)
{
    // Counts key presses and not UTF-16 units: an "a", an emoji and a "b" are four units but three
    // keys.
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        // A high surrogate without its low partner, at the end of the text or before something
        // else, goes out alone as a single unit.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QString unit = text.mid(i, length);
        // The loop itself adds one, so only the second half of a pair has to be skipped here.
        i += length - 1;
        pressKey(widget, keyOf(unit), unit, modifiersOf(unit));
        ++keys;
        // A key may have closed the window it went to. The rest of the text would then go to
        // something the learner no longer sees.
        if (!widget->isVisible())
            break;
    }
    return keys;
}

// The text as a report can show it: invisible and control characters as
// \uXXXX, long texts cut.
QString shortened(const QString &text)
{
    QString shown;
    for (const QChar c : text.left(100)) {
        const bool invisible = !c.isPrint() || c.isSurrogate()
                               || c.category() == QChar::Other_Format
                               || c.direction() == QChar::DirNSM || c == u'\\';
        shown += invisible ? QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'))
                           : QString(c);
    }
    // The number is the full length of the text, not what was cut off.
    if (text.size() > 100)
        shown += QStringLiteral("...(%1 characters)").arg(text.size());
    return shown;
}

// The offscreen platform cannot raise a window or grab the keyboard, and
// says so each time the About window is shown again or a drop-down list
// opens; everything else goes on to Qt Test.
QtMessageHandler &qtTestHandler()
{
    // Set in initTestCase() to the handler that was installed before. dropOffscreenWarnings()
    // calls it without a test for null, so the two belong together.
    static QtMessageHandler handler = nullptr;
    return handler;
}
void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    // Compares the whole wording. A message that differs in one character goes through to Qt Test
    // like any other.
    if (message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support grabbing the keyboard"))
        return;
    qtTestHandler()(type, context, message);
}

// What the series and its window show, taken before an event.
struct Snapshot {
    // Copies, not references, because the event changes the program's state in place. When an item
    // is finished the program has already moved on, and finishItem() can get the old answer and
    // marks only from here.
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
    // Starts at zero for each event. sortMessage() counts the boxes while they are open, so an
    // action can check them at once; the beeps are added by countBeeps() only after the action is
    // over.
    int beeps = 0;
    int wrong = 0;
    int solution = 0;
    int locked = 0;
    int seriesEnd = 0;
    int howTo = 0;
    int aboutMessage = 0;
};

// One object is handed to the runs of all seeds, so these are sums over the whole test. The
// largest paste and the slowest event are maxima instead.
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
    // Covers only what runs inside Monkey::timed(); the checks of the model and the waiting for a
    // button's animation stay out.
    qint64 handlingNs = 0;
    qint64 slowestNs = 0;
    QString slowestAction;
};

// One run: a fresh program, a seed, and the model of what it must show.
class Monkey {
public:
    // app_ receives the addresses of notifier_ and programRandom_, so both must be declared before
    // it: they are then built earlier and destroyed later. The changed seed keeps the program's
    // draws from repeating the monkey's own sequence.
    explicit Monkey(quint32 seed)
        : seed_(seed),
          rng_(seed),
          programRandom_(seed ^ 0x9E3779B9U),
          app_(&notifier_, &programRandom_)
    {
        // The monkey's own copies of the texts, one per language number from 1 to 3. What the
        // window shows is compared with these and not with the window's current catalogue.
        for (int i = 0; i < 3; ++i)
            catalogues_[i].loadLanguage(i + 1);
        notifier_.onMessage = [this](const QString &text, MessageIcon icon, const QString &title) {
            sortMessage(text, icon, title);
        };
    }

    // The splash hands over to the main window, as at every start.
    bool start()
    {
        app_.start();
        // Waits up to five seconds for three things together: the main window exists, the splash
        // has finished, and its window is gone. From then on a window returned by sobre() can only
        // be the About window, which useAbout() relies on.
        if (!QTest::qWaitFor(
                [this] { return app_.mainWindow() && app_.splashDone() && !app_.sobre(); }, 5000))
            return false;
        // The pointers below are looked up once and belong to the window. They stay good for the
        // whole run because app_ lives as long as this object.
        window_ = app_.mainWindow();
        client_ = window_->centralWidget();
        answer_ = find<QLineEdit>("Text1");
        questionNumber_ = find<QLineEdit>("Text6");
        scoreCount_ = find<QLineEdit>("Text2");
        scorePercent_ = find<QLineEdit>("Text5");
        log_ = find<QTextEdit>("Text4");
        list_ = find<QComboBox>("Combo1");
        start_ = find<QPushButton>("Start");
        next_ = find<QPushButton>("Nex");
        solution_ = find<QPushButton>("Solution");
        characterButton_ = find<QPushButton>("Command9");
        noun_ = find<QLabel>("Label3");
        pronoun_ = find<QLabel>("Label6");
        characterList_ = find<QLabel>("Label5");
        statusLine_ = find<QLabel>("Label1");
        picture_ = find<QLabel>("Image1");
        onTop_ = find<QAction>("mnuOntop");
        howTo_ = find<QAction>("mnuhowto");
        about_ = find<QAction>("mnuAbout");
        for (int i = 0; i < 3; ++i)
            languages_[i] = window_->findChild<QAction *>(QStringLiteral("lang%1").arg(i));
        for (QObject *o : std::initializer_list<QObject *>{
                 answer_,        questionNumber_, scoreCount_,  scorePercent_,    log_,   list_,
                 start_,         next_,           solution_,    characterButton_, noun_,  pronoun_,
                 characterList_, statusLine_,     picture_,     onTop_,           howTo_, about_,
                 languages_[0],  languages_[1],   languages_[2]}) {
            // A control that was renamed or removed makes the start fail here, before an action or
            // a check can go through a null pointer.
            if (!o)
                return false;
        }
        // Counts at the signal and not at the place of the click, so that a mouse click, the Space
        // key, an access key and a hit by clickAnywhere() all keep the model of the character list
        // right.
        QObject::connect(characterButton_, &QPushButton::clicked,
                         [this] { ++characterListClicks_; });
        // The signal stands for a choice by the user and does not come when the program sets the
        // index itself. figures_ is read only when the signal fires, after run() has set it.
        QObject::connect(list_, &QComboBox::activated, [this] {
            if (list_->isEnabled())
                ++figures_->setsChosen;
        });
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_);
    }

    // Runs `events` events; the empty text when every check held, else what failed.
    QString run(int events, Figures &figures)
    {
        // Must come first: expect() counts its checks in here, so no check may be made before
        // run().
        figures_ = &figures;
        checkAfter(snapshot(), Tally(), false);  // the window as it opens
        // Stops at the first failure, so eventNo_ still holds the failing event when the report is
        // written.
        for (int event = 1; event <= events && failure_.isEmpty(); ++event) {
            eventNo_ = event;
            // The order of the steps matters: remember the state, empty the tally and the
            // notifier's records, act, close what is still open, count the beeps, and only then
            // check. Records left from the event before would be counted as this event's.
            const Snapshot before = snapshot();
            tally_ = Tally();
            notifier_.ownEvents.clear();
            eventNs_ = 0;
            const bool itemExpected = step();
            // An open list or menu would swallow the next event's input. The time this takes still
            // belongs to the event, as eventNs_ is read only afterwards.
            closePopups();
            countBeeps();
            ++figures.events;
            figures.handlingNs += eventNs_;
            if (eventNs_ > figures.slowestNs) {
                figures.slowestNs = eventNs_;
                figures.slowestAction =
                    QStringLiteral("%1 (seed %2)")
                        .arg(trail_.empty() ? QString() : trail_.back(), QString::number(seed_));
            }
            checkAfter(before, tally_, itemExpected);
        }
        // Only after a run without failure: closing the windows changes the state that a failure
        // has to be judged by.
        if (failure_.isEmpty())
            finish();
        if (failure_.isEmpty())
            return QString();
        // The first line carries seed, event and failure, the following ones the actions.
        // randomLearner() splits the report at the line breaks and depends on this order.
        QString report = QStringLiteral("seed %1, event %2: %3\nlast actions:")
                             .arg(seed_)
                             .arg(eventNo_)
                             .arg(failure_);
        for (const QString &action : trail_)
            report += QStringLiteral("\n  ") + action;
        return report;
    }

private:
    template <typename T>
    T *find(const char *name) const
    {
        return window_->findChild<T *>(QLatin1String(name));
    }

    // A reference to the live state, which changes while an event is handled. Whoever needs a
    // value from before the event must copy it, as snapshot() and typeRightAnswer() do.
    const SeriesState &state() const { return window_->series().state(); }
    // Follows the language in the model and not the one in the window, so a window that fails to
    // switch shows up as wrong texts.
    const TextCatalogue &texts() const { return catalogues_[language_ - 1]; }

    Snapshot snapshot() const
    {
        const SeriesState &s = state();
        Snapshot p;
        p.itemNo = s.itemNo;
        p.correct = s.correct;
        p.running = s.running;
        p.item = s.item;
        p.chosenSet = s.chosenSet;
        p.expectedAnswer = s.expectedAnswer;
        p.marks = s.marks;
        p.nounLabel = noun_->text();
        p.pronounLabel = pronoun_->text();
        return p;
    }

    void note(const QString &action)
    {
        // One event may leave two lines, for example a click on Combo1 and then the choice in its
        // open list. The 17th line pushes out the oldest.
        trail_.push_back(QStringLiteral("%1: %2").arg(eventNo_).arg(action));
        if (trail_.size() > 16)
            trail_.pop_front();
    }

    // Runs `work` and counts its time as handling time of the event.
    template <typename Work>
    void timed(Work &&work)
    {
        // Adds to the time of the event, so one action may call this several times. Calls must not
        // be nested, or the inner part would count twice.
        QElapsedTimer timer;
        timer.start();
        work();
        eventNs_ += timer.nsecsElapsed();
    }

    bool expect(bool ok, const QString &what)
    {
        // Keeps only the first failure, since later ones are often mere consequences of it. A
        // failure does not stop the action; the caller gets the result back and must leave by
        // itself where going on makes no sense.
        ++figures_->checks;
        if (!ok && failure_.isEmpty())
            failure_ = what;
        return ok;
    }
    bool expectEq(const QString &actual, const QString &expected, const char *what)
    {
        // The full texts are compared; only the report shows them shortened.
        return expect(actual == expected,
                      QStringLiteral("%1: got \"%2\", expected \"%3\"")
                          .arg(QLatin1String(what), shortened(actual), shortened(expected)));
    }

    // Every box the program shows goes through here while it is open.
    void sortMessage(const QString &text, MessageIcon icon, const QString &title)
    {
        const QStringList &records = notifier_.events();
        // The record of the box itself is expected to be the last one, so a beep given just before
        // it is the second to last: with two records, "beep" must be at index 0.
        const bool afterBeep =
            records.size() >= 2 && records.at(records.size() - 2) == QLatin1String("beep");
        const SeriesState &s = state();
        const TextCatalogue &c = texts();
        // Compared with the texts kept when the About window was opened, because that window keeps
        // its language while the main window may have changed to another. The test comes first
        // since this box carries a different title from the rest.
        if (aboutOpen_ && title == aboutTitle_ && text == aboutMessageText_) {
            expect(icon == MessageIcon::Information,
                   QStringLiteral("the About message has the information icon"));
            ++tally_.aboutMessage;
            return;
        }
        expectEq(title, c[TextKey::titleText], "title of a message box");
        if (text == c[TextKey::wrongAnswerMsg]) {
            expect(icon == MessageIcon::Exclamation && afterBeep && s.running,
                   QStringLiteral(
                       "a wrong answer beeps first, with the exclamation icon, during a series"));
            ++tally_.wrong;
        } else if (text == c[TextKey::settingsLockedMsg]) {
            expect(icon == MessageIcon::Exclamation && s.running,
                   QStringLiteral("the relation sets are locked only during a series"));
            ++tally_.locked;
        } else if (text == c[TextKey::seriesEndMsg]) {
            // When this box opens, the series must already be over, with running false and the
            // item number back at 0. Moving the box ahead of that reset in the program would fail
            // here.
            expect(icon == MessageIcon::Critical && afterBeep && !s.running && s.itemNo == 0,
                   QStringLiteral(
                       "the end message follows the beep, with the stop icon, after the series"));
            ++tally_.seriesEnd;
        } else if (text
                   == c[TextKey::instructionText] + c.crlf + c.crlf + c[TextKey::charListHint]) {
            expect(icon == MessageIcon::Information,
                   QStringLiteral("the How-to message has the information icon"));
            ++tally_.howTo;
        } else if (text.startsWith(c[TextKey::solutionMsg])) {
            // The opening words only tell which box it is. The whole text must then be those words
            // and the current answer, so a solution left from an earlier item fails.
            expectEq(text, c[TextKey::solutionMsg] + s.expectedAnswer, "the solution message");
            expect(icon == MessageIcon::Information,
                   QStringLiteral("the solution has the information icon"));
            ++tally_.solution;
        } else {
            expect(false, QStringLiteral("a message box nobody asked for: ") + shortened(text));
        }
    }

    void countBeeps()
    {
        // Adds to the tally, so it must run exactly once per event and after the last input of
        // that event.
        for (const QString &record : notifier_.events()) {
            if (record == QLatin1String("beep"))
                ++tally_.beeps;
        }
    }

    void closePopups()
    {
        // The learner dismisses an open drop-down list or menu before going on.
        for (int i = 0; i < 4; ++i) {
            // Asks anew on each turn, since closing one popup can leave another open. Escape is
            // tried once as the learner would, then close(). The limit of four turns keeps a popup
            // that refuses to close from holding up the run for ever.
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            if (i == 0)
                timed([&] {
                    pressKey(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
                });
            else
                timed([&] { popup->close(); });
        }
    }

    // From 0 up to but not including 1. This and below() advance the same generator, so one call
    // more or less changes the rest of the run for a given seed.
    double chance() { return rng_.generateDouble(); }
    // From 0 to n - 1, for a positive n.
    int below(int n) { return int(rng_.bounded(n)); }

    // Every mouse event goes through here, so that the monkey knows where
    // the pointer stands: a movement to that very place is no movement.
    void mouse(QTest::MouseAction action, QWidget *widget, QPoint at = QPoint())
    {
        // An omitted position means the centre of the widget. QPoint(0, 0) is a null point too, so
        // it also ends up at the centre.
        if (at.isNull())
            at = widget->rect().center();
        // Stored in global coordinates, because hover() must compare it with a point given
        // relative to another widget.
        pointer_ = widget->mapToGlobal(at);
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
        // Outside a series no number is drawn here, as the first condition already decides. The
        // returned true obliges checkAfter() to find the item finished without a wrong answer.
        if (state().running && chance() < rightAnswerChance) {
            typeRightAnswer();
            return true;
        }
        if (!state().running) {
            // Between series the learner starts the next one soon, often
            // after choosing other relations.
            const double roll = chance();
            // Idle: 30 of 100 events start a series and 20 go to the list. The other half falls
            // through to the table below, where both actions can still come up.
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
            // A share relative to the sum of all weights, not a percentage. The weights add up to
            // 94, so a weight of 24 means about one event in four.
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
        // Added up once, on the first use, so a weight or an action can be changed in the table
        // alone.
        static const int totalWeight = [] {
            int sum = 0;
            for (const Weighted &w : actions)
                sum += w.weight;
            return sum;
        }();
        // Walks the table and subtracts the weights passed over. A roll of 30 leaves 6 after the
        // first entry and 1 after the second, which is below 5 and so picks paste.
        int roll = below(totalWeight);
        for (const Weighted &w : actions) {
            if (roll < w.weight) {
                (this->*w.action)();
                // False only means that no right answer was promised. Should random input finish
                // an item after all, checkAfter() accepts that as an ordinary step to the next
                // one.
                return false;
            }
            roll -= w.weight;
        }
        return false;
    }

    // --- the answer box

    void typeInto(QWidget *target, const char *name)
    {
        // One to 12 characters in three cases of four, otherwise up to 60.
        const QString text = randomText(rng_, 1 + below(below(4) ? 12 : 60));
        note(QStringLiteral("type %1 characters into %2: %3")
                 .arg(text.size())
                 .arg(QLatin1String(name))
                 .arg(shortened(text)));
        timed([&] { figures_->keys += typeText(target, text); });
    }

    void typeIntoAnswer()
    {
        // The keys go straight to the box whether it has the focus or not; giving it the focus now
        // and then also brings its focus handling into play.
        if (chance() < 0.2)
            timed([&] { answer_->setFocus(Qt::OtherFocusReason); });
        const QString before = answer_->text();
        const bool plainLetters = chance() < 0.3;
        if (!plainLetters) {
            typeInto(answer_, "Text1");
            return;
        }
        // Letters and substitution keys only: the box must show exactly
        // their letters, whatever the caret did before.
        QString keys;
        QString shown;
        for (int i = 1 + below(10); i > 0; --i) {
            const QString unit =
                randomUnit(rng_, below(2) ? CharKind::SubstitutionKey : CharKind::AsciiLetter);
            keys += unit;
            shown += substituteKeyIndependently(unit.at(0));
        }
        timed([&] {
            // Also drops a selection, which the first key would otherwise replace. Only then is
            // the expected text simply the old text with the new letters after it.
            answer_->end(false);
            figures_->keys += typeText(answer_, keys);
        });
        note(QStringLiteral("type the keys %1 at the end of Text1").arg(keys));
        // Past the limit of the box the last letters are cut off, so the simple sum no longer
        // applies; checkAfter() still tests the limit itself.
        if (before.size() + shown.size() <= answer_->maxLength())
            expectEq(answer_->text(), before + shown,
                     "the answer box after typing letters and substitution keys");
    }

    static QChar substituteKeyIndependently(QChar typed)
    {
        // Reads the table from key to letter: ";" gives é. No plain letter is among the keys, so
        // the ASCII letters come back unchanged.
        for (const auto &pair : keyOfLetter) {
            if (typed.unicode() == pair[1])
                return QChar(pair[0]);
        }
        return typed;
    }

    void typeIntoOtherControl()
    {
        struct Target {
            QWidget *widget;
            const char *name;
        };
        // The log and the score boxes are among the targets because typing must not alter them:
        // checkAfter() compares their contents with the model after the event.
        const Target targets[] = {
            {questionNumber_, "Text6"},
            {list_->lineEdit(), "the field of Combo1"},
            {log_, "Text4"},
            {scoreCount_, "Text2"},
            {scorePercent_, "Text5"},
            {window_->focusWidget() ? window_->focusWidget() : window_, "the focus"},
        };
        const Target &t = targets[below(int(std::size(targets)))];
        // The keyboard does not reach a disabled control, while pressKey() would send the events
        // to it all the same.
        if (!t.widget->isEnabled()) {
            note(QStringLiteral("(skip typing into the disabled %1)").arg(QLatin1String(t.name)));
            return;
        }
        typeInto(t.widget, t.name);
    }

    // The exponent is drawn evenly, so the sizes spread over all magnitudes from 1 to 4095, and
    // about half of the texts have fewer than 64 characters.
    QString pasteText()
    {
        // Mostly up to a few thousand characters; now and then up to a
        // megabyte, more than any box holds.
        int size = int(std::pow(2.0, chance() * 12.0));
        // One text in twelve is large: a quarter of these have the full megabyte, the others 4096
        // characters or more on the same sliding scale.
        if (below(12) == 0)
            size = below(4) == 0 ? largestPaste : int(std::pow(2.0, 12.0 + chance() * 8.0));
        // Characters, not units: a megabyte at most, even if it ends in half a pair.
        return randomText(rng_, size).left(largestPaste);
    }

    void paste()
    {
        const QString text = pasteText();
        figures_->largestPaste = std::max<qint64>(figures_->largestPaste, text.size());
        QWidget *targets[] = {answer_, answer_, answer_, questionNumber_, list_->lineEdit(), log_};
        const char *names[] = {"Text1", "Text1", "Text1", "Text6", "the field of Combo1", "Text4"};
        // Three of the six places are the answer box, so indexes below 3 mean that box in the
        // check further down.
        const int which = below(6);
        if (!targets[which]->isEnabled())
            return note(QStringLiteral("(skip pasting into the disabled %1)")
                            .arg(QLatin1String(names[which])));
        note(QStringLiteral("paste %1 characters into %2")
                 .arg(text.size())
                 .arg(QLatin1String(names[which])));
        QGuiApplication::clipboard()->setText(text);
        const QString before = answer_->text();
        const int caret = answer_->cursorPosition();
        const bool noSelection = !answer_->hasSelectedText();
        timed(
            [&] { pressKey(targets[which], Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier); });
        // Text goes in at the caret and only as far as the limit allows. With a limit of 10, eight
        // characters in the box and five pasted, the first two are taken. A selection would be
        // replaced first, so that case is left out here.
        if (which < 3 && noSelection) {
            // Pasted text is taken as it is, no key substitution, cut at the box's limit.
            const QString expected =
                (before.left(caret) + text.left(answer_->maxLength() - before.size())
                 + before.mid(caret));
            expectEq(answer_->text(), expected, "the answer box after a paste");
        }
    }

    // QLineEdit::insert() passes by the key handling. What the box then holds is not predicted
    // here; checkAfter() makes sure that it stays within the limit.
    void insertDirectly()
    {
        const QString text = pasteText();
        note(QStringLiteral("insert %1 characters into Text1").arg(text.size()));
        timed([&] { answer_->insert(text); });
    }

    void backspace()
    {
        const int count = 1 + below(below(4) ? 3 : 40);
        note(QStringLiteral("backspace %1 times in Text1").arg(count));
        const QString before = answer_->text();
        const int caret = answer_->cursorPosition();
        // The exact check below holds only for a caret at the end without a selection. Elsewhere
        // the first press may remove a whole selection or something in the middle.
        const bool noSelection = !answer_->hasSelectedText();
        timed([&] {
            for (int i = 0; i < count; ++i)
                pressKey(answer_, Qt::Key_Backspace, QStringLiteral("\b"));
        });
        figures_->keys += count;
        // Backspace removes whole characters: a surrogate pair goes at once.
        if (noSelection && caret == before.size()) {
            const QString now = answer_->text();
            // What is left must be the beginning of the old text, shorter by at most two units per
            // press, since a surrogate pair goes at once. Of 12 units at least 6 remain after 3
            // presses.
            expect(before.startsWith(now) && now.size() >= before.size() - 2 * qsizetype(count),
                   QStringLiteral("backspace removes characters at the caret only"));
            expect(now.isEmpty() || !now.back().isHighSurrogate(),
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
        // Four in five go to the answer box. The rest go to the control with the focus, or to the
        // window when nothing has it.
        QWidget *target = below(5) ? static_cast<QWidget *>(answer_)
                                   : (window_->focusWidget() ? window_->focusWidget() : window_);
        if (!target->isEnabled())
            return;
        note(QStringLiteral("%1 in %2").arg(QLatin1String(k.name), target->objectName()));
        timed([&] { pressKey(target, k.key, QString(), k.modifiers); });
        ++figures_->keys;
    }

    // Submits whatever the events before have left in the box. The outcome is not predicted;
    // checkAfter() only demands that boxes, beeps and marks agree with one another.
    void enterInAnswer()
    {
        note(QStringLiteral("Enter in Text1 holding %1").arg(shortened(answer_->text())));
        const bool keypad = below(4) == 0;
        timed([&] {
            pressKey(answer_, keypad ? Qt::Key_Enter : Qt::Key_Return, QStringLiteral("\r"),
                     keypad ? Qt::KeypadModifier : Qt::NoModifier);
        });
        ++figures_->keys;
    }

    // focusWidget() is null while no control has the focus; the window itself then takes the key.
    QWidget *focusOfMainWindow() const
    {
        return window_->focusWidget() ? window_->focusWidget() : window_;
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
        ++figures_->keys;
    }

    void tab()
    {
        QWidget *target = focusOfMainWindow();
        const bool back = below(3) == 0;
        note(QStringLiteral("%1 from %2").arg(back ? "Shift+Tab" : "Tab", target->objectName()));
        if (!target->isEnabled())
            return;
        timed([&] {
            // Qt delivers Shift+Tab as a key code of its own, Key_Backtab, together with the Shift
            // modifier.
            if (back)
                pressKey(target, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
            else
                pressKey(target, Qt::Key_Tab, QStringLiteral("\t"));
        });
        ++figures_->keys;
    }

    // The expected answer, typed as a learner would: substitution keys or
    // the letters themselves, extra blanks here and there, into an emptied
    // box, then Enter, a click on Next, or a paste.
    void typeRightAnswer()
    {
        // A copy, because submitting the answer moves the series on and changes the expected
        // answer in the state.
        const QString expected = state().expectedAnswer;
        QString letters;  // what the box must hold
        QString keys;     // what is typed
        if (chance() < 0.25)
            letters += QString(1 + below(3), u' ');
        // Blanks may grow to as many as four, and up to three may stand before and after the
        // answer; no other place gets one. The program has to accept all of these as the same
        // answer.
        for (const QChar c : expected) {
            if (c == u' ' && chance() < 0.3)
                letters += QString(1 + below(4), u' ');
            else
                letters += c;
        }
        if (chance() < 0.25)
            letters += QString(1 + below(3), u' ');
        for (const QChar c : letters) {
            const QChar key = substitutionKeyFor(c);
            // Seven in ten letters that have a key are typed by it and the others directly, so ő
            // goes out as "[" or as ő. The box must show ő either way.
            keys += !key.isNull() && chance() < 0.7 ? key : c;
        }
        const int how = below(10);
        const int submit = below(10);
        note(QStringLiteral("the right answer %1 as %2 by %3")
                 .arg(expected,
                      how == 0 ? QStringLiteral("a paste") : QStringLiteral("keys ") + keys,
                      submit < 6   ? QStringLiteral("Enter")
                      : submit < 9 ? QStringLiteral("a click on Nex")
                                   : QStringLiteral("Nex's click()")));
        timed([&] { emptyAnswerBox(); });
        expect(answer_->text().isEmpty(),
               QStringLiteral("the answer box is empty before the answer is typed"));
        // The paste uses the letters and not the keys, since pasted text is taken as it is,
        // without substitution.
        if (how == 0) {
            QGuiApplication::clipboard()->setText(letters);
            timed([&] { pressKey(answer_, Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier); });
        } else {
            timed([&] { figures_->keys += typeText(answer_, keys); });
        }
        // Checked before the answer is submitted, so that a fault in typing is told apart from one
        // in judging the answer.
        expectEq(answer_->text(), letters, "the answer box holding the typed or pasted answer");
        timed([&] {
            if (submit < 6)
                pressKey(answer_, Qt::Key_Return, QStringLiteral("\r"));
            else if (submit < 9)
                mouse(QTest::MouseClick, next_);
            else
                next_->click();
        });
        ++figures_->rightAnswers;
    }

    void emptyAnswerBox()
    {
        // Three ways to an empty box: the call, select all with Backspace, and End, Shift+Home and
        // Delete. The caller does the timing, so nothing is timed in here.
        switch (below(3)) {
        case 0:
            answer_->clear();
            break;
        case 1:
            pressKey(answer_, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
            pressKey(answer_, Qt::Key_Backspace, QStringLiteral("\b"));
            break;
        default:
            pressKey(answer_, Qt::Key_End);
            pressKey(answer_, Qt::Key_Home, QString(), Qt::ShiftModifier);
            pressKey(answer_, Qt::Key_Delete);
            break;
        }
    }

    // Nearly the answer: a capital, a missing accent, a letter too many or
    // too few. Next must take it for wrong.
    void typeNearMiss()
    {
        // Without a series there is no answer to miss, and no wrong-answer box could be demanded.
        if (!state().running)
            return typeIntoAnswer();
        QString miss = state().expectedAnswer;
        QString how;
        switch (below(4)) {
        case 0:
            // Counts on an answer that is not empty and begins with a small letter; otherwise the
            // text would stay the right one.
            miss[0] = miss.at(0).toUpper();
            how = QStringLiteral("a capital");
            break;
        case 1: {
            const QString plain = QStringLiteral("aeiooouuuAEIOOOUUU");
            qsizetype at = -1;
            for (qsizetype i = 0; i < miss.size() && at < 0; ++i) {
                if (hungarianLetters.contains(miss.at(i)))
                    at = i;
            }
            if (at >= 0) {
                // Only the first accented letter loses its accent: "ebben az ebédlőben" becomes
                // "ebben az ebedlőben", with the ő still in place.
                miss[at] = plain.at(hungarianLetters.indexOf(miss.at(at)));
                how = QStringLiteral("a missing accent");
                break;
            }
            // Reached when the answer has no accented letter at all, so that the text still
            // differs from the right one.
            miss += u'x';
            how = QStringLiteral("a letter too many");
            break;
        }
        case 2:
            miss.chop(1);
            how = QStringLiteral("a letter too few");
            break;
        default:
            // Extra blanks are allowed but missing ones are not. This counts on answers of more
            // than one word.
            miss.replace(u' ', QString());
            how = QStringLiteral("no blanks");
            break;
        }
        note(QStringLiteral("near miss (%1): %2").arg(how, miss));
        timed([&] {
            answer_->clear();
            figures_->keys += typeText(answer_, miss);
            pressKey(answer_, Qt::Key_Return, QStringLiteral("\r"));
        });
        // Can be read in the middle of the event, because sortMessage() counts the box while the
        // Enter key is still being handled.
        expect(tally_.wrong == 1, QStringLiteral("a near miss is wrong: ") + miss);
        ++figures_->wrongAnswers;
    }

    // --- buttons and mouse

    void clickButton(QPushButton *button, const char *name)
    {
        // Eight in ten are real mouse clicks, the rest go through click(). Disabled buttons are
        // clicked too: a series that starts or moves on through one would show in checkAfter().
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
    void clickStart() { clickButton(start_, "Start"); }
    void clickNext() { clickButton(next_, "Nex"); }
    void clickSolution() { clickButton(solution_, "Solution"); }
    void clickCharacterButton() { clickButton(characterButton_, "Command9"); }

    void clickAnywhere()
    {
        const QPoint at(below(client_->width()), below(client_->height()));
        // Serves only to name the control in the trail. The click itself is sent to the central
        // widget at that point.
        QWidget *under = client_->childAt(at);
        const bool twice = below(6) == 0;
        note(QStringLiteral("%1 at (%2, %3) on %4")
                 .arg(twice ? "double click" : "click")
                 .arg(at.x())
                 .arg(at.y())
                 .arg(under ? under->objectName() : QStringLiteral("the background")));
        timed([&] {
            if (twice)
                mouse(QTest::MouseDClick, client_, at);
            else
                mouse(QTest::MouseClick, client_, at);
        });
    }

    // The status line follows the mouse over the controls of the hint table.
    void hover()
    {
        struct Spot {
            const char *control;  // nullptr: the window background
            int hint;             // a TextKey, or -1: the status line stays as it is
        };
        // The numbers below zero are no texts: -1 expects the status line unchanged, -2 expects it
        // empty. A control that gains a hint in the program must get its TextKey here.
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
            spot.control ? client_->findChild<QWidget *>(QLatin1String(spot.control)) : nullptr;
        // Left of the log lies only background.
        const QRect area =
            control ? control->geometry().adjusted(3, 3, -3, -3) : QRect(2, 120, 10, 60);
        QPoint at = area.center();
        // Moving to where the pointer already stands would change nothing, so another point is
        // drawn until it differs. The area was narrowed by 3 pixels on each side to stay clear of
        // the control's edges.
        while (client_->mapToGlobal(at) == pointer_)
            at = QPoint(area.left() + below(area.width()), area.top() + below(area.height()));
        const QString before = statusLine_->text();
        note(QStringLiteral("mouse over %1").arg(spot.control ? spot.control : "the background"));
        timed([&] { mouse(QTest::MouseMove, client_, at); });
        QString expected = before;
        // The hint is looked up in the language of the model, so after a language choice the
        // status line must follow in the new language.
        if (spot.hint >= 0)
            expected = texts()[TextKey(spot.hint)];
        else if (spot.hint == -2 || (control == characterList_ && characterList_->isHidden()))
            expected.clear();  // the hidden list leaves the background there
        expectEq(statusLine_->text(), expected, "the status line after a mouse movement");
    }

    // --- the relation-set list

    void useRelationSetList()
    {
        // 0 is a mouse click, 1 Alt+Down, 2 a key on the closed list, 3 the wheel; 4 and 5 both
        // type into the field, which therefore comes up in one case of three.
        const int how = below(6);
        if (how == 0) {
            const bool onArrow = below(3) != 0;
            const QPoint at = onArrow ? QPoint(list_->width() - 6, list_->height() / 2)
                                      : QPoint(20, list_->height() / 2);
            // Remembered before the click, so the answer demanded below depends on the state the
            // learner clicked on.
            const bool locked = !list_->isEnabled();
            note(QStringLiteral("click on Combo1's %1%2")
                     .arg(onArrow ? "arrow" : "field", locked ? " (locked)" : ""));
            timed([&] { mouse(QTest::MouseClick, list_, at); });
            if (locked) {
                expect(tally_.locked == 1, QStringLiteral("a click on the locked list says so"));
                ++figures_->lockedListClicks;
                expect(window_->focusWidget() == answer_,
                       QStringLiteral("the locked list hands the focus to the answer box"));
            }
            // Does nothing when no list has opened, as after a click on the locked one.
            chooseInOpenList();
        } else if (how == 1) {
            if (!list_->isEnabled())
                return note(QStringLiteral("(Combo1 is locked)"));
            note(QStringLiteral("open Combo1 with Alt+Down"));
            timed([&] {
                list_->setFocus(Qt::TabFocusReason);
                pressKey(list_, Qt::Key_Down, QString(), Qt::AltModifier);
            });
            chooseInOpenList();
        } else if (how == 2) {
            if (!list_->isEnabled())
                return note(QStringLiteral("(Combo1 is locked)"));
            static const int keys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                       Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
            const int key = keys[below(6)];
            note(QStringLiteral("key %1 on Combo1").arg(QKeySequence(key).toString()));
            timed([&] {
                list_->setFocus(Qt::TabFocusReason);
                pressKey(list_, key);
            });
        } else if (how == 3) {
            const bool up = below(2);
            note(QStringLiteral("wheel %1 on Combo1").arg(up ? "up" : "down"));
            const QPointF at(list_->width() / 2.0, list_->height() / 2.0);
            // 120 is one notch of an ordinary wheel in Qt's units, positive when turned away from
            // the user.
            QWheelEvent wheel(at, list_->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent to the list even while it is locked. Were the choice to change during a series,
            // checkItem() would notice that it no longer matches the set the series started with.
            timed([&] { QApplication::sendEvent(list_, &wheel); });
        } else {
            if (!list_->isEnabled())
                return note(QStringLiteral("(Combo1 is locked)"));
            // Text typed into the field is no choice, however it is spelt.
            const int before = state().chosenSet;
            const int entry = below(6);
            // Half the time this is the exact name of one of the six entries, the case in which an
            // editable list could most easily take the text for a choice.
            const QString text =
                below(2) ? list_->itemText(entry) : randomText(rng_, 1 + below(20));
            note(QStringLiteral("type %1 into the field of Combo1, then Enter and Tab")
                     .arg(shortened(text)));
            timed([&] {
                list_->setFocus(Qt::TabFocusReason);
                list_->lineEdit()->selectAll();
                figures_->keys += typeText(list_->lineEdit(), text);
                pressKey(list_->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
                // Leaving the field is, beside Enter, the other moment at which typed text might
                // be taken over, so both happen before the check.
                answer_->setFocus(Qt::TabFocusReason);
            });
            expect(state().chosenSet == before,
                   QStringLiteral("text typed into the list's field chooses no set"));
        }
    }

    void chooseInOpenList()
    {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        QAbstractItemView *view = list_->view();
        if (below(4) == 0) {
            note(QStringLiteral("Escape in the open list"));
            // The keys go to the view inside the popup, which handles them while the list is open.
            timed([&] { pressKey(view, Qt::Key_Escape); });
            return;
        }
        // 0 to 6 steps. With none, Enter confirms the entry the list opened on; six can run
        // against the end of the six entries.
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
        const int item = below(3);
        note(QStringLiteral("language item %1%2")
                 .arg(item)
                 .arg(state().running ? " during a series" : ""));
        timed([&] { languages_[item]->trigger(); });
        // The menu items count from 0 and the languages from 1. The model changes only after the
        // trigger, so a box shown during it would be compared with the texts of the old language.
        language_ = item + 1;
        if (state().running)
            ++figures_->languageChangesInSeries;
        const TextCatalogue &c = texts();
        QStringList entries;
        for (TextKey key :
             {TextKey::relationSetName1, TextKey::relationSetName2, TextKey::relationSetName3,
              TextKey::relationSetName4, TextKey::relationSetName5, TextKey::relationSetName6})
            entries << c[key];
        QStringList shown;
        for (int i = 0; i < list_->count(); ++i)
            shown << list_->itemText(i);
        expectEq(shown.join(u'|'), entries.join(u'|'), "the relation-set list in the new language");
        // Index -1 says nothing about the chosen set, which stays as it was. That is why
        // checkAfter() compares the set with the list only when an entry is selected.
        expect(list_->currentIndex() == -1,
               QStringLiteral("a language choice puts the list's prompt back"));
        expectEq(list_->currentText(), c[TextKey::relationSetPrompt], "the list's prompt");
        expectEq(next_->text(), c[TextKey::nextCaption], "Next's caption");
        expectEq(solution_->text(), c[TextKey::solutionCaption], "Solution's caption");
    }

    void toggleOnTop()
    {
        note(QStringLiteral("mnuOntop"));
        timed([&] { onTop_->trigger(); });
        // Changed only by this action, so an always-on-top state that altered by any other input
        // fails in checkAfter().
        onTopModel_ = !onTopModel_;
    }

    void showHowTo()
    {
        note(QStringLiteral("mnuhowto"));
        timed([&] { howTo_->trigger(); });
        expect(tally_.howTo == 1, QStringLiteral("How to shows its message"));
        expect(window_->focusWidget() == answer_,
               QStringLiteral("after How to the focus is in the answer box"));
    }

    void useAbout()
    {
        SobreWindow *about = app_.sobre();
        const int how = below(10);
        // Without an open window only the menu item makes sense. With one, three in ten use the
        // menu again, three click the notebook and four close the window.
        if (!about || how < 3) {
            const bool fresh = !about;
            note(QStringLiteral("mnuAbout%1").arg(fresh ? "" : " (already open)"));
            timed([&] { about_->trigger(); });
            SobreWindow *shown = app_.sobre();
            // Leaves at once on failure, because the lines below use the pointer.
            if (!expect(shown != nullptr, QStringLiteral("About opens the About window")))
                return;
            if (fresh) {
                ++figures_->aboutOpened;
                const TextCatalogue &c = texts();
                // Title and message are remembered in the language of this moment. A later
                // language choice does not touch them, and both sortMessage() and checkAfter()
                // expect the open window to keep them.
                aboutOpen_ = true;
                aboutTitle_ = c[TextKey::aboutCaption];
                aboutMessageText_ =
                    c[TextKey::aboutText1] + c.crlf + c.crlf + c[TextKey::aboutText2];
                aboutWindow_ = shown;
                expect(shown->logoFrame() == 1,
                       QStringLiteral("a new About window starts at logo frame 1"));
                expectEq(shown->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                         c[TextKey::exerciseTitleText], "the exercise title of the About window");
            } else {
                expect(shown == aboutWindow_, QStringLiteral("About shows the open window again"));
            }
            return;
        }
        if (how < 6) {
            note(QStringLiteral("click the notebook of the About window"));
            timed([&] {
                mouse(QTest::MouseClick, about->findChild<QLabel *>(QStringLiteral("Image2")));
            });
            expect(tally_.aboutMessage == 1,
                   QStringLiteral("the notebook shows the About message"));
            ++figures_->aboutMessages;
            return;
        }
        const int closing = below(3);
        note(closing == 0   ? QStringLiteral("OK of the About window")
             : closing == 1 ? QStringLiteral("Space on OK")
                            : QStringLiteral("close box of the About window"));
        // The window is destroyed by a deferred delete, which would otherwise wait for the event
        // loop. Carrying it out here makes sure that checkAfter() already sees the window gone.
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
        aboutOpen_ = false;
        // Set by hand, so that a window that did not really close is found out: app_.sobre() would
        // still return it and no longer match the model.
        aboutWindow_ = nullptr;
        ++figures_->aboutClosed;
    }

    void letEventsRun()
    {
        note(QStringLiteral("let pending events run"));
        // Gives timers and posted events a chance, for at most about 5 milliseconds.
        timed([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
    }

    void activateMainWindow()
    {
        note(QStringLiteral("activate the main window"));
        timed([&] {
            window_->activateWindow();
            // Carries out the pending events, so that the activation has reached the program
            // before the checks.
            QCoreApplication::processEvents();
        });
    }

    // Alt and the underlined letter of a button in the current language.
    // The button shows itself pressed for a moment and clicks afterwards;
    // the event lasts until it has.
    void accessKey()
    {
        // An access key works only in the active window. If the About window is in front, this
        // event brings the main window forward instead.
        if (QApplication::activeWindow() != window_)
            return activateMainWindow();
        QPushButton *buttons[] = {start_, next_, solution_, characterButton_};
        QPushButton *button = buttons[below(4)];
        const QString caption = button->text();
        // The "&" stands before the underlined letter. A caption without one, or with one at its
        // very end, offers no access key, and the event does nothing.
        const qsizetype amp = caption.indexOf(u'&');
        if (amp < 0 || amp + 1 >= caption.size())
            return;
        const QChar letter = caption.at(amp + 1).toLower();
        note(QStringLiteral("Alt+%1 (%2)").arg(letter).arg(button->objectName()));
        timed([&] {
            // Goes to the control with the focus and not to the button. The shortcut step in
            // pressKey() is what finds the button for the letter.
            pressKey(focusOfMainWindow(), letter.toUpper().unicode(), QString(letter),
                     Qt::AltModifier);
        });
        QElapsedTimer waited;
        waited.start();
        // Asks all four buttons and not only the chosen one, since any of them may be the one that
        // reacts to the letter.
        auto pressed = [&] {
            return std::any_of(std::begin(buttons), std::end(buttons),
                               [](const QPushButton *b) { return b->isDown(); });
        };
        // Without this wait the click would fall into a later event and be checked against the
        // wrong snapshot. After two seconds the wait gives up and the check below fails.
        while (pressed() && waited.elapsed() < 2000) {
            QThread::msleep(10);  // the button's animation: waiting, not handling
            timed([] { QCoreApplication::processEvents(); });
        }
        expect(!pressed(), QStringLiteral("a button pressed by its access key comes up again"));
    }

    // --- invariants

    void finishItem(const Snapshot &p)
    {
        // One entry is the answer, its marks and "; ": an answer with one wrong try before it is
        // logged as "ebben az ebédlőben!; ".
        log_model_ += p.expectedAnswer + p.marks + QStringLiteral("; ");
        // Items count from 1, so the number of the finished item is also the number of answers
        // given so far.
        answered_ = p.itemNo;
        // An item counts as correct only without a mark: a wrong try or a look at the solution
        // loses the point, although the item is still answered in the end.
        if (p.marks.isEmpty())
            ++correct_;
    }

    // First works out from the two states what the event did and brings the model up to date, then
    // compares the window with the model. The parts must stay in this order, as log, score and
    // controls are judged by the updated values.
    void checkAfter(const Snapshot &p, const Tally &t, bool rightAnswerTyped)
    {
        const SeriesState &s = state();
        expect(s.itemNo >= 0 && s.itemNo <= itemsPerSeries,
               QStringLiteral("itemNo %1 within 0-25").arg(s.itemNo));
        // The item number is 0 exactly when no series runs, so either value can be told from the
        // other.
        expect((s.running && s.itemNo >= 1) || (!s.running && s.itemNo == 0),
               QStringLiteral("running %1 with itemNo %2").arg(s.running).arg(s.itemNo));

        // What the event did to the series.
        bool itemChanged = false;
        if (!p.running && s.running) {
            expect(s.itemNo == 1, QStringLiteral("a series starts at item 1"));
            everStarted_ = true;
            log_model_.clear();
            answered_ = 0;
            correct_ = 0;
            // The set is fixed for the whole series; checkItem() tests each item against this
            // value and not only against the current choice.
            seriesSet_ = s.chosenSet;
            ++figures_->seriesStarted;
            itemChanged = true;
        } else if (p.running && s.running) {
            // One event finishes one item at most. Skipping an item or going back fails in the
            // other branch.
            if (s.itemNo == p.itemNo + 1) {
                finishItem(p);
                itemChanged = true;
            } else {
                expect(s.itemNo == p.itemNo,
                       QStringLiteral("item %1 followed by item %2").arg(p.itemNo).arg(s.itemNo));
            }
        } else if (p.running && !s.running) {
            // A series ends only through its last item. An end at any other item number counts as
            // a failure, and the last item is logged and scored like the others.
            expect(p.itemNo == itemsPerSeries,
                   QStringLiteral("the series ended after item %1").arg(p.itemNo));
            expect(t.seriesEnd == 1, QStringLiteral("the end of a series shows its message"));
            finishItem(p);
            ++figures_->seriesCompleted;
            itemChanged = true;
        }
        if (!(p.running && !s.running))
            expect(t.seriesEnd == 0, QStringLiteral("the end message only at the end of a series"));
        if (rightAnswerTyped && p.running) {
            expect(itemChanged,
                   QStringLiteral("the right answer \"%1\" was not taken").arg(p.expectedAnswer));
            expect(t.wrong == 0, QStringLiteral("the right answer was called wrong"));
        }
        // Two wrong answers and the end of the series in one event would make three beeps.
        // Solutions, the locked list, How to and the About message must stay silent.
        expect(t.beeps == t.wrong + t.seriesEnd,
               QStringLiteral("%1 beeps for %2 wrong answers and %3 series ends")
                   .arg(t.beeps)
                   .arg(t.wrong)
                   .arg(t.seriesEnd));

        // Marks: one "!" per wrong answer, one "*" per solution, in order.
        const QString base = itemChanged ? QString() : p.marks;
        // Only the marks of this event: "!*" before and "!*!" now leave "!", which needs one wrong
        // answer and no solution. After a change of item the marks begin again from nothing.
        const QString added = s.marks.mid(base.size());
        expect(s.marks.startsWith(base) && added.count(u'!') == t.wrong
                   && added.count(u'*') == t.solution && added.size() == t.wrong + t.solution,
               QStringLiteral("marks \"%1\" after \"%2\" with %3 wrong answers and %4 solutions")
                   .arg(shortened(s.marks), shortened(base))
                   .arg(t.wrong)
                   .arg(t.solution));
        // Holds between series as well: the last item stays in the state, and the labels stay as
        // they are until the next start.
        if (!itemChanged && everStarted_) {
            expect(s.expectedAnswer == p.expectedAnswer && s.item.relation == p.item.relation
                       && s.item.nounIndex == p.item.nounIndex && s.item.number == p.item.number
                       && noun_->text() == p.nounLabel && pronoun_->text() == p.pronounLabel,
                   QStringLiteral("the item changed without a right answer"));
        }
        if (!s.running)
            expect(s.chosenSet
                       == (list_->currentIndex() >= 0 ? list_->currentIndex() + 1 : s.chosenSet),
                   QStringLiteral("the chosen set %1 follows the list's entry %2")
                       .arg(s.chosenSet)
                       .arg(list_->currentIndex()));
        expect(s.chosenSet >= 1 && s.chosenSet <= relationSetCount,
               QStringLiteral("chosenSet within 1-6"));

        // Log and score.
        expectEq(log_->toPlainText(), log_model_, "the solutions log");
        expectEq(window_->series().log(), log_model_, "the series' log");
        expect(log_model_.count(QStringLiteral("; ")) == answered_,
               QStringLiteral("one log entry per finished item"));
        // Counted by the model from the marks alone, so the program's own count has an independent
        // check.
        expect(s.correct == correct_ && s.correct >= 0 && s.correct <= answered_,
               QStringLiteral("correct %1, expected %2 of %3 answered")
                   .arg(s.correct)
                   .arg(correct_)
                   .arg(answered_));
        // answered_ goes back to 0 at each start, so the old score must vanish with a new series.
        // After the end it keeps its value, and the final score must stay on screen.
        if (!everStarted_ || answered_ == 0) {
            expect(scoreCount_->text().isEmpty() && scorePercent_->text().isEmpty(),
                   QStringLiteral("no score before the first answer of a series"));
        } else {
            expectEq(scoreCount_->text(), scoreCount(correct_, answered_), "the score count");
            expectEq(scorePercent_->text(), scorePercent(100.0 * correct_ / answered_),
                     "the score percentage");
            // Worked out here once more: nearest, a half to the even neighbour
            // (the default rounding mode), 12.5 shown as 12 and 87.5 as 88.
            const QString rounded =
                QString::number(std::nearbyint(100.0 * correct_ / answered_), 'f', 0) + u'%';
            expectEq(scorePercent_->text(), rounded, "the percentage, rounded half to even");
        }
        if (itemChanged && s.running)
            expectEq(questionNumber_->text(), QString::number(s.itemNo), "the question number");

        // The item on screen is the phrase builder's.
        if (everStarted_)
            expectEq(s.expectedAnswer, s.phrase.answer(), "the expected answer against its pieces");
        if (s.running) {
            checkItem(s);
        } else {
            expect(noun_->text().isEmpty() && pronoun_->text().isEmpty()
                       && picture_->pixmap().isNull(),
                   QStringLiteral("no noun, pronoun or picture outside a series"));
        }

        // Idle and running states of the controls.
        const bool running = s.running;
        // Next is the default button from the layout until the first series ends.
        const bool nextDefault = everStarted_ ? running : true;
        // Start and the list are open exactly when Next is not. Next keeps the default role until
        // the first series ends and from then on has it only while a series runs.
        expect(start_->isEnabled() == !running && next_->isEnabled() == running
                   && list_->isEnabled() == !running && next_->isDefault() == nextDefault,
               QStringLiteral("buttons while %1: Start %2, Nex %3 (default %4), Combo1 %5")
                   .arg(running ? "running" : "idle")
                   .arg(start_->isEnabled())
                   .arg(next_->isEnabled())
                   .arg(next_->isDefault())
                   .arg(list_->isEnabled()));
        expect(answer_->text().size() <= answer_->maxLength(),
               QStringLiteral("the answer box within its limit"));

        // Language, always-on-top, character list, About window.
        const TextCatalogue &c = texts();
        expect(window_->languageSelection().language() == language_,
               QStringLiteral("the dialogue language"));
        for (int i = 0; i < 3; ++i)
            expect(languages_[i]->isChecked() == (i + 1 == language_),
                   QStringLiteral("check mark of lang%1").arg(i));
        expectEq(start_->text(), c[TextKey::startCaption], "Start's caption");
        expect(window_->windowTitle().endsWith(c[TextKey::titleText]),
               QStringLiteral("the window caption"));
        // Three places must agree with the model: the window's own answer, the check mark, and the
        // flag of the native window, which is what the platform acts on.
        expect(window_->isOnTop() == onTopModel_ && onTop_->isChecked() == onTopModel_
                   && window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)
                          == onTopModel_,
               QStringLiteral("always-on-top and its check mark"));
        // The list starts hidden and each click turns it over, so only the parity counts: after
        // three clicks it must be visible.
        expect(
            characterList_->isHidden() == (characterListClicks_ % 2 == 0),
            QStringLiteral("the character list after %1 clicks on Char").arg(characterListClicks_));
        SobreWindow *about = app_.sobre();
        // aboutWindow_ goes null by itself if the window is destroyed. A window that disappears
        // without having been closed by the monkey thus fails, and so does one that opens unasked.
        expect(
            about == aboutWindow_.data() && (aboutWindow_ != nullptr) == aboutOpen_,
            QStringLiteral("the About window is open exactly when it was opened and not closed"));
        if (about) {
            expect(about->isVisible() && about->mode() == SobreWindow::Mode::About
                       && about->windowTitle() == aboutTitle_ && about->logoFrame() >= 1
                       && about->logoFrame() <= 3,
                   QStringLiteral("the open About window keeps its texts and animates"));
        }
        expect(app_.splashDone(), QStringLiteral("the splash does not come back"));
    }

    void checkItem(const SeriesState &s)
    {
        const Item &item = s.item;
        // The range is inclusive at both ends and empty for a number that is no set, which the
        // check treats as a failure.
        const auto range = relationsOfSet(seriesSet_);
        expect(s.chosenSet == seriesSet_ && range && item.relation >= range->first
                   && item.relation <= range->second,
               QStringLiteral("relation %1 of set %2").arg(item.relation).arg(seriesSet_));
        const auto nouns = admittedNouns(item.relation);
        expect(nouns && item.nounIndex >= nouns->first && item.nounIndex <= nouns->second,
               QStringLiteral("noun %1 admitted by relation %2")
                   .arg(item.nounIndex)
                   .arg(item.relation));
        // The plural is allowed with every relation, the singular only where the relation does not
        // force the plural.
        expect((item.number == singularNumber && !forcesPlural(item.relation))
                   || item.number == pluralNumber,
               QStringLiteral("number %1 of relation %2").arg(item.number).arg(item.relation));
        // expect() has already recorded the bad index but does not leave the function; the lines
        // below would look up a noun with it.
        if (item.nounIndex < 0 || item.nounIndex >= nounCount)
            return;

        // The same item built again from scratch, with the pronoun the window shows.
        const QString shownPronoun = pronoun_->text();
        expect(shownPronoun == QLatin1String("ez") || shownPronoun == QLatin1String("az"),
               QStringLiteral("the pronoun label shows ez or az: ") + shownPronoun);
        // The pronoun changes its form in the phrase but keeps its first letter: "ebben" begins
        // like "ez". The first letters are therefore enough to tie the label to the phrase.
        expect(
            !s.phrase.pronounBase.isEmpty() && s.phrase.pronounBase.front() == shownPronoun.front(),
            QStringLiteral("pronoun label %1 for the pronoun %2")
                .arg(shownPronoun, s.phrase.pronounBase));
        // Repeats the draw that must have led to the label. Should the builder ever map these two
        // values differently, the comparison of drawnPronoun below says so.
        FixedDraw draw(shownPronoun == QLatin1String("ez") ? 0.25 : 0.75);
        const Phrase fresh = buildPhrase(item, draw);
        expectEq(fresh.drawnPronoun, shownPronoun, "the rebuilt pronoun");
        expectEq(s.expectedAnswer, fresh.answer(), "the expected answer against the builder");
        // In the singular the label shows the noun as it stands in the vocabulary, in the plural
        // the form that the phrase builder supplies.
        expectEq(noun_->text(),
                 item.number == singularNumber ? nounAt(item.nounIndex) : fresh.shownNoun(),
                 "the noun label");
        expect(!picture_->pixmap().isNull(), QStringLiteral("the relation picture is shown"));
    }

    void finish()
    {
        // A failure from here on is reported as event 0, which tells it apart from one in the
        // loop, where the events count from 1.
        eventNo_ = 0;
        note(QStringLiteral("close the About window and the main window"));
        if (SobreWindow *about = app_.sobre()) {
            // Calls the handler of the OK button directly; the deferred delete must then be
            // carried out before sobre() can be expected to return null.
            about->Command1_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        expect(!app_.sobre(), QStringLiteral("OK closes the About window"));
        expect(window_->close(), QStringLiteral("the main window closes"));
        // Reads the state through window_ after the window was closed, so closing must not destroy
        // the window object.
        expect(!state().running, QStringLiteral("closing the window ends the series"));
    }

    quint32 seed_;
    QRandomGenerator rng_;
    // This and programRandom_ must stay above app_, which is given their addresses when it is
    // built.
    RecordingNotifier notifier_;
    SeededRandom programRandom_;
    DrillApp app_;
    TextCatalogue catalogues_[3];

    MainWindow *window_ = nullptr;
    QWidget *client_ = nullptr;
    QLineEdit *answer_ = nullptr;
    QLineEdit *questionNumber_ = nullptr;
    QLineEdit *scoreCount_ = nullptr;
    QLineEdit *scorePercent_ = nullptr;
    QTextEdit *log_ = nullptr;
    QComboBox *list_ = nullptr;
    QPushButton *start_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *solution_ = nullptr;
    QPushButton *characterButton_ = nullptr;
    QLabel *noun_ = nullptr;
    QLabel *pronoun_ = nullptr;
    QLabel *characterList_ = nullptr;
    QLabel *statusLine_ = nullptr;
    QLabel *picture_ = nullptr;
    QAction *onTop_ = nullptr;
    QAction *howTo_ = nullptr;
    QAction *about_ = nullptr;
    QAction *languages_[3] = {};

    // The model: what the program must show.
    QString log_model_;
    // Items finished in the current or last series, from 0 to 25; it goes back to 0 at the next
    // start.
    int answered_ = 0;
    int correct_ = 0;
    // Stays true once a series has started. Score, last item and Next's default role are judged
    // differently before that.
    bool everStarted_ = false;
    int seriesSet_ = 0;
    int language_ = english;
    // The window is expected to open on top; each use of mnuOntop turns this over.
    bool onTopModel_ = true;
    int characterListClicks_ = 0;
    bool aboutOpen_ = false;
    QPointer<SobreWindow> aboutWindow_;
    QString aboutTitle_;
    QString aboutMessageText_;

    QPoint pointer_;  // global position of the last mouse event
    Figures *figures_ = nullptr;
    Tally tally_;
    qint64 eventNs_ = 0;
    // 0 outside the loop: for the check of the window as it opens and for the closing steps.
    int eventNo_ = 0;
    std::deque<QString> trail_;
    // Empty as long as every check has held. run() uses this both to stop the loop and to decide
    // whether there is a report.
    QString failure_;
};

}  // namespace

// Qt Test runs the slots in the order of their declaration and randomLearner() once per row of its
// data function. figures_ gathers the numbers of all rows, and cleanupTestCase() prints them once
// at the end.
class Test_monkey : public QObject {
    Q_OBJECT

    Figures figures_;

private slots:
    void initTestCase()
    {
        // Each run closes its main window, and several runs follow one another in the same
        // process. Closing the last window must therefore not ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        qtTestHandler() = qInstallMessageHandler(dropOffscreenWarnings);
    }

    void randomLearner_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("events");
        const int total = configuredEventCount();
        bool own = false;
        // Read as an int, so the number may be at most 2147483647, which the fixed seeds keep to.
        // The report prints seeds in decimal, and a number from there can be given back here
        // unchanged.
        const quint32 ownSeed = quint32(qEnvironmentVariableIntValue("TALVEN_MONKEY_SEED", &own));
        if (own) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(ownSeed))) << ownSeed << total;
            return;
        }
        const int runs = int(std::size(fixedSeeds));
        for (int i = 0; i < runs; ++i) {
            // The first runs take the remainder: 10 events over four seeds make 3, 3, 2 and 2.
            // With fewer events than seeds some runs get none and only check how the window opens
            // and closes.
            const int events = total / runs + (i < total % runs ? 1 : 0);
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(fixedSeeds[i])))
                << fixedSeeds[i] << events;
        }
    }

    void randomLearner()
    {
        QFETCH(quint32, seed);
        QFETCH(int, events);
        // A fresh program for each row, destroyed at the end of this function, so no seed depends
        // on the one before.
        Monkey monkey(seed);
        QVERIFY2(monkey.start(), "the splash hands over to an active main window");
        const QString failure = monkey.run(events, figures_);
        if (!failure.isEmpty()) {
            // Each action becomes a message of its own, while the failure itself shows only the
            // first line of the report.
            for (const QString &line : failure.split(u'\n'))
                qWarning("%s", qPrintable(line));
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure.section(u'\n', 0, 0)));
    }

    // Found by the monkey: Next gave up its default-button role whenever it
    // lost the focus, after a click on it or a Tab past it, and stayed so
    // until the next series although Enter still pressed it.
    void nextStaysTheDefaultButtonWhileTheFocusMoves()
    {
        WindowFixture f;
        QVERIFY(f.showAndActivate());
        QPushButton *next = f.button("Nex");
        QLineEdit *answer = f.box("Text1");
        f.button("Start")->click();
        QVERIFY(next->isDefault());

        // Only the beginning of the expected answer, so Next must take it for wrong and add one
        // mark.
        QTest::keyClicks(answer, QStringLiteral("ebben"));
        QTest::mouseClick(next, Qt::LeftButton);  // wrong: the focus stays on Next
        QCOMPARE(f.state().marks, QStringLiteral("!"));
        QCOMPARE(f.window.focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Tab);
        QVERIFY(f.window.focusWidget() != next);
        QVERIFY(next->isDefault());

        // Moves the focus in and out once more by Tab and mouse reasons, with no click and no
        // answer in between, so only the change of focus could take the default role away.
        answer->setFocus(Qt::TabFocusReason);
        next->setFocus(Qt::TabFocusReason);
        answer->setFocus(Qt::MouseFocusReason);
        QVERIFY(next->isDefault());
        // The right answer typed with substitution keys: ";" stands for é and "[" for ő. Item 2
        // shows that it was accepted, and the default role must last into the next item as well.
        f.answer(QStringLiteral("ebben az eb;dl[ben"));
        QCOMPARE(f.state().itemNo, 2);
        QVERIFY(next->isDefault());
    }

    void cleanupTestCase()
    {
        // Guards against a division by zero when no event ran. The times are kept in nanoseconds,
        // so dividing by a million gives milliseconds.
        const double meanMs =
            figures_.events ? double(figures_.handlingNs) / 1e6 / double(figures_.events) : 0.0;
        qInfo(
            "monkey: %lld events (%lld key presses), %lld series started, %lld completed, %lld right and %lld "
            "near-miss answers, %lld language changes during a series, %lld relation sets chosen, %lld clicks "
            "on the locked list, About opened %lld and closed %lld times, %lld About messages, "
            "%lld invariant checks, largest paste %lld characters, mean event %.3f ms, "
            "slowest event %.1f ms: %s; slowest single key or mouse event %.1f ms: %s",
            figures_.events, figures_.keys, figures_.seriesStarted, figures_.seriesCompleted,
            figures_.rightAnswers, figures_.wrongAnswers, figures_.languageChangesInSeries,
            figures_.setsChosen, figures_.lockedListClicks, figures_.aboutOpened,
            figures_.aboutClosed, figures_.aboutMessages, figures_.checks, figures_.largestPaste,
            meanMs, double(figures_.slowestNs) / 1e6, qPrintable(figures_.slowestAction),
            double(slowestInput().ns) / 1e6, qPrintable(slowestInput().what));
    }
};

// Creates the QApplication that the widgets need. The class with Q_OBJECT is declared in this
// source file, so the generated code has to be included below it.
QTEST_MAIN(Test_monkey)
#include "test_monkey.moc"
