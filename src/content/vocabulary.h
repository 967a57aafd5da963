#pragma once

#include <QString>
#include <QStringList>

namespace talven {

constexpr int nounCount = 90;

// Dictionary form of noun `index` (0-89); the phrase builder names its
// exceptional nouns by index, so the order is fixed.
QString nounAt(int index);

// The whole vocabulary in index order (what the main window keeps as its noun list).
QStringList szolista();

}  // namespace talven
