#pragma once

#include "series/notifier.h"

class QWidget;

namespace talven {

// The learner's message boxes: modal, OK only, with the icon and title asked
// for, over the window that is active at the moment; and the system beep.
class QtNotifier : public Notifier {
public:
    void beep() override;
    void message(const QString &text, MessageIcon icon, const QString &title) override;
};

}  // namespace talven
