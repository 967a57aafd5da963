#include "ui/zoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>

#include "ui/centre.h"

namespace talven {

namespace {

// Zooms differ by no less than this, so that rounding leaves a window alone.
constexpr qreal zoomStep = 1.0 / 1024;

// The zoom settleScaleFactor() took over, for the process.
qreal &largestZoomSetting()
{
    static qreal zoom = 1.0;
    return zoom;
}

}  // namespace

void settleScaleFactor()
{
    constexpr char name[] = "QT_SCALE_FACTOR";
    if (qEnvironmentVariableIsEmpty(name))
        return;
    const QByteArray given = qgetenv(name);
    bool ok = false;
    const double factor = given.toDouble(&ok);
    const auto say = [&given](const char *what) {
        std::fprintf(stderr, "talven: QT_SCALE_FACTOR=%s %s\n", given.constData(), what);
    };
    if (!ok || !std::isfinite(factor) || factor <= 0) {
        say("is no finite positive number; ignored");
        qunsetenv(name);
    } else if (factor > largestScaleFactor) {
        say("is above 8; the windows are drawn at 8");
        qputenv(name, QByteArray::number(largestScaleFactor));
    } else if (factor < 1) {
        if (factor < smallestLegibleDeviceZoom)
            say("is below 0.6, where text is no longer legible; the windows are drawn at 0.6");
        largestZoomSetting() = qMax(factor, smallestLegibleDeviceZoom);
        qunsetenv(name);
    }
}

qreal largestZoom() { return largestZoomSetting(); }

qreal fittingZoom(QSize design, int unzoomedHeight, QMargins frame, const QRect &available,
                  qreal devicePixelRatio, qreal largest)
{
    if (design.isEmpty() || available.isEmpty())
        return largest;
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / design.width();
    const qreal down =
        qreal(available.height() - frame.top() - frame.bottom() - unzoomedHeight) / design.height();
    qreal zoom = std::floor(qMin(across, down) / zoomStep) * zoomStep;
    const qreal legible = smallestLegibleDeviceZoom / qMax(devicePixelRatio, qreal(0.01));
    zoom = qMax(zoom, qMin(legible, largest));
    return qMin(zoom, largest);
}

int zoomed(int length, qreal zoom) { return qRound(length * zoom); }

QRect zoomed(const QRect &rect, qreal zoom)
{
    // Both edges are rounded, so that controls that meet in the layout still
    // meet when zoomed.
    const int left = zoomed(rect.left(), zoom);
    const int top = zoomed(rect.top(), zoom);
    return {left, top, zoomed(rect.left() + rect.width(), zoom) - left,
            zoomed(rect.top() + rect.height(), zoom) - top};
}

ScreenZoom::ScreenZoom(QWidget *window, QSize design, std::function<int()> unzoomedHeight,
                       std::function<void(qreal)> apply)
    : QObject(window),
      window_(window),
      design_(design),
      unzoomedHeight_(std::move(unzoomedHeight)),
      apply_(std::move(apply))
{
    window->installEventFilter(this);
    watchHandle();
    update();
}

void ScreenZoom::update()
{
    updateQueued_ = false;
    if (!window_)
        return;
    watchHandle();
    QScreen *screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    watchScreen(screen);
    if (!screen)
        return;
    // Between its first show and the window manager's word on its frame, a
    // window seems to have none: the last frame known stands in.
    QMargins frame = estimatedFrame(window_);
    if (frame.isNull())
        frame = lastFrame_;
    lastFrame_ = frame;
    // At a scale above 1 the frame is known in whole pixels of the window,
    // and a frame edge narrower than one of them may have been rounded away.
    if (screen->devicePixelRatio() > 1)
        frame += QMargins(1, 1, 1, 1);
    const qreal zoom =
        fittingZoom(design_, unzoomedHeight_ ? unzoomedHeight_() : 0, frame,
                    screen->availableGeometry(), screen->devicePixelRatio(), largestZoom());
    if (qAbs(zoom - zoom_) < zoomStep / 2)
        return;
    zoom_ = zoom;
    apply_(zoom);
    if (window_->isVisible())
        centre(window_);
}

bool ScreenZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::WinIdChange:
        case QEvent::Show:
            watchHandle();
            scheduleUpdate();
            break;
        case QEvent::Move:
        case QEvent::ScreenChangeInternal:
            // The frame becomes known, or the window has reached another screen.
            scheduleUpdate();
            break;
        default:
            break;
        }
    }
    return false;
}

void ScreenZoom::watchHandle()
{
    QWindow *handle = window_ ? window_->windowHandle() : nullptr;
    if (!handle || handle == watchedHandle_)
        return;
    watchedHandle_ = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen *) { scheduleUpdate(); });
}

void ScreenZoom::watchScreen(QScreen *screen)
{
    if (screen == watchedScreen_)
        return;
    if (watchedScreen_)
        disconnect(watchedScreen_, nullptr, this, nullptr);
    watchedScreen_ = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, &ScreenZoom::scheduleUpdate);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenZoom::scheduleUpdate);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenZoom::scheduleUpdate);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &ScreenZoom::scheduleUpdate);
}

void ScreenZoom::scheduleUpdate()
{
    if (updateQueued_)
        return;
    updateQueued_ = true;
    QTimer::singleShot(0, this, &ScreenZoom::update);
}

}  // namespace talven
