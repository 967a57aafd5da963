#include "ui/windowsystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace talven {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

constexpr Qt::WindowStates sizedByTheCompositor = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        watch();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_
            && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)) {
            watch();
        } else if (watched == watched_ && event->type() == QEvent::WindowStateChange
                   && event->spontaneous()) {
            // The compositor's word on the state, once it has been applied.
            if (watched_->windowStates() & sizedByTheCompositor)
                // The window has the compositor's size now; the normal state
                // can be asked for, once this event is done with.
                QMetaObject::invokeMethod(this, &FixedSizeKeeper::askForNormal,
                                          Qt::QueuedConnection);
            else if (window_->maximumSize() != window_->minimumSize())
                window_->setFixedSize(window_->minimumSize());
        }
        return false;
    }

private:
    // The window handle exists from the first show; a request for a state
    // reaches it before the compositor answers.
    void watch()
    {
        QWindow *handle = window_->windowHandle();
        if (!handle || handle == watched_)
            return;
        watched_ = handle;
        handle->installEventFilter(this);
        connect(handle, &QWindow::windowStateChanged, this, &FixedSizeKeeper::stateRequested);
    }

    void stateRequested(Qt::WindowState state)
    {
        // The compositor's size must be taken, or it ends the program; the
        // fixed size comes back once it has confirmed the normal state. Only
        // the maximum is lifted: the minimum keeps the fixed size the window
        // has now, which a zoom set after the keeper began may have changed.
        if (state & sizedByTheCompositor)
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void askForNormal()
    {
        if (window_ && watched_ && (watched_->windowStates() & sizedByTheCompositor))
            window_->setWindowState(window_->windowState() & ~sizedByTheCompositor);
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> watched_;
};

}  // namespace

bool programPlacesWindows() { return !onWayland(); }

bool programKeepsWindowsOnTop() { return !onWayland(); }

void keepFixedSize(QWidget *window)
{
    if (onWayland())
        new FixedSizeKeeper(window);
}

}  // namespace talven
