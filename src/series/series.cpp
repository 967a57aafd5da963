#include "series/series.h"

#include "content/relations.h"
#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"

namespace talven {

namespace {

// A number draw of 1 to 4 gives a singular item, 5 or 6 a plural one, so an
// item is plural with chance one in three.
constexpr qint16 lastSingularRoll = 4;
constexpr qint16 singularNumber = 1;
constexpr qint16 pluralNumber = 2;
// The set in force before the learner chooses one: suffixes and postpositions.
constexpr RelationSet allRelations = 6;

}  // namespace

Series::Series(SeriesView &view, Notifier &notifier, const TextCatalogue &catalogue,
               RandomSource &random)
    : view_(view), notifier_(notifier), catalogue_(catalogue), random_(random)
{}

void Series::windowLoaded()
{
    q_.chosenSet = allRelations;
    q_.number = singularNumber;
    q_.pluralEnding.clear();
}

void Series::windowUnloaded()
{
    q_.running = 0;
    q_.vowelPos = 0;
}

void Series::Start_Click()
{
    // Start is disabled while a series runs; should a click arrive anyway it
    // must not restart the counters in the middle of the series.
    if (isRunning())
        return;
    view_.setRelationSetListEnabled(false);
    view_.setNextEnabled(true);
    view_.setNextDefault(true);
    q_.correct = 0;
    q_.nounList = szolista();
    question();
    q_.running = 1;
    q_.expectedAnswer = composeAnswer(q_);
    view_.showScore(QString(), QString());
    view_.setAnswerText(QString());
    view_.focusAnswer();
    view_.setStartEnabled(false);
}

void Series::question()
{
    if (q_.itemNo > 0)
        log_ += composeAnswer(q_) + q_.marks + QStringLiteral("; ");
    else
        log_.clear();
    view_.showLog(log_);
    // The builder writes these two only in some items; a plural item must
    // leave nothing behind for a singular one.
    q_.marks.clear();
    q_.pluralEnding.clear();
    q_.pluralClass.clear();
    view_.setAnswerText(QString());
    score();
    if (q_.itemNo < itemsPerSeries)
        setNextItem();
    else
        endSeries();
}

void Series::setNextItem()
{
    ++q_.itemNo;
    view_.showQuestionNumber(QString::number(q_.itemNo));
    if (const auto relations = relationsOfSet(q_.chosenSet))
        draw(relations->first, relations->second);
    view_.showRelationPicture(q_.relation);
    view_.focusAnswer();
    randa(1, 6);
    vox();
    if (q_.nounIndex < 0 || q_.nounIndex >= q_.nounList.size())
        return;
    q_.noun = q_.nounList.at(q_.nounIndex);
    view_.showNoun(q_.noun);
    view_.showPronoun(buildPhrase(q_, random_));
    q_.shownNoun = q_.noun + q_.pluralEnding;
    if (q_.number == pluralNumber)
        view_.showNoun(q_.shownNoun);
}

void Series::endSeries()
{
    notifier_.beep();
    q_.itemNo = 0;
    q_.running = 0;
    view_.setAnswerText(QString());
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
}

void Series::Combo1_Click(int selectedIndex, bool startEnabled)
{
    if (startEnabled) {
        valt(selectedIndex);
        return;
    }
    notifier_.message(catalogue_[TextKey::settingsLockedMsg], MessageIcon::Exclamation,
                      catalogue_[TextKey::titleText]);
    view_.focusAnswer();
}

void Series::valt(int selectedIndex)
{
    // List position 0 is set 1, and so on; no selection keeps the set.
    if (selectedIndex >= 0 && selectedIndex < relationSetCount)
        q_.chosenSet = selectedIndex + 1;
}

void Series::draw(int lowest, int highest) { q_.relation = drawInRange(random_, lowest, highest); }

void Series::randa(int lowest, int highest)
{
    q_.roll = static_cast<qint16>(drawInRange(random_, lowest, highest));
    q_.number = q_.roll <= lastSingularRoll ? singularNumber : pluralNumber;
    if (forcesPlural(q_.relation))
        q_.number = pluralNumber;
}

void Series::vox()
{
    if (const auto nouns = admittedNouns(q_.relation))
        pick(nouns->first, nouns->second);
}

void Series::pick(int lowest, int highest) { q_.nounIndex = drawInRange(random_, lowest, highest); }

}  // namespace talven
