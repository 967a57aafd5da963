/*
 * Takes a pupil's answers from raw bytes to marked items and the texts around them. answerLines
 * cuts the bytes into lines, markAnswers pairs line i with item i and lets judgeAnswer decide, and
 * rightCount gives a number that scoreLine can print. The functions share no state. A caller who
 * must notice a wrong number of lines has to ask answerCountMismatch, since markAnswers just stops
 * at the shorter list.
 */
#include "sheetmarking.h"

#include <algorithm>

#include "content/relations.h"
#include "series/answer.h"

namespace talven::sheet {

QStringList answerLines(const QByteArray &input, QList<int> &notUtf8)
{
    QStringList lines;
    notUtf8.clear();
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype end = input.indexOf('\n', start);
        // A last line without a break runs to the end of the input, so "a\nb" and "a\nb\n" both
        // give two lines.
        if (end < 0)
            end = input.size();
        QByteArrayView line(input.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // The line is not in the list yet, hence the + 1 for a number that counts from 1.
        if (!line.isValidUtf8())
            notUtf8.append(static_cast<int>(lines.size() + 1));
        lines.append(QString::fromUtf8(line));
        start = end + 1;
    }
    return lines;
}

QList<MarkedItem> markAnswers(const QList<SheetItem> &items, const QStringList &answers,
                              Language language)
{
    QList<MarkedItem> marked;
    const qsizetype count = std::min(items.size(), answers.size());
    marked.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const SheetItem &item = items.at(i);
        MarkedItem result;
        result.typed = answers.at(i);
        if (!result.typed.trimmed().isEmpty()) {
            result.diagnosis = judgeAnswer(Item{item.nounIndex, item.relation, item.number},
                                           item.pronoun, result.typed);
            result.mark = result.diagnosis.right ? Mark::right : Mark::wrong;
            // A wrong answer for which no rule was found keeps an empty rule and explanation.
            if (!result.diagnosis.right && result.diagnosis.rule) {
                result.rule = ruleCode(*result.diagnosis.rule);
                result.explanation = explainMistake(result.diagnosis, language);
            }
        }
        marked.append(result);
    }
    return marked;
}

int rightCount(const QList<MarkedItem> &marked)
{
    return static_cast<int>(std::count_if(
        marked.begin(), marked.end(), [](const MarkedItem &m) { return m.mark == Mark::right; }));
}

QString rightAnswers(const SheetItem &item)
{
    return (QStringList{item.answer} + acceptedVariants(item)).join(QStringLiteral(" | "));
}

QString scoreLine(int right, int items)
{
    // 22 right of 25 gives 88.0; a sheet of no items gives 0 and divides by nothing.
    const double percent = items > 0 ? 100.0 * right / items : 0.0;
    return QStringLiteral("score %1 %2 ").arg(right).arg(items) + scorePercent(percent);
}

QString answerCountMismatch(qsizetype lines, qsizetype items)
{
    if (lines == items)
        return {};
    const auto counted = [](qsizetype count, const char *one, const char *many) {
        return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
    };
    return QStringLiteral(
               "%1 of answers for a sheet of %2: one line per item, in the sheet's "
               "order, an empty line for an item not answered")
        .arg(counted(lines, "line", "lines"), counted(items, "item", "items"));
}

}  // namespace talven::sheet
