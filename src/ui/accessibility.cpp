#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "lang/catalogue.h"
#include "lang/spoken.h"
#include "ui/answerbox.h"
#include "ui/mainwindow_layout.h"
#include "ui/relationsetlist.h"

namespace talven {

namespace {

constexpr const char *roleProperty = "talvenAccessibleRole";

// A widget with a role of its own. A label's name is its text unless it has
// an accessible name; a push button can be pressed.
class RoleWidget : public QAccessibleWidget {
public:
    RoleWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (role() == QAccessible::Button)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (role() == QAccessible::Button && actionName == pressAction()) {
            QCoreApplication::postEvent(
                widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                        QStringLiteral(" ")));
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

// A one-line box whose text is one run of attributes from its first
// character to its last. Qt's own interface reports an empty run at every
// offset, and a screen reader that reads the line run by run drops the
// last character. The box is read-only or editable as the widget is.
class LineBox : public QAccessibleWidget,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface {
public:
    explicit LineBox(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly()) {
            box()->setText(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*selectionIndex*/) override { box()->deselect(); }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The caret's rectangle at `offset`, one character wide, on the screen.
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const int caret = box()->cursorPosition();
        const QFontMetrics metrics(box()->font());
        const QRect caretRect = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caretRect.x() - metrics.horizontalAdvance(text.left(caret))
                      + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, caretRect.y(), metrics.horizontalAdvance(text.at(offset)),
                          caretRect.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QString text = box()->text();
        for (int i = 0; i < text.size(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            *startOffset = *endOffset = qBound(0, offset, count);
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        QString value = box()->text();
        value.replace(startOffset, endOffset - startOffset, text);
        box()->setText(value);
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *roleFactory(const QString & /*className*/, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return new LineBox(box);
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

QString trimmedCaption(const QLabel *caption) { return caption->text().trimmed(); }

}  // namespace

void installAccessibleRoles()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(roleFactory);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    installAccessibleRoles();
    widget->setProperty(roleProperty, static_cast<int>(role));
}

Announcer::Announcer(QWidget *window) : QObject(window), notification_(new QLabel(window))
{
    notification_->setObjectName(QStringLiteral("announcement"));
    setAccessibleRole(notification_, QAccessible::Notification);
    // Out of sight: above and left of the window's own area.
    notification_->setGeometry(-100, -100, 1, 1);
    notification_->hide();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    const bool due = pending_.isEmpty();
    pending_ += (pending_.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    if (due)
        QTimer::singleShot(0, this, &Announcer::tell);
}

QString Announcer::lastAnnouncement() const { return notification_->text(); }

void Announcer::tell()
{
    if (pending_.isEmpty())
        return;
    notification_->hide();
    notification_->setText(pending_);
    pending_.clear();
    notification_->show();
}

void describeAnswer(QWidget *answer, const TextCatalogue &catalogue, const QString &item)
{
    answer->setAccessibleDescription(item.isEmpty() ? catalogue[TextKey::answerHint] : item);
}

void nameControls(const MainControls &c, const TextCatalogue &catalogue, const QString &item,
                  int relation)
{
    const Language language = catalogue.language();
    const auto spoken = [language](SpokenKey key) { return spokenText(key, language); };

    // Each box is read with the caption beside it; the captions are read
    // as the boxes' names, not once more on their own.
    c.questionNumberCaption->setBuddy(c.questionNumber);
    c.scoreCaption->setBuddy(c.scoreCount);
    c.relationSetCaption->setBuddy(c.relationSets);
    c.questionNumber->setAccessibleName(trimmedCaption(c.questionNumberCaption));
    c.scoreCount->setAccessibleName(trimmedCaption(c.scoreCaption));
    c.scorePercent->setAccessibleName(spoken(SpokenKey::scorePercentName));
    c.relationSets->setAccessibleName(trimmedCaption(c.relationSetCaption));
    c.relationSets->setAccessibleDescription(catalogue[TextKey::relationSetHint]);
    for (QLabel *caption :
         {c.questionNumberCaption, c.scoreCaption, c.relationSetCaption, c.instruction})
        caption->setAccessibleDescription(QString());

    c.answer->setAccessibleName(spoken(SpokenKey::answerName));
    describeAnswer(c.answer, catalogue, item);
    c.log->setAccessibleName(spoken(SpokenKey::logName));
    c.log->setAccessibleDescription(catalogue[TextKey::logHint]);
    c.picture->setAccessibleName(relationMeaning(relation, language));
    c.picture->setAccessibleDescription(catalogue[TextKey::relationHint]);
    c.noun->setAccessibleDescription(spoken(SpokenKey::nounDescription));
    c.pronoun->setAccessibleDescription(catalogue[TextKey::pronounHint]);
    c.statusLine->setAccessibleDescription(spoken(SpokenKey::statusLineName));
    c.characterList->setAccessibleDescription(spoken(SpokenKey::characterListName));

    c.start->setAccessibleDescription(catalogue[TextKey::startHint]);
    c.next->setAccessibleDescription(catalogue[TextKey::nextHint]);
    c.solution->setAccessibleDescription(catalogue[TextKey::solutionHint]);
    c.characterButton->setAccessibleDescription(catalogue[TextKey::charListHint]);
}

}  // namespace talven
