/*
 * Tells a screen reader what the window's widgets are, what they are called and in which language
 * their text is. setAccessibleRole and setTextLanguage leave their choice as a property on the
 * widget; roleFactory reads the properties when Qt asks for the widget's interface and picks the
 * class that answers for it. Qt keeps an interface once it is made, so the properties have to be
 * there first or the interface has to be dropped. Announcer has texts spoken through a label of
 * such a role, and nameControls gives the controls their names and descriptions.
 */
#include "ui/accessibility.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "lang/catalogue.h"
#include "lang/spoken.h"
#include "ui/answerbox.h"
#include "ui/mainwindow_layout.h"
#include "ui/relationsetlist.h"

namespace talven {

namespace {

// Qt hands roleFactory nothing but a class name and the object, so the choices travel on the
// widget itself under these two names.
constexpr const char *roleProperty = "talvenAccessibleRole";
constexpr const char *languageProperty = "talvenTextLanguage";

// The attributes of a text in the language setTextLanguage() gave its
// widget: the language alone, or none where no language was given, so that
// the screen reader reads it in the voice it reads the dialogue in.
QString languageAttributes(const QWidget *widget)
{
    // A property never set reads as an empty string, so "no language given" and "language set to
    // empty" come to the same.
    const QString language = widget->property(languageProperty).toString();
    if (language.isEmpty())
        return QString();
    // The language "hu" gives "language:hu;", the name, colon, value and semicolon form in which
    // text attributes are written.
    return QStringLiteral("language:") + language + QLatin1Char(';');
}

// The run of attributes at `offset` in a text of `count` characters: the
// whole text, in its widget's language. Outside the text the run is empty.
QString wholeTextRun(const QWidget *widget, int count, int offset, int *startOffset, int *endOffset)
{
    // The end of a run is one past its last character. With 5 characters, offsets 0 to 4 all give
    // the run 0-5, offset 5 gives the empty run 5-5 and offset -1 gives 0-0. An empty text has no
    // offset inside it.
    if (offset < 0 || offset >= count) {
        *startOffset = *endOffset = qBound(0, offset, count);
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    // Read from the widget at each call, so a later change of language shows without a new
    // interface.
    return languageAttributes(widget);
}

// The interfaces that report their widget's text language; an interface of
// another kind, made before the language was set, is made again.
class LanguageAware {
public:
    // The class carries no functions of its own. It is a mark that setTextLanguage() looks for
    // with a dynamic_cast, to tell whether an interface can stay.
    LanguageAware() = default;
    LanguageAware(const LanguageAware &) = delete;
    LanguageAware &operator=(const LanguageAware &) = delete;
    LanguageAware(LanguageAware &&) = delete;
    LanguageAware &operator=(LanguageAware &&) = delete;
    virtual ~LanguageAware() = default;
};

// A widget with a role of its own. A label's name is its text unless it has
// an accessible name; a push button can be pressed.
class RoleWidget : public QAccessibleWidget {
public:
    RoleWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the label goes before its text, and the base class returns it.
        // This name is what is read when Announcer shows its label.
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
                public QAccessibleEditableTextInterface,
                public LanguageAware {
public:
    explicit LineBox(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare void pointer, and each base lies at its own place in the object.
        // The cast to the exact base must therefore come before the conversion, or the caller
        // would use the wrong part of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // Asked anew at each call, so a box that turns read-only stops offering the editing
        // interface at once.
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
        // The value is the content of the box; the name and description come from the base class,
        // which takes them from what nameControls() set.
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
        // A line edit has one selection at most, so 0 is the only index that can match. Three
        // characters selected from 2 on give 2-5; with nothing selected both offsets stay 0.
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // With room for one selection only, adding one replaces the one before.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*selectionIndex*/) override { box()->deselect(); }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length where the interface gives two offsets: 2 and 5
        // become start 2, length 3.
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
        // The offset just past the last character is a place for the caret but has no character,
        // so it gets an empty rectangle too.
        if (offset < 0 || offset >= text.size())
            return QRect();
        // The box scrolls a long text sideways, and the caret's rectangle already takes that into
        // account, so the x is reckoned from the caret. With the caret at x 40, 30 pixels of text
        // before it and 10 before `offset`, the character begins at 40 - 30 + 10 = 20.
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
        // Asks characterRect() for one character after another, so both functions agree on where a
        // character is. A point beside the text, or an empty box, gives -1.
        for (int i = 0; i < text.size(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return wholeTextRun(box(), characterCount(), offset, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        // Deleting puts nothing in place of a range, and inserting fills an empty range. Both go
        // through replaceText(), which holds the one check for a read-only box.
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        // Range 1-3 of "abcd" replaced by "x" gives "axd".
        QString value = box()->text();
        value.replace(startOffset, endOffset - startOffset, text);
        // setText() puts the caret at the end and clears the undo history. It sends textChanged
        // but not textEdited, so code that listens for typing alone does not hear of this change.
        box()->setText(value);
    }

private:
    // The constructor takes nothing but a QLineEdit, so the cast needs no check.
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

// A label whose text is in a language of its own: static text, named by
// its text, whose accessible text is one run of attributes in that
// language.
class LanguageLabel : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public LanguageAware {
public:
    explicit LanguageLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The text is the name only while no accessible name is set; setting one would hide the
        // text from a reader that asks for the name.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    // This interface offers neither a selection nor a caret: the calls that ask report none, and
    // those that would set one do nothing.
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The label draws its text on one line, aligned in its contents.
        const QString text = label()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const QFontMetrics metrics(label()->font());
        // alignedRect() places a box of the text's size in the label as the alignment says: a
        // centred text 40 wide in contents 100 wide begins 30 from their left edge. The layout
        // direction is passed because it swaps left and right in a right-to-left layout.
        const QRect line = QStyle::alignedRect(
            label()->layoutDirection(), label()->alignment(),
            QSize(metrics.horizontalAdvance(text), metrics.height()), label()->contentsRect());
        const QRect local(line.x() + metrics.horizontalAdvance(text.left(offset)), line.y(),
                          metrics.horizontalAdvance(text.at(offset)), line.height());
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // An offset counts as hit when the point lies in its characterRect(); a point in the empty
        // part of the label gives -1.
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return wholeTextRun(label(), characterCount(), offset, startOffset, endOffset);
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// A text box whose text is in a language of its own: read as Qt reads a
// text box, line by line as the box lays it out, and its text is one run of
// attributes in that language.
class LanguageTextBox : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public LanguageAware {
public:
    explicit LanguageTextBox(QTextEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // As in LineBox, editing is offered only while the box can be edited.
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        // The flag that sets this box apart from LineBox: it tells the reader that there are lines
        // to move through.
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !edit()->isReadOnly()) {
            // setPlainText() replaces the whole document and drops its undo history, where
            // replaceText() below changes only a range.
            edit()->setPlainText(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*selectionIndex*/) override
    {
        // textCursor() gives a copy. Clearing its selection changes nothing in the box until
        // setTextCursor() hands it back.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override
    {
        // The caret ends up at `endOffset`, the moving end of the range, and the anchor at
        // `startOffset`.
        edit()->setTextCursor(range(startOffset, endOffset));
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        // Both ends are the same, so moving the caret also drops a selection.
        edit()->setTextCursor(range(position, position));
    }
    QString text(int startOffset, int endOffset) const override
    {
        // The document separates paragraphs and lines with characters of
        // its own; a screen reader reads a new line.
        QString text = range(startOffset, endOffset).selectedText();
        // One character takes the place of one, so offsets in the returned text still fit those of
        // the document.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    // An empty document counts 1 in Qt and gives 0 here; "ab" counts 3 and gives 2.
    int characterCount() const override
    {
        // The document's count takes in the separator after its last
        // paragraph.
        return edit()->document()->characterCount() - 1;
    }
    // The boundaries of lines are those of the box's layout, as the caret
    // moves from line to line.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        QPair<int, int> unit = boundaries(offset, boundaryType);
        unit = boundaries(unit.first - 1, boundaryType);
        return unitText(unit, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        const QPair<int, int> unit = boundaries(offset, boundaryType);
        // Words and characters can be looked up from the end of the unit, but the end of a line
        // still belongs to that line. In "ab\ncd" the line at offset 0 is 0-2, and position 2
        // gives 0-2 again; one step further, position 3 gives 3-5, "cd".
        QPair<int, int> next = boundaries(unit.second, boundaryType);
        // A line that wraps at a blank ends before it, where the line
        // itself is found again: the next one begins after the blank.
        if (next == unit && unit.second < characterCount())
            next = boundaries(unit.second + 1, boundaryType);
        return unitText(next, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return unitText(boundaries(offset, boundaryType), startOffset, endOffset);
    }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QTextCursor at = range(offset, offset);
        // cursorRect() answers in the coordinates of the viewport, with scrolling taken in. That
        // is why the viewport, and not the box with its frame, maps the point to the screen.
        const QRect caret = edit()->cursorRect(at);
        const QString character = text(offset, offset + 1);
        const int width = QFontMetrics(at.charFormat().font()).horizontalAdvance(character);
        return QRect(edit()->viewport()->mapToGlobal(caret.topLeft()),
                     QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // Text scrolled out of sight still has a place in the document, so a point outside the
        // viewport is turned away before the hit test could match it to hidden text.
        const QPoint inViewport = edit()->viewport()->mapFromGlobal(point);
        if (!edit()->viewport()->rect().contains(inViewport))
            return -1;
        // The layout knows nothing of scrolling. A point 10 below the top of a view scrolled down
        // by 200 lies at 210 in the document.
        const QPoint inDocument(inViewport.x() + edit()->horizontalScrollBar()->value(),
                                inViewport.y() + edit()->verticalScrollBar()->value());
        // With ExactHit the layout gives -1 for a point on no text, as this function must; a fuzzy
        // hit would give the nearest position.
        return edit()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return wholeTextRun(edit(), characterCount(), offset, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (edit()->isReadOnly())
            return;
        // insertText() first removes what the cursor has selected, so an empty `text` deletes the
        // range, which deleteText() relies on. The change goes through the document and can be
        // undone.
        QTextCursor cursor = range(startOffset, endOffset);
        cursor.insertText(text);
    }

private:
    QTextEdit *edit() const { return static_cast<QTextEdit *>(widget()); }

    // A cursor of the box's document from `startOffset` to `endOffset`,
    // each kept within the text.
    QTextCursor range(int startOffset, int endOffset) const
    {
        const int count = characterCount();
        QTextCursor cursor(edit()->document());
        // QTextCursor refuses a position outside the document and stays where it was, so offsets
        // from a screen reader are bounded first. This call sets both ends of the cursor; the next
        // moves only the caret and leaves the anchor behind.
        cursor.setPosition(qBound(0, startOffset, count));
        cursor.setPosition(qBound(0, endOffset, count), QTextCursor::KeepAnchor);
        return cursor;
    }
    QPair<int, int> boundaries(int offset, QAccessible::TextBoundaryType boundaryType) const
    {
        // Qt's helper works from a cursor's position, so the offset is passed as a cursor with
        // nothing selected. It returns the first offset of the unit and the one past its last.
        return QAccessible::qAccessibleTextBoundaryHelper(range(offset, offset), boundaryType);
    }
    QString unitText(QPair<int, int> unit, int *startOffset, int *endOffset) const
    {
        *startOffset = unit.first;
        *endOffset = unit.second;
        return text(unit.first, unit.second);
    }
};

// The order of the tests decides. A line edit becomes a LineBox whatever its properties; a role
// goes before a language, so a widget with both gets a RoleWidget, which does not report the
// language. Null leaves the widget to Qt's own interfaces.
QAccessibleInterface *roleFactory(const QString & /*className*/, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return new LineBox(box);
    // An unset property is an invalid QVariant. Testing for that, and not for 0, tells "no role
    // given" from any role number.
    const QVariant role = widget->property(roleProperty);
    if (role.isValid())
        return new RoleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    // An empty language counts as none, so such a widget is read as Qt reads it.
    if (widget->property(languageProperty).toString().isEmpty())
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(widget))
        return new LanguageLabel(label);
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return new LanguageTextBox(edit);
    // A language on a widget of another kind has no class here to report it.
    return nullptr;
}

// Blanks around a caption may serve its look, but they have no place in a name that is read aloud.
QString trimmedCaption(const QLabel *caption) { return caption->text().trimmed(); }

}  // namespace

void installAccessibleRoles()
{
    // Both setters call this function, so the flag makes the later calls do nothing. Line edits
    // need no property: once the factory is in place, an interface newly made for one is a
    // LineBox.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(roleFactory);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    installAccessibleRoles();
    // An interface that Qt has already made for the widget is not dropped here, so the role must
    // be set before anything asks for one.
    widget->setProperty(roleProperty, static_cast<int>(role));
}

void setTextLanguage(QWidget *widget, const QString &language)
{
    installAccessibleRoles();
    // The property must be set before the query below, which makes an interface if there is none
    // yet: roleFactory then finds the language already.
    widget->setProperty(languageProperty, language);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A LanguageAware interface reads the property at each call and can stay. Another kind was
    // chosen without regard to the language; it is taken out of Qt's store, and the next query
    // goes through roleFactory again.
    if (face && !dynamic_cast<LanguageAware *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

// The announcer and its label are both children of `window` and are deleted with it.
Announcer::Announcer(QWidget *window) : QObject(window), notification_(new QLabel(window))
{
    notification_->setObjectName(QStringLiteral("announcement"));
    // The label is new and has no interface yet, so the role is in time for roleFactory, which
    // gives it a RoleWidget named by its text.
    setAccessibleRole(notification_, QAccessible::Notification);
    // Out of sight: above and left of the window's own area.
    notification_->setGeometry(-100, -100, 1, 1);
    notification_->hide();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    // Empty pending text means that no call of tell() is waiting. Only the first text of a batch
    // starts the timer, and later ones join it.
    const bool due = pending_.isEmpty();
    // "Right." and then "Next item." in the same turn become "Right. Next item.", told once, so
    // the second does not cut off the first.
    pending_ += (pending_.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    // A timer of 0 fires when control is back in the event loop, after the code that is now
    // changing the window. As the timer is tied to this object, it does not fire once the
    // announcer is gone.
    if (due)
        QTimer::singleShot(0, this, &Announcer::tell);
}

// This is the text last told; one still waiting in pending_ does not show here until tell() has
// run.
QString Announcer::lastAnnouncement() const { return notification_->text(); }

void Announcer::tell()
{
    if (pending_.isEmpty())
        return;
    // Qt reports a widget to screen readers when it comes into view, and the label stays shown
    // after each announcement. Without hiding it first, show() would do nothing the second time.
    // The text is set in between, so that it is in place when the report goes out.
    notification_->hide();
    notification_->setText(pending_);
    // Cleared before show(), so a text announced in answer to the label's appearing would start a
    // timer of its own.
    pending_.clear();
    notification_->show();
}

void describeAnswer(QWidget *answer, const TextCatalogue &catalogue, const QString &item)
{
    // Between items the box falls back to the general hint on how to answer. nameControls() comes
    // through here too, so the description follows one rule wherever it is set.
    answer->setAccessibleDescription(item.isEmpty() ? catalogue[TextKey::answerHint] : item);
}

// Sets the texts anew from `catalogue`, so it can be called again after a change of language. The
// captions must have their new text by then, since the names of their boxes are copied from them.
// `item` and `relation` are passed in so that the current item keeps its description and picture
// name.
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
    // The name is a copy of the caption's text at this moment and does not follow a later change
    // of the caption.
    c.questionNumber->setAccessibleName(trimmedCaption(c.questionNumberCaption));
    c.scoreCount->setAccessibleName(trimmedCaption(c.scoreCaption));
    // The score caption already names the count, so the percentage takes its name from the spoken
    // texts.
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
    // A picture has no text to read, so its name is the relation in words. It holds for the
    // `relation` passed in and must be set again when another picture is shown.
    c.picture->setAccessibleName(relationMeaning(relation, language));
    c.picture->setAccessibleDescription(catalogue[TextKey::relationHint]);
    // The noun and the pronoun get a description but no name: on a label, an accessible name would
    // take the place of its text, and the word itself would not be read.
    c.noun->setAccessibleDescription(spoken(SpokenKey::nounDescription));
    c.pronoun->setAccessibleDescription(catalogue[TextKey::pronounHint]);
    c.statusLine->setAccessibleDescription(spoken(SpokenKey::statusLineName));
    c.characterList->setAccessibleDescription(spoken(SpokenKey::characterListName));

    // The buttons likewise keep the text on them as their name; only the hint is added.
    c.start->setAccessibleDescription(catalogue[TextKey::startHint]);
    c.next->setAccessibleDescription(catalogue[TextKey::nextHint]);
    c.solution->setAccessibleDescription(catalogue[TextKey::solutionHint]);
    c.characterButton->setAccessibleDescription(catalogue[TextKey::charListHint]);
}

}  // namespace talven
