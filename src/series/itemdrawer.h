#pragma once

#include <QString>

#include "content/randomsource.h"
#include "content/relations.h"
#include "morph/phrase.h"

namespace talven {

// One item as the drill asks it: the draws and the builder's phrase.
struct DrawnItem {
    Item item;
    Phrase phrase;
    // The noun as the drill shows it: the dictionary form of a singular
    // item, the plural the answer must use for a plural one.
    QString shownNoun() const;
};

// The drill's items in the order a learner meets them, from one random
// source: for each item the relation of the chosen set, singular or
// plural, an admitted noun and the pronoun, in that order. The series and
// the worksheet both draw here, so that a seed gives the same items to both.
class ItemDrawer {
public:
    explicit ItemDrawer(RandomSource &random) : random_(random) {}

    // The next item of relation set `set`.
    DrawnItem next(RelationSet set);

private:
    void drawRelation(RelationSet set);
    void drawNumber();
    void drawNoun();

    RandomSource &random_;
    DrawnItem drawn_;
};

}  // namespace talven
