#include "series/itemdrawer.h"

#include <vector>

#include "content/vocabulary.h"
#include "morph/phrasebuilder.h"

namespace talven {

namespace {

// A number draw of 1 to 4 gives a singular item, 5 or 6 a plural one, so an
// item is plural with chance one in three.
constexpr int lastSingularRoll = 4;

}  // namespace

QString DrawnItem::shownNoun() const
{
    if (item.number == pluralNumber)
        return phrase.shownNoun();
    return nounAt(item.nounIndex);
}

DrawnItem ItemDrawer::next(RelationSet set)
{
    drawRelation(set);
    drawNumber();
    drawNoun();
    // A noun that is not in the vocabulary has no phrase: the last one stays.
    if (!nounAt(drawn_.item.nounIndex).isEmpty())
        drawn_.phrase = buildPhrase(drawn_.item, random_);
    return drawn_;
}

void ItemDrawer::drawRelation(RelationSet set)
{
    if (const auto relations = relationsOfSet(set))
        drawn_.item.relation = drawInRange(random_, relations->first, relations->second);
}

void ItemDrawer::drawNumber()
{
    const int roll = drawInRange(random_, 1, 6);
    drawn_.item.number = roll <= lastSingularRoll ? singularNumber : pluralNumber;
    if (forcesPlural(drawn_.item.relation))
        drawn_.item.number = pluralNumber;
}

void ItemDrawer::drawNoun()
{
    // One of the admitted nouns, each with equal chance: the draw picks its
    // place among them. A relation that admits none keeps the last noun.
    const std::vector<int> nouns = admittedNouns(drawn_.item.relation);
    if (!nouns.empty()) {
        const int place = drawInRange(random_, 0, static_cast<int>(nouns.size()) - 1);
        drawn_.item.nounIndex = nouns[static_cast<std::size_t>(place)];
    }
}

}  // namespace talven
