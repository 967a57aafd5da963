#pragma once

// Where a label draws its text, for the tests that look at what a learner
// sees of it.

#include <QFontMetrics>
#include <QLabel>

namespace talven {

// In the label's parent's coordinates: the height of its lines from the top
// of its contents rectangle and their width; for a text of one line the
// width its ink takes, so that the side bearing of a last letter may touch
// the box's edge.
inline QRect textRect(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect().translated(label->pos());
    const int align = static_cast<int>(label->alignment());
    if (label->wordWrap())
        return metrics.boundingRect(box, align | Qt::TextWordWrap, label->text());
    const QRect logical = metrics.boundingRect(box, align, label->text());
    const QRect ink = metrics.tightBoundingRect(label->text());
    return {logical.left() + ink.left(), logical.top(), ink.width(), logical.height()};
}

}  // namespace talven
