#pragma once

// The command lines of talven-worksheet and talven-phrases: GNU-style
// options ("--set 3" or "--set=3", "-o FILE"), and the checks of the values
// that choose a sheet's items. "--" ends the options. Errors are one line
// of text without the program's name; an argument they repeat is quoted
// with its control characters escaped. The numbers are read as the core's
// parseWholeNumber() reads them.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "content/randomsource.h"
#include "draw.h"

namespace talven::sheet {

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

}  // namespace talven::sheet
