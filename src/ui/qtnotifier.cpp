#include "ui/qtnotifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace talven {

namespace {

// Only ever a row of the table below, which sets every field.
struct BoxIcon {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    MessageIcon icon;
    QMessageBox::Icon box;
    QStyle::StandardPixmap picture;
};

constexpr BoxIcon boxIcons[] = {
    {MessageIcon::Information, QMessageBox::Information, QStyle::SP_MessageBoxInformation},
    {MessageIcon::Exclamation, QMessageBox::Warning, QStyle::SP_MessageBoxWarning},
    {MessageIcon::Critical, QMessageBox::Critical, QStyle::SP_MessageBoxCritical},
};

const BoxIcon &boxIcon(MessageIcon icon)
{
    for (const BoxIcon &row : boxIcons) {
        if (row.icon == icon)
            return row;
    }
    return boxIcons[0];
}

// Qt takes the box's icon from the style as a bitmap for 96 dots per inch,
// which a high-density screen shows enlarged and blurred. Drawn here from
// the style's largest picture at the scale of the box's screen, it is sharp
// at the same size.
void drawIconForScale(QMessageBox &box, MessageIcon icon)
{
    const QIcon picture = box.style()->standardIcon(boxIcon(icon).picture, nullptr, &box);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QSize size = picture.actualSize(QSize(side, side));
    if (size.isEmpty())
        return;
    const qreal scale = box.devicePixelRatio();
    QPixmap pixmap((QSizeF(size) * scale).toSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The largest picture the style has, stretched to the whole bitmap:
    // QIcon::paint() would draw a picture no larger than it is, a quarter of
    // the bitmap at scale 2.
    const QPixmap largest = picture.pixmap(picture.actualSize(pixmap.size()));
    painter.drawPixmap(QRectF(pixmap.rect()), largest, QRectF(largest.rect()));
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    box.setIconPixmap(pixmap);
}

// A box with one button, which says "OK" in every dialogue language,
// whatever Qt's translation of the language calls its standard OK button
// ("Aceptar"); Qt names that button again on every change of language, so
// the box's button is one of its own, in the accept role, taken for Enter
// and Escape alike.
class OkMessageBox : public QMessageBox {
public:
    OkMessageBox(QMessageBox::Icon icon, const QString &title, QWidget *parent)
        : QMessageBox(icon, title, QString(), QMessageBox::NoButton, parent)
    {
        QPushButton *ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        setDefaultButton(ok);
        setEscapeButton(ok);
    }
};

}  // namespace

void QtNotifier::beep() { QApplication::beep(); }

void QtNotifier::message(const QString &text, MessageIcon icon, const QString &title)
{
    // The box belongs to the active window, so that it opens in front of a
    // window that stays on top and blocks it while open.
    OkMessageBox box(boxIcon(icon).box, title, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The texts break their lines with carriage return and line feed.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(shown);
    drawIconForScale(box, icon);
    box.exec();
}

}  // namespace talven
