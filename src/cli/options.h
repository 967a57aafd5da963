#pragma once

// The command-line front of talven-worksheet and talven-phrases: their
// start-up (GNU-style options, "--set 3" or "--set=3", "-o FILE"; "--"
// ends the options; -h, --help and --version), the one table of the
// dialogue languages' codes, the checks of the values that choose a
// sheet's items, and the messages both tools give. Errors are one line of
// text without the program's name; an argument they repeat is quoted with
// its control characters escaped. The numbers are read as
// parseWholeNumber() reads them.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "content/relations.h"
#include "lang/languages.h"

namespace talven::cli {

struct OptionSpec {
    const char *name;  // with its dashes: "--set", "-o"
    bool takesValue;
};

struct CommandLine {
    QHash<QString, QString> values;  // option name -> value ("" for a flag); the last one wins
    QString error;                   // empty when the command line is well formed

    bool has(const char *name) const { return values.contains(QLatin1String(name)); }
    QString value(const char *name) const { return values.value(QLatin1String(name)); }
};

// `arguments` without the program's name.
CommandLine parseCommandLine(const QStringList &arguments, const QList<OptionSpec> &options);

// The start of a tool named `program`: reads its arguments with `options`
// and -h, --help and --version, into `commandLine`. Returns the status the
// program ends with when it is done already: a wrong command line is told
// in one line on standard error (exitBadCommandLine), -h or --help writes
// `usage`, --version the version text (exitWritten, or exitCannotWrite when
// the write failed). Nothing when the program goes on.
std::optional<int> startTool(const char *program, int argc, char *argv[],
                             const QList<OptionSpec> &options, const char *usage,
                             CommandLine &commandLine);

// Prints "<program>: <error>" and returns exitBadCommandLine.
int badCommandLine(const char *program, const QString &error);

// --language's language, a row of the dialogue languages' table
// (lang/languages.h), English without the option; nothing, and the message
// in `error`, for a code that names none.
const DialogueLanguage *readLanguage(const CommandLine &commandLine, QString &error);

constexpr int defaultItems = 25;
constexpr int maximumCopies = 60;  // a class set: a sheet for every pupil

// What chooses the items of a sheet, or of a class set of sheets.
struct DrawRequest {
    int relationSet = allRelationSets;
    int items = defaultItems;
    std::optional<quint32> seed;  // nothing: draw one
    int copies = 1;               // sheets with the seeds seed, seed + 1, ..., modulo 2^32
};

// Reads --set, --items, --seed and --copies from `commandLine` into
// `request`; returns the error of the first bad value, or an empty text.
QString readDrawOptions(const CommandLine &commandLine, DrawRequest &request);

// The options above as a command line, for the footer of a sheet.
QString drawOptionsText(const DrawRequest &request, quint32 seed);

}  // namespace talven::cli
