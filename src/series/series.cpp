#include "series/series.h"

#include "content/relations.h"
#include "content/vocabulary.h"
#include "series/answer.h"

namespace talven {

Series::Series(SeriesView &view, Notifier &notifier, const TextCatalogue &catalogue,
               RandomSource &random)
    : view_(view), notifier_(notifier), catalogue_(catalogue), random_(random), drawer_(random)
{}

void Series::stop() { state_.running = false; }

void Series::start()
{
    // Start is disabled while a series runs; should a click arrive anyway it
    // must not restart the counters in the middle of the series.
    if (isRunning())
        return;
    view_.setRelationSetListEnabled(false);
    view_.setNextEnabled(true);
    view_.setNextDefault(true);
    state_.correct = 0;
    missed_.clear();
    missing_.reset();
    nextQuestion();
    state_.running = true;
    state_.expectedAnswer = state_.phrase.answer();
    view_.showScore(QString(), QString());
    view_.setAnswerText(QString());
    view_.focusAnswer();
    view_.setStartEnabled(false);
}

void Series::startPractice()
{
    if (!canPractise())
        return;
    practice_ = practiceItems(lastMissed_, itemsPerSeries, random_);
    start();
}

void Series::noteMistake(const Diagnosis *verdict)
{
    if (!isRunning() || state_.itemNo <= 0)
        return;
    if (!missing_)
        missing_ = MissedItem{state_.item, state_.phrase.drawnPronoun, {}};
    if (verdict && verdict->rule)
        missing_->mistakes.emplace_back(*verdict->rule, verdict->explanation);
}

void Series::nextQuestion()
{
    if (missing_) {
        missed_.push_back(std::move(*missing_));
        missing_.reset();
    }
    if (state_.itemNo > 0) {
        // Only the new entry goes to the window: the log before it stays as
        // it is shown.
        const QString entry = state_.expectedAnswer + state_.marks + QStringLiteral("; ");
        log_ += entry;
        view_.appendToLog(entry);
    } else {
        log_.clear();
        view_.showLog(log_);
    }
    state_.marks.clear();
    // Every item gets a phrase of its own, so nothing of a plural item is
    // carried on; after the last item the expected answer is still that
    // item's whole phrase, which Solution shows while no series runs.
    view_.setAnswerText(QString());
    updateScore();
    if (state_.itemNo < itemsPerSeries) {
        // The result of the answer first, then the item it leads to.
        if (state_.running && state_.itemNo > 0)
            view_.announce(scoreInWords(SpokenKey::rightAnnouncement));
        setNextItem();
    } else {
        endSeries();
    }
}

void Series::setNextItem()
{
    ++state_.itemNo;
    view_.showQuestionNumber(QString::number(state_.itemNo));
    // A practice series has its items drawn already.
    const auto practiceIndex = static_cast<std::size_t>(state_.itemNo - 1);
    const DrawnItem drawn = practiceIndex < practice_.size() ? practice_[practiceIndex]
                                                             : drawer_.next(state_.chosenSet);
    state_.item = drawn.item;
    view_.showRelationPicture(state_.item.relation);
    view_.focusAnswer();
    const QString noun = nounAt(state_.item.nounIndex);
    if (noun.isEmpty())
        return;
    view_.showNoun(noun);
    state_.phrase = drawn.phrase;
    view_.showPronoun(state_.phrase.drawnPronoun);
    if (state_.item.number == pluralNumber)
        view_.showNoun(drawn.shownNoun());
    const QString item = itemInWords();
    view_.describeItem(item);
    view_.announce(item);
}

QString Series::itemInWords() const
{
    const Language language = catalogue_.language();
    return spokenText(SpokenKey::itemAnnouncement, language)
        .arg(QString::number(state_.itemNo), QString::number(itemsPerSeries), shownNoun(),
             relationMeaning(state_.item.relation, language), state_.phrase.drawnPronoun);
}

QString Series::shownNoun() const { return DrawnItem{state_.item, state_.phrase}.shownNoun(); }

QString Series::scoreInWords(SpokenKey key) const
{
    const int answered = state_.itemNo;
    const double percent = answered > 0 ? 100.0 * state_.correct / answered : 0.0;
    return spokenText(key, catalogue_.language())
        .arg(QString::number(state_.correct), QString::number(answered), scorePercent(percent));
}

void Series::describeItemAgain()
{
    if (isRunning() && state_.itemNo > 0)
        view_.describeItem(itemInWords());
}

void Series::endSeries()
{
    // Told after the end message, which comes first; itemNo is reset below.
    const QString finalScore = scoreInWords(SpokenKey::endAnnouncement);
    lastMissed_ = std::move(missed_);
    missed_.clear();
    practice_.clear();
    notifier_.beep();
    state_.itemNo = 0;
    state_.running = false;
    view_.setAnswerText(QString());
    view_.describeItem(QString());
    view_.setRelationSetListEnabled(true);
    view_.setNextDefault(false);
    view_.setNextEnabled(false);
    notifier_.message(catalogue_[TextKey::seriesEndMsg], MessageIcon::Critical,
                      catalogue_[TextKey::titleText]);
    view_.setStartEnabled(true);
    view_.showNoun(QString());
    view_.focusStart();
    view_.showPronoun(QString());
    view_.showRelationPicture(-1);
    view_.announce(finalScore);
    // The end message stays as it is; a practice series is offered after
    // it, and starts once the answer that ended this series is done with.
    practiceAccepted_ =
        canPractise()
        && notifier_.ask(catalogue_[TextKey::practiseQuestion],
                         catalogue_[TextKey::practiseCaption], catalogue_[TextKey::practiseLater],
                         catalogue_[TextKey::titleText]);
}

void Series::relationSetClicked(int selectedIndex)
{
    if (!isRunning()) {
        chooseRelationSet(selectedIndex);
        return;
    }
    notifier_.message(catalogue_[TextKey::settingsLockedMsg], MessageIcon::Exclamation,
                      catalogue_[TextKey::titleText]);
    view_.focusAnswer();
}

void Series::chooseRelationSet(int selectedIndex)
{
    // List position 0 is set 1, and so on; no selection keeps the set.
    if (selectedIndex >= 0 && selectedIndex < relationSetCount)
        state_.chosenSet = selectedIndex + 1;
}

}  // namespace talven
