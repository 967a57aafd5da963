#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "lang/explanations.h"
#include "morph/phrase.h"

namespace talven {

// The rules of the phrase that a wrong answer can break, one at a time.
// Each has a code that teachers' scripts read (talven-phrases --check);
// the codes never change.
enum class Rule {
    accent,         // accent marks, other than the noun's lengthened final vowel
    lengthening,    // the noun's final a/e not lengthened (or lengthened before a postposition)
    harmony,        // a suffix or ending in the wrong vowel harmony
    plural,         // the noun in the other number, or its plural ending wrong
    stem,           // the noun's stem change missing
    article,        // a for az, az for a, or no article
    pronounChoice,  // the ez-forms for az or the reverse
    pronounNumber,  // the pronoun in the other number
    pronounSuffix,  // the pronoun without its suffix or postposition
    pronounAssimilation,  // the pronoun's z not assimilated to its suffix
    pronounForm,          // ez/az where e/a belongs before a postposition, or the reverse
    relation,             // a right phrase, but of another relation
    capital,              // capital letters
    together,             // words joined or split
};
constexpr int ruleCount = 14;

// The code of a rule: "accent", "pronoun-choice", ...
QString ruleCode(Rule rule);

// The forms of the item that an explanation names (see ExplanationKey's
// placeholders).
struct MistakeForms {
    QString noun;
    QString right;
    QString wrong;
    QString pronoun;
    QString piece;
    QString lengthened;
    QString also;  // the other right form, where the item accepts two
};

// A part of a wrong answer that the learner should look at: letters that
// are wrong or too many, or the place where letters or a whole word are
// missing.
struct WrongPart {
    qsizetype from = 0;    // in Diagnosis::answer
    qsizetype length = 0;  // 0: something is missing at `from`
    // The word of the answer, counted from 1, that the part is in; for a
    // missing word, the word it is missing before (one past the last word
    // when it is missing at the end).
    int word = 0;
    bool wordMissing = false;  // a whole word is missing at `from`
};

// What is wrong with an answer. A wrong answer names a rule only when it
// differs from a right phrase by that rule alone; when it breaks several,
// or could be read as breaking either of two, it names none.
struct Diagnosis {
    bool right = false;  // the item's answer or one of its accepted variants
    std::optional<Rule> rule;
    ExplanationKey explanation = ExplanationKey::accent;  // meaningful only with a rule
    MistakeForms forms;
    // The right phrase the answer is read against: the one its mistake was
    // made from, or, where no rule is named, the nearest one. Empty for a
    // right answer and for an item outside the drill.
    QString comparedWith;
    // Filled by judgeAnswer for a wrong answer: the answer as judged, and
    // its parts that differ from `comparedWith`, in order.
    QString answer;
    std::vector<WrongPart> wrongParts;
};

// Diagnoses `phrase`, normalised as the check normalises it
// (normaliseAnswer), as an answer to `item` with the drawn pronoun "ez" or
// "az". An item or pronoun outside the drill gives a wrong answer with no rule.
Diagnosis diagnoseAnswer(const Item &item, const QString &drawnPronoun, const QString &phrase);

// The verdict on what was typed as an answer to `item`: right or wrong,
// and for a wrong answer the rule it breaks where one can be named, and
// the parts of the answer that are wrong. The typed text is judged as
// normaliseAnswer gives it. The drill and the teachers' tools judge every
// answer here.
Diagnosis judgeAnswer(const Item &item, const QString &drawnPronoun, const QString &typed);

// The parts of `answer` that differ from the right phrase `right`: the
// letters of the answer that stand where the right phrase has none or
// others, and the places where the answer lacks letters or a word. Where
// most of a word is wrong, the whole word is one part.
std::vector<WrongPart> wrongPartsOf(const QString &answer, const QString &right);

// Whether `item` with the pronoun `drawnPronoun` practises a mistake: an
// answer to it can break `rule` alone in the way that `explanation`
// explains (a final vowel not lengthened before a suffix, "az" for "a"...).
// Accents, capitals, blanks and another relation's forms can go wrong in
// any item. False for an item or pronoun outside the drill.
bool itemPractises(const Item &item, const QString &drawnPronoun, Rule rule,
                   ExplanationKey explanation);

// The explanation of a diagnosis in a dialogue language, filled with the
// item's forms; empty when it names no rule.
QString explainMistake(const Diagnosis &diagnosis, Language language);

// Diagnoses many answers in a row, keeping the readings it derives from an
// item for the answers to the same item that follow.
class MistakeDiagnoser {
public:
    MistakeDiagnoser();
    ~MistakeDiagnoser();
    MistakeDiagnoser(const MistakeDiagnoser &) = delete;
    MistakeDiagnoser &operator=(const MistakeDiagnoser &) = delete;
    MistakeDiagnoser(MistakeDiagnoser &&) = delete;
    MistakeDiagnoser &operator=(MistakeDiagnoser &&) = delete;

    Diagnosis diagnose(const Item &item, const QString &drawnPronoun, const QString &phrase);
    // Whether an answer to `item` can break `rule` alone in the way that
    // `explanation` explains (see itemPractises).
    bool canBreak(const Item &item, const QString &drawnPronoun, Rule rule,
                  ExplanationKey explanation);

    struct ItemReadings;
    struct RightPhrases;

private:
    bool knows(const Item &item, const QString &drawnPronoun) const;
    // The readings of an item, built when first asked for and kept a while.
    const ItemReadings &readingsOf(const Item &item, const QString &drawnPronoun);

    // The builder's phrase and accepted variants of an item, built once.
    const RightPhrases &rightPhrases(const Item &item, const QString &drawnPronoun);

    std::vector<std::unique_ptr<RightPhrases>> rightPhrases_;
    std::unordered_map<int, std::unique_ptr<ItemReadings>> readings_;
};

}  // namespace talven
