#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace talven {

// Where a caption would be cut off, in the fonts this system resolved, it is
// drawn in a smaller size of its font instead: the layout's size where the
// text fits, otherwise the largest smaller size that does, in steps of a
// quarter point down to 7 points (at a window's zoom, that part of them).

// Whether `text`, drawn with `flags` (alignment, word wrap) in `font`, fits a
// box of `room`.
bool textFits(const QFont &font, const QString &text, QSize room, int flags);

// The flags a label draws its plain text with.
int labelTextFlags(const QLabel *label);

// Gives the label the size of its layout font at which its text fits `room`,
// which starts at the top-left of its contents rectangle. The layout font is
// kept on the label, so a shorter text later gets its full size back.
void fitLabelText(QLabel *label, QSize room);

// Gives the label `font` as its layout font, the size it is drawn in where
// its text fits, for a window drawn at `zoom`.
void setLayoutFont(QLabel *label, const QFont &font, qreal zoom = 1.0);

// The zoom of the window the label was last given a layout font for.
qreal layoutZoom(const QLabel *label);

// The part of the label's contents rectangle that its parent shows.
QSize visibleRoom(const QLabel *label);

}  // namespace talven
