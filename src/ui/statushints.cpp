#include "ui/statushints.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QtGlobal>

#include "ui/textfit.h"

namespace talven {

StatusHints::StatusHints(QWidget *background, QLabel *statusLine, const TextCatalogue &catalogue,
                         std::initializer_list<Hint> hints)
    : QObject(background), background_(background), statusLine_(statusLine), catalogue_(catalogue)
{
    watch(background);
    for (const Hint &hint : hints) {
        QWidget *control = hint.control;
        // A control elsewhere would never be found under the mouse.
        if (!control || control->parentWidget() != background)
            qFatal("StatusHints: a hint's control is not a control of the client area");
        hintOf_.insert(control, hint.hint);
        watch(control);
        // Mouse events over a text box land on its inner parts.
        for (QWidget *part : control->findChildren<QWidget *>())
            watch(part);
    }
}

void StatusHints::watch(QWidget *widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    if (watched == background_) {
        // A move that a control passed on to its parent (a label does) is
        // not a move over the background.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (!background_->childAt(at))
            show(QString());
        return false;
    }
    // The control is the direct child of the background that holds the
    // widget under the mouse.
    QObject *control = watched;
    while (control && control->parent() != background_)
        control = control->parent();
    if (!control)
        return false;
    const auto hint = hintOf_.constFind(control);
    if (hint != hintOf_.constEnd())
        show(catalogue_[*hint]);
    return false;
}

void StatusHints::show(const QString &text)
{
    if (statusLine_->text() == text)
        return;
    statusLine_->setText(text);
    fitLabelText(statusLine_, visibleRoom(statusLine_));
}

}  // namespace talven
