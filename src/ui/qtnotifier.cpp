#include "ui/qtnotifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>

namespace talven {

namespace {

QStyle::StandardPixmap styleIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Exclamation:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Critical:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

// Qt takes the box's icon from the style as a bitmap for 96 dots per inch,
// which a high-density screen shows enlarged and blurred. Drawn here from
// the style's largest picture at the scale of the box's screen, it is sharp
// at the same size.
void drawIconForScale(QMessageBox &box, MessageIcon icon)
{
    const QIcon picture = box.style()->standardIcon(styleIcon(icon), nullptr, &box);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QSize size = picture.actualSize(QSize(side, side));
    if (size.isEmpty())
        return;
    const qreal scale = box.devicePixelRatio();
    QPixmap pixmap((QSizeF(size) * scale).toSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture.paint(&painter, pixmap.rect());
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    box.setIconPixmap(pixmap);
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtNotifier::beep() { QApplication::beep(); }

void QtNotifier::message(const QString &text, MessageIcon icon, const QString &title)
{
    // The box belongs to the active window, so that it opens in front of a
    // window that stays on top and blocks it while open.
    QMessageBox box(boxIcon(icon), title, QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The texts break their lines with carriage return and line feed.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(shown);
    drawIconForScale(box, icon);
    box.exec();
}

}  // namespace talven
