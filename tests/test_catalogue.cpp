/*
 * Checks the drill's texts on three levels: the TextCatalogue that gives them by key, the lookup
 * functions for explanations, spoken texts and relation meanings, and the translation files
 * themselves, read as XML. Expected wording comes from the shownTexts table, from a tab-separated
 * data file and from literals in the tests; the other tests check rules, such as that no text is
 * empty or that two access keys differ. The data slots turn tables into rows, and each test then
 * builds its own catalogue for the row's language, so no state passes from one test to the next.
 * The build must define TALVEN_TRANSLATIONS_DIR and TALVEN_TEXTS_BEFORE as string literals, since
 * both are joined into paths when compiling.
 */
#include <QtTest>

#include <QXmlStreamReader>

#include <set>

#include "catalogues.h"
#include "lang/catalogue.h"
#include "lang/explanations.h"
#include "lang/spoken.h"

using namespace Qt::StringLiterals;
using talven::catalogueIn;
using talven::TextCatalogue;
using talven::TextKey;

// These let the two enums travel through the columns of a test table. The macro specialises a Qt
// template, so it must stand at global scope, outside namespace talven and the unnamed one.
Q_DECLARE_METATYPE(TextKey)
Q_DECLARE_METATYPE(talven::SpokenKey)

namespace {

// A key's text stands at the position of its number, so two snapshots are equal only when every
// key has the same text in both. This needs the keys to be numbered from 0 to textKeyCount - 1
// without gaps. The crlf member is not included, so tests that care about it compare it apart.
QStringList snapshot(const TextCatalogue &catalogue)
{
    QStringList values;
    for (int k = 0; k < talven::textKeyCount; ++k)
        values << catalogue[static_cast<TextKey>(k)];
    return values;
}

// The texts exactly as the learner sees them: every text of the windows'
// captions, lists, titles and About labels in each language, and the
// messages and status-line hints. Other tests compare with the catalogue.
struct ExactText {
    TextKey key;
    talven::Language language;
    // A pointer to a UTF-16 literal; exactTexts_data makes the QString from it, reading up to the
    // closing zero, so a text cannot hold a zero character itself.
    const char16_t *text;
};

using talven::english;
using talven::german;
using talven::hungarian;
using talven::spanish;

// Each pair of key and language should stand here once, since the two together name the test row.
// Not every key has a row in every language. Where a text is split over several lines, the later
// pieces take on the u prefix of the first and are joined without a blank, so the blank between
// two words must stand inside one of the quotes. Every language used needs an entry in the
// language table, because its code is read for the row's name.
const ExactText shownTexts[] = {
    // window and About texts, Hungarian
    {TextKey::startCaption, hungarian, u"&Start"},
    {TextKey::solutionCaption, hungarian, u"&Megoldás"},
    {TextKey::nextCaption, hungarian, u"&Tovább"},
    // trailing blank
    {TextKey::scoreCaption, hungarian, u"Eredmény: "},
    // trailing blank
    {TextKey::questionNumberCaption, hungarian, u"Kérdésszám: "},
    {TextKey::relationSetCaption, hungarian, u"Határozók:"},
    {TextKey::fileCaption, hungarian, u"&Fájl"},
    {TextKey::exitCaption, hungarian, u"&Bezár"},
    {TextKey::optionsCaption, hungarian, u"&Beállítások"},
    {TextKey::languageCaption, hungarian, u"Munkanyelv"},
    {TextKey::hungarianCaption, hungarian, u"&Magyar"},
    {TextKey::englishCaption, hungarian, u"&Angol"},
    {TextKey::spanishCaption, hungarian, u"&Spanyol"},
    {TextKey::onTopCaption, hungarian, u"Mindig felül"},
    // access key mid-word
    {TextKey::helpCaption, hungarian, u"Sú&gó"},
    {TextKey::howToCaption, hungarian, u"Hogyan..."},
    {TextKey::aboutCaption, hungarian, u"Névjegy"},
    {TextKey::relationSetName1, hungarian, u"Ragok"},
    {TextKey::relationSetName2, hungarian, u"Névutók: Hol?"},
    {TextKey::relationSetName3, hungarian, u"Névutók: Hova?"},
    {TextKey::relationSetName4, hungarian, u"Névutók: Honnan?"},
    {TextKey::relationSetName5, hungarian, u"Névutók: Hol?/Hova?/Honnan?"},
    {TextKey::relationSetName6, hungarian, u"Ragok és névutók"},
    {TextKey::relationSetPrompt, hungarian, u"Helyhatározók"},
    {TextKey::instructionText, hungarian,
     u"Egészítse ki a megadott szót a mutató névmás (ez/az) megfelelő alakjával és az ikon "
     "által jelzett helyviszonynak megfelelő raggal vagy névutóval! (Egy gyakorlatsor 25 "
     "egységből áll.)"},
    // two blanks before "bővített"
    {TextKey::titleText, hungarian,
     u"Nyelvtani gyakorlatok: Mutató névmással  bővített helyhatározók"},
    {TextKey::subtitleText, hungarian, u"(Magyar mint idegen nyelv: alaktani gyakorlatok)"},
    {TextKey::moreInfoText, hungarian, u"További információkért kattintson ide:"},
    {TextKey::exerciseTitleText, hungarian, u"5. Mutató névmások és helyhatározók"},
    // window and About texts, English
    {TextKey::startCaption, english, u"&Start"},
    {TextKey::solutionCaption, english, u"S&olution"},
    {TextKey::nextCaption, english, u"&Check it"},
    // no trailing blank
    {TextKey::scoreCaption, english, u"Score"},
    // no trailing blank
    {TextKey::questionNumberCaption, english, u"Question number:"},
    {TextKey::relationSetCaption, english, u"Adverbial components:"},
    {TextKey::fileCaption, english, u"&File"},
    {TextKey::exitCaption, english, u"&Exit"},
    {TextKey::optionsCaption, english, u"&Options"},
    // spelt as it stands
    {TextKey::languageCaption, english, u"Dialogue language"},
    {TextKey::hungarianCaption, english, u"&Hungarian"},
    {TextKey::englishCaption, english, u"&English"},
    {TextKey::spanishCaption, english, u"&Spanish"},
    {TextKey::onTopCaption, english, u"OnTop"},
    // no access key
    {TextKey::helpCaption, english, u"Help"},
    {TextKey::howToCaption, english, u"How to..."},
    {TextKey::aboutCaption, english, u"About"},
    {TextKey::relationSetName1, english, u"Suffixes"},
    {TextKey::relationSetName2, english, u"Postpositions: Where?"},
    {TextKey::relationSetName3, english, u"Postpositions: To where?"},
    {TextKey::relationSetName4, english, u"Postpositions: From where?"},
    {TextKey::relationSetName5, english, u"Postpositions: Where?/To where?/From where?"},
    {TextKey::relationSetName6, english, u"Suffixes and postpositions"},
    {TextKey::relationSetPrompt, english, u"Adverbials of place"},
    // two blanks before "and"
    {TextKey::instructionText, english,
     u"Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and "
     "the suffix or postposition corresponding to the relation of place indicated by the "
     "icon. (Sets of 25 items.)"},
    {TextKey::titleText, english,
     u"Grammar exercises: adverbs of place with demonstrative pronouns"},
    // no parentheses in English
    {TextKey::subtitleText, english, u"Hungarian as a foreign language: exercises on morphology"},
    {TextKey::moreInfoText, english, u"For more information click here:"},
    {TextKey::exerciseTitleText, english,
     u"5. Demonstrative pronouns and adverbial modifiers of place"},
    // window and About texts, Spanish
    {TextKey::startCaption, spanish, u"&Comenzar"},
    {TextKey::solutionCaption, spanish, u"&Solución"},
    {TextKey::nextCaption, spanish, u"C&omprobar"},
    // trailing blank
    {TextKey::scoreCaption, spanish, u"Resultado: "},
    // trailing blank
    {TextKey::questionNumberCaption, spanish, u"Número de preguntas: "},
    {TextKey::relationSetCaption, spanish, u"Formas adverbiales:"},
    {TextKey::fileCaption, spanish, u"&Archivo"},
    {TextKey::exitCaption, spanish, u"&Cerrar"},
    {TextKey::optionsCaption, spanish, u"&Opciones"},
    {TextKey::languageCaption, spanish, u"Lengua de trabajo"},
    {TextKey::hungarianCaption, spanish, u"&Húngaro"},
    {TextKey::englishCaption, spanish, u"&Inglés"},
    {TextKey::spanishCaption, spanish, u"&Español"},
    {TextKey::onTopCaption, spanish, u"Siempre encima"},
    {TextKey::helpCaption, spanish, u"&Ayuda"},
    // no access key
    {TextKey::howToCaption, spanish, u"Cómo..."},
    {TextKey::aboutCaption, spanish, u"Sobre"},
    {TextKey::relationSetName1, spanish, u"Sufijos"},
    {TextKey::relationSetName2, spanish, u"Posposiciones: ¿Dónde?"},
    {TextKey::relationSetName3, spanish, u"Posposiciones: ¿A dónde?"},
    {TextKey::relationSetName4, spanish, u"Posposiciones: ¿De dónde?"},
    {TextKey::relationSetName5, spanish, u"Posposiciones: ¿Dónde?/¿A dónde?/¿De dónde?"},
    {TextKey::relationSetName6, spanish, u"Sufijos y posposiciones"},
    {TextKey::relationSetPrompt, spanish, u"Complementos de lugar"},
    {TextKey::instructionText, spanish,
     u"Complete el sustantivo con la forma correcta del pronombre demostrativo (ez/az) y el "
     "sufijo o posposición que corresponde a la relación de lugar indicado por el icono. "
     "(Cada serie consta de 25 unidades.)"},
    {TextKey::titleText, spanish,
     u"Ejercicios gramaticales: complementos de lugar con pronombres demostrativos"},
    {TextKey::subtitleText, spanish, u"(Húngaro como lengua extranjera: ejercicios de morfología)"},
    {TextKey::moreInfoText, spanish, u"Si quiere más información, haga clic aquí:"},
    // spelt as it stands
    {TextKey::exerciseTitleText, spanish, u"5. Pronombres demostrativos y complementos de lugar"},
    // messages and status-line hints
    {TextKey::wrongAnswerMsg, english,
     u"It's wrong. Try again. Pay attention to the spelling too."},
    {TextKey::solutionMsg, english, u"The correct solution is: "},
    {TextKey::settingsLockedMsg, english,
     u"Sorry. You cannot change settings before completing the current exercise."},
    // inner double quotes
    {TextKey::seriesEndMsg, english,
     u"The exercise has been accomplished. To restart it, just click again on the \"Start\" "
     "button. If you want to practice with another setting, first select the desired forms "
     "from the \"Adverbials\" list, then click on the \"Start\" button."},
    // a blank before the comma
    {TextKey::startHint, english,
     u"(After selecting/changing the adverbial forms to practice with) , click here to "
     "begin the exercise."},
    {TextKey::relationSetHint, english, u"Select the adverbial forms you want to practice with."},
    {TextKey::relationHint, english, u"This is the relation of place you have to use."},
    {TextKey::pronounHint, english, u"This is the demonstrative pronoun you have to use."},
    {TextKey::answerHint, english,
     u"Type your solution into this text field and click on the \"Next\" button or press "
     "\"Enter\"."},
    {TextKey::nextHint, english,
     u"To check your solution and go on to the next sentence, click on this button or press "
     "\"Enter\"."},
    {TextKey::solutionHint, english, u"If you want to see the correct solution, click here."},
    {TextKey::logHint, english,
     u"In this field are shown the correct solutions. The signs \"!\" and \"*\" after them "
     "indicate the number of mistakes and the use of the button \"Solutions\", "
     "respectively."},
    {TextKey::charListHint, english,
     u"Click here to see how to type the special Hungarian characters (á, é etc.) on an "
     "English keyboard. If you want this information to disappear, click again."},
    {TextKey::solutionMsg, hungarian, u"A helyes megoldás: "},
    {TextKey::solutionMsg, spanish, u"La solución correcta es: "},
    {TextKey::wrongAnswerMsg, hungarian, u"Téves. Próbálja meg újra! Figyeljen a helyesírásra is!"},
    {TextKey::startHint, hungarian,
     u"(Miután kiválasztotta/megváltoztatta a határozói formát, amelyet gyakorolni akar), "
     "kattintson ide a gyakorlat megkezdéséhez!"},
    // ő and ű
    {TextKey::answerHint, hungarian,
     u"Írja be a megoldást ebbe a mezőbe, és kattintson a \"Tovább\" gombra, vagy nyomja le "
     "az \"Enter\" billentyűt!"},
    // ő and ű
    {TextKey::charListHint, hungarian,
     u"Ha látni akarja, hogyan írhatja be az ékezetes magánhangzókat (á, é etc.) az angol "
     "billentyűzeten, kattintson a \"Char\" gombra! Ha el akarja rejteni a karakterlistát, "
     "kattintson újra!"},
    // ő and ű
    {TextKey::capitalsHint, hungarian, u"Figyeljen a mondatkezdő nagybetűkre!"},
    // the practice series: the menu item and the buttons of its offer
    {TextKey::practiseCaption, hungarian, u"&Hibáim gyakorlása"},
    {TextKey::practiseCaption, english, u"&Practise my mistakes"},
    {TextKey::practiseCaption, spanish, u"&Practicar mis errores"},
    {TextKey::practiseLater, hungarian, u"&Most nem"},
    {TextKey::practiseLater, english, u"&Not now"},
    {TextKey::practiseLater, spanish, u"&Ahora no"},
    {TextKey::practiseCaption, german, u"&Meine Fehler üben"},
    {TextKey::practiseLater, german, u"&Jetzt nicht"},
    {TextKey::practiseQuestion, german,
     u"Möchten Sie üben, was Ihnen nicht gelungen ist? Eine Übungsreihe mit 25 Aufgaben bringt "
     "die verfehlten Aufgaben zurück, zusammen mit ähnlichen."},
    // the words a screen reader is told where a wrong part is, blanks included
    {TextKey::wordOrdinals, german, u"ersten|zweiten|dritten|vierten|fünften|sechsten"},
    {TextKey::wordsAnd, german, u" und "},
    // two blanks before "el"
    {TextKey::settingsLockedMsg, spanish,
     u"Las opciones se podrán modificar sólo después de terminarse  el ejercicio ya "
     "comenzado."},
    // German: the captions with their access keys, the two Help items without
    // theirs, the texts that end in a blank, and a hint quoting a caption
    {TextKey::startCaption, german, u"&Start"},
    {TextKey::solutionCaption, german, u"&Lösung"},
    {TextKey::nextCaption, german, u"&Prüfen"},
    {TextKey::scoreCaption, german, u"Ergebnis: "},
    {TextKey::questionNumberCaption, german, u"Frage Nr.: "},
    {TextKey::languageCaption, german, u"&Sprache"},
    {TextKey::hungarianCaption, german, u"&Ungarisch"},
    {TextKey::howToCaption, german, u"Anleitung..."},
    {TextKey::aboutCaption, german, u"Über das Programm"},
    {TextKey::relationSetName5, german, u"Postpositionen: Wo?/Wohin?/Woher?"},
    {TextKey::solutionMsg, german, u"Die richtige Lösung lautet: "},
    {TextKey::answerHint, german,
     u"Geben Sie Ihre Lösung in dieses Feld ein und klicken Sie auf die Schaltfläche „Prüfen“ "
     "oder drücken Sie die Eingabetaste."},
    // inner double quotes
    {TextKey::logHint, spanish,
     u"En este recuadro aparecen todas las soluciones correctas. Después de ellas los "
     "signos \"!\" y \"*\" indican los errores cometidos y el uso del botón \"Solución\", "
     "respectivamente."},
};

// A table of texts as tests/data/texts-before.tsv holds them: a header line
// "id", then a column per language code; a line per text ID, with carriage
// return, line feed, tab and backslash written \r, \n, \t and \\.
struct TextTable {
    // These are the header's cells after "id". They fix the order within each row: the text at
    // position c belongs to the language whose code is at position c.
    QStringList codes;
    QList<QPair<QString, QStringList>> rows;  // the ID, its text in each column
};

// Turns the two characters backslash and n into one line feed, and r and t likewise. Another
// character after a backslash stands for itself, which is how a doubled backslash becomes a single
// one.
QString unescaped(const QString &cell)
{
    QString text;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A backslash at the very end of the cell has nothing to escape and is kept; without the
        // second condition the line that reads the next character would go past the end.
        if (cell[i] != u'\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        // Moving i along uses up the escaped character. So two backslashes followed by n give one
        // backslash and the letter n, not a backslash and a line feed.
        const QChar next = cell[++i];
        text += next == u'r' ? u'\r' : next == u'n' ? u'\n' : next == u't' ? u'\t' : next;
    }
    return text;
}

// A file that cannot be opened, or is empty, gives a table without codes. The function reports no
// error itself: textsAsBefore_data notices by comparing the codes with the three it expects.
TextTable readTextTable(const QString &path)
{
    TextTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    // Splitting at line feeds works because those inside a text are written as escapes. The file
    // is read without newline translation, so a carriage return before the line feed would stay in
    // the last cell of the line. Skipping empty parts drops the empty piece after the final line
    // feed.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return table;
    // mid(1) leaves out the header's first cell, the word "id".
    table.codes = lines.first().split(u'\t').mid(1);
    for (const QString &line : lines.mid(1)) {
        // Empty cells are kept by this split, so a missing text stays an empty text in its own
        // column and does not pull the next language's text into its place.
        QStringList cells = line.split(u'\t');
        const QString id = cells.takeFirst();
        // Unescaping has to come after the split at tabs: done before it, an escaped tab inside a
        // text would become a column border.
        for (QString &cell : cells)
            cell = unescaped(cell);
        table.rows.append({id, cells});
    }
    return table;
}

// What the drill shows for text ID `id` in `language`, through the lookup
// that reads it (the catalogue, the explanations, the spoken texts); the
// ID's text straight from the translation file for the worksheet's labels,
// which the worksheet's own test reads off the printed page. `explanation`
// and `spoken` count the IDs of that kind so far, which come in key order.
QString shownText(const QString &id, talven::Language language, int explanation, int spoken)
{
    using namespace talven;
    // The IDs of the catalogue's texts are the key names, so the key is found by comparing names.
    // The catalogue is loaded again for each call, which means every comparison goes through a
    // fresh load.
    for (int k = 0; k < textKeyCount; ++k) {
        if (id == QLatin1String(keyName(TextKey(k))))
            return catalogueIn(language)[TextKey(k)];
    }
    if (id == u"explainCaption"_s)
        return explainMistakesCaption(language);
    // The part of the ID after the dot is not read. The caller's count picks the key, so the IDs
    // of this kind must stand in the table in the order of the enum; two swapped lines would make
    // both compare with the wrong text.
    if (id.startsWith(u"explanation."_s))
        return explanationText(ExplanationKey(explanation), language);
    if (id.startsWith(u"spoken."_s))
        return spokenText(SpokenKey(spoken), language);
    // Here the ID carries the number itself: "relationMeaning.12" has "12" after the dot, which
    // becomes relation 12. These lines may therefore stand in any order.
    if (id.startsWith(u"relationMeaning."_s))
        return relationMeaning(id.section(u'.', 1).toInt(), language);
    return translatedText(language, id.toUtf8().constData());
}

// The messages of one translation file: each ID with its translation, and
// the IDs whose translation is not finished (unfinished, vanished, obsolete).
struct TranslationFile {
    // True only when the file was opened and parsed to its end without an error, so that a missing
    // or broken file is told from one that holds no messages.
    bool read = false;
    // The map keeps its IDs sorted, so the key lists of two files can be compared even when their
    // messages stand in a different order.
    QMap<QString, QString> translations;
    QStringList unfinished;
};

// Goes through the XML once. The ID is taken from each message element and remembered until its
// translation element, nested inside it, is reached; the same ID then serves for the unfinished
// list and for the map.
TranslationFile readTranslationFile(const QString &path)
{
    TranslationFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        // End tags, comments and blank text between the elements are passed over here, so only
        // opening tags reach the two cases below.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message"_s) {
            id = xml.attributes().value(u"id"_s).toString();
        } else if (xml.name() == u"translation"_s) {
            // A finished translation has no type attribute in a .ts file, so whatever type is
            // given marks it as not finished. Its text is still stored below, and the test that
            // reads the file decides what to do about it.
            if (!xml.attributes().value(u"type"_s).isEmpty())
                result.unfinished << id;
            // Reading the text moves the reader on to the end of the translation element.
            // IncludeChildElements takes in the text of nested elements, where the default would
            // raise an error on them. An ID that occurs twice keeps its last translation.
            result.translations.insert(id,
                                       xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    // The loop also ends when the parser meets an error, since atEnd() is true then as well; only
    // this check tells a full reading from a broken one.
    result.read = !xml.hasError();
    return result;
}

// The directory macro and the file pattern are joined as adjacent literals when compiling, so only
// the language code is filled in at run time.
QString translationPath(const char *code)
{
    return QStringLiteral(TALVEN_TRANSLATIONS_DIR "/talven_%1.ts").arg(QLatin1String(code));
}

}  // namespace

// The class has no data members and each slot makes the catalogues it needs, so a slot can be run
// alone or after any other.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void emptyBeforeFirstLoad();
    void everyKeyFilled_data();
    void everyKeyFilled();
    void practiceAccessKeysDiffer_data();
    void practiceAccessKeysDiffer();
    void exactTexts_data();
    void exactTexts();
    void languageItemCaptions();
    void reloadReplacesEveryKey();
    void aboutText2_data();
    void aboutText2();
    void aboutText1_data();
    void aboutText1();
    void otherLanguageOnlySetsCrlf_data();
    void otherLanguageOnlySetsCrlf();
    void keyNames();
    void catalogueKnowsItsLanguage();
    void spokenTexts_data();
    void spokenTexts();
    void relationMeanings_data();
    void relationMeanings();
    void textsAsBefore_data();
    void textsAsBefore();
    void translationFilesAgree_data();
    void translationFilesAgree();
    void everyTextInEveryLanguage_data();
    void everyTextInEveryLanguage();
};

void TestCatalogue::emptyBeforeFirstLoad()
{
    const TextCatalogue catalogue;
    // The line break is no key, so the loop below would not notice it; it too is set only by a
    // load.
    QVERIFY(catalogue.crlf.isEmpty());
    for (int k = 0; k < talven::textKeyCount; ++k)
        QVERIFY2(catalogue[static_cast<TextKey>(k)].isEmpty(),
                 talven::keyName(static_cast<TextKey>(k)));
}

// The rows come from the language table itself, so a language added there is checked without a
// change here. practiceAccessKeysDiffer_data takes its rows from this slot, so a column added here
// reaches that test too.
void TestCatalogue::everyKeyFilled_data()
{
    QTest::addColumn<talven::Language>("language");
    for (const talven::DialogueLanguage &row : talven::dialogueLanguages)
        QTest::newRow(row.code) << row.language;
}

// Every key has a text, and ő/ű are the Unicode letters, never the
// code-page stand-ins õ/û.
void TestCatalogue::everyKeyFilled()
{
    QFETCH(talven::Language, language);
    const TextCatalogue catalogue = catalogueIn(language);
    QCOMPARE(catalogue.crlf, QStringLiteral("\r\n"));
    for (int k = 0; k < talven::textKeyCount; ++k) {
        const QString &text = catalogue[static_cast<TextKey>(k)];
        const char *name = talven::keyName(static_cast<TextKey>(k));
        QVERIFY2(!text.isEmpty(), name);
        // The ban on õ and û fits the languages in the table, none of which uses them. A language
        // that does, as Portuguese uses õ, would need an exception here.
        QVERIFY2(!text.contains(QChar(0x00F5)) && !text.contains(QChar(0x00FB)), name);
    }
}

void TestCatalogue::practiceAccessKeysDiffer_data() { everyKeyFilled_data(); }

// The practise item's access key is not the other item's of the File menu,
// and the two buttons of the practice offer have different ones.
void TestCatalogue::practiceAccessKeysDiffer()
{
    QFETCH(talven::Language, language);
    const TextCatalogue catalogue = catalogueIn(language);
    // Gives the character after the first ampersand in lower case, because access keys ignore
    // case: "S&olution" gives o. A caption without an ampersand, or with one as its last
    // character, gives a null QChar.
    const auto accessKey = [&catalogue](TextKey key) {
        const QString &caption = catalogue[key];
        const qsizetype at = caption.indexOf(u'&');
        return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
    };
    // These two come first because a caption without an access key would otherwise pass as
    // different from one that has a key.
    QVERIFY(!accessKey(TextKey::practiseCaption).isNull());
    QVERIFY(!accessKey(TextKey::practiseLater).isNull());
    // In English the three captions "&Practise my mistakes", "&Exit" and "&Not now" give p, e and
    // n, so both comparisons hold.
    QVERIFY(accessKey(TextKey::practiseCaption) != accessKey(TextKey::exitCaption));
    QVERIFY(accessKey(TextKey::practiseCaption) != accessKey(TextKey::practiseLater));
}

void TestCatalogue::exactTexts_data()
{
    QTest::addColumn<TextKey>("key");
    QTest::addColumn<talven::Language>("language");
    QTest::addColumn<QString>("expected");
    for (const ExactText &row : shownTexts) {
        // The row's name joins the key's name and the language's code, so a failing row tells
        // which text is wrong. findLanguage() is read without a check for null, which holds as
        // long as every language in shownTexts is in the language table.
        QTest::addRow("%s %s", talven::keyName(row.key), talven::findLanguage(row.language)->code)
            << row.key << row.language << QString::fromUtf16(row.text);
    }
}

void TestCatalogue::exactTexts()
{
    QFETCH(TextKey, key);
    QFETCH(talven::Language, language);
    QFETCH(QString, expected);
    // QCOMPARE compares the whole string, so a blank too many at the end or a doubled blank inside
    // counts as a difference.
    QCOMPARE(catalogueIn(language)[key], expected);
}

// The language menu's items take their captions from the language table's
// IDs, which for the first three are the catalogue's own keys.
void TestCatalogue::languageItemCaptions()
{
    using namespace talven;
    // The items are numbered by their place in the language table, counted from 0, and not by the
    // value of the Language enum; languageIndex() gives that place for German.
    const TextCatalogue spanishTexts = catalogueIn(spanish);
    QCOMPARE(spanishTexts.languageItemCaption(0), spanishTexts[TextKey::hungarianCaption]);
    QCOMPARE(spanishTexts.languageItemCaption(1), spanishTexts[TextKey::englishCaption]);
    QCOMPARE(spanishTexts.languageItemCaption(2), spanishTexts[TextKey::spanishCaption]);
    // German is compared with literals, in each of the four languages, so that the item's caption
    // is seen to follow the catalogue's language and not the language it names.
    QCOMPARE(spanishTexts.languageItemCaption(languageIndex(german)), u"&Alemán"_s);
    QCOMPARE(catalogueIn(hungarian).languageItemCaption(languageIndex(german)), u"&Német"_s);
    QCOMPARE(catalogueIn(english).languageItemCaption(languageIndex(german)), u"&German"_s);
    QCOMPARE(catalogueIn(german).languageItemCaption(languageIndex(german)), u"&Deutsch"_s);
    // One below the first place and one past the last: both give an empty caption instead of
    // reading outside the table.
    QVERIFY(spanishTexts.languageItemCaption(-1).isEmpty());
    QVERIFY(spanishTexts.languageItemCaption(int(dialogueLanguages.size())).isEmpty());
    // A catalogue that has loaded no language has no caption to give, even for a valid place.
    QVERIFY(TextCatalogue().languageItemCaption(0).isEmpty());
}

void TestCatalogue::reloadReplacesEveryKey()
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(talven::hungarian);
    const QStringList firstHungarian = snapshot(catalogue);
    catalogue.loadLanguage(talven::english);
    // The reused catalogue is compared with a fresh one, so a key that the second load left alone
    // would show up as a Hungarian text among the English ones.
    QCOMPARE(snapshot(catalogue), snapshot(catalogueIn(talven::english)));
    catalogue.loadLanguage(talven::hungarian);
    // Coming back to the first language must leave no English text behind either, so the check
    // covers a load in both directions.
    QCOMPARE(snapshot(catalogue), firstHungarian);
}

void TestCatalogue::aboutText2_data()
{
    QTest::addColumn<talven::Language>("language");
    QTest::addColumn<QString>("contactLine");
    // The contact lines are compared with their leading blanks, three in Hungarian and two in the
    // other languages, and German writes the word with a capital M.
    QTest::newRow("Hungarian") << talven::hungarian << u"   E-mail: talven@example.org"_s;
    QTest::newRow("English") << talven::english << u"  E-mail: talven@example.org"_s;
    QTest::newRow("Spanish") << talven::spanish << u"  E-mail: talven@example.org"_s;
    QTest::newRow("German") << talven::german << u"  E-Mail: talven@example.org"_s;
}

// One line break, after an invitation that ends with exactly two blanks.
void TestCatalogue::aboutText2()
{
    QFETCH(talven::Language, language);
    QFETCH(QString, contactLine);
    const QString text = catalogueIn(language)[TextKey::aboutText2];
    // Together the three counts rule out a lone carriage return or line feed: with one pair in the
    // text, a single extra character of either kind would make its own count 2.
    QCOMPARE(text.count(u"\r\n"_s), 1);
    QCOMPARE(text.count(QLatin1Char('\r')), 1);
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    const QStringList parts = text.split(u"\r\n"_s);
    // The colon makes this exactly two blanks. With a third one the last three characters would
    // all be blanks and the colon would fall outside them.
    QVERIFY(parts[0].endsWith(u":  "_s));
    QCOMPARE(parts[1], contactLine);
}

void TestCatalogue::aboutText1_data()
{
    QTest::addColumn<talven::Language>("language");
    QTest::newRow("Hungarian") << talven::hungarian;
    QTest::newRow("English") << talven::english;
    QTest::newRow("Spanish") << talven::spanish;
    QTest::newRow("German") << talven::german;
}

void TestCatalogue::aboutText1()
{
    QFETCH(talven::Language, language);
    const QString text = catalogueIn(language)[TextKey::aboutText1];
    // The closing blank belongs to the text, and the sentence count at the end of this test relies
    // on it: without it the last full stop would not be counted.
    QVERIFY(text.endsWith(u". "_s));
    QVERIFY(text.contains(u"(https://talven.example.org)"_s));
    QVERIFY(text.contains(u"TALVEN"_s));
    QVERIFY(!text.contains(u"  "_s));
    // The message box puts its own line breaks between the two paragraphs, so the first paragraph
    // must bring none.
    QVERIFY(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')));
    // four sentences, each closed by a full stop and one blank
    QCOMPARE(text.count(u". "_s), 4);
}

void TestCatalogue::otherLanguageOnlySetsCrlf_data()
{
    QTest::addColumn<talven::Language>("language");
    QTest::newRow("none") << talven::Language::none;
    // The cast makes values of the enum that have no row in the language table: 9 lies beyond the
    // rows in use, and 255 stands for a value far from them.
    QTest::newRow("no row 9") << static_cast<talven::Language>(9);
    QTest::newRow("no row 255") << static_cast<talven::Language>(255);
}

// Before the first load the keys stay empty; after a load they keep it.
void TestCatalogue::otherLanguageOnlySetsCrlf()
{
    QFETCH(talven::Language, language);

    // A catalogue that never held a language and one that holds Spanish are tried in turn, since a
    // load that finds no language has to leave each as it was, apart from crlf.
    TextCatalogue fresh;
    fresh.loadLanguage(language);
    QCOMPARE(fresh.crlf, u"\r\n"_s);
    QCOMPARE(snapshot(fresh), snapshot(TextCatalogue()));

    // This local variable hides the constant of the same name, so the language has to be written
    // talven::spanish in the rest of the function.
    TextCatalogue spanish = catalogueIn(talven::spanish);
    // Emptied first, because the earlier load had already set it; otherwise the check below would
    // pass without the second load doing anything.
    spanish.crlf.clear();
    spanish.loadLanguage(language);
    QCOMPARE(spanish.crlf, u"\r\n"_s);
    QCOMPARE(snapshot(spanish), snapshot(catalogueIn(talven::spanish)));
}

void TestCatalogue::keyNames()
{
    // QCOMPARE compares two C strings by their characters and not by their addresses, so literals
    // can stand here.
    QCOMPARE(talven::keyName(TextKey::startCaption), "startCaption");
    QCOMPARE(talven::keyName(TextKey::aboutText2), "aboutText2");
    QCOMPARE(talven::keyName(TextKey::capitalsHint), "capitalsHint");
    // The set holds QByteArray because that compares by content, whereas a set of char pointers
    // would compare addresses. A name used twice would make the set smaller than textKeyCount.
    // Names must differ because they are also the IDs by which the texts are looked up.
    std::set<QByteArray> names;
    for (int k = 0; k < talven::textKeyCount; ++k)
        names.insert(talven::keyName(static_cast<TextKey>(k)));
    QCOMPARE(int(names.size()), talven::textKeyCount);
}

void TestCatalogue::catalogueKnowsItsLanguage()
{
    TextCatalogue catalogue;
    // Before the first load the language is none, which goes with the empty texts.
    QCOMPARE(catalogue.language(), talven::Language::none);
    catalogue.loadLanguage(talven::spanish);
    QCOMPARE(catalogue.language(), talven::spanish);
    // no language: the texts stay, and so does their language
    catalogue.loadLanguage(static_cast<talven::Language>(7));
    QCOMPARE(catalogue.language(), talven::spanish);
}

// The spoken texts beside the catalogue, with their fields filled as the
// series fills them.
void TestCatalogue::spokenTexts_data()
{
    using talven::SpokenKey;
    QTest::addColumn<SpokenKey>("key");
    QTest::addColumn<talven::Language>("language");
    QTest::addColumn<QString>("filled");
    // The lambda keeps the order of the three columns in one place. The row's name is given by
    // hand, since several rows share a key or a language.
    const auto row = [](const char *name, SpokenKey key, talven::Language language,
                        const QString &text) { QTest::newRow(name) << key << language << text; };
    // The fields are filled by spokenTexts() with 3, 25, szoba, in and ez, in that order. A text
    // may use fewer of them: the item texts take all five, the right and end texts only the first
    // three.
    row("item, English", SpokenKey::itemAnnouncement, talven::english,
        u"Question 3 of 25: szoba, in, ez"_s);
    row("item, Hungarian", SpokenKey::itemAnnouncement, talven::hungarian,
        u"3. kérdés a 25-ből: szoba, in, ez"_s);
    row("item, Spanish", SpokenKey::itemAnnouncement, talven::spanish,
        u"Pregunta 3 de 25: szoba, in, ez"_s);
    row("right, English", SpokenKey::rightAnnouncement, talven::english,
        u"Right. 3 of 25, szoba."_s);
    // The fields are numbered, so a translation may put them in its own order: the Hungarian
    // sentence names 25, the second field, before 3, the first.
    row("right, Hungarian", SpokenKey::rightAnnouncement, talven::hungarian,
        u"Helyes. 25 kérdésből 3 jó, szoba."_s);
    row("end, Spanish", SpokenKey::endAnnouncement, talven::spanish,
        u"Fin de la serie. Resultado final: 3 de 25, szoba."_s);
    row("answer box, Hungarian", SpokenKey::answerName, talven::hungarian, u"Válasz"_s);
    row("log, English", SpokenKey::logName, talven::english, u"Solutions log"_s);
    row("item, German", SpokenKey::itemAnnouncement, talven::german,
        u"Frage 3 von 25: szoba, in, ez"_s);
    row("end, German", SpokenKey::endAnnouncement, talven::german,
        u"Ende der Übungsreihe. Endergebnis: 3 von 25, szoba."_s);
    row("speak item, German", SpokenKey::speakAnswersItem, talven::german,
        u"Antworten &vorlesen"_s);
    row("say again item, German", SpokenKey::sayAgainItem, talven::german, u"&Wiederholen"_s);
    row("no voice on Linux, German", SpokenKey::speechMissingLinux, talven::german,
        u"Zum Vorlesen der Antworten wird speech-dispatcher mit einer ungarischen Stimme "
        "benötigt: Installieren Sie speech-dispatcher-espeak-ng und qt6-speech-speechd-plugin."_s);
    row("no voice on Windows, German", SpokenKey::speechMissingWindows, talven::german,
        u"Zum Vorlesen der Antworten wird eine ungarische Stimme benötigt: Fügen Sie in den "
        "Windows-Einstellungen (Zeit und Sprache, Sprachausgabe) das ungarische Sprachpaket "
        "hinzu."_s);
    // With no language loaded the lookup falls back to English, unlike the catalogue, whose texts
    // are empty then.
    row("before the first load: English", SpokenKey::answerName, talven::Language::none,
        u"Answer"_s);
}

void TestCatalogue::spokenTexts()
{
    QFETCH(talven::SpokenKey, key);
    QFETCH(talven::Language, language);
    QFETCH(QString, filled);
    QString text = talven::spokenText(key, language);
    // Texts without fields, such as the names of the answer box and the log, are compared as they
    // stand. The others get all five values in one call, so that a value already filled in is not
    // searched for further fields.
    if (text.contains(u"%1"_s))
        text = text.arg(u"3"_s, u"25"_s, u"szoba"_s, u"in"_s, u"ez"_s);
    QCOMPARE(text, filled);
}

void TestCatalogue::relationMeanings_data()
{
    QTest::addColumn<talven::Language>("language");
    QTest::newRow("Hungarian") << talven::hungarian;
    QTest::newRow("English") << talven::english;
    QTest::newRow("Spanish") << talven::spanish;
    QTest::newRow("German") << talven::german;
}

// Every relation has a meaning of its own in each language, so that no two
// pictures sound alike; English names them as the relation table does.
void TestCatalogue::relationMeanings()
{
    QFETCH(talven::Language, language);
    // Equal meanings fall together in the set, so its size reaches relationCount only when all of
    // them differ.
    std::set<QString> meanings;
    for (int relation = 0; relation < talven::relationCount; ++relation) {
        const QString meaning = talven::relationMeaning(relation, language);
        QVERIFY2(!meaning.isEmpty(), qPrintable(QString::number(relation)));
        meanings.insert(meaning);
    }
    QCOMPARE(int(meanings.size()), talven::relationCount);
    // The numbers are places in the relation table, so moving a relation there means changing the
    // numbers here. These literal checks name their language themselves and therefore run the same
    // in every row of the test.
    QCOMPARE(talven::relationMeaning(0, talven::english), u"in"_s);
    QCOMPARE(talven::relationMeaning(12, talven::hungarian), u"körülötte (hol?)"_s);
    QCOMPARE(talven::relationMeaning(26, talven::spanish), u"desde la dirección de (¿de dónde?)"_s);
    // Spanish says from where with de, and above (por encima de) apart from on (sobre).
    QCOMPARE(talven::relationMeaning(6, talven::spanish), u"de dentro de (¿de dónde?)"_s);
    QCOMPARE(talven::relationMeaning(1, talven::spanish), u"sobre (¿dónde?)"_s);
    QCOMPARE(talven::relationMeaning(11, talven::spanish), u"por encima de (¿dónde?)"_s);
    QCOMPARE(talven::relationMeaning(27, talven::spanish), u"de por encima de (¿de dónde?)"_s);
    // German tells from where apart from on: von oberhalb, not über … weg.
    QCOMPARE(talven::relationMeaning(27, german), u"von oberhalb (woher?)"_s);
    QCOMPARE(talven::relationMeaning(24, german), u"unter … hervor (woher?)"_s);
    // For Spanish a rule is checked over all relations: a meaning that asks from where has to
    // begin with de or desde. "de dentro de (¿de dónde?)" passes by the first and "desde la
    // dirección de (¿de dónde?)" by the second. The blank in the pattern keeps a longer word that
    // merely begins with de from passing.
    if (language == talven::spanish) {
        for (int relation = 0; relation < talven::relationCount; ++relation) {
            const QString meaning = talven::relationMeaning(relation, language);
            if (meaning.endsWith(u"(¿de dónde?)"_s))
                QVERIFY2(meaning.startsWith(u"de "_s) || meaning.startsWith(u"desde "_s),
                         qPrintable(meaning));
        }
    }
    // The places just outside the table at either end give an empty text, in every language.
    QVERIFY(talven::relationMeaning(-1, language).isEmpty());
    QVERIFY(talven::relationMeaning(talven::relationCount, language).isEmpty());
}

// Makes a row for each ID and language of the old tables. The running counts are stored with the
// row, because shownText() needs to know which explanation or spoken text an ID is, and a test
// slot sees only its own row.
void TestCatalogue::textsAsBefore_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<talven::Language>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("explanation");
    QTest::addColumn<int>("spoken");
    const TextTable before = readTextTable(QStringLiteral(TALVEN_TEXTS_BEFORE));
    // German has no column in this file, so it has no rows here. A file that could not be read
    // gives no codes and fails at this line, where it would otherwise leave the test without any
    // rows.
    QCOMPARE(before.codes, (QStringList{u"hu"_s, u"en"_s, u"es"_s}));
    int explanation = 0;
    int spoken = 0;
    for (const auto &[id, texts] : before.rows) {
        // A line with a tab too few or too many is caught before its texts are read by column
        // number.
        QCOMPARE(texts.size(), before.codes.size());
        for (qsizetype c = 0; c < before.codes.size(); ++c) {
            const talven::DialogueLanguage *language = talven::languageByCode(before.codes[c]);
            QVERIFY(language);
            QTest::addRow("%s %s", qPrintable(id), language->code)
                << id << language->language << texts[c] << explanation << spoken;
        }
        // The comparison adds 1 or 0. It stands after the loop over the languages so that all
        // columns of one ID share its number, and the first explanation gets 0, the number of the
        // first key.
        explanation += id.startsWith(u"explanation."_s);
        spoken += id.startsWith(u"spoken."_s);
    }
    // As the counts pick the keys, a missing line would shift every later one of its kind to the
    // wrong key. Comparing the totals with the number of keys names that cause directly.
    QCOMPARE(explanation, talven::explanationKeyCount);
    QCOMPARE(spoken, talven::spokenKeyCount);
}

// The Hungarian, English and Spanish texts are, ID by ID and character by
// character, the texts of the tables they were kept in before the
// translation files (tests/data/texts-before.tsv, made from those tables),
// both in the compiled files and as the drill shows them.
void TestCatalogue::textsAsBefore()
{
    QFETCH(QString, id);
    QFETCH(talven::Language, language);
    QFETCH(QString, before);
    QFETCH(int, explanation);
    QFETCH(int, spoken);
    // The text is read twice: first by its ID from the compiled translation, then through the
    // lookup the drill uses. If only the second fails, the text is right and the key or the lookup
    // leads to another one.
    QCOMPARE(talven::translatedText(language, id.toUtf8().constData()), before);
    QCOMPARE(shownText(id, language, explanation, spoken), before);
}

void TestCatalogue::translationFilesAgree_data()
{
    QTest::addColumn<QString>("code");
    // The code is kept as a QString, and translationPath() wants a char pointer, so the test
    // converts it back with qPrintable.
    for (const talven::DialogueLanguage &row : talven::dialogueLanguages)
        QTest::newRow(row.code) << QString::fromLatin1(row.code);
}

// Each language of the table has its translation file, every message of it
// is finished and not empty, and every file holds the same IDs as the
// English one; the compiled file gives each of them.
void TestCatalogue::translationFilesAgree()
{
    QFETCH(QString, code);
    // English is the measure for the IDs of all files, so its own row compares the file with
    // itself and checks only that its texts are finished and filled.
    const TranslationFile english = readTranslationFile(translationPath("en"));
    QVERIFY(english.read);
    const TranslationFile file = readTranslationFile(translationPath(qPrintable(code)));
    QVERIFY2(file.read, qPrintable(translationPath(qPrintable(code))));
    QVERIFY2(file.unfinished.isEmpty(), qPrintable(file.unfinished.join(u", "_s)));
    // Both lists are sorted, so this finds an ID that is missing as well as one too many, wherever
    // it stands in the file.
    QCOMPARE(file.translations.keys(), english.translations.keys());
    // The result may be read without a check for null, because the code comes from the language
    // table itself.
    const talven::Language language = talven::languageByCode(code)->language;
    for (auto text = file.translations.cbegin(); text != file.translations.cend(); ++text) {
        QVERIFY2(!text.value().isEmpty(), qPrintable(text.key()));
        // The loop above looks at the source file; this asks the compiled translation for the same
        // ID, so a file that was edited but not built into the program is noticed when an ID is
        // new.
        QVERIFY2(!talven::translatedText(language, text.key().toUtf8().constData()).isEmpty(),
                 qPrintable(text.key()));
    }
    // No file of a language the table does not name.
    const QStringList files =
        QDir(QStringLiteral(TALVEN_TRANSLATIONS_DIR)).entryList({u"talven_*.ts"_s}, QDir::Files);
    for (const QString &name : files) {
        // From "talven_en.ts" mid(7) leaves "en.ts" and chopped(3) leaves "en". Both numbers
        // follow the file pattern above and change with it.
        const QString fileCode = name.mid(7).chopped(3);
        QVERIFY2(talven::languageByCode(fileCode), qPrintable(name));
    }
    // Every file has been matched to a language of the table, so equal counts mean that each
    // language has its file and there is none besides.
    QCOMPARE(files.size(), qsizetype(talven::dialogueLanguages.size()));
}

void TestCatalogue::everyTextInEveryLanguage_data()
{
    QTest::addColumn<talven::Language>("language");
    for (const talven::DialogueLanguage &row : talven::dialogueLanguages)
        QTest::newRow(row.code) << row.language;
}

// Every text the drill and the tools ask for has a text in every language:
// none shows as an empty caption, message or spoken name.
void TestCatalogue::everyTextInEveryLanguage()
{
    using namespace talven;
    QFETCH(Language, language);
    // Missing texts are collected and reported together at the end, so one run names all of them
    // instead of stopping at the first.
    QStringList empty;
    const TextCatalogue catalogue = catalogueIn(language);
    for (int k = 0; k < textKeyCount; ++k) {
        if (catalogue[TextKey(k)].isEmpty())
            empty << QLatin1String(keyName(TextKey(k)));
    }
    // These captions are read by place in the table and not by key, since a language such as
    // German has its caption ID in the table. The loop above would not reach it.
    for (int i = 0; i < int(dialogueLanguages.size()); ++i) {
        if (catalogue.languageItemCaption(i).isEmpty())
            empty << QLatin1String(dialogueLanguages[std::size_t(i)].captionId);
    }
    if (explainMistakesCaption(language).isEmpty())
        empty << u"explainCaption"_s;
    // Explanations, spoken texts and relations are reported by number, so a failure reads
    // "explanation 4" for the key with that value.
    for (int k = 0; k < explanationKeyCount; ++k) {
        if (explanationText(ExplanationKey(k), language).isEmpty())
            empty << u"explanation %1"_s.arg(k);
    }
    for (int k = 0; k < spokenKeyCount; ++k) {
        if (spokenText(SpokenKey(k), language).isEmpty())
            empty << u"spoken %1"_s.arg(k);
    }
    for (int relation = 0; relation < relationCount; ++relation) {
        if (relationMeaning(relation, language).isEmpty())
            empty << u"relation %1"_s.arg(relation);
    }
    // The worksheet's labels belong to no enum a loop could run through, so their IDs are written
    // out; a new label has to be added here by hand.
    for (const char *id : {"sheetNameLabel", "sheetExampleLabel"}) {
        if (translatedText(language, id).isEmpty())
            empty << QLatin1String(id);
    }
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(u", "_s)));
}

// Only texts are read, so a QCoreApplication without a display is enough. A test that made a
// widget here would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
