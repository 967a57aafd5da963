#include "ui/qtnotifier.h"

#include <QApplication>
#include <QMessageBox>

namespace talven {

namespace {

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
    box.exec();
}

}  // namespace talven
