#pragma once

#include <QString>

#include "monkey/model.h"

namespace talven {

// One run of the monkey against a fresh program: `events` random actions of
// a learner from `seed`, every invariant checked after each. The empty text
// when every check held; else the seed, the event, what failed and the last
// actions that led to it. A run is reproducible from its seed.
QString runMonkey(quint32 seed, int events, Figures &figures);

}  // namespace talven
