#pragma once

// The dialogue languages: one table (code, the menu item's caption, the
// translation file) feeds the language menu, the tools' --language and
// every text lookup. Adding a language is one row here, with its
// enumerator, and one .ts file in translations/ (docs/translating.md).

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

namespace talven {

// A dialogue language. `none` is no language: the catalogue before its
// first load, or a value that names no row of the table.
enum class Language : quint8 {
    none,
    hungarian,
    english,
    spanish,
    german,
};

// Short names for the languages of the table.
constexpr Language hungarian = Language::hungarian;
constexpr Language english = Language::english;
constexpr Language spanish = Language::spanish;
constexpr Language german = Language::german;

struct DialogueLanguage {
    Language language;
    const char *code;       // as --language names it, and the suffix of its files: "hu"
    const char *captionId;  // the text ID of its item in the language menu
};

// The rows in the order of the language menu's items. The comment above a
// row is the English caption of its item, which lupdate writes into the
// translation files as the source text.
// clang-format off
inline constexpr std::array dialogueLanguages{
    //% "&Hungarian"
    DialogueLanguage{Language::hungarian, "hu", QT_TRID_NOOP("hungarianCaption")},
    //% "&English"
    DialogueLanguage{Language::english, "en", QT_TRID_NOOP("englishCaption")},
    //% "&Spanish"
    DialogueLanguage{Language::spanish, "es", QT_TRID_NOOP("spanishCaption")},
    //% "&German"
    DialogueLanguage{Language::german, "de", QT_TRID_NOOP("germanCaption")},
};
// clang-format on

// The row of `language`; nullptr for none or a value of no row.
const DialogueLanguage *findLanguage(Language language);
// The row whose code is `code`; nullptr for a code of no row.
const DialogueLanguage *languageByCode(QStringView code);
// The position of `language` in the table (its menu item); -1 for none.
int languageIndex(Language language);

// The text with ID `id` in `language`, from that language's translation
// file; an empty text for none, a value of no row or an ID the file does
// not hold. Needs no application object: the translations are loaded on
// the first lookup and kept until the program ends.
QString translatedText(Language language, const char *id);

// The resource path of the compiled translation file of `code`:
// ":/i18n/talven_hu.qm".
QString translationFile(const char *code);

}  // namespace talven
