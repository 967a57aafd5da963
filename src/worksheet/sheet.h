#pragma once

// The worksheets as one A4 PDF: each sheet with its worked example, its
// items (pictures, nouns, pronouns and writing lines) and its answer key,
// the key either after its sheet or, for a class set, all keys at the end.
// Qt Gui only.

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "series/sheetitems.h"
#include "series/sheetmarking.h"
#include "sheettexts.h"

namespace talven::sheet {

struct SheetContent {
    SheetTexts texts;
    QString nameLabel;                 // in front of the pupil's name line
    QString exampleLabel;              // beside the worked example
    std::optional<SheetItem> example;  // item 0, filled in; nothing: the sheet opens with item 1
    QList<SheetItem> items;
    QList<QStringList> variants;  // per item, the other accepted answers
    QString footer;  // how to make the same sheet again: the command, its options, the version
    QString keyTag;  // names the sheet on its key's heading, so a gathered key finds its sheet
    // A marked sheet: per item the pupil's answer, marked, written on its
    // line with a tick or a cross, the right answer beside a wrong one and
    // the explanation under it; the score at the top. Empty: a blank sheet.
    QList<MarkedItem> marks;
    QString score;  // "Score 21/25 (84%)"
};

// The sheets of one PDF file.
struct SheetSet {
    QList<SheetContent> sheets;
    bool withAnswers = true;
    bool keysLast = false;  // all keys after all sheets, not each after its sheet
    QString creator;        // the program and version, for the document's properties
};

// Whether the fonts the sheets are written in, in all their styles, are
// real fonts that the PDF can embed. Without any (an empty font
// configuration, a Windows font folder with no fonts in it) every text of
// a sheet would be drawn as black bars. Needs the Gui application.
bool haveSheetFonts();

// Writes the sheets into `device`, which is open for writing. Each sheet
// begins on a new page and numbers its pages from 1. False when the PDF
// could not be made.
bool writeSheets(QIODevice &device, const SheetSet &set);

}  // namespace talven::sheet
