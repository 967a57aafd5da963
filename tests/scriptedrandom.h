#pragma once

// The random source of every test, and the r that draws a wanted value.

#include <QRandomGenerator>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

#include "content/randomsource.h"
#include "content/relations.h"
#include "morph/phrase.h"

namespace talven {

// Plays back the queued r values in order; once the queue is empty every
// draw takes the fallback value, or, when it was made from a seed, the next
// value of a generator seeded with it, so that a long run is reproducible.
class ScriptedRandom : public RandomSource {
public:
    struct Seed {
        quint32 value;
    };

    explicit ScriptedRandom(double fallbackValue = 0.0) : fallback_(fallbackValue) {}
    explicit ScriptedRandom(Seed seed) : generator_(QRandomGenerator(seed.value)) {}

    double next() override
    {
        ++taken;
        if (!queue.empty()) {
            const double r = queue.front();
            queue.pop_front();
            return r;
        }
        return generator_ ? generator_->generateDouble() : fallback_;
    }

    void push(double r) { queue.push_back(r); }
    void push(std::initializer_list<double> values)
    {
        queue.insert(queue.end(), values.begin(), values.end());
    }

    std::deque<double> queue;
    int taken = 0;  // draws so far

private:
    double fallback_ = 0.0;
    std::optional<QRandomGenerator> generator_;
};

// The r that makes drawInRange(lowest, highest) give `value`: the middle of
// that value's share of 0 <= r < 1.
inline double rFor(int value, int lowest, int highest)
{
    return (value - lowest + 0.5) / (highest - lowest + 1);
}
inline double rFor(int value, IndexRange range) { return rFor(value, range.first, range.second); }
// The r that makes the noun draw of `relation` give noun `nounIndex`: the
// draw picks a place among the admitted nouns. The noun must be admitted.
inline double rForNoun(int nounIndex, PlaceRelation relation)
{
    const std::vector<int> nouns = admittedNouns(relation);
    const auto place = std::find(nouns.begin(), nouns.end(), nounIndex);
    if (place == nouns.end())
        qFatal("noun %d is not admitted by relation %d", nounIndex, relation);
    return rFor(static_cast<int>(place - nouns.begin()), 0, static_cast<int>(nouns.size()) - 1);
}

// Queues the four draws of one item in the order a series makes them:
// relation from `set`, number (1 singular, 5 plural), noun among the
// relation's admitted nouns, pronoun.
inline void pushItemDraws(ScriptedRandom &random, RelationSet set, const Item &item,
                          bool nearPronoun)
{
    random.push({rFor(item.relation, *relationsOfSet(set)),
                 rFor(item.number == pluralNumber ? 5 : 1, 1, 6),
                 rForNoun(item.nounIndex, item.relation), rFor(nearPronoun ? 1 : 2, 1, 2)});
}

}  // namespace talven
