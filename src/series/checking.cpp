// Next, Solution and the score line: what the series does with the learner's answer.
#include "series/answer.h"
#include "series/series.h"

#include "morph/phrasebuilder.h"

namespace talven {

void Series::Nex_Click()
{
    // Next is disabled while no series runs; there is no answer to check.
    if (!isRunning())
        return;
    sp(QStringLiteral("  "));
    const QString answer = trimBlanks(view_.answerText());
    if (answer != q_.expectedAnswer) {
        wrong();
        q_.marks += u'!';
        return;
    }
    if (q_.marks.isEmpty())
        ++q_.correct;
    question();
    q_.expectedAnswer = composeAnswer(q_);
}

void Series::sp(const QString &search)
{
    const QString typed = view_.answerText();
    const QString shortened = replaceByBlank(typed, search);
    if (shortened != typed)
        view_.setAnswerText(shortened);
}

void Series::wrong()
{
    notifier_.beep();
    notifier_.message(catalogue_[TextKey::wrongAnswerMsg], MessageIcon::Exclamation,
                      catalogue_[TextKey::titleText]);
}

void Series::Solution_Click()
{
    q_.marks += u'*';
    notifier_.message(catalogue_[TextKey::solutionMsg] + q_.expectedAnswer,
                      MessageIcon::Information, catalogue_[TextKey::titleText]);
    view_.focusAnswer();
}

void Series::score()
{
    // No item has been answered before the first question of a series.
    if (q_.running != 1 || q_.itemNo <= 0)
        return;
    q_.percent = 100.0 * q_.correct / q_.itemNo;
    view_.showScore(scoreCount(q_.correct, q_.itemNo), scorePercent(q_.percent));
}

}  // namespace talven
