#pragma once

#include <QString>

#include <vector>

namespace talven {

enum class MessageIcon { Information, Exclamation, Critical };

// A line of the learner's own text shown in a message, with the parts to
// look at marked: letters that are wrong, or the places where letters or a
// whole word are missing.
struct MarkedLine {
    struct Part {
        qsizetype from = 0;
        qsizetype length = 0;      // 0: something is missing at `from`
        bool wordMissing = false;  // a whole word is missing at `from`
    };
    QString text;
    std::vector<Part> parts;  // in the order of the text
    // Where the marked parts are, in words, for a screen reader: "The
    // mistake is in the second word."
    QString spoken;
};

// Modal message boxes and the system beep. message() returns when the
// learner has closed the box; the step that called it goes on only then.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void beep() = 0;
    virtual void message(const QString &text, MessageIcon icon, const QString &title) = 0;
    // A message of `text`, an empty line, `line` with its parts marked, and,
    // when `after` is not empty, another empty line and `after`. `line`
    // holds what the learner typed: it is shown as it is, never read as
    // markup.
    virtual void markedMessage(const QString &text, const MarkedLine &line, const QString &after,
                               MessageIcon icon, const QString &title) = 0;
    // Asks `question` with two buttons, `yes` and `no` (captions with an
    // access key), `no` the default, and returns whether the learner chose
    // `yes`.
    virtual bool ask(const QString &question, const QString &yes, const QString &no,
                     const QString &title) = 0;
};

}  // namespace talven
