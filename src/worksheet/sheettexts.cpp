#include "sheettexts.h"

#include "lang/catalogue.h"
#include "series/series.h"

namespace talven::sheet {

namespace {

// What a sheet prints of a catalogue text: every run of blanks as one.
QString printed(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') || !result.endsWith(QLatin1Char(' ')))
            result.append(c);
    }
    return result.trimmed();
}

// The instruction ends with a note in brackets on how many items a series
// of the drill holds; a sheet holds as many as the teacher asks for, so
// the note would be wrong on most sheets and is left out.
QString withoutSeriesLength(const QString &instruction)
{
    QString text = instruction.trimmed();
    const qsizetype note = text.lastIndexOf(QLatin1Char('('));
    if (note < 0 || !text.endsWith(QLatin1Char(')')))
        return text;
    if (!text.mid(note).contains(QString::number(itemsPerSeries)))
        return text;
    return text.left(note).trimmed();
}

// The labels a sheet prints that the drill's catalogue has no key for,
// read from the translation files by their IDs.
//% "Name"
constexpr const char *nameLabelId = QT_TRID_NOOP("sheetNameLabel");
//% "Example"
constexpr const char *exampleLabelId = QT_TRID_NOOP("sheetExampleLabel");

}  // namespace

SheetTexts sheetTexts(Language language, int relationSet)
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(language);
    SheetTexts texts;
    texts.title = printed(catalogue[TextKey::titleText]);
    texts.instruction = printed(withoutSeriesLength(catalogue[TextKey::instructionText]));
    texts.relationSetLabel = printed(catalogue[TextKey::relationSetCaption]);
    if (relationSet >= 1 && relationSet <= relationSetCount)
        texts.relationSetName = printed(catalogue[relationSetNameKeys[relationSet - 1]]);
    texts.solution = printed(QString(catalogue[TextKey::solutionCaption]).remove(QLatin1Char('&')));
    texts.scoreLabel = printed(catalogue[TextKey::scoreCaption]);
    if (texts.scoreLabel.endsWith(QLatin1Char(':')))
        texts.scoreLabel.chop(1);
    texts.nameLabel = translatedText(language, nameLabelId);
    texts.exampleLabel = translatedText(language, exampleLabelId);
    return texts;
}

}  // namespace talven::sheet
