#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace talven {

// The drill's artwork, drawn from vector files compiled into the program and
// rendered only when first asked for, at the size and scale asked for.

// The picture of place relation `relation` (0-30); a null pixmap outside.
QPixmap relationPicture(int relation, QSize size, qreal devicePixelRatio = 1.0);

// The program logo: frame 1, 2 or 3 of the animation (red lettering).
QPixmap logoFrame(int frame, QSize size, qreal devicePixelRatio = 1.0);

// The logo with green lettering: the icon of both windows.
QIcon windowIcon();

// The notebook with a pencil of the About window.
QPixmap notebookPicture(QSize size, qreal devicePixelRatio = 1.0);

// The resource paths of the vector files behind the pictures above, for
// callers that draw them themselves; an empty string outside the valid range.
QString relationPictureResource(int relation);
QString logoFrameResource(int frame);
QString windowIconResource();
QString notebookResource();

}  // namespace talven
