#include "draw.h"

#include <random>

#include "content/randomsource.h"
#include "lang/catalogue.h"
#include "morph/phrasebuilder.h"
#include "series/notifier.h"
#include "series/series.h"
#include "series/seriesview.h"

namespace talven::sheet {

namespace {

// The standard Mersenne Twister, whose sequence for a seed the C++ standard
// fixes, and the top 53 bits of each value as the fraction: the same r on
// every machine and with every library.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(quint32 seed) : engine_(seed) {}
    double next() override
    {
        constexpr int fractionBits = 53;
        constexpr double scale = 1.0 / static_cast<double>(std::uint64_t{1} << fractionBits);
        return static_cast<double>(engine_() >> (64 - fractionBits)) * scale;
    }

private:
    std::mt19937_64 engine_;
};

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

}  // namespace

QList<SheetItem> drawItems(int relationSet, int count, quint32 seed)
{
    SheetView view;
    SilentNotifier notifier;
    TextCatalogue catalogue;
    SeededRandomSource random(seed);
    Series series(view, notifier, catalogue, random);
    series.relationSetClicked(relationSet - 1);

    // The learner answers every item right at the first try; after the
    // last item of a series the next series starts at once.
    QList<SheetItem> items;
    items.reserve(count);
    while (items.size() < count) {
        if (!series.isRunning())
            series.start();
        const SeriesState &state = series.state();
        items.append({state.item.relation, state.item.nounIndex, state.item.number, view.noun(),
                      view.pronoun(), state.expectedAnswer});
        view.setAnswerText(state.expectedAnswer);
        series.checkAnswer();
    }
    return items;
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
    constexpr TextKey setNames[relationSetCount] = {
        TextKey::relationSetName1, TextKey::relationSetName2, TextKey::relationSetName3,
        TextKey::relationSetName4, TextKey::relationSetName5, TextKey::relationSetName6,
    };
    SheetTexts texts;
    texts.title = catalogue[TextKey::titleText];
    texts.instruction = catalogue[TextKey::instructionText];
    texts.relationSetLabel = catalogue[TextKey::relationSetCaption];
    if (relationSet >= 1 && relationSet <= relationSetCount)
        texts.relationSetName = catalogue[setNames[relationSet - 1]];
    texts.solution = QString(catalogue[TextKey::solutionCaption]).remove(QLatin1Char('&'));
    return texts;
}

}  // namespace talven::sheet
