#include "content/relations.h"

#include <array>

namespace talven {

namespace {

using K = RelationKind;
using D = Direction;

// The place relations by index. The phrase builder selects its forms by
// these indices, so the rows must never be reordered.
constexpr std::array<RelationInfo, relationCount> relationTable{{
    {K::Suffix, D::Where, "in", 0, 64, false},
    {K::Suffix, D::Where, "on", 41, 89, false},
    {K::Suffix, D::Where, "at", 0, 89, false},
    {K::Suffix, D::ToWhere, "into", 0, 64, false},
    {K::Suffix, D::ToWhere, "onto", 41, 89, false},
    {K::Suffix, D::ToWhere, "to", 0, 89, false},
    {K::Suffix, D::FromWhere, "out of", 0, 64, false},
    {K::Suffix, D::FromWhere, "off", 41, 89, false},
    {K::Suffix, D::FromWhere, "from", 0, 89, false},
    {K::Postposition, D::Where, "under", 0, 89, false},
    {K::Postposition, D::Where, "in front of", 0, 89, false},
    {K::Postposition, D::Where, "above", 0, 89, false},
    {K::Postposition, D::Where, "around", 0, 89, false},
    {K::Postposition, D::Where, "between, among", 0, 89, true},
    {K::Postposition, D::Where, "beside", 0, 89, false},
    {K::Postposition, D::Where, "behind", 12, 89, false},
    {K::Postposition, D::ToWhere, "to under", 0, 89, false},
    {K::Postposition, D::ToWhere, "to in front of", 0, 89, false},
    {K::Postposition, D::ToWhere, "towards", 0, 89, false},
    {K::Postposition, D::ToWhere, "to above", 0, 89, false},
    {K::Postposition, D::ToWhere, "to around", 0, 89, false},
    {K::Postposition, D::ToWhere, "to between", 0, 89, true},
    {K::Postposition, D::ToWhere, "to beside", 0, 89, false},
    {K::Postposition, D::ToWhere, "to behind", 12, 89, false},
    {K::Postposition, D::FromWhere, "from under", 0, 89, false},
    {K::Postposition, D::FromWhere, "from in front of", 0, 89, false},
    {K::Postposition, D::FromWhere, "from the direction of", 0, 89, false},
    {K::Postposition, D::FromWhere, "from above", 0, 89, false},
    {K::Postposition, D::FromWhere, "from between, from among", 0, 89, true},
    {K::Postposition, D::FromWhere, "from beside", 0, 89, false},
    {K::Postposition, D::FromWhere, "from behind", 12, 89, false},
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

}  // namespace talven
