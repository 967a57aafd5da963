#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "content/randomsource.h"
#include "morph/phrase.h"
#include "series/diagnosis.h"
#include "series/itemdrawer.h"

namespace talven {

// An item of a series that went wrong: a wrong try, or the solution shown.
struct MissedItem {
    Item item;
    QString pronoun;  // ez or az, as drawn
    // The rule and the way of breaking it that each wrong try was found
    // to break, where one was named, in the order of the tries.
    std::vector<std::pair<Rule, ExplanationKey>> mistakes;
};

// The items of a practice series of `count` items after a series in which
// `missed` went wrong, in an order of their own drawn from `random`: every
// missed item itself (the first `count` where there are more), and, shared
// out among them in turn, items of the same relation and number with
// another noun, each of which practises the mistake found in the missed
// item (itemPractises), the missed item's mistakes taken in turn. An item
// with no mistake named (the solution shown, or an answer no rule
// explains) is followed by other nouns of its relation and number. No
// noun comes twice with the same relation and number while others are
// left. Nothing for no missed item.
std::vector<DrawnItem> practiceItems(const std::vector<MissedItem> &missed, int count,
                                     RandomSource &random);

}  // namespace talven
