#include "content/relations.h"

#include <array>

namespace talven {

namespace {

using K = RelationKind;

// The place relations by index, each group in the order where, to where,
// from where. The phrase builder selects its forms by these indices, so the
// rows must never be reordered.
constexpr std::array<RelationInfo, relationCount> relationTable{{
    {K::Suffix, "in", 0, 64, false},
    {K::Suffix, "on", 41, 89, false},
    {K::Suffix, "at", 0, 89, false},
    {K::Suffix, "into", 0, 64, false},
    {K::Suffix, "onto", 41, 89, false},
    {K::Suffix, "to", 0, 89, false},
    {K::Suffix, "out of", 0, 64, false},
    {K::Suffix, "off", 41, 89, false},
    {K::Suffix, "from", 0, 89, false},
    {K::Postposition, "under", 0, 89, false},
    {K::Postposition, "in front of", 0, 89, false},
    {K::Postposition, "above", 0, 89, false},
    {K::Postposition, "around", 0, 89, false},
    {K::Postposition, "between, among", 0, 89, true},
    {K::Postposition, "beside", 0, 89, false},
    {K::Postposition, "behind", 12, 89, false},
    {K::Postposition, "to under", 0, 89, false},
    {K::Postposition, "to in front of", 0, 89, false},
    {K::Postposition, "towards", 0, 89, false},
    {K::Postposition, "to above", 0, 89, false},
    {K::Postposition, "to around", 0, 89, false},
    {K::Postposition, "to between", 0, 89, true},
    {K::Postposition, "to beside", 0, 89, false},
    {K::Postposition, "to behind", 12, 89, false},
    {K::Postposition, "from under", 0, 89, false},
    {K::Postposition, "from in front of", 0, 89, false},
    {K::Postposition, "from the direction of", 0, 89, false},
    {K::Postposition, "from above", 0, 89, false},
    {K::Postposition, "from between, from among", 0, 89, true},
    {K::Postposition, "from beside", 0, 89, false},
    {K::Postposition, "from behind", 12, 89, false},
}};

// The relation sets in the order of the relation-set list: suffixes;
// postpositions of where, to where, from where; all postpositions; everything.
constexpr std::array<IndexRange, relationSetCount> relationSetTable{{
    {0, 8},
    {9, 15},
    {16, 23},
    {24, 30},
    {9, 30},
    {0, 30},
}};

}  // namespace

const RelationInfo *relationInfo(PlaceRelation relation)
{
    if (relation < 0 || relation >= relationCount)
        return nullptr;
    return &relationTable[static_cast<std::size_t>(relation)];
}

std::optional<IndexRange> admittedNouns(PlaceRelation relation)
{
    const RelationInfo *info = relationInfo(relation);
    if (!info)
        return std::nullopt;
    return IndexRange{info->lowestNoun, info->highestNoun};
}

std::optional<IndexRange> relationsOfSet(RelationSet set)
{
    if (set < 1 || set > relationSetCount)
        return std::nullopt;
    return relationSetTable[static_cast<std::size_t>(set - 1)];
}

bool forcesPlural(PlaceRelation relation)
{
    const RelationInfo *info = relationInfo(relation);
    return info && info->alwaysPlural;
}

bool isCaseSuffix(PlaceRelation relation)
{
    const RelationInfo *info = relationInfo(relation);
    return info && info->kind == RelationKind::Suffix;
}

}  // namespace talven
