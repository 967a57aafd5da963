// talven-worksheet: a printable A4 worksheet of the drill, with an answer key.

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "draw.h"
#include "options.h"
#include "sheet.h"

namespace {

void dropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qt_message_output(type, context, message);
}

using namespace talven::sheet;

const char programName[] = "talven-worksheet";

const char usage[] =
    "Usage: talven-worksheet [--set N] [--items N] [--seed N] [--language en|hu|es] "
    "[--no-answers] -o FILE.pdf\n"
    "Writes a printable A4 worksheet of the TALVEN 5 drill as a PDF file: numbered items,\n"
    "each with the picture of a place relation, a noun, the pronoun ez or az and a line\n"
    "to write the phrase on, and after them the answer key. The items are drawn as the\n"
    "drill draws a series; the same seed gives the same sheet.\n"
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
    "  -o FILE.pdf      the file to write; it appears complete or not at all\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the sheet is written\n"
    "  1  the file cannot be written; nothing is left behind\n"
    "  2  the command line is wrong\n"
    "\n"
    "Report bugs to: talven@example.org\n"
    "TALVEN 5 home page: <https://talven.example.org>\n";

const char version[] = "talven-worksheet (TALVEN 5) " TALVEN_VERSION
                       "\n"
                       "Copyright (C) 2026 the TALVEN team.\n"
                       "TALVEN 5 is freeware: you may copy it and pass it on freely, without any\n"
                       "change and free of charge.\n";

constexpr int exitWritten = 0;
constexpr int exitCannotWrite = 1;
constexpr int exitBadCommandLine = 2;

// A drawn seed stays short enough for a teacher to note down.
constexpr quint32 drawnSeeds = 1000000;

struct LanguageCode {
    const char *code;
    SheetLanguage language;
    const char16_t *nameLabel;  // in front of the pupil's name line
};

constexpr LanguageCode languages[] = {
    {"en", SheetLanguage::English, u"Name"},
    {"hu", SheetLanguage::Hungarian, u"Név"},
    {"es", SheetLanguage::Spanish, u"Nombre"},
};

void printLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stream, "%s: %s\n", programName, bytes.constData());
}

int badCommandLine(const QString &error)
{
    printLine(stderr, error);
    return exitBadCommandLine;
}

}  // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const CommandLine commandLine = parseCommandLine(arguments, {{"--set", true},
                                                                 {"--items", true},
                                                                 {"--seed", true},
                                                                 {"--language", true},
                                                                 {"--no-answers", false},
                                                                 {"-o", true},
                                                                 {"--help", false},
                                                                 {"--version", false}});
    if (!commandLine.error.isEmpty())
        return badCommandLine(commandLine.error);
    if (commandLine.has("--help")) {
        std::fputs(usage, stdout);
        return exitWritten;
    }
    if (commandLine.has("--version")) {
        std::fputs(version, stdout);
        return exitWritten;
    }

    DrawRequest request;
    const QString drawError = readDrawOptions(commandLine, request);
    if (!drawError.isEmpty())
        return badCommandLine(drawError);
    const LanguageCode *language = &languages[0];
    if (commandLine.has("--language")) {
        const QString code = commandLine.value("--language");
        language = nullptr;
        for (const LanguageCode &candidate : languages) {
            if (code == QLatin1String(candidate.code))
                language = &candidate;
        }
        if (language == nullptr)
            return badCommandLine(
                QStringLiteral("--language must be en, hu or es, not '%1'").arg(code));
    }
    if (!commandLine.has("-o"))
        return badCommandLine(QStringLiteral("no output file: give -o FILE.pdf"));
    const QString output = commandLine.value("-o");

    // Written beside the target under another name and renamed over it when
    // complete, so a failure leaves no partial file and any earlier file
    // intact. Only a regular file may be replaced so: the rename would put a
    // plain file in the place of a device or a pipe (as root, of /dev/null).
    // Opened first: a path that cannot be written is told at once.
    const QFileInfo target(output);
    if (target.exists() && !target.isFile()) {
        printLine(stderr, QStringLiteral("cannot write '%1': not a regular file").arg(output));
        return exitCannotWrite;
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        printLine(stderr, QStringLiteral("cannot write '%1': %2").arg(output, file.errorString()));
        return exitCannotWrite;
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
    QGuiApplication app(argc, argv);

    const quint32 seed =
        request.seed ? *request.seed : QRandomGenerator::system()->bounded(drawnSeeds);
    SheetContent content;
    content.texts = sheetTexts(language->language, request.relationSet);
    content.nameLabel = QString::fromUtf16(language->nameLabel);
    content.items = drawItems(request.relationSet, request.items, seed);
    for (const SheetItem &item : content.items)
        content.variants.append(acceptedVariants(item));
    content.withAnswers = !commandLine.has("--no-answers");
    content.footer = QLatin1String(programName) + QLatin1Char(' ') + drawOptionsText(request, seed)
                     + QStringLiteral(" --language ") + QLatin1String(language->code);
    content.creator = QLatin1String(programName) + QLatin1Char(' ') + QLatin1String(TALVEN_VERSION);

    if (!writeSheet(file, content)) {
        file.cancelWriting();
        printLine(stderr,
                  QStringLiteral("cannot write '%1': the PDF could not be made").arg(output));
        return exitCannotWrite;
    }
    if (!file.commit()) {
        printLine(stderr, QStringLiteral("cannot write '%1': %2").arg(output, file.errorString()));
        return exitCannotWrite;
    }
    return exitWritten;
}
