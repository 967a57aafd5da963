#include <QApplication>

#include "app/commandline.h"
#include "ui/drillapp.h"

int main(int argc, char *argv[])
{
    switch (talven::handleCommandLine(argc, argv)) {
    case talven::EarlyExit::Success:
        return 0;
    case talven::EarlyExit::NoDisplay:
        return 1;
    case talven::EarlyExit::None:
        break;
    }
    talven::reportDisplayFailureBriefly();

    QApplication app(argc, argv);
    talven::displayOpened();
    QApplication::setApplicationName(QStringLiteral("talven5"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.example.talven5"));

    talven::DrillApp drill;
    drill.start();
    return QApplication::exec();
}
