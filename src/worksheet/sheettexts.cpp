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

// The labels a sheet prints that the drill's catalogue has no text for.
struct PrintedLabels {
    qint16 language;
    const char16_t *nameLabel;     // in front of the pupil's name line
    const char16_t *exampleLabel;  // beside the worked example
};

constexpr PrintedLabels printedLabels[] = {
    {english, u"Name", u"Example"},
    {hungarian, u"Név", u"Minta"},
    {spanish, u"Nombre", u"Ejemplo"},
};

}  // namespace

SheetTexts sheetTexts(qint16 language, int relationSet)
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
    for (const PrintedLabels &labels : printedLabels) {
        if (labels.language == language) {
            texts.nameLabel = QString::fromUtf16(labels.nameLabel);
            texts.exampleLabel = QString::fromUtf16(labels.exampleLabel);
        }
    }
    return texts;
}

}  // namespace talven::sheet
