// Prints every phrase the builder makes, as UTF-8 tab-separated values: for
// each noun, relation, number and pronoun the noun as the learner sees it
// and the one answer the drill accepts.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"

namespace {

using namespace talven;

const char usage[] =
    "Usage: talven-phrases [--askable]\n"
    "Prints every phrase of the drill as tab-separated values:\n"
    "noun, relation, number, pronoun, shown noun, expected answer.\n"
    "\n"
    "  --askable  only the items the drill can ask\n"
    "  --help     show this text\n";

// Hands out the same r every time, so the pronoun comes out as wanted.
class FixedRandomSource : public RandomSource {
public:
    explicit FixedRandomSource(double r) : r_(r) {}
    double next() override { return r_; }

private:
    double r_;
};

// r values that make the pronoun draw give ez and az.
constexpr double drawsEz = 0.0;
constexpr double drawsAz = 0.5;

bool isAskable(int nounIndex, int relation, int number)
{
    const auto nouns = admittedNouns(relation);
    if (!nouns || nounIndex < nouns->first || nounIndex > nouns->second)
        return false;
    return number == 2 || !forcesPlural(relation);
}

void writeLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void writeItem(int nounIndex, int relation, qint16 number, double r)
{
    QuestionState q;
    q.nounIndex = nounIndex;
    q.noun = nounAt(nounIndex);
    q.relation = relation;
    q.number = number;
    FixedRandomSource random(r);
    const QString shownPronoun = buildPhrase(q, random);
    const QString shownNoun = number == 2 ? q.noun + q.pluralEnding : nounAt(nounIndex);
    writeLine(QString::number(nounIndex) + QLatin1Char('\t') + QString::number(relation)
              + QLatin1Char('\t') + QString::number(number) + QLatin1Char('\t') + shownPronoun
              + QLatin1Char('\t') + shownNoun + QLatin1Char('\t') + composeAnswer(q));
}

}  // namespace

int main(int argc, char *argv[])
{
    bool askableOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--askable") == 0) {
            askableOnly = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "talven-phrases: unknown option '%s'\n", argv[i]);
            std::fputs(usage, stderr);
            return 2;
        }
    }

    writeLine(QStringLiteral("noun\trelation\tnumber\tpronoun\tshown\tanswer"));
    for (int nounIndex = 0; nounIndex < nounCount; ++nounIndex) {
        for (int relation = 0; relation < relationCount; ++relation) {
            for (qint16 number : {qint16(1), qint16(2)}) {
                if (askableOnly && !isAskable(nounIndex, relation, number))
                    continue;
                for (double r : {drawsEz, drawsAz})
                    writeItem(nounIndex, relation, number, r);
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
