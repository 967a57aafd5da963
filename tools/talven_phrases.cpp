// Prints every phrase the builder makes, as UTF-8 tab-separated values: for
// each noun, relation, number and pronoun the noun as the learner sees it
// the builder's answer, and the other standard forms the drill accepts.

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
    "noun, relation, number, pronoun, shown noun, expected answer,\n"
    "and the other accepted answers (variants), separated by \" | \".\n"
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

bool isAskable(const Item &item)
{
    const auto nouns = admittedNouns(item.relation);
    if (!nouns || item.nounIndex < nouns->first || item.nounIndex > nouns->second)
        return false;
    return item.number == pluralNumber || !forcesPlural(item.relation);
}

void writeLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void writeItem(const Item &item, double r)
{
    FixedRandomSource random(r);
    const Phrase phrase = buildPhrase(item, random);
    const QString shownNoun =
        item.number == pluralNumber ? phrase.shownNoun() : nounAt(item.nounIndex);
    writeLine(QString::number(item.nounIndex) + QLatin1Char('\t') + QString::number(item.relation)
              + QLatin1Char('\t') + QString::number(item.number) + QLatin1Char('\t')
              + phrase.drawnPronoun + QLatin1Char('\t') + shownNoun + QLatin1Char('\t')
              + phrase.answer() + QLatin1Char('\t')
              + acceptedVariants(item, phrase.drawnPronoun).join(QStringLiteral(" | ")));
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

    writeLine(QStringLiteral("noun\trelation\tnumber\tpronoun\tshown\tanswer\tvariants"));
    for (int nounIndex = 0; nounIndex < nounCount; ++nounIndex) {
        for (int relation = 0; relation < relationCount; ++relation) {
            for (int number : {singularNumber, pluralNumber}) {
                const Item item{nounIndex, relation, number};
                if (askableOnly && !isAskable(item))
                    continue;
                for (double r : {drawsEz, drawsAz})
                    writeItem(item, r);
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
