#pragma once

#include <QString>

#include "content/relations.h"
#include "lang/languages.h"

namespace talven {

// What a screen reader is told beside the visible captions: the spoken
// names of controls that have no caption of their own, and the
// announcements of an item and of a result, in each dialogue language.
enum class SpokenKey {
    answerName,         // the answer box
    logName,            // the solutions log
    scorePercentName,   // the percentage beside the score count
    nounDescription,    // the noun label
    statusLineName,     // the status line at the bottom
    characterListName,  // the list of accented letters
    itemAnnouncement,   // %1 item, %2 items per series, %3 noun, %4 relation, %5 pronoun
    rightAnnouncement,  // %1 right at the first try, %2 items answered, %3 percentage
    endAnnouncement,    // the same fields, once the series has ended
};
constexpr int spokenKeyCount = 9;

// The text of `key` in `language`; English for none or a value of no row
// of the language table, as before the first catalogue load.
QString spokenText(SpokenKey key, Language language);

// The relation in words, as a teacher of the language names it, e.g. "in",
// "benne (hol?)", "dentro de (¿dónde?)"; empty outside 0-30. English for
// none or a value of no row, as spokenText().
QString relationMeaning(PlaceRelation relation, Language language);

}  // namespace talven
