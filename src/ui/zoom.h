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

// The scale factors (QT_SCALE_FACTOR) the windows are drawn at. Qt 6.4's
// painter takes a device pixel ratio below 1 for 1: at a scale factor below
// 1 every control would be drawn at scale 1 in a window sized at the scale
// factor, misplaced and clipped. Such a factor becomes the windows' own zoom
// instead, down to the legible floor. Above the largest factor a screen of
// today's size holds too few of the window's pixels for its layout.
constexpr qreal largestScaleFactor = 8;

// Reads QT_SCALE_FACTOR before the application object is made and leaves in
// it a factor Qt draws right: nothing for one below 1, which is taken as the
// largest zoom instead; the nearest end of the range for one outside it;
// nothing for one that is no finite positive number (0, negative, NaN,
// infinite).
// Says on standard error what it changed; a factor in the range is left as
// it is, silently.
void settleScaleFactor();

// The largest zoom of the windows: 1, or a scale factor below 1 that
// settleScaleFactor() took over.
qreal largestZoom();

// The zoom of a layout of `design` size that fits `available` together with
// `unzoomedHeight` pixels of its window that keep their size and the
// window's `frame`: `largest` when it fits so, never more, and never below
// the legible floor at `devicePixelRatio`.
qreal fittingZoom(QSize design, int unzoomedHeight, QMargins frame, const QRect &available,
                  qreal devicePixelRatio, qreal largest = 1.0);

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
