#pragma once

#include "series/notifier.h"

class QWidget;

namespace talven {

// The learner's message boxes: modal, OK only (Yes and No for a question),
// with the icon and title asked for, over the window that is active at the
// moment; and the system beep.
class QtNotifier : public Notifier {
public:
    void beep() override;
    void message(const QString &text, MessageIcon icon, const QString &title) override;
    // Rich text, the line's parts bold in a colour that reads on the box's
    // ground; a screen reader hears the plain text with the line's spoken
    // place of the mistake after it.
    void markedMessage(const QString &text, const MarkedLine &line, const QString &after,
                       MessageIcon icon, const QString &title) override;
    bool ask(const QString &question, const QString &yes, const QString &no,
             const QString &title) override;
};

}  // namespace talven
