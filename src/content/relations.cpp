#include "content/relations.h"

#include <array>

namespace talven {

namespace {

using K = RelationKind;
using G = NounGroup;

// The groups a relation admits: the inner cases (in, into, out of) take
// the nouns that have an inside, every group but surfaces and open places;
// the surface cases (on, onto, off) objects and vehicles, surfaces and open
// places; the behind relations every group but rooms and areas; every other
// relation every group.
constexpr NounGroups everyGroup{G::RoomsAndAreas, G::BuildingsAndContainers, G::ObjectsAndVehicles,
                                G::SurfacesAndOpenPlaces};
constexpr NounGroups withAnInside{G::RoomsAndAreas, G::BuildingsAndContainers,
                                  G::ObjectsAndVehicles};
constexpr NounGroups withASurface{G::ObjectsAndVehicles, G::SurfacesAndOpenPlaces};
constexpr NounGroups withABack{G::BuildingsAndContainers, G::ObjectsAndVehicles,
                               G::SurfacesAndOpenPlaces};

// The place relations by index, each group in the order where, to where,
// from where. The phrase builder selects its forms by these indices, so the
// rows must never be reordered.
constexpr std::array<RelationInfo, relationCount> relationTable{{
    {K::Suffix, "in", withAnInside, false},
    {K::Suffix, "on", withASurface, false},
    {K::Suffix, "at", everyGroup, false},
    {K::Suffix, "into", withAnInside, false},
    {K::Suffix, "onto", withASurface, false},
    {K::Suffix, "to", everyGroup, false},
    {K::Suffix, "out of", withAnInside, false},
    {K::Suffix, "off", withASurface, false},
    {K::Suffix, "from", everyGroup, false},
    {K::Postposition, "under", everyGroup, false},
    {K::Postposition, "in front of", everyGroup, false},
    {K::Postposition, "above", everyGroup, false},
    {K::Postposition, "around", everyGroup, false},
    {K::Postposition, "between, among", everyGroup, true},
    {K::Postposition, "beside", everyGroup, false},
    {K::Postposition, "behind", withABack, false},
    {K::Postposition, "to under", everyGroup, false},
    {K::Postposition, "to in front of", everyGroup, false},
    {K::Postposition, "towards", everyGroup, false},
    {K::Postposition, "to above", everyGroup, false},
    {K::Postposition, "to around", everyGroup, false},
    {K::Postposition, "to between", everyGroup, true},
    {K::Postposition, "to beside", everyGroup, false},
    {K::Postposition, "to behind", withABack, false},
    {K::Postposition, "from under", everyGroup, false},
    {K::Postposition, "from in front of", everyGroup, false},
    {K::Postposition, "from the direction of", everyGroup, false},
    {K::Postposition, "from above", everyGroup, false},
    {K::Postposition, "from between, from among", everyGroup, true},
    {K::Postposition, "from beside", everyGroup, false},
    {K::Postposition, "from behind", withABack, false},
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

bool admits(PlaceRelation relation, int nounIndex)
{
    const RelationInfo *info = relationInfo(relation);
    const Noun *noun = nounRow(nounIndex);
    return info && noun && info->admittedGroups.contains(noun->group);
}

std::vector<int> admittedNouns(PlaceRelation relation)
{
    std::vector<int> nouns;
    for (int nounIndex = 0; nounIndex < nounCount; ++nounIndex) {
        if (admits(relation, nounIndex))
            nouns.push_back(nounIndex);
    }
    return nouns;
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
