#pragma once

// The worksheet as an A4 PDF: the items with their pictures, nouns, pronouns
// and writing lines, then the answer key. Qt Gui only.

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include "draw.h"

namespace talven::sheet {

struct SheetContent {
    SheetTexts texts;
    QString nameLabel;  // in front of the pupil's name line
    QList<SheetItem> items;
    QList<QStringList> variants;  // per item, the other accepted answers
    bool withAnswers = true;
    QString footer;   // how to make the same sheet again: the command and its options
    QString creator;  // the program and version, for the document's properties
};

// Writes the sheet into `device`, which is open for writing. False when
// the PDF could not be made.
bool writeSheet(QIODevice &device, const SheetContent &content);

}  // namespace talven::sheet
