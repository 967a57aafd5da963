#pragma once

#include <QString>
#include <QStringList>

namespace talven {

// The item in progress and the series counters. The phrase builder and the
// series communicate only through these fields, in the calling order of the
// question step.
struct QuestionState {
    int relation = 0;       // PlaceRelation of the current item
    int nounIndex = 0;      // vocabulary index of the current noun
    QString noun;           // dictionary form, then the form the endings attach to
    qint16 number = 0;      // 1 singular, 2 plural
    QString articleText;    // "a" or "az"
    QString harmonyClass;   // "ve" back, "pa" front unrounded, "eos" front rounded
    QString pluralClass;    // "as" for the lowering nouns, else empty
    QString endClass;       // "mgh" dictionary form ends in a vowel, else "msgh"
    int vowelPos = 0;       // position found by the last vowel search of harmony
    QString pluralEnding;   // written straight after noun; empty in a singular item
    QString nounSuffix;     // case suffix, or a blank and the postposition
    QString pronounBase;    // first piece of the pronoun
    QString pronounSuffix;  // second piece of the pronoun
    QString marks;          // "!" per wrong try, "*" per revealed solution
    int itemNo = 0;         // 0 while no series runs, else 1-25
    int correct = 0;        // items right at the first try
    int running = 0;        // 1 while a series runs
    double percent = 0.0;   // last computed score percentage

    // Values the main window keeps beside the record.
    QStringList nounList;    // filled by szolista at every Start
    int chosenSet = 0;       // RelationSet in force; 6 once the window has loaded
    qint16 roll = 0;         // raw value of the number draw, 1-6
    QString shownNoun;       // noun + pluralEnding, the noun label of a plural item
    QString expectedAnswer;  // the complete correct phrase of the current item
};

}  // namespace talven
