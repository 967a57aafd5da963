/*
 * Drives the about window in its two modes, Splash and About, first alone with a catalogue and a
 * notifier whose recorded events the tests read, then through DrillApp, which makes the window
 * itself. Child widgets are found by object name, so a test depends on those names staying as they
 * are. A window that closes deletes itself: tests that close one make it with new and watch a
 * QPointer turn null, the others keep it on the stack and leave it open. Timers, painting and
 * deletion need the event loop, which runs only inside the QTRY and QTest::qWait calls, and
 * several checks rely on nothing having run before them.
 */
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/aboutwindow.h"
#include "app/drillapp.h"
#include "catalogues.h"
#include "lang/catalogue.h"
#include "recording.h"
#include "scriptedrandom.h"
#include "ui/mainwindow.h"

using namespace talven;

namespace {

// An absent label gives a text that names it, so that a comparison fails with the name in its
// output instead of reading through a null pointer.
QString labelText(const QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs the slots in the order of their declaration, and a slot whose name ends in _data
// fills the rows for the slot of the same name without it.
class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void splashShowsTheLayoutTexts();
    void aboutModeTakesTheCurrentLanguage_data();
    void aboutModeTakesTheCurrentLanguage();
    void logoCyclesThroughThreeFrames();
    void notebookShowsTheAboutMessage();
    void aboutFromTheKeyboardAndByEar();
    void openWindowKeepsTheTextsItWasLoadedWith();
    void programStartsWithSplashAndHandsOver();
    void splashHandsOverOnlyOnceItHasBeenPainted();
    void splashHandsOverOnlyOnceItsTimeIsUp();
    void aboutOpensOnceAndReopensFresh();
};

void TestAboutWindow::splashShowsTheLayoutTexts()
{
    TextCatalogue empty;  // the splash comes before the first load
    RecordingNotifier boxes;
    AboutWindow splash(AboutWindow::Mode::Splash, empty, boxes);

    // The catalogue is empty, so the label texts compared below can only be the window's own,
    // while the title stays empty.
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
        // The width is measured in the label's own font, so the check holds for whatever face the
        // system resolved, and contentsRect leaves out the label's frame and margins.
        const auto *label = splash.findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text())
                     <= label->contentsRect().width(),
                 name);
    }
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    // The button exists in this mode too and is only hidden, so the pointer may be read here.
    QVERIFY(!splash.findChild<QPushButton *>(QStringLiteral("Command1"))->isVisible());
    QCOMPARE(splash.logoFrame(), 1);
    QCOMPARE(splash.size(), QSize(414, 239));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(!splash.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Nothing in this test runs the event loop, so Timer1 is still active here even if the checks
    // above took longer than its 20 milliseconds.
    auto *timer1 = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer2 = splash.findChild<QTimer *>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer1->isActive());
    QCOMPARE(timer1->interval(), 20);
    QVERIFY(timer2 && timer2->isActive());
    QCOMPARE(timer2->interval(), 700);
}

// The languages are written out, not read from dialogueLanguages, so a language added to that
// table needs a row of its own here.
void TestAboutWindow::aboutModeTakesTheCurrentLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Hungarian") << hungarian;
    QTest::newRow("English") << english;
    QTest::newRow("Spanish") << spanish;
    QTest::newRow("German") << german;
}

void TestAboutWindow::aboutModeTakesTheCurrentLanguage()
{
    QFETCH(Language, language);
    const TextCatalogue catalogue = catalogueIn(language);
    RecordingNotifier boxes;
    // This window lives on the stack, so the test must not close it or press Command1: closing
    // makes the window delete itself, which is for objects made with new.
    AboutWindow about(AboutWindow::Mode::About, catalogue, boxes);

    QCOMPARE(about.windowTitle(), catalogue[TextKey::aboutCaption]);
    QCOMPARE(labelText(&about, "Label5"), catalogue[TextKey::subtitleText]);
    QCOMPARE(labelText(&about, "Label6"), catalogue[TextKey::moreInfoText]);
    const auto *moreInfo = about.findChild<QLabel *>(QStringLiteral("Label6"));
    QVERIFY(QFontMetrics(moreInfo->font()).horizontalAdvance(moreInfo->text())
            <= moreInfo->contentsRect().width());
    QCOMPARE(labelText(&about, "Label2"), catalogue[TextKey::exerciseTitleText]);
    QVERIFY(about.findChild<QPushButton *>(QStringLiteral("Command1"))->isVisible());
    QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
    // No event has been processed yet, so in this mode the icon does not wait for the first paint,
    // as the splash's does.
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY(!about.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(about.findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
    QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestAboutWindow::logoCyclesThroughThreeFrames()
{
    const TextCatalogue catalogue = catalogueIn(english);
    RecordingNotifier boxes;
    AboutWindow about(AboutWindow::Mode::About, catalogue, boxes);
    // The frames count from 1. Four steps give 2, 3, 1, 2: the third shows the return from 3 to 1,
    // the fourth that the cycle goes on from there. The steps are called directly, and without an
    // event loop no timer can add one.
    QList<int> seen{about.logoFrame()};
    for (int tick = 0; tick < 4; ++tick) {
        about.showNextLogoFrame();
        seen << about.logoFrame();
    }
    QCOMPARE(seen, (QList<int>{1, 2, 3, 1, 2}));
}

void TestAboutWindow::notebookShowsTheAboutMessage()
{
    const TextCatalogue catalogue = catalogueIn(english);
    RecordingNotifier boxes;
    auto *about = new AboutWindow(AboutWindow::Mode::About, catalogue, boxes);
    QPointer<AboutWindow> guard(about);

    QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("Image2")), Qt::LeftButton);
    const QString text = catalogue[TextKey::aboutText1] + QStringLiteral("\r\n\r\n")
                         + catalogue[TextKey::aboutText2];
    // Comparing the whole list also proves that one click gives one message and nothing else.
    QCOMPARE(boxes.events(), QStringList{QStringLiteral("message:Information:%1:%2")
                                             .arg(catalogue[TextKey::aboutCaption], text)});
    // One empty line between the paragraphs, and the contact line after the
    // line break inside the second.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // aboutText1 holds no line break and aboutText2 holds one, so the split gives the first
    // paragraph, the empty line, the invitation and the contact line: 4 parts.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).isEmpty());
    QVERIFY(lines.at(3).contains(QStringLiteral("talven@example.org")));
    QVERIFY(about->isVisible());

    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    // The deletion may come only with a later round of the event loop, hence the wait.
    QTRY_VERIFY(guard.isNull());
}

// A screen reader meets a dialog; Tab leads from OK to the notebook, which
// is a button that Enter and Space press.
void TestAboutWindow::aboutFromTheKeyboardAndByEar()
{
    const TextCatalogue catalogue = catalogueIn(hungarian);
    RecordingNotifier boxes;
    auto *about = new AboutWindow(AboutWindow::Mode::About, catalogue, boxes);
    QPointer<AboutWindow> guard(about);
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // focus checks below need the activation to have happened.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), catalogue[TextKey::aboutCaption]);

    auto *ok = about->findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *notebook = about->findChild<QLabel *>(QStringLiteral("Image2"));
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), notebook);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(notebook);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), catalogue[TextKey::aboutCaption]);

    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(notebook, key);
    // One message for each of the two keys: neither is ignored, and neither counts twice.
    QCOMPARE(boxes.messageCount, 2);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press through the accessibility interface may take effect after the call returns, so
    // this count is waited for, unlike the one for the keys.
    QTRY_COMPARE(boxes.messageCount, 3);
    QVERIFY(about->isVisible());
    about->close();
    QTRY_VERIFY(guard.isNull());
}

void TestAboutWindow::openWindowKeepsTheTextsItWasLoadedWith()
{
    // A second catalogue keeps the Hungarian texts for comparison, because the one handed to the
    // window is reloaded in Spanish below.
    const TextCatalogue hungarianTexts = catalogueIn(hungarian);
    TextCatalogue catalogue = catalogueIn(hungarian);
    RecordingNotifier boxes;
    AboutWindow about(AboutWindow::Mode::About, catalogue, boxes);

    catalogue.loadLanguage(spanish);
    about.showAboutMessage();
    QCOMPARE(about.windowTitle(), hungarianTexts[TextKey::aboutCaption]);
    QCOMPARE(labelText(&about, "Label2"), hungarianTexts[TextKey::exerciseTitleText]);
    QCOMPARE(boxes.messageCount, 1);
    // The start of the message is enough: its title and first paragraph would already be Spanish
    // if the window read the catalogue anew.
    QVERIFY(boxes.events().first().startsWith(
        QStringLiteral("message:Information:%1:%2")
            .arg(hungarianTexts[TextKey::aboutCaption], hungarianTexts[TextKey::aboutText1])));
}

void TestAboutWindow::programStartsWithSplashAndHandsOver()
{
    RecordingNotifier boxes;
    ScriptedRandom random;
    DrillApp drill(&boxes, &random);
    // The spy is connected before start(), so the signal cannot be missed.
    QSignalSpy mainShown(&drill, &DrillApp::mainWindowShown);
    drill.start();

    QPointer<AboutWindow> splash(drill.aboutWindow());
    QVERIFY(splash);
    QCOMPARE(splash->mode(), AboutWindow::Mode::Splash);
    QVERIFY(!drill.mainWindow());
    QVERIFY(!drill.splashDone());

    // The wait runs the event loop, which lets the splash paint and its timer fire; both must
    // happen before the main window appears.
    QTRY_COMPARE(mainShown.count(), 1);
    QVERIFY(drill.mainWindow()->isVisible());
    QTRY_VERIFY(splash.isNull());
    QVERIFY(drill.splashDone());
    QVERIFY(drill.mainWindow()->windowTitle().startsWith(QStringLiteral("TALVEN")));
}

// A timer that fires before the first paint (as it does on a busy machine,
// or on Wayland before the compositor has configured the window) waits for
// the paint.
void TestAboutWindow::splashHandsOverOnlyOnceItHasBeenPainted()
{
    TextCatalogue empty;
    RecordingNotifier boxes;
    QPointer<AboutWindow> splash = new AboutWindow(AboutWindow::Mode::Splash, empty, boxes);
    QSignalSpy ending(splash.data(), &AboutWindow::splashEnding);
    QVERIFY(splash->isVisible());

    splash->endSplash();  // due before any event, so before any paint
    // The call alone ends nothing, since the event loop has not yet delivered a paint.
    QCOMPARE(ending.count(), 0);
    QVERIFY(splash->isVisible());

    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    QTRY_COMPARE(ending.count(), 1);
    QTRY_VERIFY(splash.isNull());
}

// A splash painted at once stays until its 20 milliseconds are up.
void TestAboutWindow::splashHandsOverOnlyOnceItsTimeIsUp()
{
    TextCatalogue empty;
    RecordingNotifier boxes;
    QPointer<AboutWindow> splash = new AboutWindow(AboutWindow::Mode::Splash, empty, boxes);
    QSignalSpy ending(splash.data(), &AboutWindow::splashEnding);
    auto *timer1 = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    // Stopped before any event is processed, Timer1 can never fire here, so only the explicit
    // endSplash() below marks the time as up.
    timer1->stop();  // its time is not up yet

    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    // 50 milliseconds are more than twice the timer's 20, so a splash that ended by its paint
    // alone would be gone by now.
    QTest::qWait(50);
    QCOMPARE(ending.count(), 0);
    QVERIFY(splash->isVisible());
    // The icon and the hourglass come with the first paint and stay while
    // the splash waits.
    QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
    QVERIFY(!splash->windowIcon().isNull());

    splash->endSplash();
    // The splash has been painted, so the signal comes within the call and needs no waiting.
    QCOMPARE(ending.count(), 1);
    QTRY_VERIFY(splash.isNull());
}

void TestAboutWindow::aboutOpensOnceAndReopensFresh()
{
    RecordingNotifier boxes;
    ScriptedRandom random;
    DrillApp drill(&boxes, &random);
    drill.start();
    // Both conditions are needed: until the splash is done, aboutWindow() may still give the
    // splash.
    QTRY_VERIFY(drill.mainWindow() && drill.splashDone());

    emit drill.mainWindow()->aboutRequested();
    QPointer<AboutWindow> about(drill.aboutWindow());
    QVERIFY(about);
    QCOMPARE(about->mode(), AboutWindow::Mode::About);
    // No language has been chosen in this run, so the window opens in the language the program
    // starts with, English.
    QCOMPARE(about->windowTitle(), catalogueIn(english)[TextKey::aboutCaption]);

    // Moving the logo to frame 2 marks this window: a re-created one would be back at frame 1, as
    // the reopened window is at the end.
    about->showNextLogoFrame();
    emit drill.mainWindow()->aboutRequested();
    QCOMPARE(drill.aboutWindow(), about.data());  // shown again, not re-created
    QCOMPARE(about->logoFrame(), 2);

    about->closeAbout();
    QTRY_VERIFY(about.isNull());
    QVERIFY(drill.splashDone());

    emit drill.mainWindow()->aboutRequested();
    QVERIFY(drill.aboutWindow());
    QCOMPARE(drill.aboutWindow()->mode(), AboutWindow::Mode::About);
    QCOMPARE(drill.aboutWindow()->logoFrame(), 1);
}

// QTEST_MAIN makes the QApplication that widgets need. The .moc file is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAboutWindow)
#include "test_aboutwindow.moc"
