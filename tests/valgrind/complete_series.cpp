// One complete run of the program for Valgrind's memcheck: the splash
// hands over to the main window, the About window opens, shows its message
// and closes, and a series of 25 items is answered through the window's
// keys and buttons, with a wrong answer, a revealed solution, a language
// change and the character list on the way; then both windows close. Every
// path allocates and frees what a learner's session does.
//
// TALVEN_MEMCHECK_ITEMS answers only that many items (1-25) and leaves the
// series running, for a quicker look.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/aboutwindow.h"
#include "app/drillapp.h"
#include "recording.h"
#include "scriptedrandom.h"
#include "series/series.h"
#include "ui/mainwindow.h"

using namespace talven;

namespace {

// The keys that type `answer` on an English keyboard: every accented
// letter by its substitution key, so that Qt Test can type them.
QString keysFor(const QString &answer)
{
    static const QString letters = QStringLiteral("áéíóöőúüű");
    static const QString keys = QStringLiteral("';`=0[]-\\");
    QString typed;
    for (const QChar c : answer) {
        const qsizetype at = letters.indexOf(c);
        typed += at >= 0 ? keys.at(at) : c;
    }
    return typed;
}

int itemsToAnswer()
{
    bool ok = false;
    const int items = qEnvironmentVariableIntValue("TALVEN_MEMCHECK_ITEMS", &ok);
    return ok && items >= 1 && items <= itemsPerSeries ? items : itemsPerSeries;
}

}  // namespace

class TestCompleteSeries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void sessionFromSplashToTheEndOfASeries()
    {
        RecordingNotifier notifier;
        ScriptedRandom random(ScriptedRandom::Seed{5U});
        auto app = std::make_unique<DrillApp>(&notifier, &random);
        app->start();
        QTRY_VERIFY(app->mainWindow() && app->splashDone() && !app->aboutWindow());
        MainWindow *window = app->mainWindow();
        if (!window)
            QFAIL("the main window is up");
        auto find = [window](const char *name) {
            return window->findChild<QWidget *>(QLatin1String(name));
        };
        auto *answer = qobject_cast<QLineEdit *>(find("Text1"));
        auto *next = qobject_cast<QPushButton *>(find("Nex"));

        // About, in Hungarian: its message, then OK.
        window->findChild<QAction *>(QStringLiteral("lang0"))->trigger();
        window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QPointer<AboutWindow> about(app->aboutWindow());
        QVERIFY(about);
        QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("Image2")), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QTRY_VERIFY(about.isNull());

        QTest::mouseClick(qobject_cast<QPushButton *>(find("Command9")), Qt::LeftButton);
        QTest::mouseClick(qobject_cast<QPushButton *>(find("Start")), Qt::LeftButton);
        const int items = itemsToAnswer();
        for (int item = 1; item <= items; ++item) {
            const SeriesState &state = window->series().state();
            QCOMPARE(state.itemNo, item);
            QTest::mouseMove(answer);
            if (item == 1) {
                QTest::keyClicks(answer, QStringLiteral("  rossz  "));
                QTest::keyClick(answer, Qt::Key_Return);
                QCOMPARE(state.marks, QStringLiteral("!"));
            } else if (item == 2) {
                QTest::mouseClick(qobject_cast<QPushButton *>(find("Solution")), Qt::LeftButton);
            } else if (item == 12) {
                window->findChild<QAction *>(QStringLiteral("lang2"))->trigger();
            }
            answer->clear();
            QTest::keyClicks(answer, keysFor(state.expectedAnswer));
            if (item % 2)
                QTest::keyClick(answer, Qt::Key_Return);
            else
                QTest::mouseClick(next, Qt::LeftButton);
        }
        const QString log = qobject_cast<QTextEdit *>(find("Text4"))->toPlainText();
        QCOMPARE(log.count(QStringLiteral("; ")), items);
        if (items == itemsPerSeries) {
            QVERIFY(!window->series().state().running);
            QCOMPARE(qobject_cast<QLineEdit *>(find("Text2"))->text(), QStringLiteral("23/25"));
        }

        QVERIFY(window->close());
        app.reset();
        // The wrong answer's beep and message, the solution, and at the end
        // the beep, the end message and the offer of a practice series,
        // which the recorder declines.
        QCOMPARE(notifier.events().size(), items == itemsPerSeries ? 7 : 4);
        if (items == itemsPerSeries)
            QVERIFY(notifier.events().last().startsWith(QStringLiteral("question:")));
    }
};

QTEST_MAIN(TestCompleteSeries)
#include "complete_series.moc"
