// talven-worksheet from the outside: the PDF it writes, read back with
// Debian's poppler tools, and its answers against the answer key's.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "catalogues.h"
#include "cli/version.h"
#include "lang/catalogue.h"
#include "series/series.h"

using namespace talven;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

const QString worksheet = QStringLiteral(TALVEN_WORKSHEET);
const QString phrases = QStringLiteral(TALVEN_PHRASES);
constexpr int allRelationsSet = 6;  // the default --set

// Runs of blanks and line breaks as one blank: the PDF's text is laid out
// in lines, the catalogue's is not.
QString simplified(const QString &text) { return text.simplified(); }

// One row of the answer key's output.
struct KeyRow {
    int noun;
    int relation;
    int number;
    QString pronoun;
    QString shown;
    QString answer;
};

QList<KeyRow> keyRows(const QString &tsv)
{
    QList<KeyRow> rows;
    const QStringList lines = tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {  // after the header
        const QStringList f = lines.at(i).split(QLatin1Char('\t'));
        if (f.size() < 6)
            continue;
        rows.append({f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3], f[4], f[5]});
    }
    return rows;
}

// The sheet's pages as pdftotext lays them out, split at its form feeds.
QStringList pageTexts(const QString &pdf)
{
    const Run text =
        run(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (text.exitCode != 0)
        return {};
    QStringList pages = text.out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Page 1 of `pdf` rendered to `stem`.png at 90 dots per inch, as a
// teacher's printer would put it on paper; pdftoppm's run is returned.
Run renderFirstPage(const QString &pdf, const QString &stem)
{
    QFile::remove(stem + QStringLiteral(".png"));
    return run(QStringLiteral(PDFTOPPM),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, stem});
}

QString firstLine(const QString &page)
{
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

// What one page of a sheet shows, as pdftotext reads it.
struct SheetPage {
    QString seed;    // from the footer
    int number = 0;  // "number / count" in the footer
    int count = 0;
    bool isKey = false;   // headed by the Solution caption
    QString keyTag;       // on a key's heading, right of the caption
    QStringList rows;     // "1 noun az" for every item row
    QStringList answers;  // "1 answer" for every entry of a key, in the order read
    QString example;      // "noun az phrase" of item 0, if the page has one
    bool footerNamesVersion = false;
};

SheetPage readPage(const QString &page, const QString &solution)
{
    static const QRegularExpression footerLine(
        QStringLiteral("talven-worksheet --set \\d+ --items \\d+ --seed (\\d+) .*\\(version "
                       "([^)]*)\\)\\s+(\\d+)\\s*/\\s*(\\d+)\\s*$"));
    static const QRegularExpression itemRow(
        QStringLiteral("^\\s*(\\d+)\\.\\s+(\\S+)\\s+(ez|az)\\s*$"));
    static const QRegularExpression exampleRow(
        QStringLiteral("^\\s*0\\.\\s+(\\S+)\\s+(ez|az)\\s{2,}(\\S.*\\S)\\s*$"));
    static const QRegularExpression keyEntry(
        QStringLiteral("(\\d+)\\. (\\S.*?)(?=\\s{2,}\\d+\\. |\\s*$)"));
    SheetPage result;
    const QString heading = firstLine(page);
    result.isKey = heading.startsWith(solution);
    if (result.isKey)
        result.keyTag = heading.mid(solution.size()).trimmed();
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        if (const auto m = footerLine.match(line); m.hasMatch()) {
            result.seed = m.captured(1);
            result.footerNamesVersion = m.captured(2) == QLatin1String(TALVEN_VERSION);
            result.number = m.captured(3).toInt();
            result.count = m.captured(4).toInt();
        } else if (result.isKey) {
            auto matches = keyEntry.globalMatch(line);
            while (matches.hasNext()) {
                const auto entry = matches.next();
                result.answers << entry.captured(1) + QLatin1Char(' ') + entry.captured(2);
            }
        } else if (const auto row = itemRow.match(line); row.hasMatch()) {
            result.rows << row.captured(1) + QLatin1Char(' ') + row.captured(2) + QLatin1Char(' ')
                               + row.captured(3);
        } else if (const auto example = exampleRow.match(line); example.hasMatch()) {
            result.example = example.captured(1) + QLatin1Char(' ') + example.captured(2)
                             + QLatin1Char(' ') + example.captured(3);
        }
    }
    return result;
}

// The rows and answers the answer key's sheet mode gives for the sheet of
// `seed`, as readPage reads them off the sheet.
struct ExpectedSheet {
    QStringList rows;
    QStringList answers;
    QList<KeyRow> key;
};

ExpectedSheet expectedSheet(const QString &seed, int set, int items)
{
    const Run key =
        run(phrases, {QStringLiteral("--seed"), seed, QStringLiteral("--set"), QString::number(set),
                      QStringLiteral("--items"), QString::number(items)});
    ExpectedSheet expected;
    if (key.exitCode != 0)
        return expected;
    expected.key = keyRows(key.out);
    for (qsizetype i = 0; i < expected.key.size(); ++i) {
        const QString number = QString::number(i + 1);
        expected.rows << number + QLatin1Char(' ') + expected.key[i].shown + QLatin1Char(' ')
                             + expected.key[i].pronoun;
        expected.answers << number + QLatin1Char(' ') + expected.key[i].answer;
    }
    return expected;
}

// Two key columns come out side by side, so entries are compared sorted by number.
QStringList byNumber(QStringList answers)
{
    std::sort(answers.begin(), answers.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char(' '), 0, 0).toInt()
               < b.section(QLatin1Char(' '), 0, 0).toInt();
    });
    return answers;
}

// The catalogue's instruction split into what a sheet prints and the
// closing note in brackets that gives the length of the drill's series.
struct Instruction {
    QString printed;
    QString seriesNote;
};

Instruction instructionOf(const TextCatalogue &catalogue)
{
    const QString &text = catalogue[TextKey::instructionText];
    const qsizetype note = text.lastIndexOf(QLatin1Char('('));
    return {text.left(note), text.mid(note)};
}

// Every Flate-packed stream of the PDF, unpacked.
QList<QByteArray> unpackedStreams(const QByteArray &pdf)
{
    QList<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const qsizetype object = pdf.lastIndexOf(" obj", at);
        const qsizetype next = end + qsizetype(sizeof("endstream") - 1);
        if (!pdf.mid(object, at - object).contains("/FlateDecode")) {
            at = next;
            continue;
        }
        // qUncompress wants zlib data behind a big-endian size hint.
        QByteArray packed("\x00\x10\x00\x00", 4);
        // The data ends with the line break in front of "endstream".
        packed += pdf.mid(start, end - start).chopped(1);
        const QByteArray unpacked = qUncompress(packed);
        if (!unpacked.isEmpty())
            streams.append(unpacked);
        at = next;
    }
    return streams;
}

}  // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

    // Writes a sheet with `arguments` into the scratch folder; its path, or
    // an empty text when the program failed.
    QString makeSheet(const QStringList &arguments);
    QTemporaryDir scratch_;

private slots:
    void initTestCase();

    void sheetText_data();
    void sheetText();
    void drawsAreTheDrillsItems_data();
    void drawsAreTheDrillsItems();
    void sameSeedSameText();
    void workedExample_data();
    void workedExample();
    void classSet_data();
    void classSet();
    void singleBlanks_data();
    void singleBlanks();
    void keyListsTheVariants();
    void a4Pages();
    void picturesAreVectors();
    void markedSheet();

    void badCommandLine_data();
    void badCommandLine();
    void helpAndVersion();
    void unwritablePath_data();
    void unwritablePath();
    void noFonts_data();
    void noFonts();

    void firstPageImage();
};

void TestWorksheet::initTestCase() { QVERIFY(scratch_.isValid()); }

QString TestWorksheet::makeSheet(const QStringList &arguments)
{
    static int count = 0;
    QString pdf = scratch_.filePath(QStringLiteral("sheet%1.pdf").arg(++count));
    const Run made = run(worksheet, arguments + QStringList{QStringLiteral("-o"), pdf});
    if (made.exitCode != 0) {
        qWarning() << "talven-worksheet" << arguments << "exit" << made.exitCode << made.err;
        return {};
    }
    return pdf;
}

void TestWorksheet::sheetText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("answers");

    QTest::newRow("English, all relations, 25 items") << "en" << english << 6 << 25 << "7" << true;
    QTest::newRow("Hungarian, suffixes, 40 items")
        << "hu" << hungarian << 1 << 40 << "12345" << true;
    QTest::newRow("Spanish, to where, 100 items, highest seed")
        << "es" << spanish << 3 << 100 << "4294967295" << true;
    QTest::newRow("German, from where, 30 items") << "de" << german << 4 << 30 << "99" << true;
    QTest::newRow("one item, no answers") << "en" << english << 2 << 1 << "0" << false;
}

void TestWorksheet::sheetText()
{
    QFETCH(QString, code);
    QFETCH(Language, language);
    QFETCH(int, set);
    QFETCH(int, items);
    QFETCH(QString, seed);
    QFETCH(bool, answers);

    QStringList arguments{QStringLiteral("--language"), code,
                          QStringLiteral("--set"),      QString::number(set),
                          QStringLiteral("--items"),    QString::number(items),
                          QStringLiteral("--seed"),     seed};
    if (!answers)
        arguments << QStringLiteral("--no-answers");
    const QString pdf = makeSheet(arguments);
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = pageTexts(pdf);
    QVERIFY(!pages.isEmpty());

    const ExpectedSheet expected = expectedSheet(seed, set, items);
    QCOMPARE(expected.key.size(), items);

    TextCatalogue catalogue;
    catalogue.loadLanguage(language);
    const QString solution = QString(catalogue[TextKey::solutionCaption]).remove(QLatin1Char('&'));

    // Page 1 opens with the title and the instruction, which leaves out the
    // drill's note on the length of its series: a sheet has its own count.
    const QString firstPage = simplified(pages.first());
    QVERIFY2(firstPage.startsWith(simplified(catalogue[TextKey::titleText])),
             qPrintable(firstPage.left(200)));
    const Instruction instruction = instructionOf(catalogue);
    QVERIFY(instruction.seriesNote.contains(QString::number(itemsPerSeries)));
    QVERIFY2(firstPage.contains(simplified(instruction.printed)), qPrintable(firstPage.left(400)));
    QVERIFY(!firstPage.contains(simplified(instruction.seriesNote)));

    // The rows of the item pages: number, noun, pronoun, in the key's order;
    // the answer pages: every answer after its number, and nothing else.
    // Every footer remakes the sheet and names the version; the pages count
    // from 1.
    QStringList rows;
    QStringList answers_;
    int keyPages = 0;
    const QString footer =
        QStringLiteral("--set %1 --items %2 --seed %3").arg(set).arg(items).arg(seed);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString &page = pages.at(i);
        QVERIFY2(page.contains(footer), qPrintable(page.right(200)));
        const SheetPage read = readPage(page, solution);
        QCOMPARE(read.seed, seed);
        QVERIFY(read.footerNamesVersion);
        QCOMPARE(read.number, i + 1);
        QCOMPARE(read.count, pages.size());
        if (read.isKey) {
            ++keyPages;
            QCOMPARE(read.keyTag, QStringLiteral("--seed ") + seed);
        }
        rows << read.rows;
        answers_ << read.answers;
    }
    QCOMPARE(rows, expected.rows);
    if (answers) {
        QVERIFY(keyPages > 0);
        QCOMPARE(byNumber(answers_), expected.answers);
    } else {
        QCOMPARE(keyPages, 0);
    }
}

void TestWorksheet::drawsAreTheDrillsItems_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    QTest::newRow("suffixes") << 1 << 0 << 8;
    QTest::newRow("postpositions, where") << 2 << 9 << 15;
    QTest::newRow("postpositions, from where") << 4 << 24 << 30;
    QTest::newRow("all relations") << 6 << 0 << 30;
}

void TestWorksheet::drawsAreTheDrillsItems()
{
    QFETCH(int, set);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    // Items a series can ask, from the chosen set, exactly as the full key
    // builds them.
    const Run drawn =
        run(phrases, {QStringLiteral("--seed"), QStringLiteral("99"), QStringLiteral("--set"),
                      QString::number(set), QStringLiteral("--items"), QStringLiteral("100")});
    QCOMPARE(drawn.exitCode, 0);
    const Run askable = run(phrases, {QStringLiteral("--askable")});
    QCOMPARE(askable.exitCode, 0);
    const QStringList keyLines = askable.out.split(QLatin1Char('\n'));
    const QSet<QString> key(keyLines.begin(), keyLines.end());
    const QStringList lines = drawn.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    QCOMPARE(lines.size(), 100);
    for (const QString &line : lines) {
        QVERIFY2(key.contains(line), qPrintable(line));
        const int relation = line.section(QLatin1Char('\t'), 1, 1).toInt();
        QVERIFY2(relation >= lowest && relation <= highest, qPrintable(line));
    }
}

void TestWorksheet::sameSeedSameText()
{
    const QStringList seven{QStringLiteral("--seed"), QStringLiteral("7")};
    const QStringList first = pageTexts(makeSheet(seven));
    QVERIFY(!first.isEmpty());
    QCOMPARE(pageTexts(makeSheet(seven)), first);
    QVERIFY(pageTexts(makeSheet({QStringLiteral("--seed"), QStringLiteral("8")})) != first);
    // That the same seed gives the same items with any machine's and any
    // library's generator, the items of seed 7 show against their
    // checked-in copy (phrases_key_seed).
}

void TestWorksheet::workedExample_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("lowest");  // the relations of the set
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("seed");

    QTest::newRow("English, all relations")
        << "en" << english << "Example" << 6 << 0 << 30 << 25 << "7";
    QTest::newRow("Hungarian, postpositions where, 100 items")
        << "hu" << hungarian << "Minta" << 2 << 9 << 15 << 100 << "5";
    QTest::newRow("Spanish, suffixes")
        << "es" << spanish << "Ejemplo" << 1 << 0 << 8 << 40 << "12345";
    QTest::newRow("German, postpositions to where")
        << "de" << german << "Beispiel" << 3 << 16 << 23 << 25 << "31";
}

void TestWorksheet::workedExample()
{
    QFETCH(QString, code);
    QFETCH(Language, language);
    QFETCH(QString, label);
    QFETCH(int, set);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, items);
    QFETCH(QString, seed);

    const QStringList arguments{QStringLiteral("--language"), code,
                                QStringLiteral("--set"),      QString::number(set),
                                QStringLiteral("--items"),    QString::number(items),
                                QStringLiteral("--seed"),     seed};
    const QStringList pages = pageTexts(makeSheet(arguments));
    QVERIFY(!pages.isEmpty());
    const QString solution =
        QString(catalogueIn(language)[TextKey::solutionCaption]).remove(QLatin1Char('&'));
    const SheetPage first = readPage(pages.first(), solution);
    const ExpectedSheet expected = expectedSheet(seed, set, items);
    QCOMPARE(expected.key.size(), items);

    // Item 0, labelled and filled in with noun, pronoun and phrase, in front
    // of item 1 and on page 1 only.
    QVERIFY2(!first.example.isEmpty(), qPrintable(pages.first()));
    const auto lineIs = [](const QString &text) {
        return [text](const QString &line) { return line.trimmed() == text; };
    };
    const QStringList lines = pages.first().split(QLatin1Char('\n'));
    QVERIFY(std::any_of(lines.begin(), lines.end(), lineIs(label)));
    static const QRegularExpression exampleNumber(QStringLiteral("^\\s*0\\."),
                                                  QRegularExpression::MultilineOption);
    static const QRegularExpression firstNumber(QStringLiteral("^\\s*1\\."),
                                                QRegularExpression::MultilineOption);
    const qsizetype exampleAt = pages.first().indexOf(exampleNumber);
    QVERIFY(exampleAt >= 0 && exampleAt < pages.first().indexOf(firstNumber));
    for (qsizetype i = 1; i < pages.size(); ++i)
        QVERIFY(readPage(pages.at(i), solution).example.isEmpty());

    // It is an item that a series of the set can ask, exactly as the full
    // key builds it, and none of the sheet's items.
    const Run askable = run(phrases, {QStringLiteral("--askable")});
    QCOMPARE(askable.exitCode, 0);
    int matches = 0;
    for (const KeyRow &row : keyRows(askable.out)) {
        if (row.shown + QLatin1Char(' ') + row.pronoun + QLatin1Char(' ') + row.answer
            != first.example)
            continue;
        ++matches;
        QVERIFY2(row.relation >= lowest && row.relation <= highest, qPrintable(first.example));
        for (const KeyRow &item : expected.key) {
            QVERIFY2(
                item.noun != row.noun || item.relation != row.relation || item.number != row.number,
                qPrintable(first.example));
        }
    }
    QVERIFY2(matches > 0, qPrintable(first.example));

    // --no-example leaves it out, label and all, and says so in the footer;
    // the items stay as they were.
    const QStringList without =
        pageTexts(makeSheet(arguments + QStringList{QStringLiteral("--no-example")}));
    QVERIFY(!without.isEmpty());
    const QStringList plainLines = without.first().split(QLatin1Char('\n'));
    QVERIFY(std::none_of(plainLines.begin(), plainLines.end(), lineIs(label)));
    QStringList rows;
    for (const QString &page : without) {
        const SheetPage read = readPage(page, solution);
        QVERIFY(read.example.isEmpty());
        QVERIFY2(page.contains(QStringLiteral("--no-example")), qPrintable(page.right(200)));
        rows << read.rows;
    }
    QCOMPARE(rows, expected.rows);
}

void TestWorksheet::classSet_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("keysLast");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("seeds");

    QTest::newRow("three sheets, each followed by its key")
        << 3 << "7" << false << true << QStringList{"7", "8", "9"};
    QTest::newRow("three sheets, the keys last")
        << 3 << "7" << true << true << QStringList{"7", "8", "9"};
    QTest::newRow("past the highest seed")
        << 2 << "4294967295" << false << true << QStringList{"4294967295", "0"};
    QTest::newRow("no answers") << 2 << "100" << false << false << QStringList{"100", "101"};
    QTest::newRow("one copy, the key last") << 1 << "3" << true << true << QStringList{"3"};
}

void TestWorksheet::classSet()
{
    QFETCH(int, copies);
    QFETCH(QString, seed);
    QFETCH(bool, keysLast);
    QFETCH(bool, answers);
    QFETCH(QStringList, seeds);

    // 20 items: two pages of items, so that the numbering shows.
    const int items = 20;
    QStringList arguments{QStringLiteral("--copies"), QString::number(copies),
                          QStringLiteral("--seed"),   seed,
                          QStringLiteral("--items"),  QString::number(items)};
    if (keysLast)
        arguments << QStringLiteral("--keys-last");
    if (!answers)
        arguments << QStringLiteral("--no-answers");
    const QStringList pages = pageTexts(makeSheet(arguments));
    QVERIFY(!pages.isEmpty());
    const TextCatalogue catalogue = catalogueIn(english);
    const QString solution = QString(catalogue[TextKey::solutionCaption]).remove(QLatin1Char('&'));
    const QString title = simplified(catalogue[TextKey::titleText]);

    // The pages fall into parts, each the sheet or the key of one seed, in
    // the order asked for; every sheet begins on a page of its own, with
    // its title.
    struct Part {
        QString seed;
        bool isKey;
        QList<SheetPage> pages;
    };
    QList<Part> parts;
    for (const QString &text : pages) {
        const SheetPage page = readPage(text, solution);
        QVERIFY2(!page.seed.isEmpty() && page.footerNamesVersion, qPrintable(text.right(200)));
        if (parts.isEmpty() || parts.last().seed != page.seed || parts.last().isKey != page.isKey) {
            QVERIFY2(page.isKey || simplified(text).startsWith(title), qPrintable(text.left(200)));
            parts.append({page.seed, page.isKey, {}});
        }
        parts.last().pages.append(page);
    }
    QStringList order;
    QStringList expectedOrder;
    for (const Part &part : parts)
        order << part.seed + (part.isKey ? QStringLiteral(" key") : QStringLiteral(" sheet"));
    for (const QString &each : seeds) {
        expectedOrder << each + QStringLiteral(" sheet");
        if (answers && !keysLast)
            expectedOrder << each + QStringLiteral(" key");
    }
    if (answers && keysLast) {
        for (const QString &each : seeds)
            expectedOrder << each + QStringLiteral(" key");
    }
    QCOMPARE(order, expectedOrder);

    QList<QStringList> sheets;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const Part &part = parts.at(p);
        // The pages count from 1 within each sheet, together with the key
        // that follows it; a key gathered at the end counts its own.
        QList<SheetPage> numbered = part.pages;
        if (!keysLast && part.isKey)
            numbered = parts.at(p - 1).pages + part.pages;
        else if (!keysLast && answers)
            numbered = part.pages + parts.at(p + 1).pages;
        for (qsizetype i = 0; i < numbered.size(); ++i) {
            QCOMPARE(numbered.at(i).number, i + 1);
            QCOMPARE(numbered.at(i).count, numbered.size());
        }

        // Each sheet has the items its seed draws and its example; each key
        // is headed by its sheet's seed and holds that sheet's answers.
        const ExpectedSheet expected = expectedSheet(part.seed, allRelationsSet, items);
        QStringList rows;
        QStringList keyAnswers;
        for (const SheetPage &page : part.pages) {
            rows << page.rows;
            keyAnswers << page.answers;
            if (part.isKey)
                QCOMPARE(page.keyTag, QStringLiteral("--seed ") + part.seed);
        }
        if (part.isKey) {
            QCOMPARE(byNumber(keyAnswers), expected.answers);
        } else {
            QCOMPARE(rows, expected.rows);
            QVERIFY(!part.pages.first().example.isEmpty());
            sheets.append(rows);
        }
    }
    // Different seeds, different sheets.
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        for (qsizetype j = i + 1; j < sheets.size(); ++j)
            QVERIFY(sheets.at(i) != sheets.at(j));
    }
}

void TestWorksheet::singleBlanks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Language>("language");

    QTest::newRow("English") << "en" << english;
    QTest::newRow("Hungarian") << "hu" << hungarian;
    QTest::newRow("Spanish") << "es" << spanish;
    QTest::newRow("German") << "de" << german;
}

void TestWorksheet::singleBlanks()
{
    QFETCH(QString, code);
    QFETCH(Language, language);

    const QString pdf = makeSheet({QStringLiteral("--language"), code});
    QVERIFY(!pdf.isEmpty());
    const TextCatalogue catalogue = catalogueIn(language);
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    const QString title =
        QString(catalogue[TextKey::titleText]).replace(blanks, QStringLiteral(" "));

    // The document's title, as a PDF viewer shows it.
    const Run info = run(QStringLiteral(PDFINFO), {pdf});
    QCOMPARE(info.exitCode, 0);
    static const QRegularExpression titleLine(QStringLiteral("^Title:\\s+(.*)$"),
                                              QRegularExpression::MultilineOption);
    QCOMPARE(titleLine.match(info.out).captured(1), title);

    // On the page, the gaps between the words of the title and of the
    // instruction, line by line, are all one blank wide: none is half as
    // wide again as another.
    const Run boxes = run(QStringLiteral(PDFTOTEXT),
                          {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                           QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    QCOMPARE(boxes.exitCode, 0);
    struct Word {
        double left;
        double right;
        double top;
        QString text;
    };
    QList<Word> words;
    static const QRegularExpression wordBox(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "[^>]*>([^<]*)</word>"));
    auto found = wordBox.globalMatch(boxes.out);
    while (found.hasNext()) {
        const auto m = found.next();
        words.append({m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble(),
                      m.captured(4).replace(QLatin1String("&amp;"), QLatin1String("&"))});
    }
    for (const QString &text : {title, instructionOf(catalogue).printed}) {
        const QStringList expected = simplified(text).split(QLatin1Char(' '));
        qsizetype at = 0;
        const auto startsHere = [&](qsizetype start) {
            for (qsizetype i = 0; i < expected.size(); ++i) {
                if (words.at(start + i).text != expected.at(i))
                    return false;
            }
            return true;
        };
        while (at + expected.size() <= words.size() && !startsHere(at))
            ++at;
        QVERIFY2(at + expected.size() <= words.size(), qPrintable(text));
        double narrowest = std::numeric_limits<double>::max();
        double widest = 0;
        for (qsizetype i = at + 1; i < at + expected.size(); ++i) {
            if (qAbs(words.at(i).top - words.at(i - 1).top) > 1)
                continue;  // the first word of the next line
            const double gap = words.at(i).left - words.at(i - 1).right;
            narrowest = std::min(narrowest, gap);
            widest = std::max(widest, gap);
        }
        QVERIFY2(
            widest < 1.5 * narrowest,
            qPrintable(
                QStringLiteral("%1: gaps from %2 to %3 pt").arg(text).arg(narrowest).arg(widest)));
    }
}

void TestWorksheet::keyListsTheVariants()
{
    // Seed 3 with the where? postpositions has a közt and a felett item
    // among its first six.
    const QStringList options{QStringLiteral("--seed"),  QStringLiteral("3"),
                              QStringLiteral("--set"),   QStringLiteral("2"),
                              QStringLiteral("--items"), QStringLiteral("6")};
    const QStringList pages = pageTexts(makeSheet(options));
    QVERIFY(!pages.isEmpty());
    const QString text = simplified(pages.join(QLatin1Char(' ')));
    const Run key = run(phrases, options);
    QCOMPARE(key.exitCode, 0);
    QStringList variants;
    for (const QString &line : key.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        const QString column = line.section(QLatin1Char('\t'), 6, 6);
        if (!column.isEmpty())
            variants << column.split(QStringLiteral(" | "));
    }
    QVERIFY(variants.size() >= 2);
    QVERIFY(!variants.filter(QStringLiteral(" közt")).isEmpty());
    for (const QString &variant : variants)
        QVERIFY2(text.contains(variant), qPrintable(variant));
}

void TestWorksheet::a4Pages()
{
    const QString pdf = makeSheet({QStringLiteral("--items"), QStringLiteral("100"),
                                   QStringLiteral("--seed"), QStringLiteral("3")});
    QVERIFY(!pdf.isEmpty());
    const Run info =
        run(QStringLiteral(PDFINFO), {QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("999"), pdf});
    QCOMPARE(info.exitCode, 0);
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                              QRegularExpression::MultilineOption);
    const int pages = pagesLine.match(info.out).captured(1).toInt();
    // 100 items on several pages, and the key after them.
    QVERIFY2(pages > 2, qPrintable(info.out));
    static const QRegularExpression sizeLine(QStringLiteral("^Page\\s+\\d+ size:\\s+(.*)$"),
                                             QRegularExpression::MultilineOption);
    int sized = 0;
    auto sizes = sizeLine.globalMatch(info.out);
    while (sizes.hasNext()) {
        const QString size = sizes.next().captured(1);
        QVERIFY2(size.endsWith(QLatin1String("(A4)")), qPrintable(size));
        ++sized;
    }
    QCOMPARE(sized, pages);
}

void TestWorksheet::picturesAreVectors()
{
    const int items = 25;
    const QString pdf = makeSheet({QStringLiteral("--items"), QString::number(items),
                                   QStringLiteral("--seed"), QStringLiteral("7")});
    QVERIFY(!pdf.isEmpty());

    // No bitmap anywhere in the file...
    const Run images = run(QStringLiteral(PDFIMAGES), {QStringLiteral("-list"), pdf});
    QCOMPARE(images.exitCode, 0);
    const QStringList listed = images.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(listed.size() == 2, qPrintable(images.out));  // the two header lines only

    // ...and the pages draw the pictures as paths: every picture has round
    // shapes, which only Bézier curves ("c") draw; text, frames and writing
    // lines have none.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    int curves = 0;
    for (const QByteArray &stream : unpackedStreams(file.readAll())) {
        if (!stream.contains("BT\n"))
            continue;  // fonts and other resources, not page content
        for (const QByteArray &line : stream.split('\n')) {
            if (line.endsWith(" c"))
                ++curves;
        }
    }
    QVERIFY2(curves >= 4 * items, qPrintable(QString::number(curves)));
}

void TestWorksheet::markedSheet()
{
    // The scripted pupil of --seed 7 (tests/data/pupil-seed-7.txt): three
    // answers wrong in different ways, item 20 left empty, the rest right.
    const QString answers = QStringLiteral(TALVEN_PUPIL_ANSWERS);
    const QString pdf = makeSheet(
        {QStringLiteral("--mark"), answers, QStringLiteral("--seed"), QStringLiteral("7")});
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = pageTexts(pdf);
    QVERIFY(!pages.isEmpty());
    const QString text = simplified(pages.join(QLatin1Char(' ')));

    // The tool's marks of the same answers: the verdicts, the right answers
    // and the explanations the sheet must show.
    QProcess check;
    check.setStandardInputFile(answers);
    check.start(phrases,
                {QStringLiteral("--check"), QStringLiteral("--seed"), QStringLiteral("7")});
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(check.exitCode(), 0);
    const QStringList marks = QString::fromUtf8(check.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(marks.size(), 26);
    QCOMPARE(marks.last(), QStringLiteral("score 21 25 84%"));
    const ExpectedSheet sheet = expectedSheet(QStringLiteral("7"), allRelationsSet, 25);
    QCOMPARE(sheet.key.size(), 25);
    int wrong = 0;
    int explained = 0;
    for (qsizetype i = 0; i < 25; ++i) {
        const QStringList fields = marks.at(i).split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 6);
        const KeyRow &item = sheet.key.at(i);
        // The row as the blank sheet has it, the mark in front, the answer after.
        const QString mark = fields[2] == QLatin1String("right") ? QStringLiteral("\u2713")
                                                                 : QStringLiteral("\u2717");
        QString row = mark + QLatin1Char(' ') + fields[0] + QStringLiteral(". ") + item.shown
                      + QLatin1Char(' ') + item.pronoun;
        if (!fields[1].isEmpty())
            row += QLatin1Char(' ') + fields[1];
        if (fields[2] != QLatin1String("right")) {
            ++wrong;
            row += QStringLiteral(" \u2192 ") + item.answer;
        }
        QVERIFY2(text.contains(row), qPrintable(row));
        if (!fields[5].isEmpty()) {
            ++explained;
            QVERIFY2(text.contains(row + QLatin1Char(' ') + fields[5]), qPrintable(fields[5]));
        }
    }
    QCOMPARE(wrong, 4);
    QCOMPARE(explained, 3);
    QCOMPARE(text.count(QStringLiteral("\u2713")), 21);
    QCOMPARE(text.count(QStringLiteral("\u2717")), 4);
    QVERIFY2(text.contains(QStringLiteral("Score 21/25 (84%)")), qPrintable(text.left(300)));
    // The right answers stand beside the wrong ones: no answer key.
    TextCatalogue catalogue;
    catalogue.loadLanguage(english);
    const QString solution = QString(catalogue[TextKey::solutionCaption]).remove(QLatin1Char('&'));
    for (const QString &page : pages)
        QVERIFY(!readPage(page, solution).isKey);

    // The answers from standard input and the sheet to standard output:
    // the same marked sheet.
    QProcess piped;
    piped.setStandardInputFile(answers);
    const QString pipedPdf = scratch_.filePath(QStringLiteral("marked-piped.pdf"));
    piped.setStandardOutputFile(pipedPdf);
    piped.start(worksheet, {QStringLiteral("--mark"), QStringLiteral("-"), QStringLiteral("--seed"),
                            QStringLiteral("7"), QStringLiteral("-o"), QStringLiteral("-")});
    QVERIFY(piped.waitForFinished(60000));
    QCOMPARE(piped.exitCode(), 0);
    QCOMPARE(pageTexts(pipedPdf), pages);

    // Page 1 as docs/teachers.md shows it.
    const QString stem = QStringLiteral(TALVEN_OUTPUT_DIR "/worksheet-marked-page1");
    const Run rendered = renderFirstPage(pdf, stem);
    QCOMPARE(rendered.exitCode, 0);
    QCOMPARE(QImage(stem + QStringLiteral(".png")).width(), 744);
    qInfo("marked page 1: %s.png", qPrintable(stem));
}

void TestWorksheet::badCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const QString out = QStringLiteral("-o");
    const QString pdf = QStringLiteral("sheet.pdf");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus"), out, pdf} << "unknown option '--bogus'";
    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("-x"), out, pdf} << "unknown option '-x'";
    QTest::newRow("stray argument") << QStringList{pdf} << "unexpected argument 'sheet.pdf'";
    QTest::newRow("-o missing") << QStringList{QStringLiteral("--seed"), QStringLiteral("7")}
                                << "no output file: give -o FILE.pdf";
    QTest::newRow("-o without a file") << QStringList{out} << "option '-o' needs a value";
    QTest::newRow("--set without a value")
        << QStringList{out, pdf, QStringLiteral("--set")} << "option '--set' needs a value";
    QTest::newRow("--set 0") << QStringList{QStringLiteral("--set"), QStringLiteral("0"), out, pdf}
                             << "--set must be a whole number from 1 to 6, not '0'";
    QTest::newRow("--set 7") << QStringList{QStringLiteral("--set=7"), out, pdf}
                             << "--set must be a whole number from 1 to 6, not '7'";
    QTest::newRow("--set x") << QStringList{QStringLiteral("--set"), QStringLiteral("x"), out, pdf}
                             << "--set must be a whole number from 1 to 6, not 'x'";
    QTest::newRow("--items 0") << QStringList{QStringLiteral("--items"), QStringLiteral("0"), out,
                                              pdf}
                               << "--items must be a whole number from 1 to 100, not '0'";
    QTest::newRow("--items 101") << QStringList{QStringLiteral("--items"), QStringLiteral("101"),
                                                out, pdf}
                                 << "--items must be a whole number from 1 to 100, not '101'";
    QTest::newRow("--items 2.5") << QStringList{QStringLiteral("--items"), QStringLiteral("2.5"),
                                                out, pdf}
                                 << "--items must be a whole number from 1 to 100, not '2.5'";
    QTest::newRow("--items with a blank")
        << QStringList{QStringLiteral("--items"), QStringLiteral(" 5"), out, pdf}
        << "--items must be a whole number from 1 to 100, not ' 5'";
    QTest::newRow("--seed -1") << QStringList{QStringLiteral("--seed"), QStringLiteral("-1"), out,
                                              pdf}
                               << "--seed must be a whole number from 0 to 4294967295, not '-1'";
    QTest::newRow("--seed past 32 bits")
        << QStringList{QStringLiteral("--seed"), QStringLiteral("4294967296"), out, pdf}
        << "--seed must be a whole number from 0 to 4294967295, not '4294967296'";
    QTest::newRow("--seed huge") << QStringList{
        QStringLiteral("--seed"), QStringLiteral("99999999999999999999999"), out,
        pdf} << "--seed must be a whole number from 0 to 4294967295, not '99999999999999999999999'";
    QTest::newRow("--language fr")
        << QStringList{QStringLiteral("--language"), QStringLiteral("fr"), out, pdf}
        << "--language must be en, hu, es or de, not 'fr'";
    QTest::newRow("--no-answers with a value")
        << QStringList{QStringLiteral("--no-answers=yes"), out, pdf}
        << "option '--no-answers' takes no value";
    QTest::newRow("--copies 0") << QStringList{QStringLiteral("--copies"), QStringLiteral("0"), out,
                                               pdf}
                                << "--copies must be a whole number from 1 to 60, not '0'";
    QTest::newRow("--copies 61") << QStringList{QStringLiteral("--copies=61"), out, pdf}
                                 << "--copies must be a whole number from 1 to 60, not '61'";
    QTest::newRow("--copies -3") << QStringList{QStringLiteral("--copies"), QStringLiteral("-3"),
                                                out, pdf}
                                 << "--copies must be a whole number from 1 to 60, not '-3'";
    QTest::newRow("--copies without a value")
        << QStringList{out, pdf, QStringLiteral("--copies")} << "option '--copies' needs a value";
    QTest::newRow("--keys-last with --no-answers") << QStringList{
        QStringLiteral("--copies"),
        QStringLiteral("3"),
        QStringLiteral("--keys-last"),
        QStringLiteral("--no-answers"),
        out,
        pdf} << "--keys-last places the answer keys: it cannot go with --no-answers";
    const QString mark = QStringLiteral("--mark");
    const QString seed = QStringLiteral("--seed");
    const QString seven = QStringLiteral("7");
    const QString answers = QStringLiteral(TALVEN_PUPIL_ANSWERS);
    QTest::newRow("--mark with --copies")
        << QStringList{mark, answers, seed, seven, QStringLiteral("--copies"), QStringLiteral("2"),
                       out,  pdf}
        << "--mark marks one pupil's sheet: leave out --copies";
    QTest::newRow("--mark without --seed")
        << QStringList{mark, answers, out, pdf}
        << "--mark marks the answers to a sheet: give its --seed (its footer names it)";
    // Answers that do not fit the sheet make no sheet; both counts are named.
    for (const auto &[name, lines, items] :
         {std::tuple{"short", 21, "25"}, std::tuple{"long", 26, "25"},
          std::tuple{"long", 26, "3"}}) {
        const QString file =
            QStringLiteral(TALVEN_OUTPUT_DIR "/pupil-%1.txt").arg(QLatin1String(name));
        QTest::addRow("--mark, %d lines for %s items", lines, items)
            << QStringList{mark, file, seed, seven, QStringLiteral("--items"), QLatin1String(items),
                           out,  pdf}
            << QStringLiteral(
                   "'%1': %2 lines of answers for a sheet of %3 items: one line per "
                   "item, in the sheet's order, an empty line for an item not answered")
                   .arg(file)
                   .arg(lines)
                   .arg(QLatin1String(items));
    }
    QTest::newRow("--no-example with a value")
        << QStringList{QStringLiteral("--no-example=1"), out, pdf}
        << "option '--no-example' takes no value";
}

void TestWorksheet::badCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    // Run in an empty folder: nothing may appear in it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(worksheet, arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("talven-worksheet: ") + error + QLatin1Char('\n'));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestWorksheet::helpAndVersion()
{
    const Run help = run(worksheet, {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(
        help.out.startsWith(QLatin1String("Usage: talven-worksheet [--set N] [--items N] "
                                          "[--seed N] [--language en|hu|es|de] [--no-answers] "
                                          "[--copies N] [--keys-last] [--no-example] "
                                          "-o FILE.pdf\n")));
    QCOMPARE(help.err, QString());

    const Run version = run(worksheet, {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("talven-worksheet (TALVEN 5) " TALVEN_VERSION));
    QCOMPARE(version.err, QString());
}

void TestWorksheet::unwritablePath_data()
{
    QTest::addColumn<QString>("target");  // inside the scratch folder
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::newRow("folder does not exist") << "missing/sheet.pdf" << false;
    QTest::newRow("folder is a file") << "plain-file/sheet.pdf" << false;
    QTest::newRow("target is a folder") << "folder" << false;
    QTest::newRow("folder is read-only") << "sheet.pdf" << true;
    // Replaced by a plain file, a pipe or a device would be gone.
    QTest::newRow("target is a named pipe") << "pipe" << false;
}

void TestWorksheet::unwritablePath()
{
    QFETCH(QString, target);
    QFETCH(bool, readOnlyFolder);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("folder")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600)
            == 0);
    QFile plain(dir.filePath(QStringLiteral("plain-file")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QFile::Permissions permissions = QFile::permissions(folder.path());
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The superuser writes into a read-only folder all the same.
        QFile probe(dir.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(folder.path(), permissions);
            QSKIP("a read-only folder is writable for this user");
        }
    }
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList before = dir.entryList(everything);

    const QString path = dir.filePath(target);
    const Run made =
        run(worksheet, {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("-o"), path});
    if (readOnlyFolder)
        QFile::setPermissions(folder.path(), permissions);
    QCOMPARE(made.exitCode, 1);
    QVERIFY2(made.err.startsWith(QStringLiteral("talven-worksheet: cannot write '%1': ").arg(path)),
             qPrintable(made.err));
    QCOMPARE(made.err.count(QLatin1Char('\n')), 1);
    // Nothing left behind, not even the temporary file, and the pipe is one still.
    QCOMPARE(dir.entryList(everything), before);
    QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("pipe"))).isFile());
    QCOMPARE(QDir(dir.filePath(QStringLiteral("folder")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestWorksheet::noFonts_data()
{
    QTest::addColumn<bool>("toStandardOutput");

    QTest::newRow("to a file") << false;
    QTest::newRow("to standard output") << true;
}

void TestWorksheet::noFonts()
{
    QFETCH(bool, toStandardOutput);

    // A font configuration that names no font folder: Qt finds no font at
    // all and would draw every letter as a filled box.
    QTemporaryDir fonts;
    QVERIFY(fonts.isValid());
    QFile config(fonts.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                 + QFile::encodeName(fonts.filePath(QStringLiteral("cache")))
                 + "</cachedir></fontconfig>\n");
    config.close();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const QString path = QDir(folder.path()).filePath(QStringLiteral("sheet.pdf"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    process.setProcessEnvironment(environment);
    // Standard output is a pipe, never a terminal, here.
    process.start(worksheet, {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("-o"),
                              toStandardOutput ? QStringLiteral("-") : path});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString target = toStandardOutput ? QStringLiteral("to standard output")
                                            : QLatin1Char('\'') + path + QLatin1Char('\'');
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("talven-worksheet: cannot write %1: no font installed that the PDF "
                            "can embed\n")
                 .arg(target));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // No sheet, and no temporary file beside its place.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestWorksheet::firstPageImage()
{
    // Page 1 of the teachers' page's sheet, as a teacher's printer would put it on
    // paper; docs/teachers.md shows this picture.
    const QString pdf = makeSheet({QStringLiteral("--seed"), QStringLiteral("7")});
    QVERIFY(!pdf.isEmpty());
    const QString stem = QStringLiteral(TALVEN_OUTPUT_DIR "/worksheet-page1");
    const Run rendered = renderFirstPage(pdf, stem);
    QCOMPARE(rendered.exitCode, 0);
    const QImage page(stem + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // A4 at 90 dots per inch: 210 mm wide, 297 mm high.
    QCOMPARE(page.width(), 744);
    QVERIFY2(qAbs(page.height() - 1052) <= 1, qPrintable(QString::number(page.height())));

    // The pictures keep their shape: between the item numbers (which end
    // before x = 100 at this resolution) and the nouns (from x = 185) each
    // framed picture is 13 mm high and 19 mm wide, about 67 dots here. A
    // picture squeezed to a sliver leaves only a few dots.
    // Only the rows between the rule under the instruction (the first line
    // dark across the whole band) and the footer (the last inch) count.
    constexpr int bandLeft = 100;
    constexpr int bandRight = 185;
    int widest = 0;
    bool belowRule = false;
    for (int y = 0; y < page.height() - 90; ++y) {
        int first = -1;
        int last = -1;
        int dark = 0;
        for (int x = bandLeft; x < bandRight; ++x) {
            if (qGray(page.pixel(x, y)) < 200) {
                first = first < 0 ? x : first;
                last = x;
                ++dark;
            }
        }
        if (dark == bandRight - bandLeft)
            belowRule = true;
        else if (belowRule)
            widest = std::max(widest, first < 0 ? 0 : last - first + 1);
    }
    QVERIFY2(widest >= 62 && widest <= 72, qPrintable(QString::number(widest)));
    qInfo("page 1: %s.png", qPrintable(stem));
}

QTEST_GUILESS_MAIN(TestWorksheet)
#include "test_worksheet.moc"
