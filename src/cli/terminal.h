#pragma once

// What the programs write to the terminal: their standard output, whose
// failures are reported and never pass silently, and the arguments and
// values their messages repeat, made safe to print on one short line. And
// the numbers they read from their command lines and their environment.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace talven {

// `text` with every control character written as an escape (\n, \t, \r,
// \x1b, \u0085...), so that a message repeating it stays one line and sends
// no escape sequence to the terminal.
QString escapedForTerminal(QStringView text);

// The most characters a message shows of a text it repeats, escapes
// included: an argument or a field read from input may be megabytes long,
// and the message stays a short line.
inline constexpr qsizetype longestRepeated = 200;

// `text` as a message repeats it: escaped, and when that is longer than
// longestRepeated, cut there (never inside an escape or a character) and
// followed by "... (N characters in all)".
QString repeatedForTerminal(QStringView text);

// `text` escaped and in single quotes, as the messages quote an argument;
// a long text is cut as repeatedForTerminal() cuts it, the quotes around
// the part shown: 'xxx'... (100000 characters in all).
QString quotedArgument(QStringView text);
// The same for UTF-8 text (a field read from input): only the part shown
// is decoded, however long the text.
QString quotedArgument(QByteArrayView utf8);

// Writes to standard output; after the first failure nothing more is
// written and the failure is kept for finishStandardOutput().
void writeStandardOutput(const char *data, qsizetype size);
inline void writeStandardOutput(const QByteArray &bytes)
{
    writeStandardOutput(bytes.constData(), bytes.size());
}
// Whether a write has failed so far (a full disk, a closed pipe): a long
// output stops early.
bool standardOutputFailed();
// Hands what is buffered to the system now, for a reader who waits for it
// (results answered line by line); a failure is kept as a write's is.
// Returns whether no write has failed so far.
bool flushStandardOutput();
// Flushes and closes standard output; call it once, after the last write.
// Returns why a write failed (the
// system's reason, e.g. "No space left on device"), or an empty text.
QString finishStandardOutput();

// Whether standard output is an open file descriptor at all.
bool standardOutputIsOpen();
// Whether standard output is a terminal.
bool standardOutputIsTerminal();

// The statuses the teachers' programs end with.
inline constexpr int exitWritten = 0;
inline constexpr int exitCannotWrite = 1;     // the output cannot be written
inline constexpr int exitBadCommandLine = 2;  // a wrong command line, or malformed input

// `text` as a whole number from `lowest` to `highest`: ASCII digits only, no
// sign, blanks or exponent. The tools' numeric options and the drill's
// TALVEN_SEED are all read with it, so a value means the same everywhere.
std::optional<qint64> parseWholeNumber(const QString &text, qint64 lowest, qint64 highest);

// Prints "<program>: <message>" as one line on standard error.
void printError(const char *program, const QString &message);

// Finishes standard output (finishStandardOutput) and tells a failed write
// in one line: the status the program ends with, exitWritten or
// exitCannotWrite.
int finishWriting(const char *program);
// Writes one of the program's own texts (its help, its version) to standard
// output and finishes it as finishWriting does.
int writeProgramText(const char *program, const char *text);

}  // namespace talven
