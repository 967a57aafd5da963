#include <QApplication>

#include "app/drillapp.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talven5"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.example.talven5"));

    talven::DrillApp drill;
    drill.start();
    return QApplication::exec();
}
