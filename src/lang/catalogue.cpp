#include "lang/catalogue.h"

#include <iterator>

namespace talven {

namespace {

// One row per key, in the order of TextKey, with its text ID. The key's
// name is its ID; the comment above each is the English text, which
// lupdate writes into the translation files as the source text. The texts
// themselves, blanks, inner quotes and spellings exactly as the learner
// sees them, are in translations/talven_<code>.ts.
struct TextRow {
    TextKey key;
    const char *id;
};

// clang-format off
constexpr TextRow rows[] = {
    // captions
    //% "&Start"
    {TextKey::startCaption, QT_TRID_NOOP("startCaption")},
    //% "S&olution"
    {TextKey::solutionCaption, QT_TRID_NOOP("solutionCaption")},
    //% "&Check it"
    {TextKey::nextCaption, QT_TRID_NOOP("nextCaption")},
    //% "Score"
    {TextKey::scoreCaption, QT_TRID_NOOP("scoreCaption")},
    //% "Question number:"
    {TextKey::questionNumberCaption, QT_TRID_NOOP("questionNumberCaption")},
    //% "Adverbial components:"
    {TextKey::relationSetCaption, QT_TRID_NOOP("relationSetCaption")},
    //% "&File"
    {TextKey::fileCaption, QT_TRID_NOOP("fileCaption")},
    //% "&Exit"
    {TextKey::exitCaption, QT_TRID_NOOP("exitCaption")},
    //% "&Options"
    {TextKey::optionsCaption, QT_TRID_NOOP("optionsCaption")},
    //% "Dialogue language"
    {TextKey::languageCaption, QT_TRID_NOOP("languageCaption")},
    //% "&Hungarian"
    {TextKey::hungarianCaption, QT_TRID_NOOP("hungarianCaption")},
    //% "&English"
    {TextKey::englishCaption, QT_TRID_NOOP("englishCaption")},
    //% "&Spanish"
    {TextKey::spanishCaption, QT_TRID_NOOP("spanishCaption")},
    //% "OnTop"
    {TextKey::onTopCaption, QT_TRID_NOOP("onTopCaption")},
    //% "Help"
    {TextKey::helpCaption, QT_TRID_NOOP("helpCaption")},
    //% "How to..."
    {TextKey::howToCaption, QT_TRID_NOOP("howToCaption")},
    //% "About"
    {TextKey::aboutCaption, QT_TRID_NOOP("aboutCaption")},

    // relation-set list, in list order
    //% "Suffixes"
    {TextKey::relationSetName1, QT_TRID_NOOP("relationSetName1")},
    //% "Postpositions: Where?"
    {TextKey::relationSetName2, QT_TRID_NOOP("relationSetName2")},
    //% "Postpositions: To where?"
    {TextKey::relationSetName3, QT_TRID_NOOP("relationSetName3")},
    //% "Postpositions: From where?"
    {TextKey::relationSetName4, QT_TRID_NOOP("relationSetName4")},
    //% "Postpositions: Where?/To where?/From where?"
    {TextKey::relationSetName5, QT_TRID_NOOP("relationSetName5")},
    //% "Suffixes and postpositions"
    {TextKey::relationSetName6, QT_TRID_NOOP("relationSetName6")},
    //% "Adverbials of place"
    {TextKey::relationSetPrompt, QT_TRID_NOOP("relationSetPrompt")},

    // About window
    //% "Hungarian as a foreign language: exercises on morphology"
    {TextKey::subtitleText, QT_TRID_NOOP("subtitleText")},
    //% "For more information click here:"
    {TextKey::moreInfoText, QT_TRID_NOOP("moreInfoText")},
    //% "5. Demonstrative pronouns and adverbial modifiers of place"
    {TextKey::exerciseTitleText, QT_TRID_NOOP("exerciseTitleText")},
    //% "This program is the first, trial version of one component of a larger multimedia software package under development. In its present form, like several other programs of the TALVEN family, it is freeware and can be had on the Internet (https://talven.example.org). Anybody may download, copy and pass it on freely, provided that this is done without any change and free of charge. The program is a regular desktop application, written in C++ with Qt. "
    {TextKey::aboutText1, QT_TRID_NOOP("aboutText1")},
    // The invitation sentence, a line break and the contact line.
    //% "If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  \r\n  E-mail: talven@example.org"
    {TextKey::aboutText2, QT_TRID_NOOP("aboutText2")},

    // window texts
    //% "Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the suffix or postposition corresponding to the relation of place indicated by the icon. (Sets of 25 items.)"
    {TextKey::instructionText, QT_TRID_NOOP("instructionText")},
    //% "Grammar exercises: adverbs of place with demonstrative pronouns"
    {TextKey::titleText, QT_TRID_NOOP("titleText")},

    // messages
    //% "It's wrong. Try again. Pay attention to the spelling too."
    {TextKey::wrongAnswerMsg, QT_TRID_NOOP("wrongAnswerMsg")},
    //% "The correct solution is: "
    {TextKey::solutionMsg, QT_TRID_NOOP("solutionMsg")},
    //% "Sorry. You cannot change settings before completing the current exercise."
    {TextKey::settingsLockedMsg, QT_TRID_NOOP("settingsLockedMsg")},
    //% "The exercise has been accomplished. To restart it, just click again on the \"Start\" button. If you want to practice with another setting, first select the desired forms from the \"Adverbials\" list, then click on the \"Start\" button."
    {TextKey::seriesEndMsg, QT_TRID_NOOP("seriesEndMsg")},

    // status-line hints
    //% "(After selecting/changing the adverbial forms to practice with) , click here to begin the exercise."
    {TextKey::startHint, QT_TRID_NOOP("startHint")},
    //% "Select the adverbial forms you want to practice with."
    {TextKey::relationSetHint, QT_TRID_NOOP("relationSetHint")},
    //% "This is the relation of place you have to use."
    {TextKey::relationHint, QT_TRID_NOOP("relationHint")},
    //% "This is the demonstrative pronoun you have to use."
    {TextKey::pronounHint, QT_TRID_NOOP("pronounHint")},
    //% "Type your solution into this text field and click on the \"Next\" button or press \"Enter\"."
    {TextKey::answerHint, QT_TRID_NOOP("answerHint")},
    //% "To check your solution and go on to the next sentence, click on this button or press \"Enter\"."
    {TextKey::nextHint, QT_TRID_NOOP("nextHint")},
    //% "If you want to see the correct solution, click here."
    {TextKey::solutionHint, QT_TRID_NOOP("solutionHint")},
    //% "In this field are shown the correct solutions. The signs \"!\" and \"*\" after them indicate the number of mistakes and the use of the button \"Solutions\", respectively."
    {TextKey::logHint, QT_TRID_NOOP("logHint")},
    //% "Click here to see how to type the special Hungarian characters (á, é etc.) on an English keyboard. If you want this information to disappear, click again."
    {TextKey::charListHint, QT_TRID_NOOP("charListHint")},
    //% "Pay attention to capital letters."
    {TextKey::capitalsHint, QT_TRID_NOOP("capitalsHint")},

    // the practice series and the wrong part of an answer
    //% "&Practise my mistakes"
    {TextKey::practiseCaption, QT_TRID_NOOP("practiseCaption")},
    //% "Would you like to practise what went wrong? A practice series of 25 items brings back the items you missed, with others like them."
    {TextKey::practiseQuestion, QT_TRID_NOOP("practiseQuestion")},
    //% "&Not now"
    {TextKey::practiseLater, QT_TRID_NOOP("practiseLater")},
    //% "The mistake is in %1 word."
    {TextKey::mistakeInWords, QT_TRID_NOOP("mistakeInWords")},
    //% "A word is missing before %1 word."
    {TextKey::wordMissingBefore, QT_TRID_NOOP("wordMissingBefore")},
    //% "A word is missing after %1 word."
    {TextKey::wordMissingAfter, QT_TRID_NOOP("wordMissingAfter")},
    //: The words of the first six ordinals, as they stand before "word" in the sentences above, parted by |.
    //% "the first|the second|the third|the fourth|the fifth|the sixth"
    {TextKey::wordOrdinals, QT_TRID_NOOP("wordOrdinals")},
    //: Any later ordinal, %1 its number. One form serves every number; where the ending follows the last digit, four forms parted by |: any other number, then numbers ending in 1, 2 and 3 but not in 11, 12 and 13.
    //% "the %1th|the %1st|the %1nd|the %1rd"
    {TextKey::wordOrdinalOther, QT_TRID_NOOP("wordOrdinalOther")},
    //: Between the last two ordinals of a list, blanks included.
    //% " and "
    {TextKey::wordsAnd, QT_TRID_NOOP("wordsAnd")},
};
// clang-format on

constexpr bool rowsFollowKeys()
{
    // Counts to textKeyCount and not to the table's own length; the assertion on the size makes
    // the two equal. Were the table shorter, reading past its end would not be a constant
    // expression, and the build would stop here too.
    for (int i = 0; i < textKeyCount; ++i) {
        // If the first two rows changed places, rows[0].key would be solutionCaption, which is 1,
        // and the comparison with i = 0 would fail at once. A row entered twice is caught the same
        // way, as its second copy stands at a position that is not its number.
        if (static_cast<int>(rows[i].key) != i)
            return false;
    }
    // Reaching this point means that the keys 0 to 44 have exactly one row each, so a load leaves
    // no key out.
    return true;
}

static_assert(static_cast<int>(TextKey::wordsAnd) + 1 == textKeyCount);
static_assert(std::size(rows) == textKeyCount);
static_assert(rowsFollowKeys(), "text rows must follow the order of TextKey");

// A scoped enumeration can hold any int after a cast, for example static_cast<TextKey>(45), so the
// type alone does not keep an index within the arrays. Both text() and keyName() ask here before
// they index.
bool isKey(TextKey key)
{
    // An enum class without a stated type is based on int, so the conversion keeps the value, and
    // a negative number stays negative for the test below.
    const int i = static_cast<int>(key);
    // 0 and 44 pass, while -1 and 45 are refused.
    return i >= 0 && i < textKeyCount;
}

}  // namespace

void TextCatalogue::loadLanguage(Language language)
{
    crlf = QStringLiteral("\r\n");
    if (findLanguage(language) == nullptr)
        return;
    language_ = language;
    for (const TextRow &row : rows)
        values_[static_cast<int>(row.key)] = translatedText(language, row.id);
    for (std::size_t i = 0; i < dialogueLanguages.size(); ++i)
        languageItemCaptions_[i] = translatedText(language, dialogueLanguages[i].captionId);
}

// Returns a reference into the catalogue, not a copy, so it must not outlive the object.
// operator[] comes through here as well and behaves the same for a number that is no key.
const QString &TextCatalogue::text(TextKey key) const
{
    // Static because the function returns a reference: an ordinary local string would be gone by
    // the time the caller read it. It is const and shared by all catalogues.
    static const QString none;
    // The check comes first, so values_ is not indexed with a number outside 0 to 44. A valid key
    // before the first load gives its own, still empty, string.
    return isKey(key) ? values_[static_cast<int>(key)] : none;
}

const QString &TextCatalogue::languageItemCaption(int index) const
{
    static const QString none;
    if (index < 0 || index >= int(dialogueLanguages.size()))
        return none;
    return languageItemCaptions_[static_cast<std::size_t>(index)];
}

const char *keyName(TextKey key) { return isKey(key) ? rows[static_cast<int>(key)].id : ""; }

}  // namespace talven
