// The main window driven as the learner drives it: through its controls,
// menus, keys and mouse, found by their object names. Mouse events go
// through the window system layer, so a move lands on whatever control lies
// under the pointer, as on screen.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMutex>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <memory>

#include "catalogues.h"
#include "content/relations.h"
#include "lang/explanations.h"
#include "lang/spoken.h"
#include "series/answer.h"
#include "series/diagnosis.h"
#include "series/markedanswer.h"
#include "ui/accessibility.h"
#include "ui/centre.h"
#include "ui/pictures.h"
#include "ui/qtnotifier.h"
#include "ui/speech.h"
#include "ui/textfit.h"
#include "windowfixture.h"

using namespace talven;
using namespace Qt::StringLiterals;

// Lets the data tables carry these types through QTest::addColumn and QFETCH. The macro has to
// stand in the global namespace, hence the full names.
Q_DECLARE_METATYPE(talven::TextKey)
Q_DECLARE_METATYPE(talven::MainWindow::Showing)

namespace {

// What the window must show, from the catalogue.
const TextCatalogue englishTexts = catalogueIn(english);
// These strings are built before main() runs, in the order of their declaration, so englishTexts
// has to stay above them.
const QString englishTitle = englishTexts[TextKey::titleText];
const QString englishInstruction = englishTexts[TextKey::instructionText];
const QString englishStartHint = englishTexts[TextKey::startHint];
const QString englishWrongAnswer = englishTexts[TextKey::wrongAnswerMsg];
// The small-letter half of the key substitution, the same in every language.
const QString characterList = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

// The answer of an item drawn with r = 0 throughout, and its keys.
const QString ebedloAnswer = QStringLiteral("ebben az ebédlőben");
// The keys as struck on the keyboard: ; becomes é and [ becomes ő in the answer box, which gives
// the 18 characters of ebedloAnswer.
const QString ebedloKeys = QStringLiteral("ebben az eb;dl[ben");

// Builds the line a message box is expected to leave in the notifier's events, to be compared as a
// whole. Passing the three parts to one arg() call replaces them in a single pass, so a % sign in
// a title or text is not taken for a place marker.
QString message(const char *icon, const QString &title, const QString &text)
{
    return QStringLiteral("message:%1:%2:%3").arg(QLatin1String(icon), title, text);
}

// The wrong-answer message as the series explains the answer in the box.
// The answer as judged, with its wrong parts in brackets, comes between
// the two.
QString explainedWrongAnswer(const SeriesState &state, const QString &answerBox)
{
    const Diagnosis verdict = judgeAnswer(state.item, state.phrase.drawnPronoun, answerBox);
    const QString explanation = explainMistake(verdict, english);
    const MarkedLine line = markedAnswer(verdict, englishTexts);
    const QString &crlf = englishTexts.crlf;
    QString text = englishWrongAnswer;
    if (!line.parts.empty())
        text += crlf + crlf + bracketed(line);
    if (!line.parts.empty() && !explanation.isEmpty())
        text += crlf + crlf + explanation;
    return text;
}

// Finds the object once by name and tries the kinds of control that carry a caption. qobject_cast
// gives null for a null or unsuitable object, so a wrong name ends in the marker text, and a
// failed comparison then prints the name that was looked for.
QString captionOf(const MainWindow &window, const char *name)
{
    QObject *target = window.findChild<QObject *>(QLatin1String(name));
    if (auto *button = qobject_cast<QAbstractButton *>(target))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(target))
        return label->text();
    if (auto *menu = qobject_cast<QMenu *>(target))
        return menu->title();
    if (auto *action = qobject_cast<QAction *>(target))
        return action->text();
    return QStringLiteral("<no control %1>").arg(QLatin1String(name));
}

// The control behind each caption slot, and the text a language choice
// writes there ("&" in front for the two Help items).
struct SlotControl {
    CaptionSlot slot;
    const char *control;
    TextKey key;
    bool accessKey;
};
const SlotControl slotControls[] = {
    {CaptionSlot::StartButton, "Start", TextKey::startCaption, false},
    {CaptionSlot::NextButton, "Nex", TextKey::nextCaption, false},
    {CaptionSlot::SolutionButton, "Solution", TextKey::solutionCaption, false},
    {CaptionSlot::Instruction, "Label2", TextKey::instructionText, false},
    {CaptionSlot::FileMenu, "mnuFile", TextKey::fileCaption, false},
    {CaptionSlot::ExitItem, "mnuExit", TextKey::exitCaption, false},
    {CaptionSlot::OptionsMenu, "mnuOptions", TextKey::optionsCaption, false},
    {CaptionSlot::HelpMenu, "mnuHelp", TextKey::helpCaption, false},
    {CaptionSlot::LanguageMenu, "mnuDialog", TextKey::languageCaption, false},
    {CaptionSlot::OnTopItem, "mnuOntop", TextKey::onTopCaption, false},
    {CaptionSlot::HowToItem, "mnuhowto", TextKey::howToCaption, true},
    {CaptionSlot::AboutItem, "mnuAbout", TextKey::aboutCaption, true},
    {CaptionSlot::RelationSetCaption, "Label4", TextKey::relationSetCaption, false},
    {CaptionSlot::QuestionNumberCaption, "Label7", TextKey::questionNumberCaption, false},
    {CaptionSlot::ScoreCaption, "Label8", TextKey::scoreCaption, false},
    {CaptionSlot::PractiseItem, "mnuPractise", TextKey::practiseCaption, false},
};

// Lists the entries proper. The prompt stands in the edit field alone and so does not appear here.
QStringList entriesOf(const QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// A relation's picture drawn straight from its vector file in the source
// tree, at the size and scale of the picture box.
QImage renderedRelation(int relation, const QLabel *box)
{
    // The number is padded to two digits, so relation 7 reads relation07.svg. TALVEN_ART_DIR has
    // to be a string literal, as it is joined to the file name at compile time.
    const QString file =
        QStringLiteral(TALVEN_ART_DIR "/relation%1.svg").arg(relation, 2, 10, QLatin1Char('0'));
    QSvgRenderer renderer(file);
    // A null image tells the caller that the file could not be drawn. The caller has to test for
    // it, because two null images would compare as equal.
    if (!renderer.isValid())
        return {};
    // The image is measured in device pixels: a box of 74 by 51 at scale 2 gives 148 by 102.
    const qreal scale = box->devicePixelRatioF();
    QImage image((QSizeF(box->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the parts that the drawing leaves open have to be
    // cleared before the comparison.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Set after painting, so that the drawing above works in plain device pixels.
    image.setDevicePixelRatio(scale);
    return image;
}

// Converted to the format renderedRelation uses, since images of different formats do not compare
// as equal even when they look the same.
QImage shownPicture(const QLabel *box)
{
    return box->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The marker keeps a widget without an accessible interface apart from one whose name is empty,
// which is what the picture box must have after a series.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// A voice that plays its part: it opens with `voice`, or fails with
// `problem`, and keeps the phrases it is given. It runs on the speech
// thread; the test reads what it kept through `phrases()`.
struct ScriptedVoice {
    QString voice;
    QString problem;
    QMutex mutex;
    QStringList said;
    SpeechEvents events;

    QStringList phrases()
    {
        const QMutexLocker lock(&mutex);
        return said;
    }
    SpeechOutput::EngineMaker maker()
    {
        return [this](SpeechEvents told) -> std::unique_ptr<SpeechEngine> {
            class Engine : public SpeechEngine {
            public:
                explicit Engine(ScriptedVoice &part) : part_(part) {}
                SpeechOpening open() override { return {part_.voice, part_.problem}; }
                void say(const QString &phrase) override
                {
                    const QMutexLocker lock(&part_.mutex);
                    part_.said << phrase;
                }

            private:
                ScriptedVoice &part_;
            };
            events = std::move(told);
            return std::make_unique<Engine>(*this);
        };
    }
};

// The language that a screen reader is told for the accessible text of
// `widget`: the attribute `language` of the run at each offset, when every
// run is the whole text and all tell the same; "<runs>" when they do not,
// "<no text>" when the widget has no accessible text or none in it.
QString textLanguage(QWidget *widget)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    if (!text || text->characterCount() == 0)
        return QStringLiteral("<no text>");
    const int count = text->characterCount();
    QStringList languages;
    for (int offset = 0; offset < count; ++offset) {
        int start = -1;
        int end = -1;
        const QStringList attributes = text->attributes(offset, &start, &end).split(u';');
        if (start != 0 || end != count)
            return QStringLiteral("<runs>");
        QString language;
        for (const QString &attribute : attributes) {
            if (attribute.startsWith("language:"_L1))
                language = attribute.mid(9);
        }
        languages.append(language);
    }
    languages.removeDuplicates();
    return languages.size() == 1 ? languages.front() : QStringLiteral("<runs>");
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private slots:
    // Otherwise closing the last window could ask the application to quit, which would blur the
    // exit test: there the event loop must end because of the Exit item.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        // Qt Test calls this before each test function and each data row. If the check below
        // fails, the test itself is skipped rather than run on a window without the focus.
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->showAndActivate());
    }
    // Destroys the window at once, so that it cannot take focus or mouse events from the next one.
    void cleanup() { f.reset(); }

    // The same start whether the window is shown after its controls are
    // built or, as the drill shows it, while they are.
    void startsIdleInEnglish_data()
    {
        QTest::addColumn<MainWindow::Showing>("showing");
        QTest::newRow("shown when built") << MainWindow::Showing::Later;
        QTest::newRow("shown while built") << MainWindow::Showing::WhileBuilding;
    }
    void startsIdleInEnglish()
    {
        QFETCH(MainWindow::Showing, showing);
        // init() has already built a window shown afterwards, so this row replaces it with one
        // built the other way.
        if (showing == MainWindow::Showing::WhileBuilding) {
            f = std::make_unique<WindowFixture>(showing);
            // Checked before showAndActivate(), which would make the window visible in either
            // case.
            QVERIFY(f->window.isVisible());
            QVERIFY(f->showAndActivate());
        }
        // Every control of the layout shows, but for the hidden character list.
        for (const QWidget *control :
             f->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Fails both for a hidden control that should show and for a visible Label5. Direct
            // children are enough; inner parts such as the list's edit field are left out.
            QVERIFY2(control->isVisible() == (control->objectName() != "Label5"_L1),
                     qPrintable(control->objectName()));
        }
        // Three blanks before the dash, as at start-up; after a language choice there are two.
        QCOMPARE(f->window.windowTitle(), QStringLiteral("TALVEN   -  ") + englishTitle);
        QCOMPARE(f->label("Label2")->text(), englishInstruction);
        QVERIFY(!f->action("lang0")->isChecked());
        QVERIFY(f->action("lang1")->isChecked());
        QVERIFY(!f->action("lang2")->isChecked());
        QCOMPARE(f->window.languageSelection().language(), english);

        QVERIFY(f->button("Start")->isEnabled());
        QVERIFY(f->button("Solution")->isEnabled());
        QVERIFY(!f->button("Nex")->isEnabled());
        // Next is the default button even while it is disabled, so Enter does nothing until a
        // series runs.
        QVERIFY(f->button("Nex")->isDefault());
        QCOMPARE(f->window.focusWidget(), f->button("Start"));
        QVERIFY(f->label("Label5")->isHidden());
        QVERIFY(f->label("Label1")->text().isEmpty());
        for (const char *box : {"Text1", "Text2", "Text5", "Text6"})
            QVERIFY2(f->box(box)->text().isEmpty(), box);
        QVERIFY(f->find<QTextEdit>("Text4")->toPlainText().isEmpty());
        QVERIFY(f->label("Image1")->pixmap().isNull());

        // Sets count from 1 in the order of the list, so 6 is the last entry, "Suffixes and
        // Postpositions". It is in force although the list still shows its prompt.
        QCOMPARE(f->state().chosenSet, 6);
        QCOMPARE(f->state().item.number, 1);
        QVERIFY(!f->state().running);

        // The client area has its fixed size below the menu bar, and the
        // window cannot be resized.
        QCOMPARE(f->client()->size(), QSize(615, 422));
        // The top of the client area has to coincide with the lower edge of the menu bar,
        // otherwise the bar would cover controls or leave a gap.
        QCOMPARE(f->client()->mapTo(&f->window, QPoint(0, 0)).y(), f->window.menuBar()->height());
        QCOMPARE(f->window.minimumSize(), f->window.maximumSize());
        // A window of fixed size offers no maximise button.
        QVERIFY(!f->window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!f->window.windowIcon().isNull());
    }

    // A caption too wide for its fixed box is drawn smaller rather than cut
    // off (the Spanish "Número de preguntas: " is the widest).
    void captionsFitTheirBoxes_data()
    {
        QTest::addColumn<int>("menuItem");
        QTest::newRow("Hungarian") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Spanish") << 2;
    }
    void captionsFitTheirBoxes()
    {
        QFETCH(int, menuItem);
        // Copied before the choice, because fitting a caption may change the label's own font.
        const QFont layoutFont = f->label("Label7")->font();
        f->window.chooseLanguage(menuItem);
        for (const char *name : {"Label4", "Label7", "Label8"}) {
            const QLabel *label = f->label(name);
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text())
                         <= label->contentsRect().width(),
                     name);
        }
        // Back in English the caption fits at the layout's size again.
        f->window.chooseLanguage(1);
        // The fit has to start from the layout's size each time. Starting from the last fitted
        // size would leave the captions small after a visit to Spanish.
        QCOMPARE(f->label("Label7")->font().pointSizeF(), layoutFont.pointSizeF());
    }

    void captionsBeforeTheFirstChoice_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        const char *const rows[][2] = {
            {"Start", "&Start"},
            {"Nex", "&Next"},
            {"Solution", "So&lution"},
            {"Label4", "Adverbials:"},
            {"Label7", "Question number: "},
            {"Label8", "Score: "},
            {"Command9", "&Char"},
            {"mnuFile", "&File"},
            {"mnuPractise", "&Practise my mistakes"},
            {"mnuExit", "&Exit"},
            {"mnuOptions", "&Options"},
            {"mnuDialog", "&Dialogue language"},
            {"lang0", "&Magyar"},
            {"lang1", "&English"},
            {"lang2", "&Español"},
            {"lang3", "&Deutsch"},
            {"mnuOntop", "On&Top"},
            {"mnuExplain", "&Explain mistakes"},
            {"mnuSpeak", "&Speak answers"},
            {"mnuSayAgain", "Say &again"},
            {"mnuHelp", "&Help"},
            {"mnuhowto", "&How to..."},
            {"mnuAbout", "&About"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
    void captionsBeforeTheFirstChoice()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QCOMPARE(captionOf(f->window, control.toLatin1().constData()), caption);
    }

    // Every caption slot is a control of its own, and each carries a
    // caption from the layout until the first language choice.
    void everyCaptionSlotHasItsControl()
    {
        QSet<QString> controls;
        for (int i = 0; i < captionSlotCount; ++i) {
            // The explanations' and the speech items take their captions
            // from beside the catalogue.
            const char *beside = nullptr;
            switch (static_cast<CaptionSlot>(i)) {
            case CaptionSlot::ExplainItem:
                beside = "mnuExplain";
                break;
            case CaptionSlot::SpeakItem:
                beside = "mnuSpeak";
                break;
            case CaptionSlot::SayAgainItem:
                beside = "mnuSayAgain";
                break;
            default:
                break;
            }
            if (beside) {
                QVERIFY2(!captionOf(f->window, beside).isEmpty(), beside);
                controls.insert(QLatin1String(beside));
                continue;
            }
            const auto *const row = std::find_if(
                std::begin(slotControls), std::end(slotControls),
                [i](const SlotControl &c) { return c.slot == static_cast<CaptionSlot>(i); });
            QVERIFY2(row != std::end(slotControls), qPrintable(QString::number(i)));
            QVERIFY2(!captionOf(f->window, row->control).isEmpty(), row->control);
            controls.insert(QLatin1String(row->control));
        }
        QCOMPARE(controls.size(), captionSlotCount);
    }

    // A few anchors of the layout; the invariants below hold the rest together.
    void anchorPositions_data()
    {
        // Positions are relative to the client area, so y = 0 lies just below the menu bar.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Combo1") << "Combo1" << QRect(168, 8, 329, 24);
        QTest::newRow("Text4") << "Text4" << QRect(16, 80, 585, 169);
        QTest::newRow("Text1") << "Text1" << QRect(128, 288, 281, 27);
        QTest::newRow("Image1") << "Image1" << QRect(192, 320, 74, 51);
        QTest::newRow("Start") << "Start" << QRect(416, 320, 97, 33);
        QTest::newRow("Command9") << "Command9" << QRect(0, 360, 89, 33);
        QTest::newRow("Label1") << "Label1" << QRect(0, 392, 617, 33);
    }
    void anchorPositions()
    {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QWidget *widget = f->find(control.toLatin1().constData());
        QVERIFY(widget);
        // Geometry is given in the parent's coordinates, so the numbers mean something only if the
        // parent is the client area.
        QCOMPARE(widget->parentWidget(), f->client());
        QCOMPARE(widget->geometry(), geometry);
    }

    // Every control lies in the client area, which only the status line's
    // frame overhangs; the controls the learner works with share at most a
    // one-pixel edge; the controls of a row share its line; and a caption
    // stands on the line of its box, ending where the box begins.
    void layoutInvariants()
    {
        const QRect area = f->client()->rect();
        const QList<QWidget *> all =
            f->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Ten working controls, eight labels and the picture box. A control added to the layout
        // has to be counted here.
        QCOMPARE(all.size(), 19);
        for (const QWidget *control : all) {
            const QRect g = control->geometry();
            const QByteArray name = control->objectName().toLatin1();
            QVERIFY2(area.contains(g.topLeft()), name);
            // The client area of 615 by 422 ends at pixel 614, 421. The status line, at 0, 392
            // with 617 by 33, ends at 616, 424, so it overhangs by 2 and 3 pixels, which the
            // tolerance of 3 just admits.
            QVERIFY2(g.right() <= area.right() + 3 && g.bottom() <= area.bottom() + 3, name);
        }

        const char *const working[] = {"Combo1", "Text4", "Text6", "Text1",    "Text2",
                                       "Text5",  "Nex",   "Start", "Solution", "Command9"};
        for (const char *a : working) {
            for (const char *b : working) {
                // Skips a control paired with itself and the mirrored pairs, so ten names give 45
                // comparisons.
                if (qstrcmp(a, b) >= 0)
                    continue;
                // Controls that lie apart have an empty intersection of width or height 0 and pass
                // as well.
                const QRect shared = f->find(a)->geometry() & f->find(b)->geometry();
                QVERIFY2(shared.width() <= 1 || shared.height() <= 1,
                         qPrintable(QStringLiteral("%1 and %2").arg(a, b)));
            }
        }

        // Compares top edge and height with the first name of the row, so the list must not be
        // empty.
        const auto sameLine = [this](std::initializer_list<const char *> row) {
            const QRect first = f->find(*row.begin())->geometry();
            return std::all_of(row.begin(), row.end(), [this, first](const char *name) {
                const QRect g = f->find(name)->geometry();
                return g.top() == first.top() && g.height() == first.height();
            });
        };
        QVERIFY(sameLine({"Nex", "Start", "Solution"}));
        QVERIFY(sameLine({"Text1", "Text2", "Text5"}));

        const std::pair<const char *, const char *> captions[] = {
            {"Label4", "Combo1"}, {"Label7", "Text6"}, {"Label8", "Text2"}};
        for (const auto &[caption, box] : captions) {
            const QRect c = f->find(caption)->geometry();
            const QRect b = f->find(box)->geometry();
            // x + width is the first pixel after the caption, so the tolerance of 1 lets the
            // caption share one pixel column with its box.
            QVERIFY2(c.top() == b.top() && c.x() + c.width() <= b.x() + 1, caption);
        }
    }

    // The width is fixed at 589 and the height follows from the wrapped text, so the label has to
    // take exactly what heightForWidth asks for.
    void instructionGrowsDownwardsToFitItsText()
    {
        QLabel *instruction = f->label("Label2");
        QCOMPARE(instruction->pos(), QPoint(16, 40));
        QCOMPARE(instruction->width(), 589);
        QVERIFY(instruction->wordWrap());
        QCOMPARE(instruction->height(), instruction->heightForWidth(589));
        QVERIFY(instruction->height() > 15);  // the English instruction takes more than one line
    }

    void dialogInEachLanguage_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("Hungarian") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Spanish") << 2;
        QTest::newRow("German") << 3;
    }
    void dialogInEachLanguage()
    {
        QFETCH(int, item);
        const TextCatalogue texts = catalogueIn(languageAt(item));

        f->action(QStringLiteral("lang%1").arg(item).toLatin1().constData())->trigger();

        QCOMPARE(f->window.windowTitle(),
                 QStringLiteral("TALVEN  -  ") + texts[TextKey::titleText]);
        for (const SlotControl &c : slotControls) {
            const QString &text = texts[c.key];
            QCOMPARE(captionOf(f->window, c.control), c.accessKey ? QLatin1Char('&') + text : text);
        }
        QCOMPARE(captionOf(f->window, "Command9"), QStringLiteral("&Char"));
        QCOMPARE(captionOf(f->window, "mnuExplain"), explainMistakesCaption(languageAt(item)));
        // Every language item, named in the chosen language.
        for (int i = 0; i < int(dialogueLanguages.size()); ++i) {
            const QByteArray name = QStringLiteral("lang%1").arg(i).toLatin1();
            QCOMPARE(captionOf(f->window, name.constData()), texts.languageItemCaption(i));
        }
        // No two items of the Options menu share an access key, the speech
        // items' included, so each opens with its own letter.
        QMenu *options = nullptr;
        for (QAction *top : f->window.menuBar()->actions()) {
            if (top->menu() && top->menu()->actions().contains(f->action("mnuSpeak")))
                options = top->menu();
        }
        QVERIFY(options);
        QStringList keys;
        for (const QAction *action : options->actions()) {
            const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
            if (key.isEmpty())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(action->text() + u" shares "_s + key));
            keys << key;
        }
        QVERIFY(keys.size() >= 2);
        QCOMPARE(f->label("Label2")->height(), f->label("Label2")->heightForWidth(589));
        auto *list = f->find<QComboBox>("Combo1");
        QCOMPARE(entriesOf(list),
                 (QStringList{texts[TextKey::relationSetName1], texts[TextKey::relationSetName2],
                              texts[TextKey::relationSetName3], texts[TextKey::relationSetName4],
                              texts[TextKey::relationSetName5], texts[TextKey::relationSetName6]}));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), texts[TextKey::relationSetPrompt]);
        for (int i = 0; i < int(dialogueLanguages.size()); ++i)
            QCOMPARE(f->action(QStringLiteral("lang%1").arg(i).toLatin1().constData())->isChecked(),
                     i == item);
    }

    // Qt's own texts follow the dialogue language: the answer box's context
    // menu, in Qt's translation of the language chosen, and English again
    // after English.
    void qtTextsFollowTheDialogueLanguage_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("selectAll");
        QTest::newRow("Hungarian") << 0 << u"&Visszavonás"_s << u"Összes kijelölése"_s;
        QTest::newRow("English") << 1 << u"&Undo"_s << u"Select All"_s;
        QTest::newRow("Spanish") << 2 << u"&Deshacer"_s << u"Seleccionar todo"_s;
        QTest::newRow("German") << 3 << u"&Rückgängig"_s << u"Alles auswählen"_s;
    }
    void qtTextsFollowTheDialogueLanguage()
    {
        QFETCH(int, item);
        QFETCH(QString, undo);
        QFETCH(QString, selectAll);
        const auto menuTexts = [this] {
            std::unique_ptr<QMenu> menu(f->box("Text1")->createStandardContextMenu());
            QStringList texts;
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text().section(u'\t', 0, 0);
            }
            return texts;
        };
        const QStringList english = menuTexts();
        QCOMPARE(english.first(), u"&Undo"_s);

        f->window.chooseLanguage(item);
        const QStringList chosen = menuTexts();
        QCOMPARE(chosen.first(), undo);
        QCOMPARE(chosen.last(), selectAll);

        f->window.chooseLanguage(1);
        QCOMPARE(menuTexts(), english);
    }

    // The message boxes' one button says "OK" in every language, also where
    // Qt's translation of the language calls it otherwise ("Aceptar").
    void messageBoxSaysOkInEveryLanguage_data()
    {
        QTest::addColumn<int>("item");
        for (int item = 0; item < int(dialogueLanguages.size()); ++item)
            QTest::newRow(dialogueLanguages[std::size_t(item)].code) << item;
    }
    void messageBoxSaysOkInEveryLanguage()
    {
        QFETCH(int, item);
        f->window.chooseLanguage(item);
        QStringList buttons;
        // The box is modal: it is read and closed from the event loop it runs.
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            box->accept();
        });
        reader.start(20);
        QtNotifier notifier;
        notifier.message(u"text"_s, MessageIcon::Information, u"title"_s);
        reader.stop();
        QCOMPARE(buttons, QStringList{u"OK"_s});
    }

    void relationSetListTakesOnlyAChosenEntry()
    {
        auto *list = f->find<QComboBox>("Combo1");
        QCOMPARE(entriesOf(list),
                 (QStringList{"Suffixes", "Postpositions: Hol?", "Postpositions: Hova?",
                              "Postpositions: Honnan?", "Postpositions: Hol?/Hova?/Honnan?",
                              "Suffixes and Postpositions"}));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QStringLiteral("Adverbs of place"));
        // The list has to be editable to show a prompt that is not one of its entries, and this is
        // also what lets the learner type into it.
        QVERIFY(list->isEditable());

        // Text typed into the field is not a choice, even when it spells an entry.
        list->setFocus();
        // The typed text replaces the prompt. An ordinary editable QComboBox may take a matching
        // entry on Return or when the focus leaves, or append new text to the list. Hence Return,
        // the move of the focus and the count of six entries further down.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Postpositions: Hol?"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        f->box("Text1")->setFocus();
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QStringLiteral("Postpositions: Hol?"));
        QCOMPARE(f->state().chosenSet, 6);
        QCOMPARE(list->count(), 6);

        // Choosing with the arrow keys takes the entry.
        list->setFocus();
        // From no selection, -1, the first Down goes to index 0 and the second to index 1, which
        // is set 2.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(f->state().chosenSet, 2);
        QCOMPARE(f->notifier.messageCount, 0);

        // A language choice puts the prompt back and keeps the set.
        f->action("lang0")->trigger();
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), catalogueIn(hungarian)[TextKey::relationSetPrompt]);
        // The chosen set is kept apart from the list: index -1 says just that the prompt is
        // showing, not that the choice was undone.
        QCOMPARE(f->state().chosenSet, 2);

        // The set holds for the series.
        f->button("Start")->click();
        // Set 2, "Postpositions: Hol?", draws from relations 9 to 15, so the first item proves
        // that the set was used and not merely stored.
        QVERIFY(f->state().item.relation >= 9 && f->state().item.relation <= 15);
    }

    void relationSetListIsLockedDuringASeries()
    {
        auto *list = f->find<QComboBox>("Combo1");
        f->button("Start")->click();
        QVERIFY(!list->isEnabled());
        // Moves the focus away from the answer box first, so that finding it there afterwards
        // proves that the click brought it back.
        f->button("Solution")->setFocus();

        // A disabled widget does not run its own mouse handlers, so the message has to come from a
        // place that still sees the click on it.
        QTest::mouseClick(list, Qt::LeftButton);

        QCOMPARE(f->lastEvent(),
                 message("Exclamation", englishTitle, englishTexts[TextKey::settingsLockedMsg]));
        QCOMPARE(f->window.focusWidget(), f->box("Text1"));
        QCOMPARE(f->state().chosenSet, 6);
        QCOMPARE(list->currentIndex(), -1);
    }

    void practiceQuestionSaysWhatItsButtonsDo_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("practise");
        for (Language language : {hungarian, german}) {
            const char *code = findLanguage(language)->code;
            QTest::addRow("%s practise", code) << language << true;
            QTest::addRow("%s not now", code) << language << false;
        }
    }
    // The offer of a practice series has two buttons captioned in the
    // dialogue language, the one that declines the default; the answer is
    // the button chosen.
    void practiceQuestionSaysWhatItsButtonsDo()
    {
        QFETCH(Language, language);
        QFETCH(bool, practise);
        const TextCatalogue texts = catalogueIn(language);
        QStringList captions;
        QString defaultCaption;
        // The box opens after the notifier has let waiting events run.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            for (QAbstractButton *button : box->buttons())
                captions << button->text();
            if (box->defaultButton())
                defaultCaption = box->defaultButton()->text();
            for (QAbstractButton *button : box->buttons()) {
                if ((button->text() == texts[TextKey::practiseCaption]) == practise)
                    button->click();
            }
        });
        poll.start();
        QtNotifier notifier;
        const bool answer =
            notifier.ask(texts[TextKey::practiseQuestion], texts[TextKey::practiseCaption],
                         texts[TextKey::practiseLater], texts[TextKey::titleText]);
        QCOMPARE(answer, practise);
        QStringList expected{texts[TextKey::practiseCaption], texts[TextKey::practiseLater]};
        expected.sort();
        captions.sort();
        QCOMPARE(captions, expected);
        QCOMPARE(defaultCaption, texts[TextKey::practiseLater]);
    }

    // File > Practise my mistakes waits, as Start does, while a series runs,
    // and needs a series with mistakes before it; it starts the practice
    // series, after which, all right at the first try, it waits again.
    void practiseItemFollowsTheSeries()
    {
        QAction *practise = f->action("mnuPractise");
        QVERIFY(!practise->isEnabled());
        f->button("Start")->click();
        QVERIFY(!practise->isEnabled());
        f->answer(QStringLiteral("ebben a eb;dl[ben"));
        for (int item = 1; item <= 25; ++item) {
            QVERIFY(!practise->isEnabled());
            f->answer(ebedloKeys);
        }
        QVERIFY(!f->state().running);
        QVERIFY(practise->isEnabled());

        practise->trigger();
        QVERIFY(f->state().running);
        QCOMPARE(f->state().itemNo, 1);
        QVERIFY(!practise->isEnabled());
        QVERIFY(!f->button("Start")->isEnabled());
        QVERIFY(!f->find<QComboBox>("Combo1")->isEnabled());
        QCOMPARE(f->window.focusWidget(), f->box("Text1"));
        bool missedItemCame = false;
        for (int item = 1; item <= 25; ++item) {
            missedItemCame = missedItemCame || f->state().expectedAnswer == ebedloAnswer;
            QCOMPARE(f->state().item.relation, 0);
            f->box("Text1")->setText(f->state().expectedAnswer);
            QTest::mouseClick(f->button("Nex"), Qt::LeftButton);
        }
        QVERIFY(missedItemCame);
        QVERIFY(!f->state().running);
        QCOMPARE(f->box("Text2")->text(), QStringLiteral("25/25"));
        QVERIFY(!practise->isEnabled());
    }

    void hintsOfTheHintTable_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<TextKey>("hint");
        QTest::newRow("Start") << "Start" << TextKey::startHint;
        QTest::newRow("Label4") << "Label4" << TextKey::relationSetHint;
        QTest::newRow("Image1") << "Image1" << TextKey::relationHint;
        QTest::newRow("Label6") << "Label6" << TextKey::pronounHint;
        QTest::newRow("Text1") << "Text1" << TextKey::answerHint;
        // Next is disabled while no series runs, and its hint has to appear all the same.
        QTest::newRow("Nex, disabled") << "Nex" << TextKey::nextHint;
        QTest::newRow("Solution") << "Solution" << TextKey::solutionHint;
        QTest::newRow("Text4") << "Text4" << TextKey::logHint;
        QTest::newRow("Command9") << "Command9" << TextKey::charListHint;
    }
    void hintsOfTheHintTable()
    {
        QFETCH(QString, control);
        QFETCH(TextKey, hint);
        QLabel *status = f->label("Label1");

        // Without a position the pointer goes to the middle of the control. Before each row the
        // window is new and the status line empty, so the text must come from this move.
        QTest::mouseMove(f->find(control.toLatin1().constData()));
        QCOMPARE(status->text(), englishTexts[hint]);

        // Leaving the control for the bare background has to clear the line, not keep the last
        // hint.
        QTest::mouseMove(f->client(), QPoint(8, 300));  // background
        QCOMPARE(status->text(), QString());
    }

    void controlsThatLeaveTheStatusLineAlone_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"Combo1", "Label1", "Label2", "Label3", "Label5", "Label7",
                                 "Label8", "Text2", "Text5", "Text6"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void controlsThatLeaveTheStatusLineAlone()
    {
        QFETCH(QString, control);
        f->button("Command9")->click();  // shows Label5
        // Puts a hint in the status line first. On an empty line, leaving it alone could not be
        // told from clearing it.
        QTest::mouseMove(f->button("Start"));
        QTest::mouseMove(f->find(control.toLatin1().constData()));
        QCOMPARE(f->label("Label1")->text(), englishStartHint);
    }

    void hintStaysInTheLanguageItWasShownIn()
    {
        QLabel *status = f->label("Label1");
        QPushButton *start = f->button("Start");
        // The two positions differ so that the later call is a real move over the same button. The
        // language choice alone must not rewrite the hint; the next move does.
        QTest::mouseMove(start, QPoint(10, 10));
        f->action("lang0")->trigger();
        QCOMPARE(status->text(), englishStartHint);

        QTest::mouseMove(start, QPoint(20, 10));
        QCOMPARE(status->text(), catalogueIn(hungarian)[TextKey::startHint]);
    }

    void characterListShowsAndHides()
    {
        QLabel *list = f->label("Label5");
        QPushButton *command9 = f->button("Command9");
        QTest::mouseClick(command9, Qt::LeftButton);
        QVERIFY(list->isVisible());
        // The list must be one with the key substitution tested below, as it is what the learner
        // goes by.
        QCOMPARE(list->text(), characterList);
        QCOMPARE(f->window.focusWidget(), command9);
        QTest::mouseClick(command9, Qt::LeftButton);
        QVERIFY(list->isHidden());
    }

    void caretStandsAtTheEndWhenTheAnswerBoxTakesTheFocus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tab key") << "tab";
        QTest::newRow("click") << "click";
        QTest::newRow("program") << "program";
    }
    void caretStandsAtTheEndWhenTheAnswerBoxTakesTheFocus()
    {
        QFETCH(QString, how);
        QLineEdit *answer = f->box("Text1");
        answer->setText(QStringLiteral("ebben a"));
        // A selection and a caret in the middle of the text, both of which have to be gone once
        // the box takes the focus again.
        answer->setSelection(0, 3);
        // The answer box has to lose the focus first, since the caret is moved when the focus
        // arrives.
        f->box("Text2")->setFocus();

        if (how == QLatin1String("tab")) {
            // Relies on the answer box following Text2 in the tab order.
            QTest::keyClick(f->box("Text2"), Qt::Key_Tab);
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(answer, Qt::LeftButton, {},
                              QPoint(answer->width() / 2 - 5, answer->height() / 2));
        } else {
            QTest::mouseClick(f->button("Solution"),
                              Qt::LeftButton);  // the solution box hands the focus back
        }

        QVERIFY(answer->hasFocus());
        // "ebben a" has seven characters, so 7 is the position after the last one.
        QCOMPARE(answer->cursorPosition(), 7);
        QVERIFY(!answer->hasSelectedText());
        QCOMPARE(answer->text(), QStringLiteral("ebben a"));

        // Once the box has the focus, a click places the caret as usual.
        QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(2, answer->height() / 2));
        QVERIFY(answer->cursorPosition() < 7);
    }

    void keySubstitutionInTheAnswerBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The substituting keys come in pairs, unshifted and shifted on a US keyboard, giving the
        // small and the capital letter: ; gives é and : gives É. The last four rows are keys that
        // must pass through, among them 9 and (, the neighbours of 0 and ).
        const char *const rows[][2] = {
            {"'", "á"}, {"\"", "Á"}, {";", "é"}, {":", "É"}, {"`", "í"},  {"~", "Í"},
            {"=", "ó"}, {"+", "Ó"},  {"0", "ö"}, {")", "Ö"}, {"[", "ő"},  {"{", "Ő"},
            {"]", "ú"}, {"}", "Ú"},  {"-", "ü"}, {"_", "Ü"}, {"\\", "ű"}, {"|", "Ű"},
            {"a", "a"}, {"9", "9"},  {" ", " "}, {"(", "("},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
    void keySubstitutionInTheAnswerBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit *answer = f->box("Text1");
        answer->setFocus();
        // The key is struck twice after an x, so ; has to give "xéé". This shows that the letter
        // goes in at the caret and that the caret moves behind it, ready for the next key.
        QTest::keyClicks(answer, QStringLiteral("x") + typed + typed);
        QCOMPARE(answer->text(), QStringLiteral("x") + shown + shown);
        QCOMPARE(answer->cursorPosition(), 3);
    }

    void pastedTextIsNotSubstituted()
    {
        QLineEdit *answer = f->box("Text1");
        answer->setFocus();
        // Consists mostly of characters that would be changed if they were typed, so a
        // substitution applied to the text instead of the key strokes would show.
        QGuiApplication::clipboard()->setText(QStringLiteral("sz;k';["));
        QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answer->text(), QStringLiteral("sz;k';["));
        // Only the other boxes take typed text as it is.
        QTest::keyClicks(f->box("Text6"), QStringLiteral("';"));
        QCOMPARE(f->box("Text6")->text(), QStringLiteral("';"));
    }

    // A huge paste is cut to the box's length, so typing after it stays quick,
    // and the cut text is checked like any other.
    void hugePasteIsCutAndMarkedWrong()
    {
        f->button("Start")->click();
        QLineEdit *answer = f->box("Text1");
        answer->setFocus();
        // 1 << 20 is 1,048,576 characters.
        QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('a')));
        QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answer->text(), QString(answer->maxLength(), QLatin1Char('a')));
        // The limit must leave ample room for a real answer: for the 18 characters of "ebben az
        // ebédlőben" it has to be at least 180.
        QVERIFY(answer->maxLength() >= 10 * f->state().expectedAnswer.size());
        QTest::keyClick(answer, Qt::Key_Return);
        // One wrong try is marked and the item stays, so the cut text went through the ordinary
        // check.
        QCOMPARE(f->state().marks, QStringLiteral("!"));
        QCOMPARE(f->state().itemNo, 1);
    }

    void readOnlyBoxesRejectTyping_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("Text2") << "Text2" << false;
        QTest::newRow("Text5") << "Text5" << false;
        QTest::newRow("Text4") << "Text4" << false;
        // The one box of the table that takes typing. It also proves that the key strokes of this
        // test arrive, without which the empty boxes would show nothing.
        QTest::newRow("Text6") << "Text6" << true;
    }
    void readOnlyBoxesRejectTyping()
    {
        QFETCH(QString, control);
        QFETCH(bool, accepts);
        QWidget *box = f->find(control.toLatin1().constData());
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("abc"));
        // Text4 is a QTextEdit and the others are line edits, so the text is read through
        // whichever type fits.
        const QString text = qobject_cast<QLineEdit *>(box)
                                 ? qobject_cast<QLineEdit *>(box)->text()
                                 : qobject_cast<QTextEdit *>(box)->toPlainText();
        QCOMPARE(text, accepts ? QStringLiteral("abc") : QString());
    }

    void enterPressesNextWhileItIsTheDefaultButton()
    {
        QLineEdit *answer = f->box("Text1");
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_Return);  // idle: Next is disabled
        QCOMPARE(f->notifier.messageCount, 0);

        f->button("Start")->click();
        QVERIFY(f->button("Nex")->isDefault());
        QCOMPARE(f->window.focusWidget(), answer);
        f->answer(QStringLiteral("ebben a"));
        QCOMPARE(f->lastEvent(), message("Exclamation", englishTitle,
                                         englishWrongAnswer + QStringLiteral("\r\n\r\nebben a[]")));
        QCOMPARE(f->state().marks, QStringLiteral("!"));

        f->answer(ebedloKeys);
        QCOMPARE(f->state().itemNo, 2);
        QCOMPARE(f->box("Text2")->text(), QStringLiteral("0/1"));

        // The keypad's Enter and Enter over the log do the same.
        QTest::keyClicks(answer, ebedloKeys);
        QTest::keyClick(answer, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f->state().itemNo, 3);
        QTest::keyClicks(answer, ebedloKeys);
        f->find("Text4")->setFocus();
        QTest::keyClick(f->find("Text4"), Qt::Key_Return);
        QCOMPARE(f->state().itemNo, 4);

        // Enter on a button that has the focus presses that button.
        f->button("Solution")->setFocus();
        QTest::keyClick(f->button("Solution"), Qt::Key_Return);
        QCOMPARE(f->lastEvent(), message("Information", englishTitle,
                                         englishTexts[TextKey::solutionMsg] + ebedloAnswer));
        QCOMPARE(f->state().itemNo, 4);
    }

    // Found by the monkey: Next gave up its default-button role whenever it
    // lost the focus, after a click on it or a Tab past it, and stayed so
    // until the next series although Enter still pressed it.
    void nextStaysTheDefaultButtonWhileTheFocusMoves()
    {
        QPushButton *next = f->button("Nex");
        QLineEdit *answer = f->box("Text1");
        f->button("Start")->click();
        QVERIFY(next->isDefault());

        QTest::keyClicks(answer, QStringLiteral("ebben"));
        QTest::mouseClick(next, Qt::LeftButton);  // wrong: the focus stays on Next
        QCOMPARE(f->state().marks, QStringLiteral("!"));
        QCOMPARE(f->window.focusWidget(), next);
        // Leaves Next by keyboard after it was pressed by mouse. In Qt an auto-default button can
        // hand over the default role when the focus moves, so the role is checked after each way
        // of leaving.
        QTest::keyClick(next, Qt::Key_Tab);
        QVERIFY(f->window.focusWidget() != next);
        QVERIFY(next->isDefault());

        answer->setFocus(Qt::TabFocusReason);
        next->setFocus(Qt::TabFocusReason);
        answer->setFocus(Qt::MouseFocusReason);
        QVERIFY(next->isDefault());
        f->answer(QStringLiteral("ebben az eb;dl[ben"));
        QCOMPARE(f->state().itemNo, 2);
        QVERIFY(next->isDefault());
    }

    void completeSeriesTypedWithTheSubstitutionKeys()
    {
        f->script({0, false, 8, true});   // ebben a szobában
        f->script({9, true, 65, false});  // azok alatt az asztalok alatt
        f->script({7, false, 74, true});  // erről a képről
        auto *log = f->find<QTextEdit>("Text4");

        QTest::mouseClick(f->button("Start"), Qt::LeftButton);
        QVERIFY(!f->button("Start")->isEnabled());
        QVERIFY(f->button("Nex")->isEnabled());
        QVERIFY(!f->find("Combo1")->isEnabled());
        QCOMPARE(f->box("Text6")->text(), QStringLiteral("1"));
        QCOMPARE(f->label("Label3")->text(), QStringLiteral("szoba"));
        QCOMPARE(f->label("Label6")->text(), QStringLiteral("ez"));
        QVERIFY(!f->label("Image1")->pixmap().isNull());
        QCOMPARE(accessibleName(f->label("Image1")), QStringLiteral("in"));
        f->answer(QStringLiteral("  ebben  a   szob'ban "));

        QCOMPARE(f->label("Label3")->text(), QStringLiteral("asztalok"));
        QCOMPARE(f->label("Label6")->text(), QStringLiteral("az"));
        QCOMPARE(accessibleName(f->label("Image1")), QStringLiteral("under"));
        f->answer(QStringLiteral("Azok alatt az asztalok alatt"));  // a capital is wrong
        QCOMPARE(f->state().itemNo, 2);
        f->answer(QStringLiteral("azok alatt az asztalok alatt"));

        QCOMPARE(f->label("Label3")->text(), QStringLiteral("kép"));
        QTest::mouseClick(f->button("Solution"), Qt::LeftButton);
        QCOMPARE(f->lastEvent(),
                 message("Information", englishTitle,
                         englishTexts[TextKey::solutionMsg] + QStringLiteral("erről a képről")));
        QVERIFY(f->box("Text1")->text().isEmpty());  // the solution is not typed for the learner
        f->answer(QStringLiteral("err[l a k;pr[l"));
        QCOMPARE(f->box("Text2")->text(), QStringLiteral("1/3"));
        QCOMPARE(f->box("Text5")->text(), QStringLiteral("33%"));

        for (int item = 4; item <= 25; ++item) {
            QCOMPARE(f->box("Text6")->text(), QString::number(item));
            f->answer(ebedloKeys);
            QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
        }

        QString expectedLog =
            QStringLiteral("ebben a szobában; azok alatt az asztalok alatt!; erről a képről*; ");
        for (int item = 4; item <= 25; ++item)
            expectedLog += ebedloAnswer + QStringLiteral("; ");
        QCOMPARE(log->toPlainText(), expectedLog);
        QCOMPARE(f->box("Text2")->text(), QStringLiteral("23/25"));
        QCOMPARE(f->box("Text5")->text(), QStringLiteral("92%"));
        QCOMPARE(f->box("Text6")->text(), QStringLiteral("25"));

        const QStringList events = f->notifier.events();
        // wrong try: beep, box; solution box; end: beep, box, and the offer
        // of a practice series, which the recorder declines
        QCOMPARE(events.size(), 6);
        QCOMPARE(events.at(3), QStringLiteral("beep"));
        QCOMPARE(events.at(4),
                 message("Critical", englishTitle, englishTexts[TextKey::seriesEndMsg]));
        QCOMPARE(events.at(5), QStringLiteral("question:") + englishTitle + u':'
                                   + englishTexts[TextKey::practiseQuestion]);

        QVERIFY(f->button("Start")->isEnabled());
        QVERIFY(!f->button("Nex")->isEnabled());
        QVERIFY(f->find("Combo1")->isEnabled());
        QCOMPARE(f->window.focusWidget(), f->button("Start"));
        QVERIFY(f->label("Label3")->text().isEmpty());
        QVERIFY(f->label("Label6")->text().isEmpty());
        QVERIFY(f->label("Image1")->pixmap().isNull());
        QCOMPARE(accessibleName(f->label("Image1")), QString());
        QVERIFY(!f->state().running);
    }

    // The picture box shows the picture of the relation being asked, for the
    // first item of a series and for the one after it; the pixmap is
    // compared with a rendering of that relation's own file.
    void pictureIsTheCurrentRelations_data()
    {
        QTest::addColumn<int>("relation");
        // Each relation gets a row of its own as the first item, and serves as the second item in
        // the row before it.
        for (int relation = 0; relation < relationCount; ++relation)
            QTest::addRow("relation %d", relation) << relation;
    }
    void pictureIsTheCurrentRelations()
    {
        QFETCH(int, relation);
        // The relation after the last one is 0 again, so the second item has a picture different
        // from the first.
        const int next = (relation + 1) % relationCount;
        for (const int r : {relation, next}) {
            // Takes the first noun admitted for the relation, so that the script asks for a
            // combination the series can draw.
            f->script({r, false, admittedNouns(r).front(), true});
        }
        QLabel *picture = f->label("Image1");

        f->button("Start")->click();
        QCOMPARE(f->state().item.relation, relation);
        const QImage expected = renderedRelation(relation, picture);
        // Without this check a missing picture file and an empty picture box would match as two
        // null images. The second picture needs no such check, since its relation comes first in
        // another row.
        QVERIFY(!expected.isNull());
        QCOMPARE(shownPicture(picture), expected);

        // Set directly and not typed, since the expected answer already holds the accented
        // letters.
        f->box("Text1")->setText(f->state().expectedAnswer);
        f->button("Nex")->click();
        QCOMPARE(f->state().itemNo, 2);
        QCOMPARE(f->state().item.relation, next);
        QCOMPARE(shownPicture(picture), renderedRelation(next, picture));
    }

    void wrongAnswersAndTheSolutionThroughTheButtons()
    {
        f->button("Start")->click();
        QLineEdit *answer = f->box("Text1");
        // Wrong because of the plain o where ő belongs; the surplus blanks alone would be
        // forgiven.
        QTest::keyClicks(answer, QStringLiteral(" ebben   az  eb;dloben "));
        QTest::mouseClick(f->button("Nex"), Qt::LeftButton);
        // The expected message is worked out after the click, which is sound because a wrong
        // answer leaves the item as it was. The beep comes before the box.
        QCOMPARE(f->notifier.events(),
                 (QStringList{"beep", message("Exclamation", englishTitle,
                                              explainedWrongAnswer(f->state(), answer->text()))}));
        // Each run of blanks has become one, but the single blanks at both ends stay; the typed
        // answer is otherwise kept for the learner to correct.
        QCOMPARE(answer->text(),
                 QStringLiteral(" ebben az ebédloben "));  // blanks shortened in the box
        QTest::mouseClick(f->button("Solution"), Qt::LeftButton);
        QCOMPARE(f->window.focusWidget(), answer);
        // Returning the focus puts the caret behind the text, here after the closing blank.
        QCOMPARE(answer->cursorPosition(), answer->text().size());
        QCOMPARE(f->state().marks, QStringLiteral("!*"));

        answer->clear();
        QTest::keyClicks(answer, ebedloKeys);
        QTest::mouseClick(f->button("Nex"), Qt::LeftButton);
        // The marks are logged in the order in which they were earned, the wrong try before the
        // solution.
        QCOMPARE(f->find<QTextEdit>("Text4")->toPlainText(), ebedloAnswer + QStringLiteral("!*; "));
        QCOMPARE(f->box("Text2")->text(), QStringLiteral("0/1"));
        QCOMPARE(f->box("Text5")->text(), QStringLiteral("0%"));
    }

    // "Explain mistakes" is checked at every start; unchecked, the wrong-answer
    // message is the catalogue's text alone. Icon, beep, marks and the item
    // stay as they are either way.
    void explainMistakesSwitchesTheExplanation()
    {
        QAction *explain = f->action("mnuExplain");
        QVERIFY(explain->isCheckable());
        QVERIFY(explain->isChecked());
        f->button("Start")->click();
        QLineEdit *answer = f->box("Text1");

        f->answer(QStringLiteral("ebben a eb;dl[ben"));
        const QString explained = explainedWrongAnswer(f->state(), answer->text());
        QVERIFY(explained.startsWith(englishWrongAnswer + QStringLiteral("\r\n\r\n")));
        QVERIFY(explained.size() > englishWrongAnswer.size() + 4);
        QCOMPARE(f->notifier.events().mid(f->notifier.events().size() - 2),
                 (QStringList{"beep", message("Exclamation", englishTitle, explained)}));

        explain->trigger();
        QVERIFY(!explain->isChecked());
        f->answer(QStringLiteral("ebben a eb;dl[ben"));
        QCOMPARE(f->notifier.events().mid(f->notifier.events().size() - 2),
                 (QStringList{"beep", message("Exclamation", englishTitle, englishWrongAnswer)}));
        QCOMPARE(f->state().marks, QStringLiteral("!!"));
        QCOMPARE(f->state().itemNo, 1);

        // Back on, and in Hungarian the explanation is Hungarian too ("a" for "az").
        explain->trigger();
        QVERIFY(explain->isChecked());
        f->window.chooseLanguage(0);
        QCOMPARE(explain->text(), explainMistakesCaption(hungarian));
        f->answer(QStringLiteral("ebben a eb;dl[ben"));
        const TextCatalogue hungarianTexts = catalogueIn(hungarian);
        QCOMPARE(f->lastEvent(),
                 message("Exclamation", hungarianTexts[TextKey::titleText],
                         hungarianTexts[TextKey::wrongAnswerMsg] + hungarianTexts.crlf
                             + hungarianTexts.crlf + QStringLiteral("ebben a[] ebédlőben")
                             + hungarianTexts.crlf + hungarianTexts.crlf
                             + explainMistake(diagnoseAnswer(f->state().item, QStringLiteral("ez"),
                                                             QStringLiteral("ebben a ebédlőben")),
                                              hungarian)));
        f->answer(ebedloKeys);
        QCOMPARE(f->state().itemNo, 2);
        QCOMPARE(f->find<QTextEdit>("Text4")->toPlainText(),
                 ebedloAnswer + QStringLiteral("!!!; "));
    }

    void logShowsItsNewestEnd()
    {
        auto *log = f->find<QTextEdit>("Text4");
        f->button("Start")->click();
        for (int i = 0; i < 3000; ++i)  // marks enough to overflow the box
            f->button("Nex")->click();
        f->answer(ebedloKeys);
        QScrollBar *bar = log->verticalScrollBar();
        // The log is laid out and scrolled once the window has drawn the
        // next item.
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(log->textCursor().position(), log->toPlainText().size());
    }

    // The relation pictures are drawn ahead once a series has begun, while
    // the window waits for the learner, so that none waits to be drawn when
    // its relation first comes; none is drawn before Start, so start-up does
    // no drawing that can wait.
    void picturesDrawnAheadAfterStart()
    {
        QPixmapCache::clear();
        QLabel *picture = f->label("Image1");
        const qreal ratio = f->window.devicePixelRatioF();
        const auto drawn = [&] {
            int count = 0;
            for (int relation = 0; relation < relationCount; ++relation)
                count += isRelationPictureDrawn(relation, picture->size(), ratio) ? 1 : 0;
            return count;
        };
        QTest::qWait(50);
        QCOMPARE(drawn(), 0);
        f->button("Start")->click();
        QCOMPARE(drawn(), 1);  // the first item's alone, until it is painted
        QTRY_COMPARE_WITH_TIMEOUT(drawn(), relationCount, 10000);
    }

    // Each item's entry goes at the end of the log, whatever the learner did
    // in the log before: the caret moved to its start, a word of it
    // selected, the box scrolled to its top. The log stays one line of
    // entries in one look, the caret after its last character and its newest
    // end in view, from the turn after the window has drawn the next item.
    void logGrowsAtItsEnd_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("caret at the start") << "caret";
        QTest::newRow("a word selected") << "selection";
        QTest::newRow("scrolled to the top") << "scroll";
    }
    void logGrowsAtItsEnd()
    {
        QFETCH(QString, before);
        auto *log = f->find<QTextEdit>("Text4");
        QScrollBar *bar = log->verticalScrollBar();
        f->button("Start")->click();
        QString expected;
        const QString marks(20, u'!');  // wrong tries, for entries that fill the box
        for (int item = 1; item <= 20; ++item) {
            for (int i = 0; i < marks.size(); ++i)
                f->button("Nex")->click();
            f->answer(ebedloKeys);
            expected += ebedloAnswer + marks + QStringLiteral("; ");
        }
        QTRY_VERIFY(bar->maximum() > 0);  // the log overflows its box

        QTextCursor caret = log->textCursor();
        caret.movePosition(QTextCursor::Start);
        if (before == QLatin1String("selection"))
            caret.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        if (before != QLatin1String("scroll"))
            log->setTextCursor(caret);
        bar->setValue(0);
        f->answer(QStringLiteral("eb"));  // wrong: a mark for the entry
        f->answer(ebedloKeys);
        expected += ebedloAnswer + QStringLiteral("!; ");

        QCOMPARE(log->toPlainText(), expected);  // at once
        // Laid out and scrolled to once the window has drawn the next item.
        QTRY_COMPARE(bar->value(), bar->maximum());
        const QTextBlock block = log->document()->firstBlock();
        QCOMPARE(log->document()->blockCount(), 1);
        int fragments = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            ++fragments;
        QCOMPARE(fragments, 1);  // one character format from end to end
        QCOMPARE(log->textCursor().position(), expected.size());
        QVERIFY(!log->textCursor().hasSelection());
    }

    // The window in the middle of the part of the screen that windows may
    // take; one too large for it keeps to its top-left corner.
    void centreKeepsTheWindowInTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << QSize(621, 474) << QPoint(329, 275);
        QTest::newRow("odd room rounds down")
            << QRect(0, 0, 1280, 1024) << QSize(620, 473) << QPoint(330, 275);
        QTest::newRow("panel at the top")
            << QRect(0, 40, 1280, 984) << QSize(621, 474) << QPoint(329, 295);
        QTest::newRow("second screen")
            << QRect(1280, 0, 1920, 1080) << QSize(621, 474) << QPoint(1929, 303);
        QTest::newRow("larger than the screen, scale 2")
            << QRect(0, 0, 1024, 768) << QSize(1234, 904) << QPoint(0, 0);
        QTest::newRow("larger, below a panel")
            << QRect(0, 32, 1024, 736) << QSize(1234, 904) << QPoint(0, 32);
        QTest::newRow("too wide only")
            << QRect(0, 0, 600, 800) << QSize(621, 474) << QPoint(0, 163);
        // What a screen reports at a scale factor of 0 or NaN: an area whose
        // far edges are the largest int, and no area at all.
        QTest::newRow("area to the largest int")
            << QRect(QPoint(0, 0), QPoint(INT_MAX, INT_MAX)) << QSize(621, 474)
            << QPoint(1073741513, 1073741587);
        QTest::newRow("area across the whole int range")
            << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << QSize(621, 474)
            << QPoint(-311, -237);
        QTest::newRow("no area") << QRect() << QSize(621, 474) << QPoint(0, 0);
    }
    void centreKeepsTheWindowInTheAvailableArea()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, outer);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredTopLeft(available, outer), topLeft);
    }

    void alwaysOnTopFollowsItsCheckMark()
    {
        QAction *onTop = f->action("mnuOntop");
        // Kept to compare with the handle after the switch. Changing the flags through QWidget's
        // own setter hides the window and may re-create it, so the flag has to be changed in a way
        // that avoids this.
        QWindow *handle = f->window.windowHandle();
        QVERIFY(onTop->isChecked());
        QVERIFY(handle->flags().testFlag(Qt::WindowStaysOnTopHint));

        const QRect geometry = f->window.geometry();
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!handle->flags().testFlag(Qt::WindowStaysOnTopHint));
        // The widget has to know of the change too, or its flags and those of the native window
        // would disagree.
        QVERIFY(!f->window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f->window.windowHandle(), handle);  // not re-created
        QVERIFY(f->window.isVisible());
        QCOMPARE(f->window.geometry(), geometry);

        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(handle->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f->window.geometry(), geometry);
    }

    void howToMessage_data()
    {
        QTest::addColumn<int>("languageItem");
        QTest::addColumn<Language>("language");
        QTest::newRow("before any choice") << -1 << english;
        QTest::newRow("Hungarian") << 0 << hungarian;
        QTest::newRow("German") << 3 << german;
    }
    void howToMessage()
    {
        QFETCH(int, languageItem);
        QFETCH(Language, language);
        const TextCatalogue texts = catalogueIn(language);
        if (languageItem >= 0)
            f->action(QStringLiteral("lang%1").arg(languageItem).toLatin1().constData())->trigger();
        f->action("mnuhowto")->trigger();
        const QString text = texts[TextKey::instructionText] + QStringLiteral("\r\n\r\n")
                             + texts[TextKey::charListHint];
        QCOMPARE(f->notifier.events(),
                 QStringList{message("Information", texts[TextKey::titleText], text)});
        QCOMPARE(f->window.focusWidget(), f->box("Text1"));
    }

    void aboutAsksForTheAboutWindow()
    {
        // The window just emits the signal and opens nothing through the notifier; showing the
        // About window is left to whoever is connected.
        QSignalSpy spy(&f->window, &MainWindow::aboutRequested);
        f->action("mnuAbout")->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(f->notifier.messageCount, 0);
    }

    void exitEndsTheProgramAtOnce()
    {
        f->button("Start")->click();
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If Exit failed to end the event loop, the test would hang. After five seconds this ends
        // it with code 99, which the comparison with 0 then reports.
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        // Queued, so that it fires once exec() is running; a call to exit the loop before that
        // would have no effect.
        QTimer::singleShot(0, f->action("mnuExit"), &QAction::trigger);

        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(f->notifier.messageCount, 0);
        // Closing the window would have ended the series, as the next test shows.
        QVERIFY(f->state().running);  // no window was asked to close
    }

    void closingTheWindowEndsTheSeries()
    {
        f->button("Start")->click();
        QVERIFY(f->state().running);
        // close() gives true only if the window accepts being closed, so a running series must not
        // hold it back or ask a question.
        QVERIFY(f->window.close());
        QVERIFY(!f->state().running);
        QCOMPARE(f->notifier.messageCount, 0);
    }

    void everyControlHasAnAccessibleName()
    {
        // A label is named by its text, so the labels need one: Start fills the noun and the
        // pronoun, Command9 shows the character list, and the status line is filled by hand.
        f->button("Start")->click();
        f->button("Command9")->click();
        f->label("Label1")->setText(QStringLiteral("status"));
        for (QWidget *control : f->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
        // Labels and boxes tell their text.
        QCOMPARE(accessibleName(f->label("Label3")), f->label("Label3")->text());
        QCOMPARE(accessibleName(f->label("Label5")), characterList);
        // A box tells its content as the value, apart from its name: here the number of the first
        // item.
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(f->box("Text6"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("1"));
    }

    // What a screen reader reads follows the dialogue language: the boxes'
    // names, the buttons' descriptions, the picture and the item in words.
    // A whole series in German, chosen from the menu: its captions, messages
    // and spoken names are German from the first item to the end message,
    // and English, chosen again, returns every caption.
    void seriesRunsInGerman()
    {
        const TextCatalogue germanTexts = catalogueIn(german);
        const int germanItem = languageIndex(german);
        f->action(QStringLiteral("lang%1").arg(germanItem).toLatin1().constData())->trigger();
        QVERIFY(f->action(QStringLiteral("lang%1").arg(germanItem).toLatin1().constData())
                    ->isChecked());
        QCOMPARE(f->window.languageSelection().language(), german);
        QCOMPARE(captionOf(f->window, "Start"), germanTexts[TextKey::startCaption]);
        QCOMPARE(captionOf(f->window, "Nex"), u"&Prüfen"_s);
        QCOMPARE(captionOf(f->window, "lang0"), u"&Ungarisch"_s);
        QCOMPARE(f->window.windowTitle(), u"TALVEN  -  "_s + germanTexts[TextKey::titleText]);

        f->script({0, false, 8, true});  // ebben a szobában
        QTest::mouseClick(f->button("Start"), Qt::LeftButton);
        QCOMPARE(accessibleName(f->label("Image1")), relationMeaning(0, german));
        QCOMPARE(accessibleName(f->box("Text1")), spokenText(SpokenKey::answerName, german));
        f->answer(QStringLiteral("ebben a szobaban"));  // the accent is missing
        // The message, and the explanation when the explanations are on.
        QVERIFY2(f->notifier.events().last().startsWith(
                     message("Exclamation", germanTexts[TextKey::titleText],
                             germanTexts[TextKey::wrongAnswerMsg])),
                 qPrintable(f->notifier.events().last()));
        // A screen reader is told in German which word is wrong.
        QVERIFY(!f->notifier.lines.empty());
        QCOMPARE(f->notifier.lines.back().spoken, u"Der Fehler steckt im dritten Wort."_s);
        f->answer(QStringLiteral("ebben a szob'ban"));
        for (int item = 2; item <= 25; ++item)
            f->answer(ebedloKeys);
        QCOMPARE(f->box("Text2")->text(), QStringLiteral("24/25"));
        // The end message, then the offer of a practice series, which the
        // recorder declines.
        const QStringList events = f->notifier.events();
        QCOMPARE(events.at(events.size() - 2), message("Critical", germanTexts[TextKey::titleText],
                                                       germanTexts[TextKey::seriesEndMsg]));
        QCOMPARE(events.last(), u"question:"_s + germanTexts[TextKey::titleText] + u':'
                                    + germanTexts[TextKey::practiseQuestion]);
        QCOMPARE(f->notifier.buttons, (QStringList{germanTexts[TextKey::practiseCaption],
                                                   germanTexts[TextKey::practiseLater]}));
        QCOMPARE(captionOf(f->window, "Label8"), germanTexts[TextKey::scoreCaption]);

        f->action("lang1")->trigger();
        QVERIFY(!f->action(QStringLiteral("lang%1").arg(germanItem).toLatin1().constData())
                     ->isChecked());
        for (const SlotControl &c : slotControls) {
            const QString &text = englishTexts[c.key];
            QCOMPARE(captionOf(f->window, c.control), c.accessKey ? QLatin1Char('&') + text : text);
        }
        QCOMPARE(f->window.windowTitle(), u"TALVEN  -  "_s + englishTitle);
    }

    // What a screen reader reads follows the dialogue language: the boxes'
    // names, the buttons' descriptions, the picture and the item in words.
    void spokenNamesFollowTheLanguage()
    {
        f->button("Start")->click();
        const int relation = f->state().item.relation;
        const QString noun = f->label("Label3")->text();
        const QString pronoun = f->label("Label6")->text();
        QVERIFY(!noun.isEmpty() && !pronoun.isEmpty());
        // Polls, since the announcement need not be there the moment Start returns. It names the
        // item, the length of the series, the noun, the relation in words and the pronoun, and
        // arg() fills all five in one pass.
        QTRY_COMPARE(f->window.lastAnnouncement(),
                     spokenText(SpokenKey::itemAnnouncement, english)
                         .arg(u"1"_s, u"25"_s, noun, relationMeaning(relation, english), pronoun));
        const auto description = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        };
        // The answer box carries the same sentence as its description, so it can be heard again by
        // returning to the box.
        QCOMPARE(description(f->box("Text1")), f->window.lastAnnouncement());

        // Changes the language in the middle of an item: noun, pronoun and relation stay, while
        // the words around them have to follow.
        f->window.chooseLanguage(0);
        const TextCatalogue hungarianTexts = catalogueIn(hungarian);
        QCOMPARE(accessibleName(f->box("Text1")), spokenText(SpokenKey::answerName, hungarian));
        QCOMPARE(accessibleName(f->find("Text4")), spokenText(SpokenKey::logName, hungarian));
        QCOMPARE(accessibleName(f->label("Image1")), relationMeaning(relation, hungarian));
        QCOMPARE(description(f->button("Nex")), hungarianTexts[TextKey::nextHint]);
        // The caption ends in a blank meant for the screen, which the spoken name leaves out.
        QCOMPARE(accessibleName(f->box("Text6")),
                 hungarianTexts[TextKey::questionNumberCaption].trimmed());
        QCOMPARE(description(f->box("Text1")),
                 spokenText(SpokenKey::itemAnnouncement, hungarian)
                     .arg(u"1"_s, u"25"_s, noun, relationMeaning(relation, hungarian), pronoun));
    }

    // The boxes are read whole, read-only ones as read-only, each with the
    // caption that stands beside it; the announcement is a notification.
    void boxesAsAScreenReaderReadsThem()
    {
        f->button("Start")->click();
        QLineEdit *answer = f->box("Text1");
        QTest::keyClicks(answer, u"xyz"_s);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(answer);
        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 3);
        for (int offset = 0; offset < 3; ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 3);
        }
        QVERIFY(face->state().editable);
        QVERIFY(face->editableTextInterface());

        QAccessibleInterface *score = QAccessible::queryAccessibleInterface(f->box("Text2"));
        QVERIFY(score->state().readOnly);
        QVERIFY(!score->state().editable);
        QVERIFY(!score->editableTextInterface());

        const auto labelledBy = [](QWidget *box) {
            QStringList labels;
            const auto relations =
                QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
            for (const auto &relation : relations)
                labels.append(relation.first->object()->objectName());
            return labels;
        };
        QCOMPARE(labelledBy(f->box("Text6")), QStringList({u"Label7"_s}));
        QCOMPARE(labelledBy(f->box("Text2")), QStringList({u"Label8"_s}));
        QCOMPARE(labelledBy(f->find("Combo1")), QStringList({u"Label4"_s}));

        auto *announcement = f->window.findChild<QLabel *>(u"announcement"_s);
        QVERIFY(announcement);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(),
                 QAccessible::Notification);
        QTRY_VERIFY(announcement->isVisible());
        QCOMPARE(accessibleName(announcement), f->window.lastAnnouncement());
        QVERIFY(!f->window.rect().intersects(announcement->geometry()));
        QCOMPARE(QApplication::focusWidget(), answer);
    }
    // The speech items follow the voice found once the window has painted:
    // enabled and checked with a Hungarian voice; without one disabled and
    // unchecked, the status line saying what to install, and no message.
    // In German the captions and the hint are German, as a teacher writes
    // them, and the hint still fits the status line's one line.
    void speechItemsFollowTheVoice_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("speakCaption");
        QTest::addColumn<QString>("sayAgainCaption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("a Hungarian voice")
            << "Hungarian" << english << u"&Speak answers"_s << u"Say &again"_s << QString();
        QTest::newRow("no voice") << "" << english << u"&Speak answers"_s << u"Say &again"_s
                                  << u"Speaking the answers needs speech-dispatcher with a "
                                     "Hungarian voice: install speech-dispatcher-espeak-ng and "
                                     "qt6-speech-speechd-plugin."_s;
        QTest::newRow("a Hungarian voice, German")
            << "Hungarian" << german << u"Antworten &vorlesen"_s << u"&Wiederholen"_s << QString();
        QTest::newRow("no voice, German")
            << "" << german << u"Antworten &vorlesen"_s << u"&Wiederholen"_s
            << u"Zum Vorlesen der Antworten wird speech-dispatcher mit einer ungarischen Stimme "
               "benötigt: Installieren Sie speech-dispatcher-espeak-ng und "
               "qt6-speech-speechd-plugin."_s;
    }
    void speechItemsFollowTheVoice()
    {
        QFETCH(QString, voice);
        QFETCH(Language, language);
        QFETCH(QString, speakCaption);
        QFETCH(QString, sayAgainCaption);
        QFETCH(QString, hint);
        ScriptedVoice part;
        part.voice = voice;
        part.problem = QStringLiteral("no Hungarian voice");
        SpeechOutput speech(part.maker());
        WindowFixture w;
        w.window.speakThrough(&speech);
        if (language != english)
            w.window.chooseLanguage(languageIndex(language));
        QCOMPARE(w.action("mnuSpeak")->text(), speakCaption);
        QCOMPARE(w.action("mnuSayAgain")->text(), sayAgainCaption);
        QVERIFY(!w.action("mnuSpeak")->isEnabled());
        QVERIFY(w.showAndActivate());
        const bool found = !voice.isEmpty();
        const auto expected =
            found ? SpeechOutput::Status::Ready : SpeechOutput::Status::Unavailable;
        QTRY_COMPARE_WITH_TIMEOUT(speech.status(), expected, 10000);
        QCOMPARE(w.action("mnuSpeak")->isEnabled(), found);
        QCOMPARE(w.action("mnuSpeak")->isChecked(), found);
        QCOMPARE(w.action("mnuSayAgain")->isEnabled(), found);
        QCOMPARE(w.action("mnuSayAgain")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QLabel *line = w.label("Label1");
        QCOMPARE(line->text(), hint);
        QCOMPARE(w.notifier.messageCount, 0);
        if (!found) {
            // Whole within the line's room, in no less than its smallest size.
            QVERIFY(textFits(line->font(), hint, visibleRoom(line), labelTextFlags(line)));
            QVERIFY2(line->font().pointSizeF() >= 7,
                     qPrintable(QString::number(line->font().pointSizeF())));
            // A language chosen afterwards says the hint in that language,
            // and the captions follow.
            const Language other = language == german ? english : german;
            w.window.chooseLanguage(languageIndex(other));
            QCOMPARE(line->text(), spokenText(SpokenKey::speechMissingLinux, other));
            QVERIFY(textFits(line->font(), line->text(), visibleRoom(line), labelTextFlags(line)));
            QCOMPARE(w.action("mnuSpeak")->text(), spokenText(SpokenKey::speakAnswersItem, other));
            QVERIFY(!w.action("mnuSpeak")->isEnabled());
        }
    }

    // After a right answer the phrase goes to the voice, and the screen
    // reader's announcement waits until the phrase has begun; with Speak
    // answers off nothing is said and the announcement comes at once.
    void announcementFollowsThePhrase()
    {
        ScriptedVoice part;
        part.voice = QStringLiteral("Hungarian");
        SpeechOutput speech(part.maker());
        WindowFixture w;
        w.window.speakThrough(&speech);
        QVERIFY(w.showAndActivate());
        QTRY_COMPARE_WITH_TIMEOUT(speech.status(), SpeechOutput::Status::Ready, 10000);
        w.script({0, false, 8, true});
        w.button("Start")->click();
        w.script({9, true, 65, false});
        w.answer(QStringLiteral("ebben a szob'ban"));
        QTRY_COMPARE(part.phrases(), QStringList{QStringLiteral("ebben a szobában")});
        QTest::qWait(50);
        QVERIFY(!w.window.lastAnnouncement().startsWith(QLatin1String("Right.")));
        part.events.begun();
        QTRY_VERIFY(w.window.lastAnnouncement().startsWith(QLatin1String("Right. 1 of 1")));

        w.action("mnuSpeak")->trigger();
        QVERIFY(!w.action("mnuSpeak")->isChecked());
        w.answer(QStringLiteral("azok alatt az asztalok alatt"));
        QTRY_VERIFY(w.window.lastAnnouncement().startsWith(QLatin1String("Right. 2 of 2")));
        QCOMPARE(part.phrases().size(), 1);
    }

    // The Hungarian texts (the noun, the pronoun, the answer box and the log)
    // tell a screen reader that they are Hungarian in every dialogue
    // language, so that one that changes voice by language reads them in a
    // Hungarian voice; the captions and the other boxes, in the dialogue
    // language, tell no language of their own. Each text reads back whole.
    void hungarianTextsAsAScreenReaderReadsThem_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("dialogue");  // its index in the language menu
        QTest::addColumn<QString>("language");
        const struct {
            const char *name;
            const char *language;
        } controls[] = {
            {"Label3", "hu"},  // the noun
            {"Label6", "hu"},  // the pronoun
            {"Text1", "hu"},   // the answer box
            {"Text4", "hu"},   // the log
            {"Label2", ""},    // the instruction
            {"Label8", ""},    // the score's caption
            {"Text2", ""},     // the score
        };
        const struct {
            const char *name;
            int index;
        } dialogues[] = {{"English", 1}, {"Hungarian", 0}, {"Spanish", 2}};
        for (const auto &dialogue : dialogues) {
            for (const auto &control : controls) {
                QTest::addRow("%s, %s", control.name, dialogue.name)
                    << QString::fromLatin1(control.name) << dialogue.index
                    << QString::fromLatin1(control.language);
            }
        }
    }
    void hungarianTextsAsAScreenReaderReadsThem()
    {
        QFETCH(QString, control);
        QFETCH(int, dialogue);
        QFETCH(QString, language);
        f->window.chooseLanguage(dialogue);
        f->button("Start")->click();
        // The log holds a right answer; the answer box a typed one.
        f->box("Text1")->setText(f->state().expectedAnswer);
        f->button("Nex")->click();
        QTest::keyClicks(f->box("Text1"), u"xyz"_s);
        QWidget *widget = f->find(control.toLatin1().constData());
        QVERIFY(widget);
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            shown = box->text();
        else
            shown = qobject_cast<QTextEdit *>(widget)->toPlainText();
        QVERIFY(!shown.isEmpty());

        if (language.isEmpty()) {
            QVERIFY(textLanguage(widget) == "<no text>"_L1 || textLanguage(widget).isEmpty());
            return;
        }
        QCOMPARE(textLanguage(widget), language);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QAccessibleTextInterface *text = face->textInterface();
        QCOMPARE(text->characterCount(), shown.size());
        QCOMPARE(text->text(0, text->characterCount()), shown);
        // The names and descriptions stay in the dialogue language.
        QVERIFY(!face->text(QAccessible::Name).isEmpty());
        if (qobject_cast<QLabel *>(widget))
            QCOMPARE(face->text(QAccessible::Name), shown);
    }

    // The log is read line by line as it wraps in its box, each line once
    // and none left out, while its text is one run in Hungarian.
    void theLogIsReadLineByLine()
    {
        f->button("Start")->click();
        for (int item = 0; item < 6; ++item) {
            f->box("Text1")->setText(f->state().expectedAnswer);
            f->button("Nex")->click();
        }
        auto *log = f->find<QTextEdit>("Text4");
        // Laid out once the window has drawn the step.
        const QTextLayout *layout = log->document()->firstBlock().layout();
        QTRY_VERIFY2(layout->lineCount() > 1, "the log wraps onto more than one line");
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(log);
        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        QVERIFY(face->state().readOnly && face->state().multiLine);
        QVERIFY(!face->editableTextInterface());
        QCOMPARE(textLanguage(log), u"hu"_s);

        // Each line from its first character, as the layout wraps it; the
        // blank at the wrap ends no line.
        const QString all = log->toPlainText();
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            int start = -1;
            int end = -1;
            lines.append(
                text->textAtOffset(line.textStart(), QAccessible::LineBoundary, &start, &end));
            QCOMPARE(start, line.textStart());
            QCOMPARE(lines.back(), text->text(start, end));
            QCOMPARE(lines.back().trimmed(),
                     all.mid(line.textStart(), line.textLength()).trimmed());
        }
        // The line after the first, and the one before the last.
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), lines.at(1));
        QCOMPARE(start, layout->lineAt(1).textStart());
        const int last = layout->lineAt(layout->lineCount() - 1).textStart();
        QCOMPARE(text->textBeforeOffset(last, QAccessible::LineBoundary, &start, &end),
                 lines.at(lines.size() - 2));
        // The caret after the last entry, where the log keeps it.
        QCOMPARE(text->cursorPosition(), text->characterCount());
    }

    // A widget given a text language reports it also when a screen reader
    // had asked for it before: the interface made before is made again.
    void aTextLanguageHoldsForAnInterfaceMadeBefore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("label") << u"label"_s;
        QTest::newRow("line box") << u"line box"_s;
        QTest::newRow("text box") << u"text box"_s;
    }
    void aTextLanguageHoldsForAnInterfaceMadeBefore()
    {
        QFETCH(QString, kind);
        QWidget parent;
        QWidget *widget = nullptr;
        if (kind == "label"_L1) {
            widget = new QLabel(u"asztal"_s, &parent);
        } else if (kind == "line box"_L1) {
            widget = new QLineEdit(u"asztal"_s, &parent);
        } else {
            auto *edit = new QTextEdit(&parent);
            edit->setPlainText(u"asztal"_s);
            edit->setReadOnly(true);
            widget = edit;
        }
        QVERIFY(QAccessible::queryAccessibleInterface(widget));
        QVERIFY(textLanguage(widget) != "hu"_L1);
        setTextLanguage(widget, u"hu"_s);
        QCOMPARE(textLanguage(widget), u"hu"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(),
                 kind != "label"_L1);
    }
};

// Creates a full QApplication, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
