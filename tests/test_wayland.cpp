// The windows on a Wayland compositor (weston, headless), run through
// tests/wayland/run.py: what the compositor does not let a program do is
// neither attempted nor offered, and a maximise request for a window of
// fixed size, which Qt's own title bar sends from its maximise button, does
// not end the program. Run on a screen too small for the windows as
// designed too, where they are zoomed to fit and keep the zoomed size.
#include <QtTest>

#include <QAction>

#include "app/aboutwindow.h"
#include "recording.h"
#include "scriptedrandom.h"
#include "ui/mainwindow.h"

using namespace talven;

namespace {

// Every message Qt or the program writes, which on the learner's desktop
// would go to standard error. A message handler reaches nothing but globals.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
QStringList messages;
QtMessageHandler testHandler = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (testHandler)
        testHandler(type, context, text);
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
                 qPrintable(QGuiApplication::platformName()));
        QApplication::setQuitOnLastWindowClosed(false);
        testHandler = qInstallMessageHandler(recordMessage);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(testHandler);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    }

    void fixedSizeWindowsSurviveAMaximiseRequest_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("main window") << false;
        QTest::newRow("About window") << true;
    }
    void fixedSizeWindowsSurviveAMaximiseRequest()
    {
        QFETCH(bool, about);
        TextCatalogue catalogue;
        catalogue.loadLanguage(english);
        RecordingNotifier notifier;
        ScriptedRandom random;
        std::unique_ptr<QWidget> window;
        if (about) {
            window = std::make_unique<AboutWindow>(AboutWindow::Mode::About, catalogue, notifier);
        } else {
            window = std::make_unique<MainWindow>(catalogue, notifier, random);
            window->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Whole on the screen: at the zoom that fits it where it is small.
        const QSize outer = window->frameGeometry().size();
        const QSize screen = window->screen()->availableGeometry().size();
        QVERIFY2(outer.boundedTo(screen) == outer,
                 qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const QSize fixed = window->size();
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        // What Qt's title bar does when its maximise button is clicked.
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        // The compositor's answer and the way back take a few round trips;
        // a window that kept its size meanwhile would have ended the program.
        QTRY_VERIFY_WITH_TIMEOUT(window->windowState() == Qt::WindowNoState
                                     && window->windowHandle()->windowStates() == Qt::WindowNoState
                                     && window->size() == fixed && window->minimumSize() == fixed
                                     && window->maximumSize() == fixed,
                                 5000);
        QTest::qWait(300);
        QCOMPARE(window->size(), fixed);
        QVERIFY(window->windowHandle()->isExposed());
    }

    // The compositor keeps no window above the others: the item is neither
    // checked nor to be chosen, in every language.
    void onTopIsNotOffered()
    {
        TextCatalogue catalogue;
        RecordingNotifier notifier;
        ScriptedRandom random;
        MainWindow window(catalogue, notifier, random);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *onTop = window.findChild<QAction *>(QStringLiteral("mnuOntop"));
        for (int language : {0, 2, 1}) {
            window.chooseLanguage(language);
            QVERIFY(!onTop->isEnabled());
            QVERIFY(!onTop->isChecked());
            QVERIFY(!onTop->text().isEmpty());
        }
        window.toggleAlwaysOnTop();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!window.isOnTop());
    }

    // The compositor places every window; centre does not try.
    void windowsAreLeftWhereTheCompositorPutsThem()
    {
        TextCatalogue catalogue;
        catalogue.loadLanguage(english);
        RecordingNotifier notifier;
        ScriptedRandom random;
        MainWindow window(catalogue, notifier, random);
        AboutWindow about(AboutWindow::Mode::About, catalogue, notifier);
        QVERIFY(!window.testAttribute(Qt::WA_Moved));
        QVERIFY(!about.testAttribute(Qt::WA_Moved));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(&about));
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
