#pragma once

// What the monkey types and how it types it: random texts of every kind of
// character a learner might enter, keys delivered as the window system
// delivers them, and the slowest single input of all runs.

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QString>

#include <functional>

class QWidget;

namespace talven {

// The largest paste: a megabyte of characters, more than any box holds.
constexpr int largestPaste = 1 << 20;

// The eighteen accented letters of the answer box's key substitution.
extern const QString hungarianLetters;

// The answer box's key substitution, written out in the test once more so
// that a wrong entry in the program's own table cannot hide itself: the key
// that types an accented letter (null for any other letter), and the letter
// the box makes of a typed key (the key itself when it is none of the 18).
QChar substitutionKeyFor(QChar letter);
QChar letterOfKey(QChar key);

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
constexpr int charKindCount = 13;

// One character (or surrogate pair) of a kind.
QString randomUnit(QRandomGenerator &rng, CharKind kind);
// A text of `units` characters, letters and blanks most often.
QString randomText(QRandomGenerator &rng, int units);

// A key pressed and released, delivered as the window system would: first
// as a possible shortcut, then to `widget` and up its parents.
void pressKey(QWidget *widget, int key, const QString &text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types `text` one character (or surrogate pair) at a time; returns the keys.
int typeText(QWidget *widget, const QString &text);

// Whether backspace, taking `before` to `after` from its end, left the high
// half of a surrogate pair behind without its low half. A lone high
// surrogate that was typed or pasted in, and stays at the end, is no split.
bool backspaceSplitPair(const QString &before, const QString &after);

// The text as a report can show it: invisible and control characters as
// \uXXXX, long texts cut.
QString shortened(const QString &text);

// The slowest single key press or mouse event of all runs, beside the
// slowest event (which may be many keys).
struct SlowestInput {
    qint64 ns = 0;
    QString what;
};
SlowestInput &slowestInput();

// Times one key press or mouse event for slowestInput(); `what` describes
// it, asked only when it is the slowest so far.
class InputTimer {
public:
    explicit InputTimer(std::function<QString()> what);
    InputTimer(const InputTimer &) = delete;
    InputTimer &operator=(const InputTimer &) = delete;
    ~InputTimer();

private:
    QElapsedTimer timer_;
    std::function<QString()> what_;
};

}  // namespace talven
