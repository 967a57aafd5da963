#pragma once

// The items of a worksheet, drawn from a seed as a series draws them, and
// their accepted variants: what talven-worksheet prints and what
// talven-phrases --seed lists, from this one place, so that a seed gives
// both tools the same items.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include "content/relations.h"

namespace talven::sheet {

constexpr int maximumItems = 100;

// One item of a sheet.
struct SheetItem {
    int relation = 0;   // place relation, 0-30: the picture
    int nounIndex = 0;  // vocabulary index
    int number = 1;     // 1 singular, 2 plural
    QString noun;       // the noun as the drill shows it: dictionary form or plural
    QString pronoun;    // "ez" or "az"
    QString answer;     // the one phrase the drill builds
};

// `count` items drawn from relation set `relationSet` (1-6, in the order of
// the drill's list) by consecutive series, as a learner meets them, with the
// random source seeded by `seed`: the same seed gives the same items on any
// machine.
QList<SheetItem> drawItems(int relationSet, int count, quint32 seed);

// The worked example that opens a sheet of `items` drawn with `seed`: an
// item of the same set that is none of them (another noun, relation or
// number), from a random stream of its own, so that the items themselves
// stay as drawItems gives them. Nothing in the unlikely case that no such
// item turns up within a few hundred draws.
std::optional<SheetItem> drawExample(int relationSet, const QList<SheetItem> &items, quint32 seed);

// The other answers the drill accepts for `item` beside `item.answer`;
// empty where there are none.
QStringList acceptedVariants(const SheetItem &item);

}  // namespace talven::sheet
