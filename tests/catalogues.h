#pragma once

// The texts of one dialogue language, loaded on their own, for tests that
// compare what a window or a series shows with the catalogue. The exact
// texts are spelled out in the catalogue's own test only.

#include <QMetaType>

#include "lang/catalogue.h"

Q_DECLARE_METATYPE(talven::Language)

namespace talven {

inline TextCatalogue catalogueIn(Language language)
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(language);
    return catalogue;
}

// The language of item `index` of the language menu.
inline Language languageAt(int index) { return dialogueLanguages.at(std::size_t(index)).language; }

}  // namespace talven
