/*
 * Stores a recorded picture in a device and loads it back, both sides streaming the same fields in
 * the same order, so a change to one must be made in the other. A failed read gives a null
 * picture, never a half-filled one.
 */
#include "ui/recordedpicture.h"

#include <QByteArray>
#include <QDataStream>

namespace talven {

namespace {

constexpr quint32 magic = 0x544c5650;  // "TLVP"
constexpr quint16 formatVersion = 1;
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;

}  // namespace

bool writeRecordedPicture(QIODevice *device, QSizeF size, const QPicture &picture)
{
    if (picture.isNull())
        return false;
    const QByteArray commands(picture.data(), picture.size());
    QDataStream out(device);
    out.setVersion(streamVersion);
    out << magic << formatVersion << size << commands;
    return out.status() == QDataStream::Ok;
}

RecordedPicture readRecordedPicture(QIODevice *device)
{
    QDataStream in(device);
    in.setVersion(streamVersion);
    quint32 fileMagic = 0;
    quint16 version = 0;
    in >> fileMagic >> version;
    // Checked before the rest is read, so that the bytes of a foreign file or another format
    // version are not taken for a size and commands.
    if (in.status() != QDataStream::Ok || fileMagic != magic || version != formatVersion)
        return RecordedPicture();
    RecordedPicture recorded;
    QByteArray commands;
    in >> recorded.size >> commands;
    if (in.status() != QDataStream::Ok || !recorded.size.isValid() || recorded.size.isEmpty())
        return RecordedPicture();
    recorded.picture.setData(commands.constData(), uint(commands.size()));
    if (recorded.picture.isNull())
        return RecordedPicture();
    return recorded;
}

}  // namespace talven
