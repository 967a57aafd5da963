#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace talven {

// The drill's artwork: vector pictures recorded from the art's files when the
// program is built, compiled into the program and drawn only when first asked
// for, at the size and scale asked for.

// The picture of place relation `relation` (0-30); a null pixmap outside.
QPixmap relationPicture(int relation, QSize size, qreal devicePixelRatio = 1.0);

// Whether the picture of `relation` at that size and scale has been drawn
// and is kept, so that relationPicture() gives it without drawing it again.
bool isRelationPictureDrawn(int relation, QSize size, qreal devicePixelRatio = 1.0);

// The program logo: frame 1, 2 or 3 of the animation (red lettering).
QPixmap logoFrame(int frame, QSize size, qreal devicePixelRatio = 1.0);

// The logo with green lettering: the icon of both windows.
QIcon windowIcon();

// The notebook with a pencil of the About window.
QPixmap notebookPicture(QSize size, qreal devicePixelRatio = 1.0);

// The resource paths of the recorded pictures behind the pictures above, for
// callers that draw them themselves; an empty string outside the valid range.
QString relationPictureResource(int relation);
QString logoFrameResource(int frame);
QString windowIconResource();
QString notebookResource();

// Draws the recorded picture `resource` onto `painter`, scaled to fill
// `target`, as vectors: on a PDF page it stays resolution-independent.
// Returns false, drawing nothing, when `resource` is no recorded picture.
bool paintPicture(QPainter *painter, const QString &resource, const QRectF &target);

// The size of the area the art of `resource` was drawn in (its view box);
// an empty size when `resource` is no recorded picture.
QSizeF pictureSize(const QString &resource);

}  // namespace talven
