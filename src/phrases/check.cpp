#include "check.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/terminal.h"
#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrase.h"
#include "morph/phrasebuilder.h"
#include "series/diagnosis.h"
#include "series/sheetmarking.h"

namespace talven {

namespace {

constexpr int statusChecked = 0;
constexpr int statusInputOutputFailed = 1;
constexpr int statusMalformedLine = 2;
constexpr int fieldCount = 5;

// A field as a whole number from `lowest` to `highest`: ASCII digits only.
std::optional<int> wholeNumber(QByteArrayView field, int lowest, int highest)
{
    constexpr qsizetype longestNumber = 3;
    if (field.isEmpty() || field.size() > longestNumber)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

struct Answer {
    Item item;
    QString pronoun;
    QString typed;
};

// The answer on one line (without its line break), or the reason why the
// line holds none.
struct ReadLine {
    // Exactly one of the two is filled; callers test the answer first.
    std::optional<Answer> answer;
    QString error;
};

// Why a series never asks an item; empty for an item it can ask. The
// drill's own rule (isAskable) decides, the relation table names why.
QString notAskedBecause(const Item &item)
{
    if (isAskable(item))
        return {};
    const QString relation = QStringLiteral("relation %1 (%2)")
                                 .arg(item.relation)
                                 .arg(QLatin1String(relationInfo(item.relation)->meaning));
    if (!admits(item.relation, item.nounIndex))
        return QStringLiteral("not an item of the drill: %1 does not take noun %2 (%3)")
            .arg(relation)
            .arg(item.nounIndex)
            .arg(nounAt(item.nounIndex));
    return QStringLiteral("not an item of the drill: %1 with a singular noun").arg(relation);
}

// A field as text; a byte order mark at its start stays a character of it.
QString asText(QByteArrayView utf8)
{
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return fromUtf8(utf8);
}

// The line is split and its numbers read as bytes: only the typed answer
// is decoded to text, and a message repeats only the start of a field, so
// a line of any length costs little more than itself.
ReadLine readAnswer(QByteArrayView line)
{
    ReadLine read;
    if (!line.isValidUtf8()) {
        read.error = QStringLiteral("the line is not UTF-8 text");
        return read;
    }
    // A byte order mark in front of the line (a file saved by Notepad) is
    // not part of the noun.
    constexpr QByteArrayView byteOrderMark("\xef\xbb\xbf");
    if (line.startsWith(byteOrderMark))
        line = line.sliced(byteOrderMark.size());
    const auto tabs = std::count(line.begin(), line.end(), '\t');
    if (tabs != fieldCount - 1) {
        read.error = QStringLiteral(
                         "%1 tab-separated fields, expected 5: "
                         "noun, relation, number, pronoun, typed answer")
                         .arg(tabs + 1);
        return read;
    }
    std::array<QByteArrayView, fieldCount> fields;
    for (qsizetype i = 0, start = 0; i < fieldCount; ++i) {
        const qsizetype tab = i + 1 < fieldCount ? line.indexOf('\t', start) : line.size();
        fields[static_cast<std::size_t>(i)] = line.sliced(start, tab - start);
        start = tab + 1;
    }
    const auto noun = wholeNumber(fields[0], 0, nounCount - 1);
    const auto relation = wholeNumber(fields[1], 0, relationCount - 1);
    const auto number = wholeNumber(fields[2], singularNumber, pluralNumber);
    const QByteArrayView pronoun = fields[3];
    if (!noun) {
        read.error =
            QStringLiteral("the noun must be a number from 0 to %1, not ").arg(nounCount - 1)
            + quotedArgument(fields[0]);
    } else if (!relation) {
        read.error = QStringLiteral("the relation must be a number from 0 to %1, not ")
                         .arg(relationCount - 1)
                     + quotedArgument(fields[1]);
    } else if (!number) {
        read.error = QStringLiteral("the number must be 1 (singular) or 2 (plural), not ")
                     + quotedArgument(fields[2]);
    } else if (pronoun != "ez" && pronoun != "az") {
        read.error = QStringLiteral("the pronoun must be ez or az, not ") + quotedArgument(pronoun);
    } else {
        const Item item{*noun, *relation, *number};
        read.error = notAskedBecause(item);
        if (read.error.isEmpty())
            read.answer = Answer{item, QString::fromLatin1(pronoun), asText(fields[4])};
    }
    return read;
}

// The most a single read asks of the system.
constexpr qsizetype chunkSize = 65536;

// Reads standard input with the system's read, which returns what there is
// rather than waiting for a full chunk: a line typed at a terminal, or sent
// down a pipe on its own, is there to be answered at once.
qsizetype readStandardInput(char *data, qsizetype size)
{
    for (;;) {
#ifdef _WIN32
        const int count = ::_read(0, data, static_cast<unsigned>(size));
#else
        const ssize_t count = ::read(STDIN_FILENO, data, static_cast<std::size_t>(size));
#endif
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

// Splits standard input into lines, whatever the length of a line and
// whatever bytes it holds. Each byte is searched for a line break once, and
// the buffer holds the line being read, grown as it needs to be, and what
// came after it in the same read.
class LineReader {
public:
    // The next complete line in the buffer, without its line break (and
    // without the carriage return of a line ended by CR LF), valid until the
    // next call; at the end of the input, the last line even without a line
    // break. False when there is none: the input has ended (atEnd()), or a
    // line is still incomplete and fill() must read on.
    bool nextLine(QByteArrayView &line)
    {
        const qsizetype unsearched = start_ + searched_;
        const void *found = std::memchr(buffer_.constData() + unsearched, '\n',
                                        static_cast<std::size_t>(end_ - unsearched));
        qsizetype stop = 0;
        if (found != nullptr) {
            stop = static_cast<const char *>(found) - buffer_.constData();
        } else if (atEnd_ && start_ < end_) {
            stop = end_;
        } else {
            searched_ = end_ - start_;
            return false;
        }
        line = QByteArrayView(buffer_.constData() + start_, stop - start_);
        if (line.endsWith('\r'))
            line.chop(1);
        start_ = std::min(stop + 1, end_);
        searched_ = 0;
        return true;
    }

    // Reads once more; false at the end of the input or on a failed read.
    bool fill()
    {
        if (atEnd_)
            return false;
        // The incomplete line moves to the front once; a line longer than
        // the buffer makes it half as large again. Reserved first, the
        // buffer takes exactly that size (resize alone rounds it up to a
        // power of two), and grows in place where the system can.
        if (start_ > 0) {
            std::memmove(buffer_.data(), buffer_.constData() + start_,
                         static_cast<std::size_t>(end_ - start_));
            end_ -= start_;
            start_ = 0;
        }
        if (buffer_.size() - end_ < chunkSize) {
            const qsizetype size = std::max(buffer_.size() + buffer_.size() / 2, end_ + chunkSize);
            buffer_.reserve(size);
            buffer_.resize(size);
        }
        const qsizetype count = readStandardInput(buffer_.data() + end_, chunkSize);
        if (count <= 0) {
            atEnd_ = true;
            failed_ = count < 0;
            return false;
        }
        end_ += count;
        return true;
    }

    bool atEnd() const { return atEnd_; }
    bool failed() const { return failed_; }

private:
    QByteArray buffer_;
    qsizetype start_ = 0;     // the first byte of the next line
    qsizetype searched_ = 0;  // how much of it has no line break
    qsizetype end_ = 0;       // the end of what was read
    bool atEnd_ = false;
    bool failed_ = false;
};

// Hands each line of standard input to `mark`, in order, until the input
// ends or a write fails: the first failed write ends the marking, since the
// results after it would be lost too. Whoever sends the answers line by line
// may wait for the results before sending more: they go out before each read.
template <typename Mark>
void markEachLine(LineReader &reader, Mark mark)
{
    QByteArrayView line;
    while (!standardOutputFailed()) {
        if (reader.nextLine(line)) {
            mark(line);
            continue;
        }
        if (reader.atEnd())
            break;
        flushStandardOutput();
        reader.fill();
    }
}

// Tells of a failed read of the answers or a failed write of the results;
// true when either failed.
bool reportInputOutputFailure(const char *program, const LineReader &reader)
{
    const bool readFailed = reader.failed();
    if (readFailed)
        printError(program, QStringLiteral("cannot read the answers from standard input"));
    const QString writeError = finishStandardOutput();
    if (!writeError.isEmpty())
        printError(program, QStringLiteral("cannot write the results: ") + writeError);
    return readFailed || !writeError.isEmpty();
}

}  // namespace

int checkAnswers(const char *program, Language language)
{
    LineReader reader;
    QByteArray result;
    qint64 lineNumber = 0;
    bool malformed = false;
    markEachLine(reader, [&](QByteArrayView line) {
        ++lineNumber;
        const ReadLine read = readAnswer(line);
        if (!read.answer) {
            malformed = true;
            printError(program, QStringLiteral("line %1: ").arg(lineNumber) + read.error);
            return;
        }
        const Answer &answer = *read.answer;
        const Diagnosis diagnosis = judgeAnswer(answer.item, answer.pronoun, answer.typed);
        result.clear();
        if (diagnosis.right) {
            result += "\tright\t\t";
        } else {
            result += "\twrong\t";
            if (diagnosis.rule) {
                result += ruleCode(*diagnosis.rule).toLatin1() + '\t'
                          + explainMistake(diagnosis, language).toUtf8();
            } else {
                result += '\t';
            }
        }
        result += '\n';
        writeStandardOutput(line.data(), line.size());
        writeStandardOutput(result);
    });
    if (reportInputOutputFailure(program, reader))
        return statusInputOutputFailed;
    return malformed ? statusMalformedLine : statusChecked;
}

int checkSheetAnswers(const char *program, const QList<sheet::SheetItem> &items, Language language)
{
    LineReader reader;
    qint64 lineCount = 0;
    int right = 0;
    bool notUtf8 = false;
    static const char *const verdicts[] = {"right", "wrong", "empty"};
    markEachLine(reader, [&](QByteArrayView line) {
        ++lineCount;
        // Lines past the sheet's items are only counted.
        if (lineCount > items.size())
            return;
        if (!line.isValidUtf8()) {
            notUtf8 = true;
            printError(program,
                       QStringLiteral("line %1: the line is not UTF-8 text").arg(lineCount));
        }
        const qsizetype index = static_cast<qsizetype>(lineCount - 1);
        const sheet::SheetItem &item = items.at(index);
        const sheet::MarkedItem marked =
            sheet::markAnswers({item}, {QString::fromUtf8(line)}, language).constFirst();
        if (marked.mark == sheet::Mark::right)
            ++right;
        // A tab in what the pupil wrote would start another field: it is
        // written as a blank.
        QByteArray typed = line.toByteArray();
        typed.replace('\t', ' ');
        writeStandardOutput(QByteArray::number(lineCount) + '\t' + typed + '\t'
                            + verdicts[static_cast<int>(marked.mark)] + '\t'
                            + sheet::rightAnswers(item).toUtf8() + '\t' + marked.rule.toLatin1()
                            + '\t' + marked.explanation.toUtf8() + '\n');
    });
    if (!standardOutputFailed())
        writeStandardOutput(sheet::scoreLine(right, static_cast<int>(items.size())).toUtf8()
                            + '\n');
    if (reportInputOutputFailure(program, reader))
        return statusInputOutputFailed;
    const QString mismatch = sheet::answerCountMismatch(lineCount, items.size());
    if (!mismatch.isEmpty())
        printError(program, mismatch);
    return notUtf8 || !mismatch.isEmpty() ? statusMalformedLine : statusChecked;
}

}  // namespace talven
