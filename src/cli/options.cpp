/*
 * Turns a tool's arguments into a map from option name to text, then reads the language and the
 * draw settings out of that map. startTool() comes first: it fills the CommandLine and either ends
 * the run with a status or lets the tool go on. readLanguage() and readDrawOptions() then look
 * options up by their dashed names and hand back an error text without printing it;
 * badCommandLine() prints such a text and gives the exit status.
 */
#include "cli/options.h"

#include "cli/programterms.h"
#include "cli/terminal.h"
#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "series/sheetitems.h"

namespace talven::cli {

namespace {

// The match is exact, so neither "--se" nor "-oFILE" finds an option. The result points into
// `options` and is valid only while that list lives unchanged.
const OptionSpec *findOption(const QList<OptionSpec> &options, const QString &name)
{
    for (const OptionSpec &option : options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QString quoted(const QString &text) { return quotedArgument(text); }

// The language without --language.
constexpr const char *defaultLanguageCode = "en";

// The codes of the language table for a message, the default first and
// the others in the table's order: "en, hu, es or de".
QString languageCodeList()
{
    QStringList codes{QLatin1String(defaultLanguageCode)};
    for (const DialogueLanguage &row : dialogueLanguages) {
        if (qstrcmp(row.code, defaultLanguageCode) != 0)
            codes << QLatin1String(row.code);
    }
    // The last code comes off the list so that it can follow " or " instead of a comma.
    const QString last = codes.takeLast();
    return codes.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace

// Parsing stops at the first error; values read before it stay in the result, so check `error`
// before using them.
CommandLine parseCommandLine(const QStringList &arguments, const QList<OptionSpec> &options)
{
    CommandLine result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // "--" ends the options: what follows is no option, even if it
        // begins with a dash, and neither tool takes anything else.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))
            || argument == QLatin1String("-")) {
            result.error = QStringLiteral("unexpected argument ") + quoted(argument);
            return result;
        }
        QString name = argument;
        std::optional<QString> attached;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Only names with two dashes split, at the first "=": "--set=3" gives "--set" and "3",
        // while "-o=x" is looked up whole.
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            attached = argument.mid(equals + 1);
        }
        const OptionSpec *option = findOption(options, name);
        if (option == nullptr) {
            result.error = QStringLiteral("unknown option ") + quoted(name);
            return result;
        }
        if (!option->takesValue) {
            // An attached but empty value still counts as attached, so a flag written "--help=" is
            // refused.
            if (attached) {
                result.error =
                    QStringLiteral("option ") + quoted(name) + QStringLiteral(" takes no value");
                return result;
            }
            result.values.insert(name, QString());
            continue;
        }
        // A separate value is the next argument whatever it looks like, even one with a dash; ++i
        // keeps it from being parsed as an option.
        QString value;
        if (attached)
            value = *attached;
        else if (i + 1 < arguments.size())
            value = arguments.at(++i);
        // Catches both a missing value at the end of the line and an empty one, as in "--set=".
        if (value.isEmpty()) {
            result.error =
                QStringLiteral("option ") + quoted(name) + QStringLiteral(" needs a value");
            return result;
        }
        result.values.insert(name, value);
    }
    return result;
}

std::optional<int> startTool(const char *program, int argc, char *argv[],
                             const QList<OptionSpec> &options, const char *usage,
                             CommandLine &commandLine)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QList<OptionSpec> all = options;
    all.append({{"--help", false}, {"-h", false}, {"--version", false}});
    commandLine = parseCommandLine(arguments, all);
    // Errors are answered before help, so "--help --bogus" reports the unknown option.
    if (!commandLine.error.isEmpty())
        return badCommandLine(program, commandLine.error);
    if (commandLine.has("--help") || commandLine.has("-h"))
        return writeProgramText(program, usage);
    if (commandLine.has("--version"))
        return writeVersion(program);
    return std::nullopt;
}

int badCommandLine(const char *program, const QString &error)
{
    printError(program, error);
    return exitBadCommandLine;
}

const DialogueLanguage *readLanguage(const CommandLine &commandLine, QString &error)
{
    const QString code = commandLine.has("--language") ? commandLine.value("--language")
                                                       : QLatin1String(defaultLanguageCode);
    if (const DialogueLanguage *language = languageByCode(code))
        return language;
    error = QStringLiteral("--language must be ") + languageCodeList() + QStringLiteral(", not ")
            + quoted(code);
    return nullptr;
}

// Options not given leave their fields in `request` untouched. Values stored before an error stay
// there.
QString readDrawOptions(const CommandLine &commandLine, DrawRequest &request)
{
    struct NumberOption {
        const char *name;
        qint64 lowest;
        qint64 highest;
        // Called only after the range check, so the narrowing casts lose nothing.
        void (*store)(DrawRequest &request, qint64 value);
    };
    // The order here, not that of the command line, decides which of several bad values is
    // reported.
    const NumberOption numbers[] = {
        {"--set", 1, relationSetCount,
         [](DrawRequest &r, qint64 value) { r.relationSet = static_cast<int>(value); }},
        {"--items", 1, sheet::maximumItems,
         [](DrawRequest &r, qint64 value) { r.items = static_cast<int>(value); }},
        {"--seed", 0, highestSeed,
         [](DrawRequest &r, qint64 value) { r.seed = static_cast<quint32>(value); }},
        {"--copies", 1, maximumCopies,
         [](DrawRequest &r, qint64 value) { r.copies = static_cast<int>(value); }},
    };
    for (const NumberOption &option : numbers) {
        if (!commandLine.has(option.name))
            continue;
        const QString text = commandLine.value(option.name);
        // "--copies 61" gives no value and the message "--copies must be a whole number from 1 to
        // 60, not '61'".
        const auto value = parseWholeNumber(text, option.lowest, option.highest);
        if (!value) {
            return QLatin1String(option.name) + QStringLiteral(" must be a whole number from ")
                   + QString::number(option.lowest) + QStringLiteral(" to ")
                   + QString::number(option.highest) + QStringLiteral(", not ") + quoted(text);
        }
        option.store(request, *value);
    }
    return {};
}

// The seed is passed separately because request.seed may be empty; request.seed is not read here.
QString drawOptionsText(const DrawRequest &request, quint32 seed)
{
    return QStringLiteral("--set %1 --items %2 --seed %3")
        .arg(request.relationSet)
        .arg(request.items)
        .arg(seed);
}

}  // namespace talven::cli
