#pragma once

#include <QString>

#include <array>

#include "content/relations.h"
#include "lang/languages.h"

namespace talven {

// The dialogue texts. The enumerators carry the keys' names.
enum class TextKey {
    // captions
    startCaption,
    solutionCaption,
    nextCaption,
    scoreCaption,
    questionNumberCaption,
    relationSetCaption,
    fileCaption,
    exitCaption,
    optionsCaption,
    languageCaption,
    hungarianCaption,
    englishCaption,
    spanishCaption,
    onTopCaption,
    helpCaption,
    howToCaption,
    aboutCaption,
    // relation-set list
    relationSetName1,
    relationSetName2,
    relationSetName3,
    relationSetName4,
    relationSetName5,
    relationSetName6,
    relationSetPrompt,
    // About window
    subtitleText,
    moreInfoText,
    exerciseTitleText,
    aboutText1,
    aboutText2,
    // window texts
    instructionText,
    titleText,
    // messages
    wrongAnswerMsg,
    solutionMsg,
    settingsLockedMsg,
    seriesEndMsg,
    // status-line hints
    startHint,
    relationSetHint,
    relationHint,
    pronounHint,
    answerHint,
    nextHint,
    solutionHint,
    logHint,
    charListHint,
    capitalsHint,
    // the practice series and the wrong part of an answer
    practiseCaption,    // the menu item that starts a practice series
    practiseQuestion,   // asked after a series with mistakes
    practiseLater,      // the question's button that declines
    mistakeInWords,     // %1: the ordinals of the words, "the second"
    wordMissingBefore,  // %1: the ordinal of the word after the missing one
    wordMissingAfter,   // %1: the ordinal of the last word
    wordOrdinals,       // the ordinals of words 1-6, separated by "|"
    wordOrdinalOther,   // %1: the number of a word past the sixth; one form, or four by last digit
    wordsAnd,           // between the last two ordinals of a list
};

// The entries of the relation-set list, in list order: entry i names
// relation set i + 1.
inline constexpr std::array<TextKey, relationSetCount> relationSetNameKeys{
    TextKey::relationSetName1, TextKey::relationSetName2, TextKey::relationSetName3,
    TextKey::relationSetName4, TextKey::relationSetName5, TextKey::relationSetName6,
};

constexpr int textKeyCount = 54;

// The texts of one language at a time, read from that language's
// translation file by the keys' IDs. Every key is empty until the first
// load; a load replaces every key at once. Readers ask at the moment they
// show a text and keep no copy.
class TextCatalogue {
public:
    // Sets crlf, then, for a language of the table (lang/languages.h), every
    // key and every language item's caption to that language's text; for
    // none or a value of no row nothing but crlf changes.
    void loadLanguage(Language language);

    const QString &text(TextKey key) const;
    const QString &operator[](TextKey key) const { return text(key); }
    // The caption of item `index` of the language menu (a row of
    // dialogueLanguages) in the loaded language; empty outside the table.
    const QString &languageItemCaption(int index) const;
    // The language of the last load that gave the keys their texts; none before the first.
    Language language() const { return language_; }

    QString crlf;

private:
    QString values_[textKeyCount];
    std::array<QString, dialogueLanguages.size()> languageItemCaptions_;
    Language language_ = Language::none;
};

// Name of a key, which is its text ID, e.g. "startCaption".
const char *keyName(TextKey key);

}  // namespace talven
