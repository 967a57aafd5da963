#include "ui/style.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>

namespace talven {

namespace {

// A standard icon of a style, asked for the first time it is drawn or
// measured; the style's own icon answers from then on.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
        : style_(style), which_(which)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Whether there is a picture at all is known only once it is read; the
    // extension icons of Qt's styles always have one.
    bool isNull() override { return loaded_ && icon_.isNull(); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(style_, which_); }

private:
    const QIcon &icon()
    {
        if (!loaded_) {
            loaded_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

constexpr char styleZoomProperty[] = "talvenStyleZoom";

qreal styleZoom(const QWidget *widget)
{
    const QVariant zoom = widget ? widget->property(styleZoomProperty) : QVariant();
    return zoom.isValid() ? zoom.toReal() : 1.0;
}

int zoomedLength(int length, qreal zoom) { return zoom == 1.0 ? length : qRound(length * zoom); }

// A font `factor` times as large.
QFont enlarged(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    return font;
}

// Whether Qt's underline of `font` at `ratio` device pixels a pixel is more
// than a device pixel thicker than the font's own at the size it shows: Qt
// draws it at least one pixel of the window thick.
bool underlineTooThick(const QFont &font, qreal ratio)
{
    const qreal drawn = QFontMetricsF(font).lineWidth() * ratio;
    const qreal own = qMax(qreal(1), QFontMetricsF(enlarged(font, ratio)).lineWidth());
    return drawn > own + 1;
}

class ProgramStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int length = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_MenuBarPanelWidth:
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
            return zoomedLength(length, styleZoom(widget));
        default:
            return length;
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const qreal zoom = styleZoom(widget);
        if (type != CT_MenuBarItem || zoom == 1.0 || size.isEmpty())
            return size;
        // The room the style puts around an item's text, zoomed.
        const QSize room = size - contents;
        return contents
               + QSize(zoomedLength(room.width(), zoom), zoomedLength(room.height(), zoom));
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole) const override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (ratio <= 1 || !(flags & Qt::TextShowMnemonic) || !text.contains(QLatin1Char('&'))
            || !underlineTooThick(painter->font(), ratio)) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        // The same text drawn in device pixels, with a font as many times as
        // large: its underline is the one of the size it shows at.
        painter->save();
        painter->setFont(enlarged(painter->font(), ratio));
        painter->scale(1 / ratio, 1 / ratio);
        const QRect device(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
                           QPoint(qRound((rect.right() + 1) * ratio) - 1,
                                  qRound((rect.bottom() + 1) * ratio) - 1));
        QProxyStyle::drawItemText(painter, device, flags, palette, enabled, text, textRole);
        painter->restore();
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton
            || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void setStyleZoom(QWidget *widget, qreal zoom) { widget->setProperty(styleZoomProperty, zoom); }

void installProgramStyle()
{
    // Without a base style of its own, the proxy takes the one Qt would
    // have chosen.
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace talven
