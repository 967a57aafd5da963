// talven-worksheet: a printable A4 worksheet of the drill, with an answer key.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/options.h"
#include "cli/terminal.h"
#include "cli/version.h"
#include "series/answer.h"
#include "series/sheetitems.h"
#include "series/sheetmarking.h"
#include "sheet.h"
#include "sheettexts.h"

namespace {

void dropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    // A missing font folder (Windows) leaves no font, which the program
    // tells in its own one line.
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("QFontDatabase: Cannot find font directory")))
        return;
    qt_message_output(type, context, message);
}

using namespace talven;
using namespace talven::cli;
using namespace talven::sheet;

const char programName[] = "talven-worksheet";

const char usage[] =
    "Usage: talven-worksheet [--set N] [--items N] [--seed N] [--language en|hu|es|de] "
    "[--no-answers] [--copies N] [--keys-last] [--no-example] -o FILE.pdf\n"
    "  or:  talven-worksheet --mark ANSWERS --seed N [--set N] [--items N]\n"
    "                        [--language en|hu|es|de] [--no-example] -o FILE.pdf\n"
    "Writes a printable A4 worksheet of the TALVEN 5 drill as a PDF file: a worked\n"
    "example and numbered items, each with the picture of a place relation, a noun,\n"
    "the pronoun ez or az and a line to write the phrase on, and after them the\n"
    "answer key. The items are drawn as the drill draws a series; within one version\n"
    "of the program the same seed gives the same sheet.\n"
    "\n"
    "Options:\n"
    "  --set N          relation set of the drill's list, 1-6 (default 6):\n"
    "                   1 suffixes, 2 postpositions: where?, 3 postpositions: to where?,\n"
    "                   4 postpositions: from where?, 5 all postpositions,\n"
    "                   6 suffixes and postpositions\n"
    "  --items N        number of items, 1-100 (default 25)\n"
    "  --seed N         seed of the draws, 0-4294967295 (default: drawn, and printed\n"
    "                   on the sheet)\n"
    "  --language LANG  language of the title and the instruction: en, hu or es\n"
    "                   (default en)\n"
    "  --no-answers     leave out the answer key\n"
    "  --copies N       a class set of N different sheets, 1-60 (default 1), drawn\n"
    "                   with the seed, the seed + 1 and so on (after 4294967295 comes\n"
    "                   0); each sheet starts on a new page, followed by its key\n"
    "  --keys-last      all the answer keys after all the sheets, each headed by the\n"
    "                   seed of its sheet\n"
    "  --no-example     leave out the worked example (item 0)\n"
    "  --mark ANSWERS   the sheet drawn with --seed (and --set, --items, as its\n"
    "                   footer names them), marked: ANSWERS is a UTF-8 text file\n"
    "                   (- for standard input) of a pupil's answers, one line per\n"
    "                   item in the sheet's order, an empty line for an item not\n"
    "                   answered (the worked example is not an item); each answer\n"
    "                   is written on its line with a tick or a cross, a wrong one\n"
    "                   with the right answer beside it and the rule it breaks\n"
    "                   explained under it, the score at the top; no answer key.\n"
    "                   --copies does not apply\n"
    "  -o FILE.pdf      the file to write; it appears complete or not at all;\n"
    "                   -o - writes the PDF to standard output (not to a terminal)\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "  --               end of the options\n"
    "\n"
    "Exit status:\n"
    "  0  the sheet is written\n"
    "  1  the file or standard output cannot be written; no file is left behind\n"
    "  2  the command line is wrong\n"
    "  With --mark: 1 also when ANSWERS cannot be read, 2 when it has more or fewer\n"
    "  lines than the sheet has items, or a line that is not UTF-8 text; no sheet\n"
    "  is written then\n"
    "\n"
    "Example: talven-worksheet --mark answers.txt --seed 7 -o marked.pdf\n"
    "  marks the answers in answers.txt on the sheet of --seed 7.\n"
    "\n"
    "Report bugs to: talven@example.org\n"
    "TALVEN 5 home page: <https://talven.example.org>\n";

// A drawn seed stays short enough for a teacher to note down.
constexpr quint32 drawnSeeds = 1000000;

void printLine(const QString &text) { printError(programName, text); }

int badCommandLine(const QString &error) { return cli::badCommandLine(programName, error); }

// Why a sheet cannot be made without fonts, for the message after "cannot
// write ...: ".
QString noFontsReason()
{
#ifdef Q_OS_WIN
    return QStringLiteral("no font in %1 that the PDF can embed")
        .arg(quotedArgument(QDir::toNativeSeparators(qEnvironmentVariable("QT_QPA_FONTDIR"))));
#else
    return QStringLiteral("no font installed that the PDF can embed");
#endif
}

// The most a file of answers may hold: a hundred lines of a few dozen
// characters are a few kilobytes.
constexpr qint64 longestAnswers = 1 << 20;

// "--mark -": the answers come from standard input.
constexpr char standardInputName[] = "-";

// "-o -": the sheet goes to standard output, whole or not at all.
constexpr char standardOutputName[] = "-";

}  // namespace

int main(int argc, char *argv[])
{
    CommandLine commandLine;
    if (const auto done = startTool(programName, argc, argv,
                                    {{"--set", true},
                                     {"--items", true},
                                     {"--seed", true},
                                     {"--language", true},
                                     {"--no-answers", false},
                                     {"--copies", true},
                                     {"--keys-last", false},
                                     {"--no-example", false},
                                     {"--mark", true},
                                     {"-o", true}},
                                    usage, commandLine))
        return *done;

    DrawRequest request;
    const QString drawError = readDrawOptions(commandLine, request);
    if (!drawError.isEmpty())
        return badCommandLine(drawError);
    QString languageError;
    const DialogueLanguage *language = readLanguage(commandLine, languageError);
    if (language == nullptr)
        return badCommandLine(languageError);
    if (commandLine.has("--keys-last") && commandLine.has("--no-answers"))
        return badCommandLine(
            QStringLiteral("--keys-last places the answer keys: it cannot go "
                           "with --no-answers"));
    const bool marking = commandLine.has("--mark");
    if (marking && commandLine.has("--copies"))
        return badCommandLine(QStringLiteral("--mark marks one pupil's sheet: leave out --copies"));
    if (marking && !request.seed)
        return badCommandLine(
            QStringLiteral("--mark marks the answers to a sheet: give its --seed (its footer "
                           "names it)"));
    if (!commandLine.has("-o"))
        return badCommandLine(QStringLiteral("no output file: give -o FILE.pdf"));
    // The answers are read and matched to the sheet's items before anything
    // is written: answers that do not fit it make no sheet.
    QStringList answers;
    if (marking) {
        const QString answersName = commandLine.value("--mark");
        const bool fromStandardInput = answersName == QLatin1String(standardInputName);
        QFile answersFile(answersName);
        const bool opened = fromStandardInput ? answersFile.open(stdin, QIODevice::ReadOnly)
                                              : answersFile.open(QIODevice::ReadOnly);
        // A sheet's answers are short: a longer input (a device that never
        // ends) is not read on.
        const QByteArray bytes = opened ? answersFile.read(longestAnswers + 1) : QByteArray();
        const QString shownAnswers =
            fromStandardInput ? QStringLiteral("standard input") : quotedArgument(answersName);
        if (!opened || answersFile.error() != QFileDevice::NoError) {
            printLine(QStringLiteral("cannot read the answers from %1: %2")
                          .arg(shownAnswers, answersFile.errorString()));
            return exitCannotWrite;
        }
        if (bytes.size() > longestAnswers) {
            printLine(QStringLiteral("%1: more than %2 bytes, longer than the answers to a sheet")
                          .arg(shownAnswers)
                          .arg(longestAnswers));
            return exitBadCommandLine;
        }
        QList<int> notUtf8;
        answers = answerLines(bytes, notUtf8);
        if (!notUtf8.isEmpty()) {
            printLine(QStringLiteral("%1, line %2: the line is not UTF-8 text")
                          .arg(shownAnswers)
                          .arg(notUtf8.first()));
            return exitBadCommandLine;
        }
        const QString mismatch = answerCountMismatch(answers.size(), request.items);
        if (!mismatch.isEmpty()) {
            printLine(shownAnswers + QStringLiteral(": ") + mismatch);
            return exitBadCommandLine;
        }
    }
    const QString output = commandLine.value("-o");
    const bool toStandardOutput = output == QLatin1String(standardOutputName);
    const QString shownOutput = quotedArgument(output);

    // Written beside the target under another name and renamed over it when
    // complete, so a failure leaves no partial file and any earlier file
    // intact. Only a regular file may be replaced so: the rename would put a
    // plain file in the place of a device or a pipe (as root, of /dev/null).
    // Opened first: a path that cannot be written is told at once. For
    // standard output the sheet is made in memory and written when complete.
    QSaveFile file(output);
    QBuffer memory;
    if (toStandardOutput) {
        // A closed descriptor would be reused by the files Qt opens, and a
        // PDF is no text for a terminal.
        if (!standardOutputIsOpen()) {
            printLine(QStringLiteral("cannot write to standard output: ")
                      + QString::fromLocal8Bit(std::strerror(EBADF)));
            return exitCannotWrite;
        }
        if (standardOutputIsTerminal()) {
            printLine(
                QStringLiteral("standard output is a terminal: give -o FILE.pdf, or send "
                               "the sheet on, as in -o - | lp"));
            return exitCannotWrite;
        }
        memory.open(QIODevice::WriteOnly);
    } else {
        const QFileInfo target(output);
        if (target.exists() && !target.isFile()) {
            printLine(QStringLiteral("cannot write %1: not a regular file").arg(shownOutput));
            return exitCannotWrite;
        }
        if (!file.open(QIODevice::WriteOnly)) {
            printLine(QStringLiteral("cannot write %1: %2").arg(shownOutput, file.errorString()));
            return exitCannotWrite;
        }
    }

    // The sheet is never shown, so whatever platform the caller's session
    // names, the offscreen one serves: it needs no display and, unlike the
    // minimal one, offers the system's fonts. No platform theme either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
#ifdef Q_OS_WIN
    // On Windows the offscreen platform reads fonts from one folder, by
    // default Qt's own: the system's fonts are in the Windows folder.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", (qEnvironmentVariable("WINDIR", QStringLiteral("C:\\Windows"))
                                   + QStringLiteral("\\Fonts"))
                                      .toLocal8Bit());
#endif
    // Outside a desktop session (cron, a terminal as root) Qt notes on
    // standard error that it picks a runtime folder itself; the sheet needs
    // none, and a teacher's script should see only real errors there.
    qInstallMessageHandler(&dropRuntimeFolderNotice);
    // The options are the program's own: Qt gets none of them, so that no
    // value (-o -platform) is taken for one of Qt's options.
    int qtArgc = 1;
    char nameArgument[] = "talven-worksheet";
    char *qtArgv[] = {argc > 0 ? argv[0] : nameArgument, nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    // Without a real font the texts would be black bars: no sheet then, and
    // the file opened above is removed unwritten.
    if (!haveSheetFonts()) {
        if (toStandardOutput) {
            printLine(QStringLiteral("cannot write to standard output: ") + noFontsReason());
        } else {
            file.cancelWriting();
            printLine(QStringLiteral("cannot write %1: %2").arg(shownOutput, noFontsReason()));
        }
        return exitCannotWrite;
    }

    const quint32 firstSeed =
        request.seed ? *request.seed : QRandomGenerator::system()->bounded(drawnSeeds);
    const bool withExample = !commandLine.has("--no-example");
    const QString sheetOptions = QStringLiteral(" --language ") + QLatin1String(language->code)
                                 + (withExample ? QString() : QStringLiteral(" --no-example"));
    const SheetTexts texts = sheetTexts(language->language, request.relationSet);
    SheetSet set;
    // A marked sheet shows the right answers beside the wrong ones: no key.
    set.withAnswers = !commandLine.has("--no-answers") && !marking;
    set.keysLast = commandLine.has("--keys-last");
    set.creator = QLatin1String(programName) + QLatin1Char(' ') + QLatin1String(TALVEN_VERSION);
    for (int copy = 0; copy < request.copies; ++copy) {
        // Unsigned arithmetic: past the highest seed the count goes on from 0.
        const quint32 seed = firstSeed + static_cast<quint32>(copy);
        SheetContent sheet;
        sheet.texts = texts;
        sheet.nameLabel = texts.nameLabel;
        sheet.exampleLabel = texts.exampleLabel;
        sheet.items = drawItems(request.relationSet, request.items, seed);
        if (withExample)
            sheet.example = drawExample(request.relationSet, sheet.items, seed);
        for (const SheetItem &item : sheet.items)
            sheet.variants.append(acceptedVariants(item));
        // The options that make this one sheet again, and the version whose
        // draws they name: another version may draw other items.
        sheet.footer = QLatin1String(programName) + QLatin1Char(' ')
                       + drawOptionsText(request, seed) + sheetOptions
                       + QStringLiteral(" (version ") + QLatin1String(TALVEN_VERSION)
                       + QLatin1Char(')');
        sheet.keyTag = QStringLiteral("--seed %1").arg(seed);
        if (marking) {
            sheet.marks = markAnswers(sheet.items, answers, language->language);
            const int right = rightCount(sheet.marks);
            const auto items = static_cast<int>(sheet.items.size());
            sheet.score = texts.scoreLabel + QLatin1Char(' ') + scoreCount(right, items)
                          + QStringLiteral(" (") + scorePercent(100.0 * right / items)
                          + QLatin1Char(')');
        }
        set.sheets.append(sheet);
    }

    if (toStandardOutput) {
        if (!writeSheets(memory, set)) {
            printLine(QStringLiteral("cannot write to standard output: the PDF could not be made"));
            return exitCannotWrite;
        }
        writeStandardOutput(memory.data());
        return finishWriting(programName);
    }
    if (!writeSheets(file, set)) {
        file.cancelWriting();
        printLine(QStringLiteral("cannot write %1: the PDF could not be made").arg(shownOutput));
        return exitCannotWrite;
    }
    if (!file.commit()) {
        printLine(QStringLiteral("cannot write %1: %2").arg(shownOutput, file.errorString()));
        return exitCannotWrite;
    }
    return exitWritten;
}
