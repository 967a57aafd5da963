#include <QtTest>

#include <set>

#include "catalogues.h"
#include "lang/catalogue.h"
#include "lang/spoken.h"

using namespace Qt::StringLiterals;
using talven::catalogueIn;
using talven::TextCatalogue;
using talven::TextKey;

Q_DECLARE_METATYPE(TextKey)
Q_DECLARE_METATYPE(talven::SpokenKey)

namespace {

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
    int language;
    const char16_t *text;
};

using talven::english;
using talven::hungarian;
using talven::spanish;

const char *const languageCodes[] = {"hu", "en", "es"};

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
    // two blanks before "el"
    {TextKey::settingsLockedMsg, spanish,
     u"Las opciones se podrán modificar sólo después de terminarse  el ejercicio ya "
     "comenzado."},
    // inner double quotes
    {TextKey::logHint, spanish,
     u"En este recuadro aparecen todas las soluciones correctas. Después de ellas los "
     "signos \"!\" y \"*\" indican los errores cometidos y el uso del botón \"Solución\", "
     "respectivamente."},
};

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void emptyBeforeFirstLoad();
    void everyKeyFilled_data();
    void everyKeyFilled();
    void exactTexts_data();
    void exactTexts();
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
};

void TestCatalogue::emptyBeforeFirstLoad()
{
    const TextCatalogue catalogue;
    QVERIFY(catalogue.crlf.isEmpty());
    for (int k = 0; k < talven::textKeyCount; ++k)
        QVERIFY2(catalogue[static_cast<TextKey>(k)].isEmpty(),
                 talven::keyName(static_cast<TextKey>(k)));
}

void TestCatalogue::everyKeyFilled_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Hungarian") << 1;
    QTest::newRow("English") << 2;
    QTest::newRow("Spanish") << 3;
}

// Every key has a text, and ő/ű are the Unicode letters, never the
// code-page stand-ins õ/û.
void TestCatalogue::everyKeyFilled()
{
    QFETCH(int, language);
    const TextCatalogue catalogue = catalogueIn(language);
    QCOMPARE(catalogue.crlf, QStringLiteral("\r\n"));
    for (int k = 0; k < talven::textKeyCount; ++k) {
        const QString &text = catalogue[static_cast<TextKey>(k)];
        const char *name = talven::keyName(static_cast<TextKey>(k));
        QVERIFY2(!text.isEmpty(), name);
        QVERIFY2(!text.contains(QChar(0x00F5)) && !text.contains(QChar(0x00FB)), name);
    }
}

void TestCatalogue::exactTexts_data()
{
    QTest::addColumn<TextKey>("key");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    for (const ExactText &row : shownTexts) {
        QTest::addRow("%s %s", talven::keyName(row.key), languageCodes[row.language - 1])
            << row.key << row.language << QString::fromUtf16(row.text);
    }
}

void TestCatalogue::exactTexts()
{
    QFETCH(TextKey, key);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(catalogueIn(language)[key], expected);
}

void TestCatalogue::reloadReplacesEveryKey()
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(talven::hungarian);
    const QStringList firstHungarian = snapshot(catalogue);
    catalogue.loadLanguage(talven::english);
    QCOMPARE(snapshot(catalogue), snapshot(catalogueIn(talven::english)));
    catalogue.loadLanguage(talven::hungarian);
    QCOMPARE(snapshot(catalogue), firstHungarian);
}

void TestCatalogue::aboutText2_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("contactLine");
    QTest::newRow("Hungarian") << 1 << u"   E-mail: talven@example.org"_s;
    QTest::newRow("English") << 2 << u"  E-mail: talven@example.org"_s;
    QTest::newRow("Spanish") << 3 << u"  E-mail: talven@example.org"_s;
}

// One line break, after an invitation that ends with exactly two blanks.
void TestCatalogue::aboutText2()
{
    QFETCH(int, language);
    QFETCH(QString, contactLine);
    const QString text = catalogueIn(language)[TextKey::aboutText2];
    QCOMPARE(text.count(u"\r\n"_s), 1);
    QCOMPARE(text.count(QLatin1Char('\r')), 1);
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    const QStringList parts = text.split(u"\r\n"_s);
    QVERIFY(parts[0].endsWith(u":  "_s));
    QCOMPARE(parts[1], contactLine);
}

void TestCatalogue::aboutText1_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Hungarian") << 1;
    QTest::newRow("English") << 2;
    QTest::newRow("Spanish") << 3;
}

void TestCatalogue::aboutText1()
{
    QFETCH(int, language);
    const QString text = catalogueIn(language)[TextKey::aboutText1];
    QVERIFY(text.endsWith(u". "_s));
    QVERIFY(text.contains(u"(https://talven.example.org)"_s));
    QVERIFY(text.contains(u"TALVEN"_s));
    QVERIFY(!text.contains(u"  "_s));
    QVERIFY(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')));
    // four sentences, each closed by a full stop and one blank
    QCOMPARE(text.count(u". "_s), 4);
}

void TestCatalogue::otherLanguageOnlySetsCrlf_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

// Before the first load the keys stay empty; after a load they keep it.
void TestCatalogue::otherLanguageOnlySetsCrlf()
{
    QFETCH(int, language);

    TextCatalogue fresh;
    fresh.loadLanguage(language);
    QCOMPARE(fresh.crlf, u"\r\n"_s);
    QCOMPARE(snapshot(fresh), snapshot(TextCatalogue()));

    TextCatalogue spanish = catalogueIn(talven::spanish);
    spanish.crlf.clear();
    spanish.loadLanguage(language);
    QCOMPARE(spanish.crlf, u"\r\n"_s);
    QCOMPARE(snapshot(spanish), snapshot(catalogueIn(talven::spanish)));
}

void TestCatalogue::keyNames()
{
    QCOMPARE(talven::keyName(TextKey::startCaption), "startCaption");
    QCOMPARE(talven::keyName(TextKey::aboutText2), "aboutText2");
    QCOMPARE(talven::keyName(TextKey::capitalsHint), "capitalsHint");
    std::set<QByteArray> names;
    for (int k = 0; k < talven::textKeyCount; ++k)
        names.insert(talven::keyName(static_cast<TextKey>(k)));
    QCOMPARE(int(names.size()), talven::textKeyCount);
}

void TestCatalogue::catalogueKnowsItsLanguage()
{
    TextCatalogue catalogue;
    QCOMPARE(catalogue.language(), 0);
    catalogue.loadLanguage(talven::spanish);
    QCOMPARE(catalogue.language(), int(talven::spanish));
    catalogue.loadLanguage(7);  // no language: the texts stay, and so does their language
    QCOMPARE(catalogue.language(), int(talven::spanish));
}

// The spoken texts beside the catalogue, with their fields filled as the
// series fills them.
void TestCatalogue::spokenTexts_data()
{
    using talven::SpokenKey;
    QTest::addColumn<SpokenKey>("key");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("filled");
    const auto row = [](const char *name, SpokenKey key, int language, const QString &text) {
        QTest::newRow(name) << key << language << text;
    };
    row("item, English", SpokenKey::itemAnnouncement, talven::english,
        u"Question 3 of 25: szoba, in, ez"_s);
    row("item, Hungarian", SpokenKey::itemAnnouncement, talven::hungarian,
        u"3. kérdés a 25-ből: szoba, in, ez"_s);
    row("item, Spanish", SpokenKey::itemAnnouncement, talven::spanish,
        u"Pregunta 3 de 25: szoba, in, ez"_s);
    row("right, English", SpokenKey::rightAnnouncement, talven::english,
        u"Right. 3 of 25, szoba."_s);
    row("right, Hungarian", SpokenKey::rightAnnouncement, talven::hungarian,
        u"Helyes. 25 kérdésből 3 jó, szoba."_s);
    row("end, Spanish", SpokenKey::endAnnouncement, talven::spanish,
        u"Fin de la serie. Resultado final: 3 de 25, szoba."_s);
    row("answer box, Hungarian", SpokenKey::answerName, talven::hungarian, u"Válasz"_s);
    row("log, English", SpokenKey::logName, talven::english, u"Solutions log"_s);
    row("before the first load: English", SpokenKey::answerName, 0, u"Answer"_s);
}

void TestCatalogue::spokenTexts()
{
    QFETCH(talven::SpokenKey, key);
    QFETCH(int, language);
    QFETCH(QString, filled);
    QString text = talven::spokenText(key, language);
    if (text.contains(u"%1"_s))
        text = text.arg(u"3"_s, u"25"_s, u"szoba"_s, u"in"_s, u"ez"_s);
    QCOMPARE(text, filled);
}

void TestCatalogue::relationMeanings_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Hungarian") << int(talven::hungarian);
    QTest::newRow("English") << int(talven::english);
    QTest::newRow("Spanish") << int(talven::spanish);
}

// Every relation has a meaning of its own in each language, so that no two
// pictures sound alike; English names them as the relation table does.
void TestCatalogue::relationMeanings()
{
    QFETCH(int, language);
    std::set<QString> meanings;
    for (int relation = 0; relation < talven::relationCount; ++relation) {
        const QString meaning = talven::relationMeaning(relation, language);
        QVERIFY2(!meaning.isEmpty(), qPrintable(QString::number(relation)));
        meanings.insert(meaning);
    }
    QCOMPARE(int(meanings.size()), talven::relationCount);
    QCOMPARE(talven::relationMeaning(0, talven::english), u"in"_s);
    QCOMPARE(talven::relationMeaning(12, talven::hungarian), u"körülötte (hol?)"_s);
    QCOMPARE(talven::relationMeaning(26, talven::spanish), u"desde la dirección de (¿de dónde?)"_s);
    // Spanish says from where with de, and above (por encima de) apart from on (sobre).
    QCOMPARE(talven::relationMeaning(6, talven::spanish), u"de dentro de (¿de dónde?)"_s);
    QCOMPARE(talven::relationMeaning(1, talven::spanish), u"sobre (¿dónde?)"_s);
    QCOMPARE(talven::relationMeaning(11, talven::spanish), u"por encima de (¿dónde?)"_s);
    QCOMPARE(talven::relationMeaning(27, talven::spanish), u"de por encima de (¿de dónde?)"_s);
    if (language == talven::spanish) {
        for (int relation = 0; relation < talven::relationCount; ++relation) {
            const QString meaning = talven::relationMeaning(relation, language);
            if (meaning.endsWith(u"(¿de dónde?)"_s))
                QVERIFY2(meaning.startsWith(u"de "_s) || meaning.startsWith(u"desde "_s),
                         qPrintable(meaning));
        }
    }
    QVERIFY(talven::relationMeaning(-1, language).isEmpty());
    QVERIFY(talven::relationMeaning(talven::relationCount, language).isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
