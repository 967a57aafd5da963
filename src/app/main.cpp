#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/commandline.h"
#include "app/drillapp.h"
#include "cli/terminal.h"
#include "content/randomsource.h"
#include "ui/fonts.h"
#include "ui/sessionbus.h"
#include "ui/speech.h"
#include "ui/style.h"
#include "ui/zoom.h"

namespace {

// TALVEN_SEED=N (0-4294967295) draws the items from the seeded generator the
// worksheet uses: the first series then asks the items of
// `talven-worksheet --seed N` (with the same relation set), in their order.
// N is read as --seed reads it: digits only, no sign or blanks. Without it,
// or with anything else in it, the draws are the system's.
std::unique_ptr<talven::RandomSource> seededRandomSource()
{
    if (qEnvironmentVariableIsEmpty("TALVEN_SEED"))
        return nullptr;
    const auto seed =
        talven::parseWholeNumber(qEnvironmentVariable("TALVEN_SEED"), 0, talven::highestSeed);
    if (!seed) {
        std::fputs("talven: TALVEN_SEED is not a number from 0 to 4294967295; ignored\n", stderr);
        return nullptr;
    }
    return talven::makeSeededRandomSource(static_cast<quint32>(*seed));
}

}  // namespace

#ifdef Q_OS_WIN
#include <windows.h>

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
    case talven::EarlyExit::WriteFailed:
        return 1;
    case talven::EarlyExit::None:
        break;
    }
    // Read before Qt starts, so that a bad value is told at once.
    const std::unique_ptr<talven::RandomSource> seeded = seededRandomSource();
    talven::reportDisplayFailureBriefly();
    // Qt reads its scale factor when it connects to the display.
    talven::settleScaleFactor();
    // While Qt connects to the display, the fonts' configuration is read and
    // the session bus connected.
    talven::loadFontConfigurationAhead();
    talven::connectSessionBusAhead();

    // What follows "--" is no option, Qt's included.
    int qtArgc = talven::qtArgumentCount(argc, argv);
    argv[qtArgc] = nullptr;
    QApplication app(qtArgc, argv);
    talven::displayOpened();
    QApplication::setApplicationName(QStringLiteral("talven5"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.example.talven5"));
    talven::installProgramStyle();

    int status = 0;
    {
        // The voice outlives the windows that speak through it.
        talven::SpeechOutput speech;
        talven::DrillApp drill(nullptr, seeded.get());
        drill.speakThrough(&speech);
        drill.start();
        status = QApplication::exec();
    }
    // A speech engine that was still opening (a speech server starting) has
    // a thread in Qt's and the speech libraries: ending the process as usual
    // would tear them down under it. The program ends at once instead.
    if (talven::SpeechOutput::threadLeftRunning()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
