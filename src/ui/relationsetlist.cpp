#include "ui/relationsetlist.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/textfit.h"

namespace talven {

namespace {

// QComboBox selects the entry whose text the field holds when the field
// loses the focus or takes Enter. The field keeps quiet at those moments,
// so typing never selects a set.
class PromptField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            const QSignalBlocker quiet(this);
            QLineEdit::keyPressEvent(event);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

}  // namespace

RelationSetList::RelationSetList(QWidget *parent) : QComboBox(parent)
{
    setLineEdit(new PromptField(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(6);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &RelationSetList::chosen);
}

void RelationSetList::fill(const QStringList &entries, const QString &prompt)
{
    clear();
    addItems(entries);
    setCurrentIndex(-1);
    setEditText(prompt);
    fitFontToEntries(entries + QStringList{prompt});
}

void RelationSetList::fitFontToEntries(const QStringList &texts)
{
    // The field shows one entry at a time; the layout's size is kept unless
    // the widest of them would be cut off in the fonts this system has.
    if (!layoutFont_)
        layoutFont_ = font();
    QFont fitting = *layoutFont_;
    const QSize room(lineEdit()->contentsRect().width() - 2 * lineEditTextMargin,
                     lineEdit()->contentsRect().height());
    for (const QString &text : texts) {
        QFont candidate = fitting;
        while (!textFits(candidate, text, room, Qt::AlignLeft | Qt::AlignVCenter)
               && candidate.pointSizeF() - 0.25 >= 7.0)
            candidate.setPointSizeF(candidate.pointSizeF() - 0.25);
        if (candidate.pointSizeF() < fitting.pointSizeF())
            fitting = candidate;
    }
    if (font() != fitting)
        setFont(fitting);
}

bool RelationSetList::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled widget gets no clicks of its own; the filter sees them first.
    if (event->type() == QEvent::MouseButtonPress && !isEnabled()) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit clickedWhileLocked();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace talven
