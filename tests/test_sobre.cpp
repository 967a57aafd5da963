/*
 * Checks one window class in both its modes, start-up splash and About box, first alone and then
 * as the application object drives it. The window tests hand a text catalogue and a recording
 * notifier to the constructor, then read child widgets by object name or call the handlers
 * directly. The application tests start a DrillApp and follow the splash, the main window and the
 * About box through signals and accessors. Closed windows are destroyed through the event loop, so
 * those tests hold a QPointer and wait until it turns null.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "lang/catalogue.h"
#include "ui/drillapp.h"
#include "ui/mainwindow.h"
#include "ui/sobre.h"

using namespace talven;

namespace {

// Records the boxes instead of showing them, so nothing blocks.
class BoxRecorder : public Notifier {
public:
    // message() fills a Box by position, so these fields must keep the order text, icon, title.
    // Swapping the two strings would still compile and silently exchange them.
    struct Box {
        QString text;
        MessageIcon icon;
        QString title;
    };
    void beep() override { ++beeps; }
    void message(const QString &text, MessageIcon icon, const QString &title) override
    {
        boxes.append({text, icon, title});
    }
    QList<Box> boxes;
    int beeps = 0;
};

// Every draw is 0.0, so whatever is picked by chance comes out the same on each run.
class FixedRandom : public RandomSource {
public:
    double next() override { return 0.0; }
};

// Returns a marker such as "<missing Label5>" when there is no such label, so that the comparison
// fails with the name in its output instead of crashing on a null pointer.
QString labelText(const QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared; the one ending in _data fills the
// table for its namesake. Each test builds its own objects and so doesn't depend on an earlier
// one.
class TestSobre : public QObject {
    Q_OBJECT
private slots:
    void splashShowsTheLayoutTexts();
    void aboutModeTakesTheCurrentLanguage_data();
    void aboutModeTakesTheCurrentLanguage();
    void logoCyclesThroughThreeFrames();
    void notebookShowsTheAboutMessage();
    void openWindowKeepsTheTextsItWasLoadedWith();
    void programStartsWithSplashAndHandsOver();
    void splashHandsOverOnlyOnceItHasBeenPainted();
    void splashHandsOverOnlyOnceItsTimeIsUp();
    void aboutOpensOnceAndReopensFresh();
};

void TestSobre::splashShowsTheLayoutTexts()
{
    TextCatalogue empty;  // the splash comes before the first load
    BoxRecorder boxes;
    SobreWindow splash(SobreWindow::Mode::Splash, empty, boxes);

    // The caption is empty while the labels below have text, so those label texts can't come from
    // the catalogue, which nothing has loaded.
    QCOMPARE(splash.windowTitle(), QString());
    QCOMPARE(labelText(&splash, "Label1"), QStringLiteral("T   A   L   V   E   N"));
    QCOMPARE(labelText(&splash, "Label5"),
             QStringLiteral("(Hungarian as a foreign language: exercises on morphology)"));
    QCOMPARE(labelText(&splash, "Label2"),
             QStringLiteral("5. Demonstrative pronouns and adverbial modifiers of place"));
    QCOMPARE(labelText(&splash, "Label6"), QStringLiteral("For more information click here:"));
    QVERIFY(labelText(&splash, "Label4").startsWith(QStringLiteral("The TALVEN team (")));
    // The one-line labels show their whole text in their fixed boxes.
    for (const char *name : {"Label1", "Label4", "Label6"}) {
        const auto *label = splash.findChild<QLabel *>(QString::fromLatin1(name));
        // contentsRect() leaves out frame and margins, so this compares the text with the space
        // really left for it. The name is passed along to show which label failed.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text())
                     <= label->contentsRect().width(),
                 name);
    }
    // The test never calls show(), so the window must have shown itself during construction.
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!splash.findChild<QPushButton *>(QStringLiteral("Command1"))->isVisible());
    QCOMPARE(splash.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(splash.logoFrame(), 1);
    QCOMPARE(splash.size(), QSize(414, 239));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(!splash.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto *timer1 = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer2 = splash.findChild<QTimer *>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer1->isActive());
    QCOMPARE(timer1->interval(), 20);
    QVERIFY(timer2 && timer2->isActive());
    QCOMPARE(timer2->interval(), 700);
}

void TestSobre::aboutModeTakesTheCurrentLanguage_data()
{
    // The number goes to TextCatalogue::texts() and the other columns hold the exact texts
    // expected for it. The English subtitle has no parentheses here, unlike the one on the splash.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("moreInfo");
    QTest::addColumn<QString>("title");
    QTest::newRow("Hungarian") << 1 << QStringLiteral("Névjegy")
                               << QStringLiteral("(Magyar mint idegen nyelv: alaktani gyakorlatok)")
                               << QStringLiteral("További információkért kattintson ide:")
                               << QStringLiteral("5. Mutató névmások és helyhatározók");
    QTest::newRow("English")
        << 2 << QStringLiteral("About")
        << QStringLiteral("Hungarian as a foreign language: exercises on morphology")
        << QStringLiteral("For more information click here:")
        << QStringLiteral("5. Demonstrative pronouns and adverbial modifiers of place");
    QTest::newRow("Spanish")
        << 3 << QStringLiteral("Sobre")
        << QStringLiteral("(Húngaro como lengua extranjera: ejercicios de morfología)")
        << QStringLiteral("Si quiere más información, haga clic aquí:")
        << QStringLiteral("5. Pronombres desmostrativos y complementos de lugar");
}

void TestSobre::aboutModeTakesTheCurrentLanguage()
{
    QFETCH(int, language);
    TextCatalogue catalogue;
    // The language must be loaded before the window is built, because the window keeps the texts
    // it finds at that time.
    catalogue.texts(language);
    BoxRecorder boxes;
    SobreWindow about(SobreWindow::Mode::About, catalogue, boxes);

    QTEST(about.windowTitle(), "caption");
    QTEST(labelText(&about, "Label5"), "subtitle");
    QTEST(labelText(&about, "Label6"), "moreInfo");
    const auto *moreInfo = about.findChild<QLabel *>(QStringLiteral("Label6"));
    QVERIFY(QFontMetrics(moreInfo->font()).horizontalAdvance(moreInfo->text())
            <= moreInfo->contentsRect().width());
    QTEST(labelText(&about, "Label2"), "title");
    QVERIFY(about.findChild<QPushButton *>(QStringLiteral("Command1"))->isVisible());
    QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
    // Timer1 exists in this mode too but must stay idle, or the About box would time out like the
    // splash. Timer2 runs in both modes.
    QVERIFY(!about.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(about.findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
    QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestSobre::logoCyclesThroughThreeFrames()
{
    TextCatalogue catalogue;
    catalogue.texts(2);
    BoxRecorder boxes;
    SobreWindow about(SobreWindow::Mode::About, catalogue, boxes);
    QList<int> seen{about.logoFrame()};
    for (int tick = 0; tick < 4; ++tick) {
        // Called directly, with no event loop running in between, so the real timer can't add a
        // step. From frame 1 the four calls give 2, 3, 1, 2; the last one shows that the cycle
        // goes on after wrapping.
        about.Timer2_Timer();
        seen << about.logoFrame();
    }
    QCOMPARE(seen, (QList<int>{1, 2, 3, 1, 2}));
}

void TestSobre::notebookShowsTheAboutMessage()
{
    TextCatalogue catalogue;
    catalogue.texts(2);
    BoxRecorder boxes;
    // Created with new because closing it destroys it; an object on the stack would then be
    // destroyed twice.
    auto *about = new SobreWindow(SobreWindow::Mode::About, catalogue, boxes);
    QPointer<SobreWindow> guard(about);

    QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("Image2")), Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1);
    const auto &box = boxes.boxes.first();
    QCOMPARE(box.title, QStringLiteral("About"));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.text, catalogue[TextKey::aboutText1] + QStringLiteral("\r\n\r\n")
                           + catalogue[TextKey::aboutText2]);
    // One empty line between the paragraphs, and the contact line after the
    // line break inside the second.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    // The first paragraph is one line, the separator adds two breaks and the second paragraph
    // holds one more. Three breaks make four lines: first paragraph, empty line, start of the
    // second paragraph, contact line.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).isEmpty());
    QVERIFY(lines.at(3).contains(QStringLiteral("talven@example.org")));
    QVERIFY(about->isVisible());

    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

void TestSobre::openWindowKeepsTheTextsItWasLoadedWith()
{
    TextCatalogue catalogue;
    catalogue.texts(1);
    BoxRecorder boxes;
    SobreWindow about(SobreWindow::Mode::About, catalogue, boxes);
    // Copied before the switch to language 3, since the catalogue gives other texts afterwards.
    const QString hungarianMessage = catalogue[TextKey::aboutText1];

    catalogue.texts(3);
    // The message box opens only now, after the switch, yet must still use the Hungarian texts
    // from when the window was built.
    about.Image2_Click();
    QCOMPARE(about.windowTitle(), QStringLiteral("Névjegy"));
    QCOMPARE(labelText(&about, "Label2"), QStringLiteral("5. Mutató névmások és helyhatározók"));
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(boxes.boxes.first().text.startsWith(hungarianMessage));
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Névjegy"));
}

void TestSobre::programStartsWithSplashAndHandsOver()
{
    BoxRecorder boxes;
    FixedRandom random;
    DrillApp drill(&boxes, &random);
    // The spy must be connected before start(), so that no emission can be missed.
    QSignalSpy mainShown(&drill, &DrillApp::mainWindowShown);
    drill.start();

    QPointer<SobreWindow> splash(drill.sobre());
    QVERIFY(splash);
    QCOMPARE(splash->mode(), SobreWindow::Mode::Splash);
    QVERIFY(!drill.mainWindow());
    QVERIFY(!drill.splashDone());

    QTRY_COMPARE(mainShown.count(), 1);
    QVERIFY(drill.mainWindow()->isVisible());
    // The splash may outlive the signal for a moment, so its destruction needs a wait of its own.
    QTRY_VERIFY(splash.isNull());
    QVERIFY(drill.splashDone());
    QVERIFY(drill.mainWindow()->windowTitle().startsWith(QStringLiteral("TALVEN")));
}

// A timer that fires before the first paint (as it does on a busy machine,
// or on Wayland before the compositor has configured the window) waits for
// the paint.
void TestSobre::splashHandsOverOnlyOnceItHasBeenPainted()
{
    TextCatalogue empty;
    BoxRecorder boxes;
    QPointer<SobreWindow> splash = new SobreWindow(SobreWindow::Mode::Splash, empty, boxes);
    QSignalSpy ending(splash.data(), &SobreWindow::splashEnding);
    QVERIFY(splash->isVisible());

    splash->Timer1_Timer();  // due before any event, so before any paint
    QCOMPARE(ending.count(), 0);
    QVERIFY(splash->isVisible());

    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    // The early timer call emitted nothing; once the window is painted the ending must come
    // exactly once. The spy keeps its count even when the splash is already gone.
    QTRY_COMPARE(ending.count(), 1);
    QTRY_VERIFY(splash.isNull());
}

// A splash painted at once stays until its 20 milliseconds are up.
void TestSobre::splashHandsOverOnlyOnceItsTimeIsUp()
{
    TextCatalogue empty;
    BoxRecorder boxes;
    QPointer<SobreWindow> splash = new SobreWindow(SobreWindow::Mode::Splash, empty, boxes);
    QSignalSpy ending(splash.data(), &SobreWindow::splashEnding);
    auto *timer1 = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    // With the timer stopped, the direct call further down is the only thing that can end the
    // waiting time.
    timer1->stop();  // its time is not up yet

    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    // 50 ms is well beyond the 20 ms interval, so a splash that ended on painting alone would have
    // done so by now.
    QTest::qWait(50);
    QCOMPARE(ending.count(), 0);
    QVERIFY(splash->isVisible());

    splash->Timer1_Timer();
    // Compared without waiting: the window is already painted, so the signal must be emitted
    // within the call itself.
    QCOMPARE(ending.count(), 1);
    QTRY_VERIFY(splash.isNull());
}

void TestSobre::aboutOpensOnceAndReopensFresh()
{
    BoxRecorder boxes;
    FixedRandom random;
    DrillApp drill(&boxes, &random);
    drill.start();
    // sobre() returns the splash or the About box, so the splash must be finished before the calls
    // below can expect the latter.
    QTRY_VERIFY(drill.mainWindow() && drill.splashDone());

    emit drill.mainWindow()->aboutRequested();
    QPointer<SobreWindow> about(drill.sobre());
    QVERIFY(about);
    QCOMPARE(about->mode(), SobreWindow::Mode::About);
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));

    // Moves the logo to frame 2 as a mark. A newly built window would be at frame 1, so finding 2
    // after the second request shows that the open one was kept.
    about->Timer2_Timer();
    emit drill.mainWindow()->aboutRequested();
    QCOMPARE(drill.sobre(), about.data());  // shown again, not re-created
    QCOMPARE(about->logoFrame(), 2);

    about->Command1_Click();
    // The next request must come after the old window is gone, otherwise it would just show that
    // one again.
    QTRY_VERIFY(about.isNull());
    QVERIFY(drill.splashDone());

    emit drill.mainWindow()->aboutRequested();
    QVERIFY(drill.sobre());
    QCOMPARE(drill.sobre()->mode(), SobreWindow::Mode::About);
    QCOMPARE(drill.sobre()->logoFrame(), 1);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSobre)
#include "test_sobre.moc"
