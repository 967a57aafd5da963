// Next, Solution and the score line: what the series does with the learner's answer.
#include "series/answer.h"
#include "series/series.h"

#include "morph/phrasebuilder.h"
#include "series/diagnosis.h"

namespace talven {

void Series::checkAnswer()
{
    // Next is disabled while no series runs; there is no answer to check.
    if (!isRunning())
        return;
    shortenBlankRuns();
    // Compared in one form whatever the keyboard or the clipboard sent:
    // composed accents, any space or line break as a blank, no zero-width
    // characters. The box keeps what the learner typed, blanks shortened.
    const QString answer = normaliseAnswer(view_.answerText());
    // A standard variant form (fotelben, falvakban, e felett) is as right as
    // the builder's own phrase, which Solution and the log keep showing.
    if (answer != state_.expectedAnswer
        && !acceptedVariants(state_.item, state_.phrase.drawnPronoun).contains(answer)) {
        reportWrongAnswer();
        state_.marks += u'!';
        return;
    }
    if (state_.marks.isEmpty())
        ++state_.correct;
    nextQuestion();
    state_.expectedAnswer = state_.phrase.answer();
}

void Series::shortenBlankRuns()
{
    const QString typed = view_.answerText();
    const QString shortened = replaceByBlank(typed, QStringLiteral("  "));
    if (shortened != typed)
        view_.setAnswerText(shortened);
}

void Series::reportWrongAnswer()
{
    notifier_.beep();
    notifier_.message(wrongAnswerMessage(), MessageIcon::Exclamation,
                      catalogue_[TextKey::titleText]);
}

QString Series::wrongAnswerMessage() const
{
    QString text = catalogue_[TextKey::wrongAnswerMsg];
    if (!explainsMistakes_)
        return text;
    // The answer box holds the answer as Next compared it, but for the blanks at its ends.
    const Diagnosis diagnosis = diagnoseAnswer(state_.item, state_.phrase.drawnPronoun,
                                               normaliseAnswer(view_.answerText()));
    const QString explanation = explainMistake(diagnosis, catalogue_.language());
    if (!explanation.isEmpty())
        text += catalogue_.crlf + catalogue_.crlf + explanation;
    return text;
}

void Series::showSolution()
{
    state_.marks += u'*';
    notifier_.message(catalogue_[TextKey::solutionMsg] + state_.expectedAnswer,
                      MessageIcon::Information, catalogue_[TextKey::titleText]);
    view_.focusAnswer();
}

void Series::updateScore()
{
    // No item has been answered before the first question of a series.
    if (!state_.running || state_.itemNo <= 0)
        return;
    const double percent = 100.0 * state_.correct / state_.itemNo;
    view_.showScore(scoreCount(state_.correct, state_.itemNo), scorePercent(percent));
}

}  // namespace talven
