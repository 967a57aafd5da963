#pragma once

namespace talven {

// What the program does before Qt sees its arguments. The drill itself has
// only -h/--help and --version; everything else up to "--" goes to Qt
// unchanged, so that Qt's own options (-platform, -style, ...) and a
// launcher's keep working. "--" and what follows it go to no one.
enum class EarlyExit { None, Success, NoDisplay, WriteFailed };

// Prints the help or the version text to standard output when asked for
// (one line on standard error if that fails), or the one-line no-display
// message to standard error when the platform Qt would pick needs a display
// and none is set. Returns what main must do.
EarlyExit handleCommandLine(int argc, char *argv[]);

// How many of the arguments, the program's name included, Qt gets: those
// before the first "--".
int qtArgumentCount(int argc, char *argv[]);

// From here on, Qt failing to open the display it was given ends the program
// with one line and status 1 instead of Qt's abort.
void reportDisplayFailureBriefly();
// Qt has opened its platform: its messages go where they went before.
void displayOpened();

}  // namespace talven
