/*
 * Marks a stream of answers one line at a time, holding only the current line and the chunk it was
 * read with. LineReader cuts the bytes into lines, readAnswer turns a line into an Answer or an
 * error text, and checkAnswers has the answer diagnosed and appends the verdict to the line's own
 * bytes. A malformed line is reported and skipped but remembered for the return value. Stream
 * failures are looked for after the last line and outrank malformed lines.
 */
#include "check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <optional>
#include <vector>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrase.h"
#include "series/answer.h"
#include "series/diagnosis.h"

namespace talven {

namespace {

constexpr int statusChecked = 0;
constexpr int statusInputOutputFailed = 1;
constexpr int statusMalformedLine = 2;
constexpr int fieldCount = 5;

// A field as a whole number from `lowest` to `highest`: ASCII digits only.
std::optional<int> wholeNumber(QStringView field, int lowest, int highest)
{
    // Three digits keep the value at 999 or less, so the sum below cannot overflow; a `highest`
    // above 999 could not be reached. Leading zeros pass: "007" is read as 7, but "0007" is too
    // long.
    constexpr qsizetype longestNumber = 3;
    if (field.isEmpty() || field.size() > longestNumber)
        return std::nullopt;
    int value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For "12" the value goes 0, 1, 12.
        value = value * 10 + (c.unicode() - u'0');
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

ReadLine readAnswer(QByteArrayView line)
{
    ReadLine read;
    // Stateless makes a character cut off at the end of the line an error instead of holding it
    // over for a next call.
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = fromUtf8(line);
    if (fromUtf8.hasError()) {
        read.error = QStringLiteral("the line is not UTF-8 text");
        return read;
    }
    // Empty fields are kept, so an answer left blank still gives five fields, while a tab inside
    // the typed answer gives six and is refused. The views point into `text`, hence the copies
    // made for the Answer.
    const QList<QStringView> fields = QStringView(text).split(u'\t');
    if (fields.size() != fieldCount) {
        read.error = QStringLiteral(
                         "%1 tab-separated fields, expected 5: "
                         "noun, relation, number, pronoun, typed answer")
                         .arg(fields.size());
        return read;
    }
    const auto noun = wholeNumber(fields[0], 0, nounCount - 1);
    const auto relation = wholeNumber(fields[1], 0, relationCount - 1);
    const auto number = wholeNumber(fields[2], singularNumber, pluralNumber);
    const QStringView pronoun = fields[3];
    // Only the first bad field is reported, and the numbers are dereferenced only once all three
    // hold a value. The field's own text is filled in last, so a "%1" in it is not taken for a
    // placeholder.
    if (!noun)
        read.error = QStringLiteral("the noun must be a number from 0 to %1, not '%2'")
                         .arg(nounCount - 1)
                         .arg(fields[0]);
    else if (!relation)
        read.error = QStringLiteral("the relation must be a number from 0 to %1, not '%2'")
                         .arg(relationCount - 1)
                         .arg(fields[1]);
    else if (!number)
        read.error = QStringLiteral("the number must be 1 (singular) or 2 (plural), not '%1'")
                         .arg(fields[2]);
    else if (pronoun != u"ez" && pronoun != u"az")
        read.error = QStringLiteral("the pronoun must be ez or az, not '%1'").arg(pronoun);
    else
        read.answer =
            Answer{Item{*noun, *relation, *number}, pronoun.toString(), fields[4].toString()};
    return read;
}

// Reads `in` line by line, whatever the length of a line and whatever
// bytes it holds.
class LineReader {
public:
    explicit LineReader(std::FILE *in) : in_(in) {}

    // The next line without its line break (and without the carriage
    // return of a line ended by CR LF); false at the end of the input.
    bool next(QByteArray &line)
    {
        qsizetype end = -1;
        while ((end = pending_.indexOf('\n', start_)) < 0 && !atEnd_) {
            // Drops the lines already handed out; the unfinished one moves to the front and the
            // next chunk is joined to it.
            pending_.remove(0, start_);
            start_ = 0;
            const std::size_t read = std::fread(chunk_.data(), 1, chunk_.size(), in_);
            pending_.append(chunk_.data(), static_cast<qsizetype>(read));
            // A short read means end of input or a read error; checkAnswers tells them apart with
            // ferror.
            atEnd_ = read < chunk_.size();
        }
        if (end < 0 && start_ >= pending_.size())
            return false;
        const qsizetype stop = end < 0 ? pending_.size() : end;
        line = pending_.mid(start_, stop - start_);
        // After a last line without a line break this lies one past the end of the buffer, which
        // the test above takes as finished.
        start_ = stop + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        return true;
    }

private:
    std::FILE *in_;
    QByteArray pending_;
    qsizetype start_ = 0;
    bool atEnd_ = false;
    std::vector<char> chunk_ = std::vector<char>(65536);
};

void write(std::FILE *out, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
}

}  // namespace

int checkAnswers(std::FILE *in, std::FILE *out, std::FILE *err, int language)
{
    MistakeDiagnoser diagnoser;
    LineReader reader(in);
    QByteArray line;
    QByteArray result;
    qint64 lineNumber = 0;
    bool malformed = false;
    while (reader.next(line)) {
        // Malformed and empty lines count too, so the number matches the line in the input.
        ++lineNumber;
        const ReadLine read = readAnswer(line);
        if (!read.answer) {
            malformed = true;
            std::fprintf(err, "talven-phrases: line %lld: %s\n", static_cast<long long>(lineNumber),
                         read.error.toUtf8().constData());
            continue;
        }
        const Answer &answer = *read.answer;
        const Diagnosis diagnosis =
            diagnoser.diagnose(answer.item, answer.pronoun, normaliseAnswer(answer.typed));
        // Starts from the bytes as read, so the five fields come back unchanged; only the
        // diagnosis sees the normalised answer.
        result = line;
        if (diagnosis.right) {
            result += "\tright\t\t";
        } else {
            result += "\twrong\t";
            if (diagnosis.rule) {
                result += ruleCode(*diagnosis.rule).toLatin1() + '\t'
                          + explainMistake(diagnosis, language).toUtf8();
            } else {
                // Keeps the rule and explanation columns, both empty, so every output line has
                // eight fields.
                result += '\t';
            }
        }
        result += '\n';
        write(out, result);
    }
    if (std::ferror(in) != 0) {
        std::fputs("talven-phrases: cannot read the answers from standard input\n", err);
        return statusInputOutputFailed;
    }
    // Buffered output may fail only when flushed, and ferror also catches earlier failed writes,
    // whose results write() ignores.
    if (std::fflush(out) != 0 || std::ferror(out) != 0) {
        std::fputs("talven-phrases: cannot write the results\n", err);
        return statusInputOutputFailed;
    }
    return malformed ? statusMalformedLine : statusChecked;
}

}  // namespace talven
