#include "ui/pictures.h"

#include <QFile>
#include <QHash>

#include "content/relations.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

#include "ui/recordedpicture.h"

namespace talven {

namespace {

constexpr int logoFrameCount = 3;

// Sizes the window icon offers to the window system, which takes all of them
// when a window is mapped; any other size is drawn from the vector file when
// it is asked for.
constexpr int iconSizes[] = {16, 24, 32, 48};
// The largest icon drawn, in device pixels a side. The window system asks
// for each of the sizes above at the screen's scale: at a scale of 1000 the
// 48-pixel icon would take 48,000 pixels a side, more bytes than Qt's X11
// code can count in an int.
constexpr int largestIconSide = 512;

// The recorded picture `resource`, read from the resources when first asked
// for; a null picture for any other path.
const RecordedPicture &recorded(const QString &resource)
{
    static QHash<QString, RecordedPicture> pictures;
    auto found = pictures.constFind(resource);
    if (found != pictures.constEnd())
        return *found;
    RecordedPicture picture;
    QFile file(resource);
    if (!resource.isEmpty() && file.open(QIODevice::ReadOnly))
        picture = readRecordedPicture(&file);
    return *pictures.insert(resource, picture);
}

// The name a drawn picture is kept under in the pixmap cache.
QString cacheKey(const QString &resource, QSize deviceSize, qreal devicePixelRatio)
{
    return QStringLiteral("talven:%1@%2x%3*%4")
        .arg(resource)
        .arg(deviceSize.width())
        .arg(deviceSize.height())
        .arg(devicePixelRatio);
}

// Draws the recorded picture `resource` onto a transparent pixmap of `size` device
// independent pixels, at `devicePixelRatio` device pixels each, so that it is
// sharp on a high-density screen.
QPixmap render(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (resource.isEmpty() || size.isEmpty() || !(devicePixelRatio > 0)
        || !qIsFinite(devicePixelRatio))
        return {};
    const QSize deviceSize = (QSizeF(size) * devicePixelRatio).toSize();
    const QString key = cacheKey(resource, deviceSize, devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (recorded(resource).isNull())
        return {};
    pixmap = QPixmap(deviceSize);
    if (pixmap.isNull())
        return {};
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPicture(&painter, resource, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

QString relationPictureResource(int relation)
{
    if (relation < 0 || relation >= relationCount)
        return {};
    return QStringLiteral(":/pictures/relation%1.qpic").arg(relation, 2, 10, QLatin1Char('0'));
}

QString logoFrameResource(int frame)
{
    if (frame < 1 || frame > logoFrameCount)
        return {};
    return QStringLiteral(":/pictures/logo%1.qpic").arg(frame);
}

QString windowIconResource() { return QStringLiteral(":/pictures/logo-green.qpic"); }

QString notebookResource() { return QStringLiteral(":/pictures/notebook.qpic"); }

bool paintPicture(QPainter *painter, const QString &resource, const QRectF &target)
{
    const RecordedPicture &picture = recorded(resource);
    if (picture.isNull() || painter == nullptr || !target.isValid())
        return false;
    painter->save();
    painter->translate(target.topLeft());
    painter->scale(target.width() / picture.size.width(), target.height() / picture.size.height());
    // A picture replays scaled by the device's resolution over the one it was
    // recorded at (pictures keep their physical size); the art is measured in
    // the painter's own units, on the PDF's 600 dots an inch as on a pixmap.
    const QPaintDevice *device = painter->device();
    if (device != nullptr && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter->scale(qreal(picture.picture.logicalDpiX()) / device->logicalDpiX(),
                       qreal(picture.picture.logicalDpiY()) / device->logicalDpiY());
    painter->drawPicture(QPointF(0, 0), picture.picture);
    painter->restore();
    return true;
}

QSizeF pictureSize(const QString &resource) { return recorded(resource).size; }

QPixmap relationPicture(int relation, QSize size, qreal devicePixelRatio)
{
    return render(relationPictureResource(relation), size, devicePixelRatio);
}

bool isRelationPictureDrawn(int relation, QSize size, qreal devicePixelRatio)
{
    const QString resource = relationPictureResource(relation);
    QPixmap pixmap;
    return !resource.isEmpty()
           && QPixmapCache::find(
               cacheKey(resource, (QSizeF(size) * devicePixelRatio).toSize(), devicePixelRatio),
               &pixmap);
}

QPixmap logoFrame(int frame, QSize size, qreal devicePixelRatio)
{
    return render(logoFrameResource(frame), size, devicePixelRatio);
}

namespace {

// Draws the icon from its recorded picture only at the sizes asked for, when they
// are asked for: the window system takes a few small ones when a window is
// mapped, and rendering every size up front would delay the first window.
class VectorIconEngine : public QIconEngine {
public:
    explicit VectorIconEngine(QString resource) : resource_(std::move(resource)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override
    {
        paintPicture(painter, resource_, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const QSize largest(largestIconSide, largestIconSide);
        if (size.width() > largest.width() || size.height() > largest.height())
            return render(resource_, size.scaled(largest, Qt::KeepAspectRatio), 1.0);
        return render(resource_, size, 1.0);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (int side : iconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new VectorIconEngine(resource_); }

private:
    QString resource_;
};

}  // namespace

QIcon windowIcon()
{
    static const QIcon icon(new VectorIconEngine(windowIconResource()));
    return icon;
}

QPixmap notebookPicture(QSize size, qreal devicePixelRatio)
{
    return render(notebookResource(), size, devicePixelRatio);
}

}  // namespace talven
