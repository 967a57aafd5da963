// Next, Solution and the score line: what the series does with the learner's answer.
#include "series/answer.h"
#include "series/series.h"

#include "series/diagnosis.h"
#include "series/markedanswer.h"

namespace talven {

void Series::checkAnswer(const QString &typed)
{
    // Next is disabled while no series runs; there is no answer to check.
    if (!isRunning())
        return;
    // The box keeps what the learner typed, runs of blanks shortened.
    const QString shortened = replaceByBlank(typed, QStringLiteral("  "));
    if (shortened != typed)
        view_.setAnswerText(shortened);
    // Judged in one form whatever the keyboard or the clipboard sent; a
    // standard variant form (fotelben, falvakban, e felett) is as right as
    // the builder's own phrase, which Solution and the log keep showing.
    const Diagnosis verdict = judgeAnswer(state_.item, state_.phrase.drawnPronoun, typed);
    if (!verdict.right) {
        reportWrongAnswer(verdict);
        state_.marks += u'!';
        noteMistake(&verdict);
        return;
    }
    if (state_.marks.isEmpty())
        ++state_.correct;
    // The phrase as the log writes it, said before the step goes on: the
    // message at the end of a series then waits while it is heard, and a
    // screen reader's announcement of the step comes after it.
    speak(state_.expectedAnswer);
    nextQuestion();
    state_.expectedAnswer = state_.phrase.answer();
    if (practiceAccepted_) {
        practiceAccepted_ = false;
        startPractice();
    }
}

void Series::reportWrongAnswer(const Diagnosis &verdict)
{
    notifier_.beep();
    // With the explanations on, the answer with its wrong part marked comes
    // between the message and the explanation.
    const MarkedLine line = explainsMistakes_ ? markedAnswer(verdict, catalogue_) : MarkedLine();
    if (line.parts.empty()) {
        notifier_.message(wrongAnswerMessage(verdict), MessageIcon::Exclamation,
                          catalogue_[TextKey::titleText]);
        return;
    }
    notifier_.markedMessage(catalogue_[TextKey::wrongAnswerMsg], line,
                            explainMistake(verdict, catalogue_.language()),
                            MessageIcon::Exclamation, catalogue_[TextKey::titleText]);
}

QString Series::wrongAnswerMessage(const Diagnosis &verdict) const
{
    QString text = catalogue_[TextKey::wrongAnswerMsg];
    if (!explainsMistakes_)
        return text;
    const QString explanation = explainMistake(verdict, catalogue_.language());
    if (!explanation.isEmpty())
        text += catalogue_.crlf + catalogue_.crlf + explanation;
    return text;
}

void Series::showSolution()
{
    state_.marks += u'*';
    noteMistake(nullptr);
    // Heard while the message shows it.
    speak(state_.expectedAnswer);
    notifier_.message(catalogue_[TextKey::solutionMsg] + state_.expectedAnswer,
                      MessageIcon::Information, catalogue_[TextKey::titleText]);
    view_.focusAnswer();
}

void Series::speak(const QString &phrase)
{
    if (phrase.isEmpty())
        return;
    lastPhrase_ = phrase;
    if (speaksAnswers_ && speaker_)
        speaker_->say(phrase);
}

void Series::sayAgain()
{
    if (speaker_ && !lastPhrase_.isEmpty())
        speaker_->say(lastPhrase_);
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
