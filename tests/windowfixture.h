#pragma once

// The real main window on the offscreen platform, with a notifier that
// records its message boxes instead of blocking, and a random source that
// plays back the draws a test asks for.

#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "recording.h"
#include "scriptedrandom.h"
#include "ui/mainwindow.h"

namespace talven {

// One item of a series from set 6 (relations 0-30), as the four draws of
// the question step take it: relation, number, noun (one the relation
// admits), pronoun.
struct ScriptedItem {
    int relation;
    bool plural;
    int noun;
    bool ez;
};

class WindowFixture {
public:
    explicit WindowFixture(MainWindow::Showing showing = MainWindow::Showing::Later)
        : window(catalogue, notifier, random, showing)
    {}

    // Shown and active, so that focus and mouse movement behave as on screen.
    bool showAndActivate()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    template <typename T = QWidget>
    T *find(const char *name) const
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    QAction *action(const char *name) const { return find<QAction>(name); }
    QLineEdit *box(const char *name) const { return find<QLineEdit>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    QWidget *client() const { return window.centralWidget(); }

    void script(const ScriptedItem &item)
    {
        random.push({rFor(item.relation, *relationsOfSet(allRelationSets)),
                     rFor(item.plural ? 5 : 1, 1, 6), rForNoun(item.noun, item.relation),
                     rFor(item.ez ? 1 : 2, 1, 2)});
    }

    // Types into the answer box as the learner does, then presses Enter.
    void answer(const QString &keys)
    {
        QLineEdit *text1 = box("Text1");
        text1->clear();
        QTest::keyClicks(text1, keys);
        QTest::keyClick(text1, Qt::Key_Return);
    }

    const SeriesState &state() const { return window.series().state(); }
    // The notifier's last record, empty when there is none.
    QString lastEvent() const
    {
        return notifier.events().isEmpty() ? QString() : notifier.events().last();
    }

    TextCatalogue catalogue;
    RecordingNotifier notifier;
    // With nothing queued every draw takes r = 0: relation 0 (in), singular,
    // noun 0 (ebédlő), ez; the answer is "ebben az ebédlőben".
    ScriptedRandom random;
    MainWindow window;
};

}  // namespace talven
