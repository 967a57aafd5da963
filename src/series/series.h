#pragma once

#include <QString>

#include "content/questionstate.h"
#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "series/notifier.h"
#include "series/seriesview.h"

namespace talven {

constexpr int itemsPerSeries = 25;

// A series of 25 items: Start, the question step, the draws, answer
// checking, marks, log and score. Knows nothing of widgets; it talks to the
// window through SeriesView and to the learner's message boxes through Notifier.
class Series {
public:
    Series(SeriesView &view, Notifier &notifier, const TextCatalogue &catalogue,
           RandomSource &random);

    // Main-window load: chosenSet 6, number 1, empty plural ending.
    void windowLoaded();
    // Main-window unload: running and vowelPos to 0.
    void windowUnloaded();

    void Start_Click();
    void Nex_Click();
    void Solution_Click();
    // A click on the relation-set list; `selectedIndex` is the selected
    // entry's position, -1 when none is selected. `startEnabled` tells
    // whether the Start button is enabled (no series running).
    void Combo1_Click(int selectedIndex, bool startEnabled);

    // The steps behind the handlers, exposed for tests.
    void question();
    void valt(int selectedIndex);
    void draw(int lowest, int highest);
    void randa(int lowest, int highest);
    void vox();
    void pick(int lowest, int highest);
    void sp(const QString &search);
    void wrong();
    void score();

    const QuestionState &state() const { return q_; }
    QuestionState &state() { return q_; }
    const QString &log() const { return log_; }
    bool isRunning() const { return q_.running == 1; }

private:
    void setNextItem();  // the draws of the next item and the item on screen
    void endSeries();    // after item 25: back to the idle state

    SeriesView &view_;
    Notifier &notifier_;
    const TextCatalogue &catalogue_;
    RandomSource &random_;
    QuestionState q_;
    QString log_;
};

}  // namespace talven
