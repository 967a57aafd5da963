#pragma once

// The texts of one dialogue language, loaded on their own, for tests that
// compare what a window or a series shows with the catalogue. The exact
// texts are spelled out in the catalogue's own test only.

#include "lang/catalogue.h"

namespace talven {

inline TextCatalogue catalogueIn(int language)
{
    TextCatalogue catalogue;
    catalogue.loadLanguage(language);
    return catalogue;
}

}  // namespace talven
