#include "draw.h"

#include <algorithm>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "morph/phrasebuilder.h"
#include "series/itemdrawer.h"
#include "series/series.h"

namespace talven::sheet {

namespace {

// Items as a learner meets them in set `relationSet` (1-6), series after
// series.
class ItemDraws {
public:
    ItemDraws(int relationSet, RandomSource &random)
        : set_(relationSet >= 1 && relationSet <= relationSetCount ? relationSet : allRelationSets),
          drawer_(random)
    {}

    SheetItem next()
    {
        const DrawnItem drawn = drawer_.next(set_);
        return SheetItem{drawn.item.relation, drawn.item.nounIndex,      drawn.item.number,
                         drawn.shownNoun(),   drawn.phrase.drawnPronoun, drawn.phrase.answer()};
    }

private:
    RelationSet set_;
    ItemDrawer drawer_;
};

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

}  // namespace

QList<SheetItem> drawItems(int relationSet, int count, quint32 seed)
{
    const std::unique_ptr<RandomSource> random = makeSeededRandomSource(seed);
    ItemDraws draws(relationSet, *random);
    QList<SheetItem> items;
    items.reserve(count);
    while (items.size() < count)
        items.append(draws.next());
    return items;
}

std::optional<SheetItem> drawExample(int relationSet, const QList<SheetItem> &items, quint32 seed)
{
    // Every set offers more than a thousand items beside the 100 at most of
    // a sheet, so a draw that repeats one of them is the exception and a
    // long run of them does not happen.
    constexpr int attempts = 400;
    constexpr quint32 exampleStream = 0x4558414d;  // sets this stream apart from the items'
    const std::unique_ptr<RandomSource> random = makeSeededRandomSource(seed, exampleStream);
    ItemDraws draws(relationSet, *random);
    const auto sameItem = [](const SheetItem &a, const SheetItem &b) {
        return a.nounIndex == b.nounIndex && a.relation == b.relation && a.number == b.number;
    };
    for (int i = 0; i < attempts; ++i) {
        SheetItem candidate = draws.next();
        if (std::none_of(items.begin(), items.end(),
                         [&](const SheetItem &item) { return sameItem(item, candidate); }))
            return candidate;
    }
    return std::nullopt;
}

QStringList acceptedVariants(const SheetItem &item)
{
    return talven::acceptedVariants(Item{item.nounIndex, item.relation, item.number}, item.pronoun);
}

SheetTexts sheetTexts(SheetLanguage language, int relationSet)
{
    TextCatalogue catalogue;
    switch (language) {
    case SheetLanguage::English:
        catalogue.loadLanguage(english);
        break;
    case SheetLanguage::Hungarian:
        catalogue.loadLanguage(hungarian);
        break;
    case SheetLanguage::Spanish:
        catalogue.loadLanguage(spanish);
        break;
    }
    SheetTexts texts;
    texts.title = printed(catalogue[TextKey::titleText]);
    texts.instruction = printed(withoutSeriesLength(catalogue[TextKey::instructionText]));
    texts.relationSetLabel = printed(catalogue[TextKey::relationSetCaption]);
    if (relationSet >= 1 && relationSet <= relationSetCount)
        texts.relationSetName = printed(catalogue[relationSetNameKeys[relationSet - 1]]);
    texts.solution = printed(QString(catalogue[TextKey::solutionCaption]).remove(QLatin1Char('&')));
    return texts;
}

}  // namespace talven::sheet
