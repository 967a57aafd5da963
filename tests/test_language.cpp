#include <QtTest>

#include <set>

#include "lang/language.h"

using namespace Qt::StringLiterals;
using talven::LanguageSelection;
using talven::TextCatalogue;
using talven::TextKey;

namespace {

// Writes down every call as one line, in call order.
class RecordingWindow : public talven::CaptionTarget {
public:
    void setCaption(const QString &objectName, const QString &text) override
    {
        calls << objectName + u": "_s + text;
    }
    void setWindowCaption(const QString &text) override { calls << u"window: "_s + text; }
    void fillRelationSetList(const QStringList &entries, const QString &prompt) override
    {
        calls << u"list: "_s + entries.join(u'|') + u" / "_s + prompt;
    }
    void checkLanguageItem(int index) override { calls << u"check: "_s + QString::number(index); }

    QStringList calls;
};

// The window after the start-up language steps.
struct StartedWindow {
    TextCatalogue catalogue;
    LanguageSelection selection{catalogue};
    RecordingWindow window;

    StartedWindow()
    {
        selection.startupTexts(window);
        selection.startupRelationSets(window);
        window.calls.clear();
    }
};

const QString englishInstruction =
    u"Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the "
    "suffix or postposition corresponding to the relation of place indicated by the icon. "
    "(Sets of 25 items.)"_s;

}  // namespace

class Test_language : public QObject {
    Q_OBJECT
private slots:
    void startup();
    void chooseLanguage_data();
    void chooseLanguage();
    void chooseCurrentLanguageAgain();
    void itemOutOfRange_data();
    void itemOutOfRange();
    void howToText_data();
    void howToText();
    void layoutCaptions();
};

void Test_language::startup()
{
    TextCatalogue catalogue;
    LanguageSelection selection(catalogue);
    RecordingWindow window;

    selection.startupTexts(window);
    QCOMPARE(selection.language(), talven::english);
    QCOMPARE(catalogue[TextKey::nextCaption], u"&Check it"_s);
    selection.startupRelationSets(window);

    const QStringList expected = {
        u"Label2: "_s + englishInstruction,
        u"window: TALVEN   -  Grammar exercises: adverbs of place with demonstrative pronouns"_s,
        u"list: Suffixes|Postpositions: Hol?|Postpositions: Hova?|Postpositions: Honnan?|"
        "Postpositions: Hol?/Hova?/Honnan?|Suffixes and Postpositions / Adverbs of place"_s,
    };
    QCOMPARE(window.calls, expected);
}

void Test_language::chooseLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");

    // clang-format off
    QTest::newRow("Magyar") << 0 << QStringList{
        u"check: 0"_s,
        u"Start: &Start"_s,
        u"Nex: &Tovább"_s,
        u"Solution: &Megoldás"_s,
        u"Label2: Egészítse ki a megadott szót a mutató névmás (ez/az) megfelelő alakjával és "
        "az ikon által jelzett helyviszonynak megfelelő raggal vagy névutóval! (Egy "
        "gyakorlatsor 25 egységből áll.)"_s,
        u"mnuFile: &Fájl"_s,
        u"mnuExit: &Bezár"_s,
        u"mnuOptions: &Beállítások"_s,
        u"mnuHelp: Sú&gó"_s,
        u"mnuDialog: Munkanyelv"_s,
        u"lang0: &Magyar"_s,
        u"lang1: &Angol"_s,
        u"lang2: &Spanyol"_s,
        u"mnuOntop: Mindig felül"_s,
        u"mnuhowto: &Hogyan..."_s,
        u"mnuAbout: &Névjegy"_s,
        u"Label4: Határozók:"_s,
        u"Label7: Kérdésszám: "_s,
        u"window: TALVEN  -  Nyelvtani gyakorlatok: Mutató névmással  bővített helyhatározók"_s,
        u"list: Ragok|Névutók: Hol?|Névutók: Hova?|Névutók: Honnan?|"
        "Névutók: Hol?/Hova?/Honnan?|Ragok és névutók / Helyhatározók"_s,
        u"Label8: Eredmény: "_s,
    };
    QTest::newRow("English") << 1 << QStringList{
        u"check: 1"_s,
        u"Start: &Start"_s,
        u"Nex: &Check it"_s,
        u"Solution: S&olution"_s,
        u"Label2: "_s + englishInstruction,
        u"mnuFile: &File"_s,
        u"mnuExit: &Exit"_s,
        u"mnuOptions: &Options"_s,
        u"mnuHelp: Help"_s,
        u"mnuDialog: Dilague language"_s,
        u"lang0: &Hungarian"_s,
        u"lang1: &English"_s,
        u"lang2: &Spanish"_s,
        u"mnuOntop: OnTop"_s,
        u"mnuhowto: &How to..."_s,
        u"mnuAbout: &About"_s,
        u"Label4: Adverbial components:"_s,
        u"Label7: Question number:"_s,
        u"window: TALVEN  -  Grammar exercises: adverbs of place with demonstrative pronouns"_s,
        u"list: Suffixes|Postpositions: Where?|Postpositions: To where?|"
        "Postpositions: From where?|Postpositions: Where?/To where?/From where?|"
        "Suffixes and postpositions / Adverbials of place"_s,
        u"Label8: Score"_s,
    };
    QTest::newRow("Español") << 2 << QStringList{
        u"check: 2"_s,
        u"Start: &Comenzar"_s,
        u"Nex: C&omprobar"_s,
        u"Solution: &Solución"_s,
        u"Label2: Complete el sustantivo con la forma correcta del pronombre demostrativo "
        "(ez/az) y el sufijo o posposición que corresponde a la relación de lugar indicado por "
        "el icono. (Cada serie consta de 25 unidades.)"_s,
        u"mnuFile: &Archivo"_s,
        u"mnuExit: &Cerrar"_s,
        u"mnuOptions: &Opciones"_s,
        u"mnuHelp: &Ayuda"_s,
        u"mnuDialog: Lengua de trabajo"_s,
        u"lang0: &Húngaro"_s,
        u"lang1: &Inglés"_s,
        u"lang2: &Español"_s,
        u"mnuOntop: Siempre encima"_s,
        u"mnuhowto: &Cómo..."_s,
        u"mnuAbout: &Sobre"_s,
        u"Label4: Formas adverbiales:"_s,
        u"Label7: Número de preguntas: "_s,
        u"window: TALVEN  -  Ejercicios gramaticales: complementos de lugar con pronombres "
        "demostrativos"_s,
        u"list: Sufijos|Posposiciones: ¿Dónde?|Posposiciones: ¿A dónde?|"
        "Posposiciones: ¿De dónde?|Posposiciones: ¿Dónde?/¿A dónde?/¿De dónde?|"
        "Sufijos y posposiciones / Complementos de lugar"_s,
        u"Label8: Resultado: "_s,
    };
    // clang-format on
}

// The check mark first, then the twenty steps in their fixed order.
void Test_language::chooseLanguage()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    StartedWindow started;

    started.selection.lang_Click(index, started.window);

    QCOMPARE(started.selection.language(), qint16(index + 1));
    QCOMPARE(started.window.calls, expected);
}

// Picking the language in force reloads and re-applies everything,
// including the list, which then shows the prompt again.
void Test_language::chooseCurrentLanguageAgain()
{
    StartedWindow started;
    started.selection.lang_Click(2, started.window);
    const QStringList first = started.window.calls;
    started.window.calls.clear();

    started.selection.lang_Click(2, started.window);

    QCOMPARE(started.selection.language(), talven::spanish);
    QCOMPARE(started.window.calls, first);
    QCOMPARE(started.window.calls.size(), 21);
}

void Test_language::itemOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("3") << 3;
    QTest::newRow("7") << 7;
}

// There are three items; any other index leaves language, marks and
// captions as they are.
void Test_language::itemOutOfRange()
{
    QFETCH(int, index);
    StartedWindow started;
    started.selection.lang_Click(0, started.window);
    started.window.calls.clear();

    started.selection.lang_Click(index, started.window);

    QCOMPARE(started.selection.language(), talven::hungarian);
    QVERIFY(started.window.calls.isEmpty());
    QCOMPARE(started.catalogue[TextKey::startCaption], u"&Start"_s);
    QCOMPARE(started.catalogue[TextKey::nextCaption], u"&Tovább"_s);
}

void Test_language::howToText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("instructionStart");
    QTest::addColumn<QString>("hintStart");
    QTest::newRow("Magyar") << 0 << u"Egészítse ki"_s << u"Ha látni akarja"_s;
    QTest::newRow("English") << 1 << u"Complete the noun"_s << u"Click here to see"_s;
    QTest::newRow("Español") << 2 << u"Complete el sustantivo"_s << u"Si quiere ver cómo"_s;
}

// Instruction, one empty line, character-list hint, in the chosen language.
void Test_language::howToText()
{
    QFETCH(int, index);
    QFETCH(QString, instructionStart);
    QFETCH(QString, hintStart);
    StartedWindow started;
    started.selection.lang_Click(index, started.window);

    const QString text = started.selection.howToText();
    const QStringList lines = text.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], started.catalogue[TextKey::instructionText]);
    QVERIFY(lines[0].startsWith(instructionStart));
    QVERIFY(lines[1].isEmpty());
    QCOMPARE(lines[2], started.catalogue[TextKey::charListHint]);
    QVERIFY(lines[2].startsWith(hintStart));
}

// Every control that a language choice captions has its layout caption,
// each named once; Label2 is filled by the start-up instead.
void Test_language::layoutCaptions()
{
    const auto &captions = talven::layoutCaptions();
    std::set<QString> names;
    for (const auto &[name, caption] : captions) {
        QVERIFY2(names.insert(QString::fromLatin1(name)).second, name);
        QVERIFY2(!caption.isEmpty(), name);
    }

    StartedWindow started;
    started.selection.lang_Click(1, started.window);
    for (const QString &call : std::as_const(started.window.calls)) {
        const QString target = call.section(u": "_s, 0, 0);
        if (target == u"check"_s || target == u"window"_s || target == u"list"_s
            || target == u"Label2"_s)
            continue;
        QVERIFY2(names.count(target) == 1, qPrintable(target));
    }

    const auto caption = [&captions](const char *name) {
        for (const auto &[key, text] : captions) {
            if (qstrcmp(key, name) == 0)
                return text;
        }
        return QString();
    };
    QCOMPARE(caption("Label7"), u"Question number: "_s);
    QCOMPARE(caption("Label8"), u"Score: "_s);
    QCOMPARE(caption("Solution"), u"So&lution"_s);
    QCOMPARE(caption("lang2"), u"&Español"_s);
    QCOMPARE(caption("mnuDialog"), u"&Dialogue language"_s);
    QCOMPARE(caption("Command9"), u"&Char"_s);
}

QTEST_GUILESS_MAIN(Test_language)
#include "test_language.moc"
