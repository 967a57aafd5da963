// Prints every phrase the builder makes, as UTF-8 tab-separated values: for
// each noun, relation, number and pronoun the noun as the learner sees it,
// the builder's answer, and the other standard forms the drill accepts.
// Combinations that are not Hungarian (között, közé, közül after a single
// noun) are left out. With --seed, only the items of the worksheet drawn
// with that seed, in the sheet's order. With --check, marks answers read
// from standard input instead (check.h). A failed write is reported.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "cli/options.h"
#include "cli/terminal.h"
#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"
#include "series/sheetitems.h"

#include "check.h"

#include <cstring>

namespace {

using namespace talven;
using namespace talven::cli;

const char programName[] = "talven-phrases";

const char usage[] =
    "Usage: talven-phrases [--askable]\n"
    "  or:  talven-phrases --seed N [--set N] [--items N] [--askable]\n"
    "  or:  talven-phrases --check [--language en|hu|es|de] < ANSWERS\n"
    "  or:  talven-phrases --check --seed N [--set N] [--items N] [--language en|hu|es|de]\n"
    "                      < SHEET-ANSWERS\n"
    "Prints the phrases of the TALVEN 5 drill as UTF-8 tab-separated values, one\n"
    "line per item after a header line: noun (0-@LAST_NOUN@), relation (0-30), number\n"
    "(1 singular, 2 plural), pronoun (ez, az), the noun as the drill shows it and\n"
    "the answer the drill expects, and the other answers it accepts as right\n"
    "(variants), separated by \" | \". Without --seed, every phrase the builder\n"
    "makes, but for the combinations that are not Hungarian: relations 13, 21 and\n"
    "28 (between, to between, from between) with a singular noun are left out.\n"
    "\n"
    "Options:\n"
    "  --askable   only the items the drill can ask (a worksheet's items always are)\n"
    "  --seed N    only the items of the worksheet that talven-worksheet draws with\n"
    "              this seed (0-4294967295), in the order of the sheet\n"
    "  --set N     with --seed: the worksheet's relation set, 1-6 (default 6)\n"
    "  --items N   with --seed: the worksheet's number of items, 1-100 (default 25)\n"
    "  --check     mark answers instead: see below\n"
    "  --language  with --check: the language of the explanations, en, hu or es\n"
    "              (default en)\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "  --          end of the options\n"
    "\n"
    "Exit status:\n"
    "  0  the phrases are written, or every answer is marked\n"
    "  1  the output cannot be written (a full disk, a closed pipe), or the\n"
    "     answers cannot be read\n"
    "  2  the command line is wrong, or a line of answers is malformed\n"
    "     or not UTF-8 text; with --seed, also answers in more or fewer lines than\n"
    "     the sheet has items\n"
    "\n"
    "With --check, reads answers from standard input, one UTF-8 line each:\n"
    "noun, relation, number, pronoun and the answer typed, separated by tabs, as\n"
    "in the first four columns above. It writes for each line the same five\n"
    "fields, then the verdict (right or wrong), the rule a wrong answer breaks and\n"
    "a short explanation of it, tab-separated; rule and explanation are empty when\n"
    "the answer is right or breaks no single rule. The rules, whose codes do not\n"
    "change:\n"
    "  accent                accent marks (other than the lengthened final vowel)\n"
    "  lengthening           the noun's final a/e not lengthened as it should be\n"
    "  harmony               a suffix or ending in the wrong vowel harmony\n"
    "  plural                the noun in the other number, or its plural ending wrong\n"
    "  stem                  the noun's stem change missing (tükörök for tükrök)\n"
    "  article               a for az, az for a, or no article\n"
    "  pronoun-choice        the ez-forms for az or the reverse\n"
    "  pronoun-number        the pronoun in the other number than the noun\n"
    "  pronoun-suffix        the pronoun without its suffix or postposition\n"
    "  pronoun-assimilation  the suffix on the pronoun not assimilated (ezben)\n"
    "  pronoun-form          ez/az where e/a belongs before a postposition, or the\n"
    "                        reverse\n"
    "  relation              every form right, but for another relation\n"
    "  capital               capital letters\n"
    "  together              words written together or apart wrongly\n"
    "A malformed line is reported on standard error with its number, and the\n"
    "status is then 2; the other lines are still marked.\n"
    "An item that the drill never asks (one that --askable leaves out) is\n"
    "malformed too.\n"
    "\n"
    "With --check and --seed, marks a pupil's answers to the worksheet drawn with\n"
    "that seed (and --set, --items, as its footer names them): standard input\n"
    "holds one answer per line in the sheet's order, an empty line for an item\n"
    "not answered (the worked example is not an item). It writes for each line the\n"
    "item's number, the answer, right, wrong or empty, the right answer with its\n"
    "variants as \"answer | variant\", the rule and the explanation, tab-separated,\n"
    "then the score: \"score\", the right answers, the sheet's items and the\n"
    "percentage rounded as the drill rounds it, e.g. \"score 22 25 88%\". Fewer or\n"
    "more lines than the sheet's items are reported with both counts, and the\n"
    "status is then 2; the lines given are still marked. For example:\n"
    "  talven-phrases --check --seed 7 < answers.txt\n"
    "\n"
    "Report bugs to: talven@example.org\n"
    "TALVEN 5 home page: <https://talven.example.org>\n";

// Between, to between and from between need two things or more: with a
// single noun (e között a ház között) the phrase is not Hungarian.
bool isHungarian(const Item &item)
{
    return item.number == pluralNumber || !forcesPlural(item.relation);
}

void writeLine(const QString &line) { writeStandardOutput(line.toUtf8() + '\n'); }

// Ends the program once everything is written: a write that failed on the
// way or at the end is told in one line.
int finish() { return finishWriting(programName); }

// The phrase of an item with the pronoun given, as the builder makes it
// once it has drawn that pronoun.
void writeItem(const Item &item, const QString &pronoun)
{
    const Phrase phrase = composePhrase(item, pronoun);
    const QString shownNoun =
        item.number == pluralNumber ? phrase.shownNoun() : nounAt(item.nounIndex);
    writeLine(QString::number(item.nounIndex) + QLatin1Char('\t') + QString::number(item.relation)
              + QLatin1Char('\t') + QString::number(item.number) + QLatin1Char('\t')
              + phrase.drawnPronoun + QLatin1Char('\t') + shownNoun + QLatin1Char('\t')
              + phrase.answer() + QLatin1Char('\t')
              + acceptedVariants(item, phrase.drawnPronoun).join(QStringLiteral(" | ")));
}

int badCommandLine(const QString &error) { return cli::badCommandLine(programName, error); }

// Marks answers from standard input (check.h); it reads no items of its
// own, but for the answers to a sheet, whose items its seed draws.
int checkMode(const CommandLine &commandLine)
{
    if (!commandLine.has("--check"))
        return badCommandLine(
            QStringLiteral("--language chooses the language of --check's explanations: give "
                           "--check too"));
    const bool forSheet = commandLine.has("--seed");
    for (const char *option : {"--askable", "--seed", "--set", "--items"}) {
        if (forSheet && std::strcmp(option, "--askable") != 0)
            continue;
        if (commandLine.has(option))
            return badCommandLine(
                forSheet
                    ? QStringLiteral("--check --seed marks a sheet, whose items are always "
                                     "askable: leave out --askable")
                    : QStringLiteral("--check reads its items from standard input: leave out %1")
                          .arg(QLatin1String(option)));
    }
    QString error;
    const DialogueLanguage *language = readLanguage(commandLine, error);
    if (language == nullptr)
        return badCommandLine(error);
    if (forSheet) {
        DrawRequest request;
        const QString drawError = readDrawOptions(commandLine, request);
        if (!drawError.isEmpty())
            return badCommandLine(drawError);
        return checkSheetAnswers(
            programName, sheet::drawItems(request.relationSet, request.items, *request.seed),
            language->language);
    }
    return checkAnswers(programName, language->language);
}

}  // namespace

int main(int argc, char *argv[])
{
    // The noun range as the vocabulary has it, which grows with it.
    const QByteArray help =
        QByteArray(usage).replace("@LAST_NOUN@", QByteArray::number(nounCount - 1));
    CommandLine commandLine;
    if (const auto done = startTool(programName, argc, argv,
                                    {{"--askable", false},
                                     {"--seed", true},
                                     {"--set", true},
                                     {"--items", true},
                                     {"--check", false},
                                     {"--language", true}},
                                    help.constData(), commandLine))
        return *done;
    if (commandLine.has("--check") || commandLine.has("--language"))
        return checkMode(commandLine);
    DrawRequest request;
    const QString drawError = readDrawOptions(commandLine, request);
    if (!drawError.isEmpty())
        return badCommandLine(drawError);
    if (!request.seed && (commandLine.has("--set") || commandLine.has("--items")))
        return badCommandLine(
            QStringLiteral("--set and --items choose a worksheet's items: give --seed too"));
    const bool askableOnly = commandLine.has("--askable");

    writeLine(QStringLiteral("noun\trelation\tnumber\tpronoun\tshown\tanswer\tvariants"));
    if (request.seed) {
        // Each row is built afresh from the item's noun, relation, number and
        // pronoun, as in the full key, not copied from the draws.
        // A series asks only askable items, so --askable keeps them all.
        const auto items = sheet::drawItems(request.relationSet, request.items, *request.seed);
        for (const sheet::SheetItem &drawn : items) {
            const Item item{drawn.nounIndex, drawn.relation, drawn.number};
            if (askableOnly && !isAskable(item))
                continue;
            writeItem(item, drawn.pronoun);
        }
        return finish();
    }
    for (const Item &item : askableOnly ? askableItems() : allItems()) {
        if (standardOutputFailed())
            break;
        if (!isHungarian(item))
            continue;
        for (const char *pronoun : {"ez", "az"})
            writeItem(item, QString::fromLatin1(pronoun));
    }
    return finish();
}
