#include "ui/pictures.h"

#include <QFile>
#include <QHash>

#include "content/relations.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>

#include <future>

#include "ui/recordedpicture.h"

namespace talven {

namespace {

constexpr int logoFrameCount = 3;

// Sizes the window icon offers to the window system, which takes all of them
// when a window is mapped; any other size is drawn from the vector file when
// it is asked for.
constexpr int iconSizes[] = {16, 24, 32, 48};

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

bool validRequest(const QString &resource, QSize size, qreal devicePixelRatio)
{
    return !resource.isEmpty() && !size.isEmpty() && devicePixelRatio > 0
           && qIsFinite(devicePixelRatio);
}

QSize deviceSizeOf(QSize size, qreal devicePixelRatio)
{
    return (QSizeF(size) * devicePixelRatio).toSize();
}

// The name a drawing is kept under, in the pixmap cache and ahead.
QString drawingKey(const QString &resource, QSize deviceSize, qreal devicePixelRatio)
{
    return QStringLiteral("talven:%1@%2x%3*%4")
        .arg(resource)
        .arg(deviceSize.width())
        .arg(deviceSize.height())
        .arg(devicePixelRatio);
}

// Replays `picture` onto `painter`, scaled to fill `target`.
void replay(QPainter *painter, const RecordedPicture &picture, const QRectF &target)
{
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
}

// Draws `picture` onto the transparent `device`, whole, antialiased.
void drawWhole(QPaintDevice *device, const RecordedPicture &picture, QSize deviceSize)
{
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    replay(&painter, picture, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
}

// The drawings begun by drawPicturesAhead(), by their keys. Only the main
// thread asks for them; the thread that draws them hands them over whole.
struct DrawingsAhead {
    QSet<QString> keys;
    std::future<QHash<QString, QImage>> drawing;
    QHash<QString, QImage> drawn;

    // The drawing of `key`, once, if it was begun ahead; a null image
    // otherwise. Waits for the drawings if they are not done yet.
    QImage take(const QString &key)
    {
        if (!keys.contains(key))
            return {};
        if (drawing.valid())
            drawn = drawing.get();
        keys.remove(key);
        return drawn.take(key);
    }
};

DrawingsAhead &drawingsAhead()
{
    static DrawingsAhead ahead;
    return ahead;
}

// Draws the recorded picture `resource` onto a transparent pixmap of `size` device
// independent pixels, at `devicePixelRatio` device pixels each, so that it is
// sharp on a high-density screen.
QPixmap render(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (!validRequest(resource, size, devicePixelRatio))
        return {};
    const QSize deviceSize = deviceSizeOf(size, devicePixelRatio);
    const QString key = drawingKey(resource, deviceSize, devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (QImage drawn = drawingsAhead().take(key); !drawn.isNull()) {
        pixmap = QPixmap::fromImage(std::move(drawn));
    } else {
        const RecordedPicture &picture = recorded(resource);
        if (picture.isNull())
            return {};
        pixmap = QPixmap(deviceSize);
        if (pixmap.isNull())
            return {};
        pixmap.fill(Qt::transparent);
        drawWhole(&pixmap, picture, deviceSize);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void waitForDrawingsAhead()
{
    DrawingsAhead &ahead = drawingsAhead();
    if (ahead.drawing.valid())
        ahead.drawn = ahead.drawing.get();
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
    replay(painter, picture, target);
    return true;
}

void drawPicturesAhead(const QList<PictureRequest> &requests)
{
    DrawingsAhead &ahead = drawingsAhead();
    if (ahead.drawing.valid() || !QCoreApplication::instance())
        return;
    struct Job {
        QString key;
        QString resource;
        QImage image;
        QSize deviceSize;
    };
    QList<Job> jobs;
    for (const PictureRequest &request : requests) {
        if (!validRequest(request.resource, request.size, request.devicePixelRatio))
            continue;
        const QSize deviceSize = deviceSizeOf(request.size, request.devicePixelRatio);
        const QString key = drawingKey(request.resource, deviceSize, request.devicePixelRatio);
        QPixmap cached;
        if (ahead.keys.contains(key) || QPixmapCache::find(key, &cached))
            continue;
        // The images are made here: a new image takes its resolution from
        // the screen, which only this thread may ask for. They have the
        // pixmaps' format and resolution, so that the drawings are the
        // pixmaps' pixel for pixel.
        QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            continue;
        image.fill(Qt::transparent);
        ahead.keys.insert(key);
        jobs.append({key, request.resource, std::move(image), deviceSize});
    }
    if (jobs.isEmpty())
        return;
    ahead.drawing = std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
        // The thread reads its own copies of the pictures: the cache of
        // recorded() belongs to the main thread.
        QHash<QString, RecordedPicture> pictures;
        QHash<QString, QImage> drawn;
        for (Job &job : jobs) {
            auto picture = pictures.find(job.resource);
            if (picture == pictures.end()) {
                QFile file(job.resource);
                picture = pictures.insert(job.resource, file.open(QIODevice::ReadOnly)
                                                            ? readRecordedPicture(&file)
                                                            : RecordedPicture());
            }
            if (picture->isNull())
                continue;
            drawWhole(&job.image, *picture, job.deviceSize);
            drawn.insert(job.key, job.image);
        }
        return drawn;
    });
    // The application object outlives the drawing.
    qAddPostRoutine(waitForDrawingsAhead);
}

QList<PictureRequest> windowIconRequests()
{
    QList<PictureRequest> requests;
    for (int side : iconSizes)
        requests.append({windowIconResource(), QSize(side, side), 1.0});
    return requests;
}

QSizeF pictureSize(const QString &resource) { return recorded(resource).size; }

QPixmap relationPicture(int relation, QSize size, qreal devicePixelRatio)
{
    return render(relationPictureResource(relation), size, devicePixelRatio);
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
