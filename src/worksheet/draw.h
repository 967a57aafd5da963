#pragma once

// Everything the worksheet and the answer key's sheet mode ask of the core:
// the items of a sheet, drawn as a series draws them, their accepted
// variants, and the catalogue texts a sheet prints. draw.cpp is the only
// file of the worksheet that calls into the item drawer, the phrase builder
// and the catalogue, so a change of their interfaces is adapted there alone.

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

enum class SheetLanguage { English, Hungarian, Spanish };

// The catalogue texts of a sheet in one dialogue language, as print shows
// them: every run of blanks as one blank, since on paper a double blank is a
// visible gap.
struct SheetTexts {
    QString title;             // the exercise title
    QString instruction;       // the drill's instruction without its note on the series' length
    QString relationSetLabel;  // the caption in front of the relation-set list
    QString relationSetName;   // the list entry of the sheet's set
    QString solution;          // the Solution button's caption, without its access key
};

SheetTexts sheetTexts(SheetLanguage language, int relationSet);

}  // namespace talven::sheet
