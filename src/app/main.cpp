#include <QApplication>

#include "app/commandline.h"
#include "app/drillapp.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>

namespace {

// On Windows the drill is a window program, which gets no console of its
// own; started from one, it writes there (--help, --version, errors).
// Output that is already redirected to a file or a pipe stays there.
void useParentConsole()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE)
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0)
        return;
    std::FILE *stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
}

}  // namespace
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    useParentConsole();
#endif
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
