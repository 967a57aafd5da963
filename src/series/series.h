#pragma once

#include <QString>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "lang/spoken.h"
#include "series/diagnosis.h"
#include "series/itemdrawer.h"
#include "series/notifier.h"
#include "series/practice.h"
#include "series/seriesstate.h"
#include "series/seriesview.h"
#include "series/speaker.h"

namespace talven {

constexpr int itemsPerSeries = 25;

// A series of 25 items: Start, the question step, the draws, answer
// checking, marks, log and score. Knows nothing of widgets; it talks to the
// window through SeriesView, to the learner's message boxes through Notifier
// and to a voice through Speaker.
class Series {
public:
    Series(SeriesView &view, Notifier &notifier, const TextCatalogue &catalogue,
           RandomSource &random);

    // Starts a series with its first item; does nothing while one runs.
    void start();
    // Starts a practice series of the items that went wrong in the last
    // series that ended, and of others like them (practiceItems); does
    // nothing while a series runs or when nothing went wrong.
    void startPractice();
    // Whether a practice series can start now: no series runs, and the
    // last one that ended had wrong tries or solutions shown. Nothing of it
    // outlives the program.
    bool canPractise() const { return !isRunning() && !lastMissed_.empty(); }
    // The items that went wrong in the last series that ended, in order.
    const std::vector<MissedItem> &missedItems() const { return lastMissed_; }
    // Checks `typed`, the answer box's text, against the item: the next item
    // when it is right, a beep, a message and a "!" when it is not. Does
    // nothing while no series runs.
    void checkAnswer(const QString &typed);
    // Shows the expected answer and adds a "*".
    void showSolution();
    // A click on the relation-set list; `selectedIndex` is the selected
    // entry's position, -1 when none is selected. While a series runs the
    // set stays and the learner is told so.
    void relationSetClicked(int selectedIndex);
    // The window is closing: no series runs any more.
    void stop();
    // Whether the wrong-answer message explains the rule an answer breaks,
    // where the drill can name one; on at every start.
    void setExplainMistakes(bool explain) { explainsMistakes_ = explain; }
    bool explainsMistakes() const { return explainsMistakes_; }
    // The dialogue language has changed: the item's description follows it.
    void describeItemAgain();
    // The voice that says the right phrase after a right answer and the
    // solution when Solution shows it; none (the default) says nothing.
    void speakThrough(Speaker *speaker) { speaker_ = speaker; }
    // Whether the phrases are said without being asked for.
    void setSpeakAnswers(bool speak) { speaksAnswers_ = speak; }
    bool speaksAnswers() const { return speaksAnswers_; }
    // Says the phrase said last (or that would have been said with speech
    // off) once more; nothing before the first.
    void sayAgain();
    const QString &lastPhrase() const { return lastPhrase_; }

    const SeriesState &state() const { return state_; }
    const QString &log() const { return log_; }
    bool isRunning() const { return state_.running; }

private:
    void nextQuestion();  // logs the item just finished, then the next item or the end
    void setNextItem();   // the draws of the next item and the item on screen
    void endSeries();     // after item 25: back to the idle state
    void chooseRelationSet(int selectedIndex);
    void reportWrongAnswer(const Diagnosis &verdict);
    // The item on screen went wrong: a wrong try, with the rule it breaks
    // where one is named, or the solution shown.
    void noteMistake(const Diagnosis *verdict);
    // The wrong-answer message, with the explanation of `verdict` when
    // mistakes are explained.
    QString wrongAnswerMessage(const Diagnosis &verdict) const;
    void updateScore();
    QString shownNoun() const;  // the noun as the noun label shows it
    QString itemInWords() const;
    // The score in words: `key` with the counts and the percentage.
    QString scoreInWords(SpokenKey key) const;
    void speak(const QString &phrase);

    SeriesView &view_;
    Notifier &notifier_;
    const TextCatalogue &catalogue_;
    RandomSource &random_;
    ItemDrawer drawer_;
    std::vector<DrawnItem> practice_;     // the items of a practice series while it runs
    std::vector<MissedItem> missed_;      // the items gone wrong so far in this series
    std::vector<MissedItem> lastMissed_;  // those of the last series that ended
    std::optional<MissedItem> missing_;   // the item on screen, once it has gone wrong
    bool practiceAccepted_ = false;       // the learner chose a practice series at the end
    SeriesState state_;
    QString log_;
    bool explainsMistakes_ = true;
    Speaker *speaker_ = nullptr;
    bool speaksAnswers_ = true;
    QString lastPhrase_;  // the phrase said last, for sayAgain()
};

}  // namespace talven
