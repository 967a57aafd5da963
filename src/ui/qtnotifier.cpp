#include "ui/qtnotifier.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "ui/markedtext.h"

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

namespace talven {

void QtNotifier::markedMessage(const QString &text, const MarkedLine &line, const QString &after,
                               MessageIcon icon, const QString &title)
{
    QMessageBox box(boxIcon(icon).box, title, QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::RichText);
    const QString paragraph = QStringLiteral("<br><br>");
    const QColor colour = markColour(box.palette().color(QPalette::Window));
    QString html = plainAsHtml(text) + paragraph + markedHtml(line, colour);
    const QString lineBreak = QStringLiteral("\n");
    QString spoken = text + lineBreak + lineBreak + line.text;
    if (!line.spoken.isEmpty())
        spoken += lineBreak + line.spoken;
    if (!after.isEmpty()) {
        html += paragraph + plainAsHtml(after);
        spoken += lineBreak + lineBreak + after;
    }
    box.setText(html);
    spoken.replace(QLatin1String("\r\n"), lineBreak);
    // The box's text label is read by its name: the text as shown, and
    // where the marked parts are, which the marks show only to the eye.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(spoken);
    drawIconForScale(box, icon);
    box.exec();
}

bool QtNotifier::ask(const QString &question, const QString &yes, const QString &no,
                     const QString &title)
{
    // What the step has announced (the final score) is told before the
    // question, so that a screen reader reads the two in that order.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The buttons say what they do, in the dialogue language.
    QPushButton *yesButton = box.addButton(yes, QMessageBox::YesRole);
    QPushButton *noButton = box.addButton(no, QMessageBox::NoRole);
    // No by default: Enter pressed once too often after the end message
    // must not start a series that cannot be left.
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

}  // namespace talven
