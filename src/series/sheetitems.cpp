#include "series/sheetitems.h"

#include <algorithm>

#include "content/randomsource.h"
#include "morph/phrasebuilder.h"
#include "series/itemdrawer.h"

namespace talven::sheet {

namespace {

// Items as a learner meets them in set `relationSet` (1-6), series after
// series.
class ItemDraws {
public:
    ItemDraws(int relationSet, RandomSource &random)
        : set_(relationSet >= 1 && relationSet <= relationSetCount ? relationSet : allRelationSets),
          drawer_(random)
    {}

    SheetItem next()
    {
        const DrawnItem drawn = drawer_.next(set_);
        return SheetItem{drawn.item.relation, drawn.item.nounIndex,      drawn.item.number,
                         drawn.shownNoun(),   drawn.phrase.drawnPronoun, drawn.phrase.answer()};
    }

private:
    RelationSet set_;
    ItemDrawer drawer_;
};

}  // namespace

QList<SheetItem> drawItems(int relationSet, int count, quint32 seed)
{
    const std::unique_ptr<RandomSource> random = makeSeededRandomSource(seed);
    ItemDraws draws(relationSet, *random);
    QList<SheetItem> items;
    items.reserve(count);
    while (items.size() < count)
        items.append(draws.next());
    return items;
}

std::optional<SheetItem> drawExample(int relationSet, const QList<SheetItem> &items, quint32 seed)
{
    // Every set offers more than a thousand items beside the 100 at most of
    // a sheet, so a draw that repeats one of them is the exception and a
    // long run of them does not happen.
    constexpr int attempts = 400;
    constexpr quint32 exampleStream = 0x4558414d;  // sets this stream apart from the items'
    const std::unique_ptr<RandomSource> random = makeSeededRandomSource(seed, exampleStream);
    ItemDraws draws(relationSet, *random);
    const auto sameItem = [](const SheetItem &a, const SheetItem &b) {
        return a.nounIndex == b.nounIndex && a.relation == b.relation && a.number == b.number;
    };
    for (int i = 0; i < attempts; ++i) {
        SheetItem candidate = draws.next();
        if (std::none_of(items.begin(), items.end(),
                         [&](const SheetItem &item) { return sameItem(item, candidate); }))
            return candidate;
    }
    return std::nullopt;
}

QStringList acceptedVariants(const SheetItem &item)
{
    return talven::acceptedVariants(Item{item.nounIndex, item.relation, item.number}, item.pronoun);
}

}  // namespace talven::sheet
