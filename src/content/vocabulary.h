#pragma once

#include <QString>

namespace talven {

constexpr int nounCount = 90;

// Dictionary form of noun `index` (0-89); the phrase builder names its
// exceptional nouns by index, so the order is fixed.
QString nounAt(int index);

}  // namespace talven
