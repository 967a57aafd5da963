// The whole program driven by a monkey: long runs of random learner input
// from fixed seeds against the real main window and About window, with
// every invariant of the series, the window and the language checked after
// each event (monkey/monkey.cpp, monkey/model.cpp). A run is reproducible
// from its seed; a failure names the seed, the event and the last actions
// that led to it.
//
// TALVEN_MONKEY_EVENTS sets the number of events of all runs together
// (default 20000); TALVEN_MONKEY_SEED runs one seed of one's own instead of
// the fixed ones.
#include <QtTest>

#include "monkey/input.h"
#include "monkey/monkey.h"

using namespace talven;

namespace {

constexpr int defaultEventCount = 20000;
constexpr quint32 fixedSeeds[] = {0x7a17e5U, 0x5eed0001U, 0xc0ffeeU, 20250611U};

int configuredEventCount()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TALVEN_MONKEY_EVENTS", &ok);
    return ok && events > 0 ? events : defaultEventCount;
}

// The offscreen platform cannot raise a window or grab the keyboard, and
// says so each time the About window is shown again or a drop-down list
// opens; everything else goes on to Qt Test.
QtMessageHandler &qtTestHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}
void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support grabbing the keyboard"))
        return;
    qtTestHandler()(type, context, message);
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

    Figures figures_;

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        qtTestHandler() = qInstallMessageHandler(dropOffscreenWarnings);
    }

    // The monkey's own check of backspace: a pair split by backspace is a
    // fault, a lone surrogate that the paste held is not.
    void surrogateSplitCheck_data()
    {
        const QString high(QChar(char16_t(0xD83D)));
        const QString low(QChar(char16_t(0xDE00)));
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("split");
        QTest::newRow("pair split") << "ab" + high + low << "ab" + high << true;
        QTest::newRow("pair taken whole") << "ab" + high + low << "ab" << false;
        QTest::newRow("pasted lone high, later letters taken") << "ab" + high + "cd"
                                                               << "ab" + high << false;
        QTest::newRow("pasted lone high, then a pair split")
            << "ab" + high + high + low << "ab" + high + high << true;
        QTest::newRow("pasted lone high before a lone low")
            << "a" + high + "b" + low << "a" + high << false;
        QTest::newRow("all taken") << high + low << "" << false;
    }
    void surrogateSplitCheck()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, split);
        QCOMPARE(backspaceSplitPair(before, after), split);
    }

    void randomLearner_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("events");
        const int total = configuredEventCount();
        bool own = false;
        const quint32 ownSeed = quint32(qEnvironmentVariableIntValue("TALVEN_MONKEY_SEED", &own));
        if (own) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(ownSeed))) << ownSeed << total;
            return;
        }
        const int runs = int(std::size(fixedSeeds));
        for (int i = 0; i < runs; ++i) {
            const int events = total / runs + (i < total % runs ? 1 : 0);
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(fixedSeeds[i])))
                << fixedSeeds[i] << events;
        }
    }

    void randomLearner()
    {
        QFETCH(quint32, seed);
        QFETCH(int, events);
        const QString failure = runMonkey(seed, events, figures_);
        if (!failure.isEmpty()) {
            for (const QString &line : failure.split(u'\n'))
                qWarning("%s", qPrintable(line));
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure.section(u'\n', 0, 0)));
    }

    void cleanupTestCase()
    {
        const double meanMs =
            figures_.events ? double(figures_.handlingNs) / 1e6 / double(figures_.events) : 0.0;
        qInfo(
            "monkey: %lld events (%lld key presses), %lld series started, %lld completed, %lld right and %lld "
            "near-miss answers, %lld language changes during a series, %lld relation sets chosen, %lld clicks "
            "on the locked list, About opened %lld and closed %lld times, %lld About messages, "
            "%lld invariant checks, largest paste %lld characters, mean event %.3f ms, "
            "slowest event %.1f ms: %s; slowest single key or mouse event %.1f ms: %s",
            figures_.events, figures_.keys, figures_.seriesStarted, figures_.seriesCompleted,
            figures_.rightAnswers, figures_.wrongAnswers, figures_.languageChangesInSeries,
            figures_.setsChosen, figures_.lockedListClicks, figures_.aboutOpened,
            figures_.aboutClosed, figures_.aboutMessages, figures_.checks, figures_.largestPaste,
            meanMs, double(figures_.slowestNs) / 1e6, qPrintable(figures_.slowestAction),
            double(slowestInput().ns) / 1e6, qPrintable(slowestInput().what));
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
