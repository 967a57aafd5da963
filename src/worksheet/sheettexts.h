#pragma once

// The catalogue texts a worksheet prints, in one dialogue language: the
// worksheet's only call into the catalogue, so that a change of its
// interface is adapted here alone.

#include <QString>
#include <QtGlobal>

#include "lang/languages.h"

namespace talven::sheet {

// The texts of a sheet as print shows them: every run of blanks as one
// blank, since on paper a double blank is a visible gap.
struct SheetTexts {
    QString title;             // the exercise title
    QString instruction;       // the drill's instruction without its note on the series' length
    QString relationSetLabel;  // the caption in front of the relation-set list
    QString relationSetName;   // the list entry of the sheet's set
    QString solution;          // the Solution button's caption, without its access key
    QString nameLabel;         // in front of the pupil's name line
    QString exampleLabel;      // beside the worked example
    QString scoreLabel;        // in front of a marked sheet's score, without a colon
};

// The texts in `language` (a row of lang/languages.h) for a sheet of
// relation set `relationSet` (1-6).
SheetTexts sheetTexts(Language language, int relationSet);

}  // namespace talven::sheet
