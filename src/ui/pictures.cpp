#include "ui/pictures.h"

#include "content/relations.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace talven {

namespace {

constexpr int logoFrameCount = 3;

// Sizes the window icon offers to the window system, which takes all of them
// when a window is mapped; any other size is drawn from the vector file when
// it is asked for.
constexpr int iconSizes[] = {16, 24, 32, 48};

// Draws the vector file `resource` onto a transparent pixmap of `size` device
// independent pixels, at `devicePixelRatio` device pixels each, so that it is
// sharp on a high-density screen.
QPixmap render(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (resource.isEmpty() || size.isEmpty() || !(devicePixelRatio > 0)
        || !qIsFinite(devicePixelRatio))
        return {};
    const QSize deviceSize = (QSizeF(size) * devicePixelRatio).toSize();
    const QString key = QStringLiteral("talven:%1@%2x%3*%4")
                            .arg(resource)
                            .arg(deviceSize.width())
                            .arg(deviceSize.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    pixmap = QPixmap(deviceSize);
    if (pixmap.isNull())
        return {};
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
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
    return QStringLiteral(":/pictures/relation%1.svg").arg(relation, 2, 10, QLatin1Char('0'));
}

QString logoFrameResource(int frame)
{
    if (frame < 1 || frame > logoFrameCount)
        return {};
    return QStringLiteral(":/pictures/logo%1.svg").arg(frame);
}

QString windowIconResource() { return QStringLiteral(":/pictures/logo-green.svg"); }

QString notebookResource() { return QStringLiteral(":/pictures/notebook.svg"); }

QPixmap relationPicture(int relation, QSize size, qreal devicePixelRatio)
{
    return render(relationPictureResource(relation), size, devicePixelRatio);
}

QPixmap logoFrame(int frame, QSize size, qreal devicePixelRatio)
{
    return render(logoFrameResource(frame), size, devicePixelRatio);
}

namespace {

// Draws the icon from its vector file only at the sizes asked for, when they
// are asked for: the window system takes a few small ones when a window is
// mapped, and rendering every size up front would delay the first window.
class VectorIconEngine : public QIconEngine {
public:
    explicit VectorIconEngine(QString resource) : resource_(std::move(resource)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override
    {
        QSvgRenderer renderer(resource_);
        renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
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
