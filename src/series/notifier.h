#pragma once

#include <QString>

namespace talven {

enum class MessageIcon { Information, Exclamation, Critical };

// Modal message boxes and the system beep. message() returns when the
// learner has closed the box; the step that called it goes on only then.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void beep() = 0;
    virtual void message(const QString &text, MessageIcon icon, const QString &title) = 0;
};

}  // namespace talven
