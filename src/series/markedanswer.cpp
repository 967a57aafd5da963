#include "series/markedanswer.h"

#include <QStringList>

#include <algorithm>

namespace talven {

namespace {

// "the second", "a második", "la segunda"; past the table's words, the
// number in the language's own way of writing an ordinal. That text is one
// form for every number, or, where the ending follows the last digit (the
// 21st, the 22nd, the 23rd, but the 11th, the 12th, the 13th), four: any
// other number, then numbers ending in 1, 2 and 3 but not in 11, 12 and 13.
QString ordinal(int word, const TextCatalogue &catalogue)
{
    const QStringList words = catalogue[TextKey::wordOrdinals].split(u'|');
    if (word >= 1 && word <= words.size())
        return words[word - 1];
    const QStringList forms = catalogue[TextKey::wordOrdinalOther].split(u'|');
    const int lastDigit = word % 10;
    const bool teen = word % 100 >= 11 && word % 100 <= 13;
    const int form = forms.size() == 4 && !teen && lastDigit >= 1 && lastDigit <= 3 ? lastDigit : 0;
    return forms[form].arg(word);
}

// "the first and the third", "the first, the second and the fourth".
QString listed(const std::vector<int> &words, const TextCatalogue &catalogue)
{
    QString text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? catalogue[TextKey::wordsAnd] : QStringLiteral(", ");
        text += ordinal(words[i], catalogue);
    }
    return text;
}

// The sentence with its first letter a capital: "A második szó előtt…".
QString sentence(const QString &pattern, const QString &words)
{
    QString text = pattern.arg(words);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString wrongPartsInWords(const std::vector<WrongPart> &parts, int wordCount,
                          const TextCatalogue &catalogue)
{
    std::vector<int> wrongWords;
    QStringList sentences;
    for (const WrongPart &part : parts) {
        if (!part.wordMissing) {
            if (std::find(wrongWords.begin(), wrongWords.end(), part.word) == wrongWords.end())
                wrongWords.push_back(part.word);
        }
    }
    std::sort(wrongWords.begin(), wrongWords.end());
    if (!wrongWords.empty())
        sentences << sentence(catalogue[TextKey::mistakeInWords], listed(wrongWords, catalogue));
    for (const WrongPart &part : parts) {
        if (!part.wordMissing)
            continue;
        if (part.word > wordCount)
            sentences << sentence(catalogue[TextKey::wordMissingAfter],
                                  ordinal(wordCount, catalogue));
        else
            sentences << sentence(catalogue[TextKey::wordMissingBefore],
                                  ordinal(part.word, catalogue));
    }
    return sentences.join(u' ');
}

MarkedLine markedAnswer(const Diagnosis &verdict, const TextCatalogue &catalogue)
{
    MarkedLine line;
    if (verdict.answer.isEmpty() || verdict.wrongParts.empty())
        return line;
    line.text = verdict.answer;
    for (const WrongPart &part : verdict.wrongParts)
        line.parts.push_back(MarkedLine::Part{part.from, part.length, part.wordMissing});
    const int wordCount = static_cast<int>(verdict.answer.count(u' ')) + 1;
    line.spoken = wrongPartsInWords(verdict.wrongParts, wordCount, catalogue);
    return line;
}

}  // namespace talven
