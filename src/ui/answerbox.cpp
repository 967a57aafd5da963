/*
 * Swaps single typed characters before the base class inserts them, and moves the caret to the end
 * on focus. Focus by mouse sets a flag that the following press uses up.
 */
#include "ui/answerbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "series/answer.h"

namespace talven {

AnswerBox::AnswerBox(QWidget *parent) : QLineEdit(parent) {}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Keys without text, such as the arrows, give an empty string, so this check also guards
    // at(0).
    if (typed.size() == 1) {
        const QChar substitute = substituteKey(typed.at(0));
        if (substitute != typed.at(0)) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(substitute),
                               event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&replaced);
            // Qt reads acceptance from the original event; without this copy an ignored key would
            // not go on to the parent.
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects everything when the tab key brings the focus.
    QLineEdit::focusInEvent(event);
    // A context menu closing hands the focus back; the caret stays where
    // the learner put it.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    caretToEnd();
    caretToEndOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void AnswerBox::focusOutEvent(QFocusEvent *event)
{
    caretToEndOnPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void AnswerBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Later clicks, with the focus already here, leave the caret where they land.
    if (caretToEndOnPress_) {
        caretToEndOnPress_ = false;
        caretToEnd();
    }
}

void AnswerBox::caretToEnd()
{
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

}  // namespace talven
