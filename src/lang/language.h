#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include "lang/catalogue.h"

namespace talven {

// The captions the main window carries from its layout until the first
// language choice, keyed by object name ("Start", "mnuFile", "lang0", ...).
// "&Char" of Command9 never changes with the language.
const QList<std::pair<const char *, QString>> &layoutCaptions();

// What the language steps write into the main window. Targets are the
// controls' object names ("Start", "Label2", "mnuFile", "lang0", ...).
class CaptionTarget {
public:
    virtual ~CaptionTarget() = default;
    virtual void setCaption(const QString &objectName, const QString &text) = 0;
    virtual void setWindowCaption(const QString &text) = 0;
    // Replaces every entry of the relation-set list and shows `prompt` in
    // its text field with no entry selected.
    virtual void fillRelationSetList(const QStringList &entries, const QString &prompt) = 0;
    // Exactly item `index` (0-2) of the language menu carries the check mark.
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

    // A click on item `index` (0-2) of the language menu: check marks,
    // language, dialog. Any other index changes nothing.
    void lang_Click(int index, CaptionTarget &window);
    // Reloads the catalogue and applies it in the fixed order of steps.
    void dialog(CaptionTarget &window);
    // Refills the relation-set list from the catalogue.
    void combok(CaptionTarget &window);

    // The How-to message: instruction, two line breaks, the character-list hint.
    QString howToText() const;

    qint16 language() const { return language_; }
    const TextCatalogue &catalogue() const { return catalogue_; }

private:
    TextCatalogue &catalogue_;
    qint16 language_ = 0;
};

}  // namespace talven
