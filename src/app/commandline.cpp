#include "app/commandline.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/programterms.h"
#include "cli/terminal.h"

namespace talven {

namespace {

constexpr const char *helpText =
    "Usage: talven [OPTION]... [QT-OPTION]...\n"
    "TALVEN 5: a drill for learners of Hungarian on demonstrative pronouns and\n"
    "adverbial modifiers of place. Each item shows a noun, a picture of a place\n"
    "relation and the pronoun ez or az; type the whole phrase and the drill\n"
    "checks it. Dialogue in English, Hungarian, Spanish or German.\n"
    "\n"
    "Options:\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "      --         end of the options: what follows is ignored, also by Qt\n"
    "\n"
    "Any other argument is passed to Qt, for example -platform wayland or\n"
    "-style fusion.\n"
    "\n"
    "The drill needs a graphical session: an X11 display (DISPLAY) or a Wayland\n"
    "compositor (WAYLAND_DISPLAY), unless QT_QPA_PLATFORM or -platform names a\n"
    "platform that needs neither.\n"
    "\n"
    "Exit status:\n"
    "  0  the drill was closed, or the help or version was written\n"
    "  1  no graphical session could be opened, or standard output cannot be\n"
    "     written\n"
    "\n"
    "Report bugs to: talven@example.org\n"
    "TALVEN 5 home page: <https://talven.example.org>\n";

constexpr const char *optionsEnd = "--";

constexpr const char *programName = "talven";

EarlyExit writtenOrFailed(int status)
{
    return status == exitWritten ? EarlyExit::Success : EarlyExit::WriteFailed;
}

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The platform Qt will use: the last -platform argument, else QT_QPA_PLATFORM,
// else empty (Qt's default, which needs a display on Linux).
std::string chosenPlatform(int argc, char *argv[])
{
    std::string platform;
    argc = qtArgumentCount(argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    }
    if (platform.empty() && isSet("QT_QPA_PLATFORM"))
        platform = std::getenv("QT_QPA_PLATFORM");
    return platform;
}

// True when every platform in a ";"-separated list talks to a display
// server; a list with offscreen, vnc, eglfs and the like in it can start
// without one.
bool needsDisplayServer(const std::string &platforms)
{
    if (platforms.empty())
        return true;
    std::size_t begin = 0;
    while (begin <= platforms.size()) {
        std::size_t end = platforms.find(';', begin);
        if (end == std::string::npos)
            end = platforms.size();
        const std::string name = platforms.substr(begin, end - begin);
        // "xcb", "wayland", "wayland-egl", each optionally with ":options".
        const std::string plugin = name.substr(0, name.find(':'));
        const bool displayPlugin = plugin == "xcb" || plugin.rfind("wayland", 0) == 0;
        if (!plugin.empty() && !displayPlugin)
            return false;
        begin = end + 1;
    }
    return true;
}

// Linux's windows live on a display server named by the environment; those
// of Windows need none.
#ifdef Q_OS_WIN
constexpr bool displayServerSystem = false;
#else
constexpr bool displayServerSystem = true;
#endif

// The handler that was in place before ours, to pass other messages on to.
QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void briefDisplayFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt reports a platform plugin it could not start as a fatal message and
    // then aborts; the learner gets one line and a plain failure instead.
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        printError(
            programName,
            QStringLiteral("cannot open the graphical session (DISPLAY=%1, WAYLAND_DISPLAY=%2)")
                .arg(repeatedForTerminal(qEnvironmentVariable("DISPLAY")),
                     repeatedForTerminal(qEnvironmentVariable("WAYLAND_DISPLAY"))));
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The lines Qt writes just before that abort say the same at length.
    const bool platformCategory =
        context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0;
    if (platformCategory
        && (message.contains(QLatin1String("could not connect to display"))
            || message.contains(QLatin1String("Could not load the Qt platform plugin"))))
        return;
    if (previousHandler())
        previousHandler()(type, context, message);
    else
        qt_message_output(type, context, message);
}

}  // namespace

int qtArgumentCount(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], optionsEnd) == 0)
            return i;
    }
    return argc;
}

EarlyExit handleCommandLine(int argc, char *argv[])
{
    const int options = qtArgumentCount(argc, argv);
    for (int i = 1; i < options; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return writtenOrFailed(writeProgramText(programName, helpText));
        if (std::strcmp(argv[i], "--version") == 0)
            return writtenOrFailed(writeVersion(programName));
    }
    if (displayServerSystem && needsDisplayServer(chosenPlatform(argc, argv)) && !isSet("DISPLAY")
        && !isSet("WAYLAND_DISPLAY")) {
        std::fputs(
            "talven: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n",
            stderr);
        return EarlyExit::NoDisplay;
    }
    return EarlyExit::None;
}

void reportDisplayFailureBriefly()
{
    previousHandler() = qInstallMessageHandler(&briefDisplayFailure);
}

void displayOpened() { qInstallMessageHandler(previousHandler()); }

}  // namespace talven
