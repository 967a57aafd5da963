#pragma once

#include <QString>
#include <QStringList>

#include "lang/catalogue.h"

namespace talven {

// The places in the main window that a language choice writes a caption
// into; the window knows which control each one is.
enum class CaptionSlot {
    StartButton,
    NextButton,
    SolutionButton,
    Instruction,
    FileMenu,
    ExitItem,
    OptionsMenu,
    HelpMenu,
    LanguageMenu,
    OnTopItem,
    HowToItem,
    AboutItem,
    RelationSetCaption,
    QuestionNumberCaption,
    ScoreCaption,
    ExplainItem,
    PractiseItem,
    SpeakItem,
    SayAgainItem,
};
constexpr int captionSlotCount = 19;

// What the language steps write into the main window.
class CaptionTarget {
public:
    virtual ~CaptionTarget() = default;
    virtual void setCaption(CaptionSlot slot, const QString &text) = 0;
    virtual void setWindowCaption(const QString &text) = 0;
    // Replaces every entry of the relation-set list and shows `prompt` in
    // its text field with no entry selected.
    virtual void fillRelationSetList(const QStringList &entries, const QString &prompt) = 0;
    // The caption of item `index` of the language menu, whose items are the
    // rows of dialogueLanguages in their order.
    virtual void setLanguageItemCaption(int index, const QString &text) = 0;
    // Exactly item `index` of the language menu carries the check mark.
    virtual void checkLanguageItem(int index) = 0;
};

// The dialogue language and the application of the catalogue to the window.
class LanguageSelection {
public:
    explicit LanguageSelection(TextCatalogue &catalogue) : catalogue_(catalogue) {}

    // Start-up steps 1-4: English, catalogue loaded, instruction and the
    // start-up form of the window caption.
    void startupTexts(CaptionTarget &window);
    // Last start-up step: the six fixed entries and prompt of the list.
    void startupRelationSets(CaptionTarget &window);

    // A choice of item `index` of the language menu (a row of
    // dialogueLanguages): check marks, language, the catalogue reloaded and
    // applied to the window in the fixed order of steps. An index of no row
    // changes nothing.
    void chooseLanguage(int index, CaptionTarget &window);

    // The How-to message: instruction, two line breaks, the character-list hint.
    QString howToText() const;

    Language language() const { return language_; }

private:
    void applyLanguage(CaptionTarget &window);
    void fillRelationSets(CaptionTarget &window);

    TextCatalogue &catalogue_;
    Language language_ = Language::none;
};

}  // namespace talven
