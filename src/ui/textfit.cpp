/*
 * Shrinks a label's font until its text fits, measuring with the flags the label draws with. The
 * full-size font and the zoom stay on the label as properties, so each fit starts from full size,
 * not from the last result.
 */
#include "ui/textfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace talven {

namespace {

constexpr qreal smallestPoints = 7.0;
constexpr qreal pointStep = 0.25;
constexpr char layoutFontProperty[] = "talvenLayoutFont";
constexpr char layoutZoomProperty[] = "talvenLayoutZoom";

QFont layoutFont(QLabel *label)
{
    QVariant stored = label->property(layoutFontProperty);
    // The first call takes the font the label has at that moment; one set directly on the label
    // later is undone by the next fit.
    if (!stored.isValid()) {
        stored = label->font();
        label->setProperty(layoutFontProperty, stored);
    }
    return stored.value<QFont>();
}

}  // namespace

bool textFits(const QFont &font, const QString &text, QSize room, int flags)
{
    // Laid out in a box of the room, the text's lines may still be wider
    // (a word longer than the line) or more than the room holds.
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

int labelTextFlags(const QLabel *label)
{
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

void fitLabelText(QLabel *label, QSize room)
{
    QFont font = layoutFont(label);
    const QString text = label->text();
    const int flags = labelTextFlags(label);
    const qreal zoom = layoutZoom(label);
    const qreal smallest = smallestPoints * zoom;
    const qreal step = pointStep * zoom;
    // At zoom 2 the step is 0.5 and the floor 14: 15 points can go to 14.5 and 14 but no further,
    // even if the text is still cut off.
    while (!textFits(font, text, room, flags) && font.pointSizeF() - step >= smallest)
        font.setPointSizeF(font.pointSizeF() - step);
    if (label->font() != font)
        label->setFont(font);
}

void setLayoutFont(QLabel *label, const QFont &font, qreal zoom)
{
    label->setProperty(layoutFontProperty, font);
    label->setProperty(layoutZoomProperty, zoom);
    label->setFont(font);
}

qreal layoutZoom(const QLabel *label)
{
    const QVariant zoom = label->property(layoutZoomProperty);
    return zoom.isValid() ? zoom.toReal() : 1.0;
}

QSize visibleRoom(const QLabel *label)
{
    // Moved into the parent's coordinates for the overlap: contents 100 wide starting at 250 in a
    // parent 300 wide leave 50.
    QRect room = label->contentsRect().translated(label->pos());
    if (const QWidget *parent = label->parentWidget())
        room &= parent->rect();
    return room.size();
}

}  // namespace talven
