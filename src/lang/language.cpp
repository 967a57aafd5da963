#include "lang/language.h"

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

// The language menu: item i stands for language i + 1.
constexpr int languageItemCount = 3;

constexpr TextKey relationSetNameKeys[] = {
    TextKey::relationSetName1, TextKey::relationSetName2, TextKey::relationSetName3,
    TextKey::relationSetName4, TextKey::relationSetName5, TextKey::relationSetName6,
};

// One step of dialog. A caption step writes `key` into the control named
// `target`, with "&" in front when `accessKey` is set.
enum class StepKind { Caption, WindowCaption, RelationSets };

struct DialogStep {
    StepKind kind;
    const char *target;
    TextKey key;
    bool accessKey;
};

constexpr DialogStep dialogSteps[] = {
    {StepKind::Caption, "Start", TextKey::startCaption, false},
    {StepKind::Caption, "Nex", TextKey::nextCaption, false},
    {StepKind::Caption, "Solution", TextKey::solutionCaption, false},
    {StepKind::Caption, "Label2", TextKey::instructionText, false},
    {StepKind::Caption, "mnuFile", TextKey::fileCaption, false},
    {StepKind::Caption, "mnuExit", TextKey::exitCaption, false},
    {StepKind::Caption, "mnuOptions", TextKey::optionsCaption, false},
    {StepKind::Caption, "mnuHelp", TextKey::helpCaption, false},
    {StepKind::Caption, "mnuDialog", TextKey::languageCaption, false},
    {StepKind::Caption, "lang0", TextKey::hungarianCaption, false},
    {StepKind::Caption, "lang1", TextKey::englishCaption, false},
    {StepKind::Caption, "lang2", TextKey::spanishCaption, false},
    {StepKind::Caption, "mnuOntop", TextKey::onTopCaption, false},
    {StepKind::Caption, "mnuhowto", TextKey::howToCaption, true},
    {StepKind::Caption, "mnuAbout", TextKey::aboutCaption, true},
    {StepKind::Caption, "Label4", TextKey::relationSetCaption, false},
    {StepKind::Caption, "Label7", TextKey::questionNumberCaption, false},
    {StepKind::WindowCaption, nullptr, TextKey::titleText, false},
    {StepKind::RelationSets, nullptr, TextKey::relationSetPrompt, false},
    {StepKind::Caption, "Label8", TextKey::scoreCaption, false},
};
static_assert(std::size(dialogSteps) == 20);

}  // namespace

const QList<std::pair<const char *, QString>> &layoutCaptions()
{
    static const QList<std::pair<const char *, QString>> captions = {
        {"Start", QStringLiteral("&Start")},
        {"Nex", QStringLiteral("&Next")},
        {"Solution", QStringLiteral("So&lution")},
        {"Label4", QStringLiteral("Adverbials:")},
        {"Label7", QStringLiteral("Question number: ")},
        {"Label8", QStringLiteral("Score: ")},
        {"mnuFile", QStringLiteral("&File")},
        {"mnuExit", QStringLiteral("&Exit")},
        {"mnuOptions", QStringLiteral("&Options")},
        {"mnuDialog", QStringLiteral("&Dialogue language")},
        {"lang0", QStringLiteral("&Magyar")},
        {"lang1", QStringLiteral("&English")},
        {"lang2", QStringLiteral("&Español")},
        {"mnuOntop", QStringLiteral("On&Top")},
        {"mnuHelp", QStringLiteral("&Help")},
        {"mnuhowto", QStringLiteral("&How to...")},
        {"mnuAbout", QStringLiteral("&About")},
        {"Command9", QStringLiteral("&Char")},
    };
    return captions;
}

void LanguageSelection::startupTexts(CaptionTarget &window)
{
    language_ = english;
    catalogue_.texts(language_);
    window.setCaption(QStringLiteral("Label2"), catalogue_[TextKey::instructionText]);
    window.setWindowCaption(startupCaptionPrefix + catalogue_[TextKey::titleText]);
}

void LanguageSelection::startupRelationSets(CaptionTarget &window)
{
    window.fillRelationSetList(startupRelationSetNames, startupRelationSetPrompt);
}

void LanguageSelection::lang_Click(int index, CaptionTarget &window)
{
    if (index < 0 || index >= languageItemCount)
        return;
    window.checkLanguageItem(index);
    language_ = static_cast<qint16>(hungarian + index);
    dialog(window);
}

void LanguageSelection::dialog(CaptionTarget &window)
{
    catalogue_.texts(language_);
    for (const DialogStep &step : dialogSteps) {
        const QString &text = catalogue_[step.key];
        switch (step.kind) {
        case StepKind::Caption:
            window.setCaption(QString::fromLatin1(step.target),
                              step.accessKey ? QLatin1Char('&') + text : text);
            break;
        case StepKind::WindowCaption:
            window.setWindowCaption(dialogCaptionPrefix + text);
            break;
        case StepKind::RelationSets:
            combok(window);
            break;
        }
    }
}

void LanguageSelection::combok(CaptionTarget &window)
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
