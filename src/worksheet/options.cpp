/*
 * Turns a program's arguments into checked settings in two passes. parseCommandLine sorts them
 * into names and text values against the caller's option table, and readDrawOptions then converts
 * the numeric ones and stores them in a DrawRequest. Both report a problem as message text, where
 * an empty text means success, so the caller has to test it before using the result.
 * drawOptionsText goes the other way and writes the settings of one sheet as options again.
 */
#include "options.h"

#include "content/terminal.h"

namespace talven::sheet {

namespace {

// The result points into the caller's list, so it must not outlive that list; null means that no
// name matches exactly.
const OptionSpec *findOption(const QList<OptionSpec> &options, const QString &name)
{
    for (const OptionSpec &option : options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QString quoted(const QString &text) { return quotedArgument(text); }

}  // namespace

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
        // Only long options split at the equals sign: --items=25 gives --items and 25, while
        // -o=a.pdf is looked up whole and is unknown.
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
            if (attached) {
                result.error =
                    QStringLiteral("option ") + quoted(name) + QStringLiteral(" takes no value");
                return result;
            }
            result.values.insert(name, QString());
            continue;
        }
        QString value;
        // The next argument is taken even if it begins with a dash, which is what lets "-o -"
        // through although a lone dash is refused above. Advancing i keeps the value from being
        // read as an argument itself.
        if (attached)
            value = *attached;
        else if (i + 1 < arguments.size())
            value = arguments.at(++i);
        if (value.isEmpty()) {
            result.error =
                QStringLiteral("option ") + quoted(name) + QStringLiteral(" needs a value");
            return result;
        }
        result.values.insert(name, value);
    }
    return result;
}

std::optional<qint64> parseWholeNumber(const QString &text, qint64 lowest, qint64 highest)
{
    // More digits than any value in range can have would overflow below.
    constexpr qsizetype longestNumber = 18;
    // Eighteen nines still fit in a qint64, so the loop cannot overflow. Leading zeros count
    // towards the length.
    if (text.isEmpty() || text.size() > longestNumber)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        // Signs and blanks fail here too, so -5 is refused before the range is looked at.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QString readDrawOptions(const CommandLine &commandLine, DrawRequest &request)
{
    struct NumberOption {
        const char *name;
        qint64 lowest;
        qint64 highest;
        void (*store)(DrawRequest &request, qint64 value);
    };
    // Each upper limit must fit the type its store function casts to, since the range check is all
    // that guards the cast.
    const NumberOption numbers[] = {
        {"--set", 1, relationSetCount,
         [](DrawRequest &r, qint64 value) { r.relationSet = static_cast<int>(value); }},
        {"--items", 1, maximumItems,
         [](DrawRequest &r, qint64 value) { r.items = static_cast<int>(value); }},
        {"--seed", 0, highestSeed,
         [](DrawRequest &r, qint64 value) { r.seed = static_cast<quint32>(value); }},
        {"--copies", 1, maximumCopies,
         [](DrawRequest &r, qint64 value) { r.copies = static_cast<int>(value); }},
    };
    // Options not given leave the request's value as it was. Errors come in table order, and
    // options earlier in the table are by then already stored.
    for (const NumberOption &option : numbers) {
        if (!commandLine.has(option.name))
            continue;
        const QString text = commandLine.value(option.name);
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

// The seed is passed separately because each copy has its own: with a first seed of 7, the third
// sheet names --seed 9. The number of copies is left out, as the text describes a single sheet.
QString drawOptionsText(const DrawRequest &request, quint32 seed)
{
    return QStringLiteral("--set %1 --items %2 --seed %3")
        .arg(request.relationSet)
        .arg(request.items)
        .arg(seed);
}

}  // namespace talven::sheet
