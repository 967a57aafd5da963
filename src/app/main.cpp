#include <QApplication>

#include "app/commandline.h"
#include "app/drillapp.h"

int main(int argc, char *argv[])
{
    switch (talven::handleCommandLine(argc, argv)) {
    case talven::EarlyExit::Success:
        return 0;
    case talven::EarlyExit::NoDisplay:
    case talven::EarlyExit::WriteFailed:
        return 1;
    case talven::EarlyExit::None:
        break;
    }
    talven::reportDisplayFailureBriefly();

    // What follows "--" is no option, Qt's included.
    int qtArgc = talven::qtArgumentCount(argc, argv);
    argv[qtArgc] = nullptr;
    QApplication app(qtArgc, argv);
    talven::displayOpened();
    QApplication::setApplicationName(QStringLiteral("talven5"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.example.talven5"));

    talven::DrillApp drill;
    drill.start();
    return QApplication::exec();
}
