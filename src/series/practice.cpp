#include "series/practice.h"

#include <algorithm>

#include "content/relations.h"
#include "morph/phrasebuilder.h"

namespace talven {

namespace {

QString pronounOf(bool near) { return near ? QStringLiteral("ez") : QStringLiteral("az"); }

DrawnItem drawnItem(const Item &item, const QString &pronoun)
{
    return DrawnItem{item, composePhrase(item, pronoun)};
}

bool sameSlot(const DrawnItem &a, const Item &b)
{
    return a.item.nounIndex == b.nounIndex && a.item.relation == b.relation
           && a.item.number == b.number;
}

// An item like `missed`, with another noun that practises `mistake` (any
// noun where there is none), drawn from the nouns of its relation. A noun
// already among `chosen` with the same relation and number comes again
// only when no other fits, and then with the other pronoun where it can.
DrawnItem likeMissed(const MissedItem &missed, const std::pair<Rule, ExplanationKey> *mistake,
                     const std::vector<DrawnItem> &chosen, RandomSource &random)
{
    std::vector<int> nouns = admittedNouns(missed.item.relation);
    nouns.erase(std::remove(nouns.begin(), nouns.end(), missed.item.nounIndex), nouns.end());
    const auto taken = [&](const Item &item, const QString *pronoun) {
        return std::any_of(chosen.cbegin(), chosen.cend(), [&](const DrawnItem &c) {
            return sameSlot(c, item) && (!pronoun || c.phrase.drawnPronoun == *pronoun);
        });
    };
    // Drawn one at a time from those left, so that every fitting noun has
    // the same chance; a pronoun that does not fit is followed by the other.
    enum class Pass { newNoun, newPronoun, any };
    for (const Pass pass : {Pass::newNoun, Pass::newPronoun, Pass::any}) {
        std::vector<int> left = nouns;
        while (!left.empty()) {
            const int place = drawInRange(random, 0, static_cast<int>(left.size()) - 1);
            Item item = missed.item;
            item.nounIndex = left[static_cast<std::size_t>(place)];
            left.erase(left.begin() + place);
            if (pass == Pass::newNoun && taken(item, nullptr))
                continue;
            const bool near = drawInRange(random, 1, 2) == 1;
            for (const bool which : {near, !near}) {
                const QString pronoun = pronounOf(which);
                if (pass == Pass::newPronoun && taken(item, &pronoun))
                    continue;
                if (!mistake || itemPractises(item, pronoun, mistake->first, mistake->second))
                    return drawnItem(item, pronoun);
            }
        }
    }
    // No other noun practises it: the missed item once more.
    return drawnItem(missed.item, missed.pronoun);
}

}  // namespace

std::vector<DrawnItem> practiceItems(const std::vector<MissedItem> &missed, int count,
                                     RandomSource &random)
{
    std::vector<DrawnItem> items;
    if (missed.empty() || count <= 0)
        return items;
    for (const MissedItem &m : missed) {
        if (static_cast<int>(items.size()) < count)
            items.push_back(drawnItem(m.item, m.pronoun));
    }
    // The others in turns over the missed items, each turn taking the next
    // of an item's mistakes.
    for (int next = 0; static_cast<int>(items.size()) < count; ++next) {
        const std::size_t turn = static_cast<std::size_t>(next) / missed.size();
        const MissedItem &m = missed[static_cast<std::size_t>(next) % missed.size()];
        const std::pair<Rule, ExplanationKey> *mistake =
            m.mistakes.empty() ? nullptr : &m.mistakes[turn % m.mistakes.size()];
        items.push_back(likeMissed(m, mistake, items, random));
    }
    // An order of their own: the missed items among the others.
    for (std::size_t i = items.size() - 1; i > 0; --i) {
        const int j = drawInRange(random, 0, static_cast<int>(i));
        std::swap(items[i], items[static_cast<std::size_t>(j)]);
    }
    return items;
}

}  // namespace talven
