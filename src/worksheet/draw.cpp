#include "draw.h"

#include <algorithm>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "morph/phrasebuilder.h"
#include "series/notifier.h"
#include "series/series.h"
#include "series/seriesview.h"

namespace talven::sheet {

namespace {

// The window of a series that no one sees: it keeps what the noun, pronoun
// and picture show, and types the expected answer when asked to.
class SheetView : public SeriesView {
public:
    void showQuestionNumber(const QString & /*text*/) override {}
    void showRelationPicture(int relation) override { relation_ = relation; }
    void showNoun(const QString &text) override { noun_ = text; }
    void showPronoun(const QString &text) override { pronoun_ = text; }
    QString answerText() const override { return typed_; }
    void setAnswerText(const QString &text) override { typed_ = text; }
    void showLog(const QString & /*text*/) override {}
    void appendToLog(const QString & /*entry*/) override {}
    void showScore(const QString & /*count*/, const QString & /*percent*/) override {}
    void setStartEnabled(bool /*enabled*/) override {}
    void setNextEnabled(bool /*enabled*/) override {}
    void setNextDefault(bool /*isDefault*/) override {}
    void setRelationSetListEnabled(bool /*enabled*/) override {}
    void focusAnswer() override {}
    void focusStart() override {}
    void announce(const QString & /*text*/) override {}
    void describeItem(const QString & /*text*/) override {}

    int relation() const { return relation_; }
    const QString &noun() const { return noun_; }
    const QString &pronoun() const { return pronoun_; }

private:
    int relation_ = -1;
    QString noun_;
    QString pronoun_;
    QString typed_;
};

class SilentNotifier : public Notifier {
public:
    void beep() override {}
    void message(const QString & /*text*/, MessageIcon /*icon*/, const QString & /*title*/) override
    {}
};

// Items as a learner meets them in set `relationSet` (1-6), series after
// series: the learner answers every item right at the first try, and after
// the last item of a series the next series starts at once.
class ItemDraws {
public:
    ItemDraws(int relationSet, RandomSource &random) : series_(view_, notifier_, catalogue_, random)
    {
        series_.relationSetClicked(relationSet - 1);
    }

    SheetItem next()
    {
        if (!series_.isRunning())
            series_.start();
        const SeriesState &state = series_.state();
        SheetItem item{state.item.relation, state.item.nounIndex, state.item.number,
                       view_.noun(),        view_.pronoun(),      state.expectedAnswer};
        view_.setAnswerText(state.expectedAnswer);
        series_.checkAnswer();
        return item;
    }

private:
    SheetView view_;
    SilentNotifier notifier_;
    TextCatalogue catalogue_;
    Series series_;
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
