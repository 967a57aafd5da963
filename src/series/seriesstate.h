#pragma once

#include <QString>

#include "content/relations.h"
#include "morph/phrase.h"

namespace talven {

// What the series keeps between the learner's actions.
struct SeriesState {
    bool running = false;
    int itemNo = 0;   // 0 while no series runs, else 1-25
    int correct = 0;  // items right at the first try
    RelationSet chosenSet = allRelationSets;
    Item item;               // the current item's draws
    Phrase phrase;           // and the builder's pieces of its phrase
    QString expectedAnswer;  // the phrase the learner must type; empty before the first item
    QString marks;           // "!" per wrong try, "*" per revealed solution
};

}  // namespace talven
