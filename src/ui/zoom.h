#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QScreen;
class QWidget;

namespace talven {

// A window whose layout, with its frame, is larger than the part of its
// screen that windows may take is drawn smaller as a whole: every position,
// size, font, border and picture of its layout is multiplied by one zoom,
// the largest that fits. The layout's own numbers stay as they are; a window
// that fits keeps the zoom 1.
//
// Below a zoom where its smallest text (9 points, 12 pixels at 96 dots per
// inch) would fall under seven device pixels the text is no longer legible:
// the window keeps that zoom and is placed at the top-left of the screen.
constexpr qreal smallestLegibleDeviceZoom = 0.6;

// The zoom of a layout of `design` size that fits `available` together with
// `unzoomedHeight` pixels of its window that keep their size (a menu bar)
// and the window's `frame`: 1 when it fits as designed, never more, and
// never below the legible floor at `devicePixelRatio`.
qreal fittingZoom(QSize design, int unzoomedHeight, QMargins frame, const QRect &available,
                  qreal devicePixelRatio);

// A length of the layout at `zoom`, in the window's pixels.
int zoomed(int length, qreal zoom);
QRect zoomed(const QRect &rect, qreal zoom);

// Keeps a top-level window at the zoom that fits its screen: once before it
// is first shown, and again whenever the window has moved to another screen,
// when that screen's size, its free area or its scale change, and once the
// window manager has told the real size of the window's frame. `apply`
// gives the window's layout a new zoom; the window is then placed again.
class ScreenZoom : public QObject {
public:
    ScreenZoom(QWidget *window, QSize design, std::function<int()> unzoomedHeight,
               std::function<void(qreal)> apply);

    qreal zoom() const { return zoom_; }
    // Computes the zoom for the window's present screen and applies it when
    // it has changed.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchHandle();
    void watchScreen(QScreen *screen);
    void scheduleUpdate();

    QPointer<QWidget> window_;
    QSize design_;
    std::function<int()> unzoomedHeight_;
    std::function<void(qreal)> apply_;
    QPointer<QObject> watchedHandle_;
    QPointer<QScreen> watchedScreen_;
    QMargins lastFrame_;
    qreal zoom_ = 1.0;
    bool updateQueued_ = false;
};

}  // namespace talven
