// Writes the input of the --check benchmark to standard output: for every
// item the drill can ask, with either pronoun, the right answer and five
// wrong ones (every accent lost, the other article, a capital, the pronoun
// without its suffix, the phrase of the next relation), one
// "noun<TAB>relation<TAB>number<TAB>pronoun<TAB>typed" line each.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "content/relations.h"
#include "morph/phrasebuilder.h"

using namespace talven;

namespace {

QString withoutAccents(const QString &text)
{
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain;
}

}  // namespace

int main()
{
    for (const Item &item : askableItems()) {
        for (const char *pronoun : {"ez", "az"}) {
            const Phrase p = composePhrase(item, QString::fromLatin1(pronoun));
            const QString right = p.answer();
            const QString nounPart = p.stem + p.pluralEnding + p.nounSuffix;
            const QString otherArticle =
                p.article == QLatin1String("a") ? QStringLiteral("az") : QStringLiteral("a");
            QString capital = right;
            capital[0] = capital[0].toUpper();
            const QString bare = item.number == pluralNumber ? p.pronounBase : p.drawnPronoun;
            const Item next{item.nounIndex, (item.relation + 1) % relationCount, item.number};
            const QStringList typed{
                right,
                withoutAccents(right),
                p.pronounBase + p.pronounSuffix + u' ' + otherArticle + u' ' + nounPart,
                capital,
                bare + u' ' + p.article + u' ' + nounPart,
                composePhrase(next, p.drawnPronoun).answer(),
            };
            const QString fields = QStringLiteral("%1\t%2\t%3\t%4\t")
                                       .arg(item.nounIndex)
                                       .arg(item.relation)
                                       .arg(item.number)
                                       .arg(QLatin1String(pronoun));
            for (const QString &answer : typed) {
                const QByteArray line = (fields + answer).toUtf8();
                std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
                std::fputc('\n', stdout);
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
