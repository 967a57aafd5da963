#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "content/vocabulary.h"

namespace talven {

// A place relation, 0-30: 0-8 are case suffixes written onto the noun,
// 9-30 are postpositions written as a word of their own after it; each
// group runs through where, to where and from where.
using PlaceRelation = int;
// A relation set, 1-6: one contiguous range of relations per entry of the
// relation-set list, in list order.
using RelationSet = int;

constexpr int relationCount = 31;
constexpr int relationSetCount = 6;
// The set in force until the learner chooses one: suffixes and postpositions.
constexpr RelationSet allRelationSets = 6;

enum class RelationKind { Suffix, Postposition };

// A set of noun groups: the nouns a relation admits.
class NounGroups {
public:
    constexpr NounGroups(std::initializer_list<NounGroup> groups)
    {
        for (NounGroup group : groups)
            bits_ |= bit(group);
    }
    constexpr bool contains(NounGroup group) const { return (bits_ & bit(group)) != 0; }

private:
    static constexpr unsigned bit(NounGroup group) { return 1U << static_cast<unsigned>(group); }
    unsigned bits_ = 0;
};

struct RelationInfo {
    RelationKind kind = RelationKind::Suffix;
    const char *meaning =
        "";  // English meaning, e.g. "to under"; also the picture's accessible name
    NounGroups admittedGroups{};
    bool alwaysPlural = false;  // 13, 21 and 28 make every item plural
};

using IndexRange = std::pair<int, int>;  // inclusive (lowest, highest)

// The row of the relation table; nullptr outside 0-30.
const RelationInfo *relationInfo(PlaceRelation relation);

// Whether a relation admits a noun: whether it admits the noun's group.
// False for a value outside 0-30 or outside the vocabulary.
bool admits(PlaceRelation relation, int nounIndex);

// The indices of the nouns a relation admits, in index order; empty for a
// value outside 0-30.
std::vector<int> admittedNouns(PlaceRelation relation);

// The relations of a set; nothing for a value outside 1-6.
std::optional<IndexRange> relationsOfSet(RelationSet set);

// Relations 13, 21 and 28 are asked in the plural only.
bool forcesPlural(PlaceRelation relation);

// Whether the relation is a case suffix written onto the noun (0-8); false
// for a postposition and for a value outside 0-30.
bool isCaseSuffix(PlaceRelation relation);

}  // namespace talven
