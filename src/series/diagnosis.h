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

// What is wrong with an answer. A wrong answer names a rule only when it
// differs from a right phrase by that rule alone; when it breaks several,
// or could be read as breaking either of two, it names none.
struct Diagnosis {
    bool right = false;  // the item's answer or one of its accepted variants
    std::optional<Rule> rule;
    ExplanationKey explanation = ExplanationKey::accent;  // meaningful only with a rule
    MistakeForms forms;
};

// Diagnoses `phrase`, normalised as the check normalises it
// (normaliseAnswer), as an answer to `item` with the drawn pronoun "ez" or
// "az". An item or pronoun outside the drill gives a wrong answer with no rule.
Diagnosis diagnoseAnswer(const Item &item, const QString &drawnPronoun, const QString &phrase);

// The verdict on what was typed as an answer to `item`: right or wrong,
// and for a wrong answer the rule it breaks where one can be named. The
// typed text is judged as normaliseAnswer gives it. The drill and the
// teachers' tools judge every answer here.
Diagnosis judgeAnswer(const Item &item, const QString &drawnPronoun, const QString &typed);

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

    struct ItemReadings;
    struct RightPhrases;

private:
    // The builder's phrase and accepted variants of an item, built once.
    const RightPhrases &rightPhrases(const Item &item, const QString &drawnPronoun);

    std::vector<std::unique_ptr<RightPhrases>> rightPhrases_;
    std::unordered_map<int, std::unique_ptr<ItemReadings>> readings_;
};

}  // namespace talven
