#include "content/terminal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace talven {

namespace {

// The reason of the first failed write to standard output; 0 while none failed.
int &firstWriteError()
{
    static int error = 0;
    return error;
}

void keepWriteError(int error)
{
    if (firstWriteError() == 0)
        firstWriteError() = error != 0 ? error : EIO;
}

QString hex(uint value, int digits)
{
    return QString::number(value, 16).rightJustified(digits, QLatin1Char('0'));
}

}  // namespace

QString escapedForTerminal(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control) {
            result.append(c);
            continue;
        }
        switch (c.unicode()) {
        case u'\n':
            result.append(QLatin1String("\\n"));
            break;
        case u'\t':
            result.append(QLatin1String("\\t"));
            break;
        case u'\r':
            result.append(QLatin1String("\\r"));
            break;
        default:
            // C0 controls and DEL as \xHH, the C1 controls as \uHHHH.
            result.append(c.unicode() < 0x80 ? QLatin1String("\\x") + hex(c.unicode(), 2)
                                             : QLatin1String("\\u") + hex(c.unicode(), 4));
            break;
        }
    }
    return result;
}

QString quotedArgument(const QString &text)
{
    return QLatin1Char('\'') + escapedForTerminal(text) + QLatin1Char('\'');
}

void writeStandardOutput(const char *data, qsizetype size)
{
    if (firstWriteError() != 0 || size <= 0)
        return;
    errno = 0;
    const std::size_t count = static_cast<std::size_t>(size);
    if (std::fwrite(data, 1, count, stdout) != count)
        keepWriteError(errno);
}

bool standardOutputFailed() { return firstWriteError() != 0 || std::ferror(stdout) != 0; }

QString finishStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        keepWriteError(errno);
    // Closing reports what a flush cannot: a closed descriptor with nothing
    // buffered, a file system that fails on close. Nothing may be written
    // to standard output after it.
    errno = 0;
    if (std::fclose(stdout) != 0)
        keepWriteError(errno);
    if (firstWriteError() == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(firstWriteError()));
}

#ifdef _WIN32
// Windows has no descriptor flags to ask: a descriptor is open when it has a
// system handle behind it.
bool standardOutputIsOpen() { return ::_get_osfhandle(1) != -1; }

bool standardOutputIsTerminal() { return ::_isatty(1) != 0; }
#else
bool standardOutputIsOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1; }

bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
#endif

std::optional<qint64> parseWholeNumber(const QString &text, qint64 lowest, qint64 highest)
{
    // More digits than any value in range can have would overflow below.
    constexpr qsizetype longestNumber = 18;
    if (text.isEmpty() || text.size() > longestNumber)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

void printError(const char *program, const QString &message)
{
    const QByteArray bytes = escapedForTerminal(message).toUtf8();
    std::fprintf(stderr, "%s: %s\n", program, bytes.constData());
}

int finishWriting(const char *program)
{
    const QString error = finishStandardOutput();
    if (error.isEmpty())
        return exitWritten;
    printError(program, QStringLiteral("cannot write to standard output: ") + error);
    return exitCannotWrite;
}

int writeProgramText(const char *program, const char *text)
{
    writeStandardOutput(text, static_cast<qsizetype>(std::strlen(text)));
    return finishWriting(program);
}

}  // namespace talven
