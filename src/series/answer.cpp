#include "series/answer.h"

#include <algorithm>
#include <cmath>

namespace talven {

namespace {

const QChar blank(u' ');

// The answer box's substitution keys: an English keyboard's key on the left,
// the Hungarian letter it types on the right; each capital shares its key
// with the small letter, reached with Shift.
struct KeySubstitution {
    char16_t typed;
    char16_t becomes;
};

constexpr KeySubstitution keySubstitutions[] = {
    {u'\'', u'\u00E1'}, {u'"', u'\u00C1'},  // á Á
    {u';', u'\u00E9'},  {u':', u'\u00C9'},  // é É
    {u'`', u'\u00ED'},  {u'~', u'\u00CD'},  // í Í
    {u'=', u'\u00F3'},  {u'+', u'\u00D3'},  // ó Ó
    {u'0', u'\u00F6'},  {u')', u'\u00D6'},  // ö Ö
    {u'[', u'\u0151'},  {u'{', u'\u0150'},  // ő Ő
    {u']', u'\u00FA'},  {u'}', u'\u00DA'},  // ú Ú
    {u'-', u'\u00FC'},  {u'_', u'\u00DC'},  // ü Ü
    {u'\\', u'\u0171'}, {u'|', u'\u0170'},  // ű Ű
};

}  // namespace

QString collapseBlanks(const QString &text)
{
    // One pass: a pasted text of any length must not stall the window.
    QString result;
    result.reserve(text.size());
    bool afterBlank = false;
    for (const QChar c : text) {
        if (c == blank) {
            if (afterBlank)
                continue;
            afterBlank = true;
        } else {
            afterBlank = false;
        }
        result.append(c);
    }
    return result;
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == blank)
        ++first;
    while (end > first && text.at(end - 1) == blank)
        --end;
    return text.mid(first, end - first);
}

QString normaliseAnswer(const QString &typed) { return trimBlanks(collapseBlanks(typed)); }

QString replaceByBlank(const QString &text, const QString &search)
{
    if (search == QLatin1String("  "))
        return collapseBlanks(text);
    // Replacing a blank by a blank would never end.
    if (search.isEmpty() || search == QLatin1String(" "))
        return text;
    QString result = text;
    qsizetype at = 0;
    while ((at = result.indexOf(search, at)) >= 0) {
        result.replace(at, search.size(), blank);
        // The new blank can complete an occurrence that starts at most
        // search.size() - 1 characters before it; nothing earlier can match.
        at = std::max<qsizetype>(0, at - search.size() + 1);
    }
    return result;
}

QChar substituteKey(QChar typed)
{
    for (const KeySubstitution &s : keySubstitutions) {
        if (typed.unicode() == s.typed)
            return QChar(s.becomes);
    }
    return typed;
}

QString scoreCount(int correct, int itemNo)
{
    return QString::number(correct) + u'/' + QString::number(itemNo);
}

QString scorePercent(double percent)
{
    // Round half to even by hand, so a changed floating-point rounding mode
    // cannot alter what the learner sees.
    double rounded = std::floor(percent);
    const double fraction = percent - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    return QString::number(rounded, 'f', 0) + u'%';
}

}  // namespace talven
