#pragma once

#include <QIODevice>
#include <QPicture>
#include <QSizeF>

namespace talven {

// A vector picture recorded from the artwork: the painter commands of its
// rendering in the art's own coordinates, and the size of the area they
// fill. Drawing it needs Qt Gui only, at any size and on any device: screen
// pixmaps at any scale, or the vector PDF of the worksheet.
struct RecordedPicture {
    QSizeF size;
    QPicture picture;

    bool isNull() const { return size.isEmpty(); }
};

// The file format, which the build machine writes and every platform reads:
// a fixed header, the size and QPicture's own data, in QDataStream's
// big-endian encoding of a fixed Qt version.
bool writeRecordedPicture(QIODevice *device, QSizeF size, const QPicture &picture);
RecordedPicture readRecordedPicture(QIODevice *device);

}  // namespace talven
