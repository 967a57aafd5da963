#include "lang/language.h"

#include "lang/explanations.h"
#include "lang/spoken.h"

#include <iterator>

namespace talven {

namespace {

// The window caption is a fixed prefix followed by titleText; the start-up
// prefix has three blanks before the hyphen, the later one two.
const QString startupCaptionPrefix = QStringLiteral("TALVEN   -  ");
const QString dialogCaptionPrefix = QStringLiteral("TALVEN  -  ");

// The relation-set list before the first language choice: English names
// with the Hungarian questions, in the order of the relation sets.
const QStringList startupRelationSetNames = {
    QStringLiteral("Suffixes"),
    QStringLiteral("Postpositions: Hol?"),
    QStringLiteral("Postpositions: Hova?"),
    QStringLiteral("Postpositions: Honnan?"),
    QStringLiteral("Postpositions: Hol?/Hova?/Honnan?"),
    QStringLiteral("Suffixes and Postpositions"),
};
const QString startupRelationSetPrompt = QStringLiteral("Adverbs of place");

// One step of applying a language: a caption step writes `key` into a
// caption slot, with "&" in front when `accessKey` is set.
enum class StepKind { Caption, LanguageItems, WindowCaption, RelationSets };

struct LanguageStep {
    StepKind kind;
    TextKey key;
    CaptionSlot slot;  // caption steps only
    bool accessKey;
};

constexpr LanguageStep caption(CaptionSlot slot, TextKey key, bool accessKey = false)
{
    return {StepKind::Caption, key, slot, accessKey};
}
// Every item of the language menu, each with its caption in the loaded
// language.
constexpr LanguageStep languageItems()
{
    return {StepKind::LanguageItems, TextKey{}, CaptionSlot{}, false};
}
constexpr LanguageStep windowCaption(TextKey key)
{
    return {StepKind::WindowCaption, key, CaptionSlot{}, false};
}
constexpr LanguageStep relationSets(TextKey promptKey)
{
    return {StepKind::RelationSets, promptKey, CaptionSlot{}, false};
}

using S = CaptionSlot;
using K = TextKey;
constexpr LanguageStep languageSteps[] = {
    caption(S::StartButton, K::startCaption),
    caption(S::NextButton, K::nextCaption),
    caption(S::SolutionButton, K::solutionCaption),
    caption(S::Instruction, K::instructionText),
    caption(S::FileMenu, K::fileCaption),
    caption(S::ExitItem, K::exitCaption),
    caption(S::OptionsMenu, K::optionsCaption),
    caption(S::HelpMenu, K::helpCaption),
    caption(S::LanguageMenu, K::languageCaption),
    languageItems(),
    caption(S::OnTopItem, K::onTopCaption),
    caption(S::HowToItem, K::howToCaption, true),
    caption(S::AboutItem, K::aboutCaption, true),
    caption(S::RelationSetCaption, K::relationSetCaption),
    caption(S::QuestionNumberCaption, K::questionNumberCaption),
    windowCaption(K::titleText),
    relationSets(K::relationSetPrompt),
    caption(S::ScoreCaption, K::scoreCaption),
};
static_assert(std::size(languageSteps) == 18);
static_assert(static_cast<int>(CaptionSlot::SayAgainItem) + 1 == captionSlotCount);

}  // namespace

void LanguageSelection::startupTexts(CaptionTarget &window)
{
    language_ = english;
    catalogue_.loadLanguage(language_);
    window.setCaption(CaptionSlot::Instruction, catalogue_[TextKey::instructionText]);
    window.setWindowCaption(startupCaptionPrefix + catalogue_[TextKey::titleText]);
}

void LanguageSelection::startupRelationSets(CaptionTarget &window)
{
    window.fillRelationSetList(startupRelationSetNames, startupRelationSetPrompt);
}

void LanguageSelection::chooseLanguage(int index, CaptionTarget &window)
{
    if (index < 0 || index >= int(dialogueLanguages.size()))
        return;
    window.checkLanguageItem(index);
    language_ = dialogueLanguages[static_cast<std::size_t>(index)].language;
    applyLanguage(window);
}

void LanguageSelection::applyLanguage(CaptionTarget &window)
{
    catalogue_.loadLanguage(language_);
    for (const LanguageStep &step : languageSteps) {
        const QString &text = catalogue_[step.key];
        switch (step.kind) {
        case StepKind::Caption:
            window.setCaption(step.slot, step.accessKey ? QLatin1Char('&') + text : text);
            break;
        case StepKind::LanguageItems:
            for (int i = 0; i < int(dialogueLanguages.size()); ++i)
                window.setLanguageItemCaption(i, catalogue_.languageItemCaption(i));
            break;
        case StepKind::WindowCaption:
            window.setWindowCaption(dialogCaptionPrefix + text);
            break;
        case StepKind::RelationSets:
            fillRelationSets(window);
            break;
        }
    }
    // Two items beyond the fixed steps: the one that switches the
    // explanations of wrong answers, whose caption stands beside the
    // explanations, not in the catalogue, and the one that starts a practice
    // series.
    window.setCaption(CaptionSlot::ExplainItem, explainMistakesCaption(language_));
    window.setCaption(CaptionSlot::PractiseItem, catalogue_[TextKey::practiseCaption]);
    // The items that say the phrases aloud, whose captions stand with the
    // spoken texts.
    window.setCaption(CaptionSlot::SpeakItem, spokenText(SpokenKey::speakAnswersItem, language_));
    window.setCaption(CaptionSlot::SayAgainItem, spokenText(SpokenKey::sayAgainItem, language_));
}

void LanguageSelection::fillRelationSets(CaptionTarget &window)
{
    QStringList names;
    for (TextKey key : relationSetNameKeys)
        names << catalogue_[key];
    window.fillRelationSetList(names, catalogue_[TextKey::relationSetPrompt]);
}

QString LanguageSelection::howToText() const
{
    const QString &crlf = catalogue_.crlf;
    return catalogue_[TextKey::instructionText] + crlf + crlf + catalogue_[TextKey::charListHint];
}

}  // namespace talven
