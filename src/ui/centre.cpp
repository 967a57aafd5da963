#include "ui/centre.h"

#include "ui/windowsystem.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace talven {

namespace {

// How long after the first show a late frame may still move the window.
constexpr int frameWaitMs = 3000;

bool frameKnown(const QWidget *window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

QPoint centredFramePosition(const QWidget *window, QSize outer)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(0, 0, outer.width(), outer.height());
    return centredTopLeft(area, outer);
}

// Waits for the real frame of a window that was centred on a guess, and
// centres it again if the guess was wrong.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget *window, QSize guessedOuter)
        : QObject(window), window_(window), guessed_(guessedOuter)
    {
        window->installEventFilter(this);
        QTimer::singleShot(frameWaitMs, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_ || done_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            QTimer::singleShot(0, this, &FrameWatcher::check);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void check()
    {
        if (done_ || !window_ || !frameKnown(window_))
            return;
        done_ = true;
        const QSize outer = window_->frameGeometry().size();
        if (outer != guessed_)
            window_->move(centredFramePosition(window_, outer));
        deleteLater();
    }

    QPointer<QWidget> window_;
    QSize guessed_;
    bool done_ = false;
};

}  // namespace

// Before a window has been shown its frame is unknown. Another window of
// the program that is on screen has the same decorations from the same
// window manager: its frame is the best guess.
QMargins estimatedFrame(const QWidget *window)
{
    if (frameKnown(window)) {
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !frameKnown(other))
            continue;
        const QRect frame = other->frameGeometry();
        const QRect client = other->geometry();
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
    return {};
}

QPoint centredTopLeft(const QRect &available, QSize outer)
{
    // The area's size in 64 bits: a screen at a scale factor of 0 or NaN
    // reports an area that reaches to the largest int, whose width() does not
    // fit an int. An empty area leaves the window at its corner.
    const qint64 width = qint64(available.right()) - available.left() + 1;
    const qint64 height = qint64(available.bottom()) - available.top() + 1;
    if (width <= 0 || height <= 0)
        return available.topLeft();
    const auto offset = [](qint64 room, int length) {
        return qMax(qint64(0), room - qMax(0, length)) / 2;
    };
    return {int(available.left() + offset(width, outer.width())),
            int(available.top() + offset(height, outer.height()))};
}

void centre(QWidget *window)
{
    // Where the compositor places every window, there is nothing to do.
    if (!window || !programPlacesWindows())
        return;
    const QMargins frame = estimatedFrame(window);
    const QSize outer = window->size().grownBy(frame);
    // move() places the outer top-left corner, frame included.
    window->move(centredFramePosition(window, outer));
    if (!frameKnown(window))
        new FrameWatcher(window, outer);
}

}  // namespace talven
