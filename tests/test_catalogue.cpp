#include <QtTest>

#include <set>

#include "lang/catalogue.h"

using namespace Qt::StringLiterals;
using talven::TextCatalogue;
using talven::TextKey;

Q_DECLARE_METATYPE(TextKey)

namespace {

QStringList snapshot(const TextCatalogue &catalogue)
{
    QStringList values;
    for (int k = 0; k < talven::textKeyCount; ++k)
        values << catalogue[static_cast<TextKey>(k)];
    return values;
}

TextCatalogue loaded(int language)
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(language);
    return catalogue;
}

}  // namespace

class Test_catalogue : public QObject {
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
};

void Test_catalogue::emptyBeforeFirstLoad()
{
    const TextCatalogue catalogue;
    QVERIFY(catalogue.crlf.isEmpty());
    for (int k = 0; k < talven::textKeyCount; ++k)
        QVERIFY2(catalogue[static_cast<TextKey>(k)].isEmpty(),
                 talven::keyName(static_cast<TextKey>(k)));
}

void Test_catalogue::everyKeyFilled_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Hungarian") << 1;
    QTest::newRow("English") << 2;
    QTest::newRow("Spanish") << 3;
}

// Every key has a text, and ő/ű are the Unicode letters, never the
// code-page stand-ins õ/û.
void Test_catalogue::everyKeyFilled()
{
    QFETCH(int, language);
    const TextCatalogue catalogue = loaded(language);
    QCOMPARE(catalogue.crlf, QStringLiteral("\r\n"));
    for (int k = 0; k < talven::textKeyCount; ++k) {
        const QString &text = catalogue[static_cast<TextKey>(k)];
        const char *name = talven::keyName(static_cast<TextKey>(k));
        QVERIFY2(!text.isEmpty(), name);
        QVERIFY2(!text.contains(QChar(0x00F5)) && !text.contains(QChar(0x00FB)), name);
    }
}

void Test_catalogue::exactTexts_data()
{
    QTest::addColumn<TextKey>("key");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    // trailing blanks, or their absence
    QTest::newRow("scoreCaption hu") << TextKey::scoreCaption << 1 << u"Eredmény: "_s;
    QTest::newRow("scoreCaption en") << TextKey::scoreCaption << 2 << u"Score"_s;
    QTest::newRow("scoreCaption es") << TextKey::scoreCaption << 3 << u"Resultado: "_s;
    QTest::newRow("questionNumberCaption hu")
        << TextKey::questionNumberCaption << 1 << u"Kérdésszám: "_s;
    QTest::newRow("questionNumberCaption en")
        << TextKey::questionNumberCaption << 2 << u"Question number:"_s;
    QTest::newRow("questionNumberCaption es")
        << TextKey::questionNumberCaption << 3 << u"Número de preguntas: "_s;
    QTest::newRow("solutionMsg hu") << TextKey::solutionMsg << 1 << u"A helyes megoldás: "_s;
    QTest::newRow("solutionMsg en") << TextKey::solutionMsg << 2 << u"The correct solution is: "_s;
    QTest::newRow("solutionMsg es") << TextKey::solutionMsg << 3 << u"La solución correcta es: "_s;

    // two blanks in a row
    QTest::newRow("instructionText en")
        << TextKey::instructionText << 2
        << u"Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and "
           "the suffix or postposition corresponding to the relation of place indicated by the "
           "icon. (Sets of 25 items.)"_s;
    QTest::newRow("titleText hu") << TextKey::titleText << 1
                                  << u"Nyelvtani gyakorlatok: Mutató névmással  bővített "
                                     "helyhatározók"_s;
    QTest::newRow("settingsLockedMsg es")
        << TextKey::settingsLockedMsg << 3
        << u"Las opciones se podrán modificar sólo después de terminarse  el ejercicio ya "
           "comenzado."_s;
    QTest::newRow("startHint en")
        << TextKey::startHint << 2
        << u"(After selecting/changing the adverbial forms to practice with) , click here to "
           "begin the exercise."_s;

    // inner double quotes
    QTest::newRow("seriesEndMsg en")
        << TextKey::seriesEndMsg << 2
        << u"The exercise has been accomplished. To restart it, just click again on the "
           "\"Start\" button. If you want to practice with another setting, first select the "
           "desired forms from the \"Adverbials\" list, then click on the \"Start\" button."_s;
    QTest::newRow("logHint es")
        << TextKey::logHint << 3
        << u"En este recuadro aparecen todas las soluciones correctas. Después de ellas los "
           "signos \"!\" y \"*\" indican los errores cometidos y el uso del botón \"Solución\", "
           "respectivamente."_s;

    // the spellings as they stand
    QTest::newRow("languageCaption en") << TextKey::languageCaption << 2 << u"Dilague language"_s;
    QTest::newRow("exerciseTitleText es")
        << TextKey::exerciseTitleText << 3
        << u"5. Pronombres desmostrativos y complementos de lugar"_s;

    // access keys: same caption in two languages, none, or mid-word
    QTest::newRow("startCaption hu") << TextKey::startCaption << 1 << u"&Start"_s;
    QTest::newRow("startCaption en") << TextKey::startCaption << 2 << u"&Start"_s;
    QTest::newRow("startCaption es") << TextKey::startCaption << 3 << u"&Comenzar"_s;
    QTest::newRow("helpCaption hu") << TextKey::helpCaption << 1 << u"Sú&gó"_s;
    QTest::newRow("helpCaption en") << TextKey::helpCaption << 2 << u"Help"_s;
    QTest::newRow("howToCaption es") << TextKey::howToCaption << 3 << u"Cómo..."_s;
    QTest::newRow("aboutCaption hu") << TextKey::aboutCaption << 1 << u"Névjegy"_s;
    QTest::newRow("aboutCaption en") << TextKey::aboutCaption << 2 << u"About"_s;

    // parentheses in two languages only
    QTest::newRow("subtitleText en")
        << TextKey::subtitleText << 2
        << u"Hungarian as a foreign language: exercises on morphology"_s;
    QTest::newRow("subtitleText hu")
        << TextKey::subtitleText << 1 << u"(Magyar mint idegen nyelv: alaktani gyakorlatok)"_s;

    // ő and ű
    QTest::newRow("answerHint hu")
        << TextKey::answerHint << 1
        << u"Írja be a megoldást ebbe a mezőbe, és kattintson a \"Tovább\" gombra, vagy nyomja le "
           "az \"Enter\" billentyűt!"_s;
    QTest::newRow("charListHint hu")
        << TextKey::charListHint << 1
        << u"Ha látni akarja, hogyan írhatja be az ékezetes magánhangzókat (á, é etc.) az angol "
           "billentyűzeten, kattintson a \"Char\" gombra! Ha el akarja rejteni a "
           "karakterlistát, kattintson újra!"_s;
    QTest::newRow("capitalsHint hu")
        << TextKey::capitalsHint << 1 << u"Figyeljen a mondatkezdő nagybetűkre!"_s;

    // list names, in list order
    QTest::newRow("relationSetName5 es")
        << TextKey::relationSetName5 << 3 << u"Posposiciones: ¿Dónde?/¿A dónde?/¿De dónde?"_s;
    QTest::newRow("relationSetName6 en")
        << TextKey::relationSetName6 << 2 << u"Suffixes and postpositions"_s;
    QTest::newRow("relationSetPrompt en")
        << TextKey::relationSetPrompt << 2 << u"Adverbials of place"_s;
}

void Test_catalogue::exactTexts()
{
    QFETCH(TextKey, key);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(loaded(language)[key], expected);
}

void Test_catalogue::reloadReplacesEveryKey()
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(talven::hungarian);
    const QStringList firstHungarian = snapshot(catalogue);
    catalogue.loadLanguage(talven::english);
    QCOMPARE(snapshot(catalogue), snapshot(loaded(talven::english)));
    catalogue.loadLanguage(talven::hungarian);
    QCOMPARE(snapshot(catalogue), firstHungarian);
}

void Test_catalogue::aboutText2_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("contactLine");
    QTest::newRow("Hungarian") << 1 << u"   E-mail: talven@example.org"_s;
    QTest::newRow("English") << 2 << u"  E-mail: talven@example.org"_s;
    QTest::newRow("Spanish") << 3 << u"  E-mail: talven@example.org"_s;
}

// One line break, after an invitation that ends with exactly two blanks.
void Test_catalogue::aboutText2()
{
    QFETCH(int, language);
    QFETCH(QString, contactLine);
    const QString text = loaded(language)[TextKey::aboutText2];
    QCOMPARE(text.count(u"\r\n"_s), 1);
    QCOMPARE(text.count(QLatin1Char('\r')), 1);
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    const QStringList parts = text.split(u"\r\n"_s);
    QVERIFY(parts[0].endsWith(u":  "_s));
    QCOMPARE(parts[1], contactLine);
}

void Test_catalogue::aboutText1_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Hungarian") << 1;
    QTest::newRow("English") << 2;
    QTest::newRow("Spanish") << 3;
}

void Test_catalogue::aboutText1()
{
    QFETCH(int, language);
    const QString text = loaded(language)[TextKey::aboutText1];
    QVERIFY(text.endsWith(u". "_s));
    QVERIFY(text.contains(u"(https://talven.example.org)"_s));
    QVERIFY(text.contains(u"TALVEN"_s));
    QVERIFY(!text.contains(u"  "_s));
    QVERIFY(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')));
    // four sentences, each closed by a full stop and one blank
    QCOMPARE(text.count(u". "_s), 4);
}

void Test_catalogue::otherLanguageOnlySetsCrlf_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

// Before the first load the keys stay empty; after a load they keep it.
void Test_catalogue::otherLanguageOnlySetsCrlf()
{
    QFETCH(int, language);

    TextCatalogue fresh;
    fresh.loadLanguage(language);
    QCOMPARE(fresh.crlf, u"\r\n"_s);
    QCOMPARE(snapshot(fresh), snapshot(TextCatalogue()));

    TextCatalogue spanish = loaded(talven::spanish);
    spanish.crlf.clear();
    spanish.loadLanguage(language);
    QCOMPARE(spanish.crlf, u"\r\n"_s);
    QCOMPARE(snapshot(spanish), snapshot(loaded(talven::spanish)));
}

void Test_catalogue::keyNames()
{
    QCOMPARE(talven::keyName(TextKey::startCaption), "startCaption");
    QCOMPARE(talven::keyName(TextKey::aboutText2), "aboutText2");
    QCOMPARE(talven::keyName(TextKey::capitalsHint), "capitalsHint");
    std::set<QByteArray> names;
    for (int k = 0; k < talven::textKeyCount; ++k)
        names.insert(talven::keyName(static_cast<TextKey>(k)));
    QCOMPARE(int(names.size()), talven::textKeyCount);
}

QTEST_GUILESS_MAIN(Test_catalogue)
#include "test_catalogue.moc"
