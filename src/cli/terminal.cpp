#include "cli/terminal.h"

#include <QStringDecoder>

#include <algorithm>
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

// The part of a text that a message shows: as many of its characters,
// escaped, as fit in longestRepeated, and how many of the text's UTF-16
// units they are (a surrogate pair is shown whole or not at all).
struct RepeatedPart {
    QString shown;
    qsizetype characters = 0;
};

RepeatedPart fittedPart(QStringView text)
{
    RepeatedPart part;
    while (part.characters < text.size()) {
        const qsizetype at = part.characters;
        const qsizetype width =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QString piece = escapedForTerminal(text.sliced(at, width));
        if (part.shown.size() + piece.size() > longestRepeated)
            break;
        part.shown += piece;
        part.characters += width;
    }
    return part;
}

// The characters of a text as a reader counts them: a surrogate pair is one.
qsizetype codePoints(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}

bool isContinuationByte(char c) { return (static_cast<uchar>(c) & 0xc0) == 0x80; }

// What follows the part shown of a text that is cut.
QString cutNote(qint64 characters)
{
    return QStringLiteral("... (%1 characters in all)").arg(characters);
}

}  // namespace

QString escapedForTerminal(QStringView text)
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

QString repeatedForTerminal(QStringView text)
{
    const RepeatedPart part = fittedPart(text);
    if (part.characters == text.size())
        return part.shown;
    return part.shown + cutNote(codePoints(text));
}

QString quotedArgument(QStringView text)
{
    const RepeatedPart part = fittedPart(text);
    QString quoted = QLatin1Char('\'') + part.shown + QLatin1Char('\'');
    if (part.characters == text.size())
        return quoted;
    return quoted + cutNote(codePoints(text));
}

QString quotedArgument(QByteArrayView utf8)
{
    // A character shown takes at least one of the characters a message
    // shows and comes from at most three bytes (four for the two halves of
    // a surrogate pair): this many bytes hold more than can be shown. The
    // cut is moved back to the first byte of a character.
    constexpr qsizetype enough = 3 * longestRepeated + 4;
    qsizetype end = std::min(utf8.size(), enough);
    while (end > 0 && end < utf8.size() && isContinuationByte(utf8[end]))
        --end;
    // A byte order mark is a character of the text here, not a mark to drop.
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString head = fromUtf8(utf8.first(end));
    const RepeatedPart part = fittedPart(head);
    QString quoted = QLatin1Char('\'') + part.shown + QLatin1Char('\'');
    if (end == utf8.size() && part.characters == head.size())
        return quoted;
    const auto characters =
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !isContinuationByte(c); });
    return quoted + cutNote(characters);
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

bool flushStandardOutput()
{
    if (firstWriteError() != 0)
        return false;
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        keepWriteError(errno);
    return firstWriteError() == 0;
}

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
