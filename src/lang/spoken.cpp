#include "lang/spoken.h"

#include <iterator>

namespace talven {

namespace {

// One row per key, in the order of SpokenKey, with its text ID; the comment
// above each is the English text (the source text of the translation files).
struct SpokenRow {
    SpokenKey key;
    const char *id;
};

// clang-format off
constexpr SpokenRow spokenRows[] = {
    //% "Answer"
    {SpokenKey::answerName, QT_TRID_NOOP("spoken.answerName")},
    //% "Solutions log"
    {SpokenKey::logName, QT_TRID_NOOP("spoken.logName")},
    //% "Score in per cent"
    {SpokenKey::scorePercentName, QT_TRID_NOOP("spoken.scorePercentName")},
    //% "Noun"
    {SpokenKey::nounDescription, QT_TRID_NOOP("spoken.nounDescription")},
    //% "Status line"
    {SpokenKey::statusLineName, QT_TRID_NOOP("spoken.statusLineName")},
    //% "Keys of the accented letters"
    {SpokenKey::characterListName, QT_TRID_NOOP("spoken.characterListName")},
    //% "Question %1 of %2: %3, %4, %5"
    {SpokenKey::itemAnnouncement, QT_TRID_NOOP("spoken.itemAnnouncement")},
    //% "Right. %1 of %2, %3."
    {SpokenKey::rightAnnouncement, QT_TRID_NOOP("spoken.rightAnnouncement")},
    //% "End of the series. Final score: %1 of %2, %3."
    {SpokenKey::endAnnouncement, QT_TRID_NOOP("spoken.endAnnouncement")},
};

// The relations in words, in the order of the relation table, whose own
// meanings are the English texts. The question word tells where, to where
// and from where apart, as the relation-set list does; Spanish says "from
// where" with de (de dentro de) and "above" with por encima de, so that it
// is never taken for sobre, on.
constexpr const char *relationMeaningIds[relationCount] = {
    //% "in"
    QT_TRID_NOOP("relationMeaning.00"),
    //% "on"
    QT_TRID_NOOP("relationMeaning.01"),
    //% "at"
    QT_TRID_NOOP("relationMeaning.02"),
    //% "into"
    QT_TRID_NOOP("relationMeaning.03"),
    //% "onto"
    QT_TRID_NOOP("relationMeaning.04"),
    //% "to"
    QT_TRID_NOOP("relationMeaning.05"),
    //% "out of"
    QT_TRID_NOOP("relationMeaning.06"),
    //% "off"
    QT_TRID_NOOP("relationMeaning.07"),
    //% "from"
    QT_TRID_NOOP("relationMeaning.08"),
    //% "under"
    QT_TRID_NOOP("relationMeaning.09"),
    //% "in front of"
    QT_TRID_NOOP("relationMeaning.10"),
    //% "above"
    QT_TRID_NOOP("relationMeaning.11"),
    //% "around"
    QT_TRID_NOOP("relationMeaning.12"),
    //% "between, among"
    QT_TRID_NOOP("relationMeaning.13"),
    //% "beside"
    QT_TRID_NOOP("relationMeaning.14"),
    //% "behind"
    QT_TRID_NOOP("relationMeaning.15"),
    //% "to under"
    QT_TRID_NOOP("relationMeaning.16"),
    //% "to in front of"
    QT_TRID_NOOP("relationMeaning.17"),
    //% "towards"
    QT_TRID_NOOP("relationMeaning.18"),
    //% "to above"
    QT_TRID_NOOP("relationMeaning.19"),
    //% "to around"
    QT_TRID_NOOP("relationMeaning.20"),
    //% "to between"
    QT_TRID_NOOP("relationMeaning.21"),
    //% "to beside"
    QT_TRID_NOOP("relationMeaning.22"),
    //% "to behind"
    QT_TRID_NOOP("relationMeaning.23"),
    //% "from under"
    QT_TRID_NOOP("relationMeaning.24"),
    //% "from in front of"
    QT_TRID_NOOP("relationMeaning.25"),
    //% "from the direction of"
    QT_TRID_NOOP("relationMeaning.26"),
    //% "from above"
    QT_TRID_NOOP("relationMeaning.27"),
    //% "from between, from among"
    QT_TRID_NOOP("relationMeaning.28"),
    //% "from beside"
    QT_TRID_NOOP("relationMeaning.29"),
    //% "from behind"
    QT_TRID_NOOP("relationMeaning.30"),
};
// clang-format on

static_assert(std::size(spokenRows) == spokenKeyCount);

// The screen reader names the controls before the first catalogue load
// too, when the catalogue's language is none: those names are English.
Language spokenLanguage(Language language) { return findLanguage(language) ? language : english; }

}  // namespace

QString spokenText(SpokenKey key, Language language)
{
    return translatedText(spokenLanguage(language), spokenRows[static_cast<int>(key)].id);
}

QString relationMeaning(PlaceRelation relation, Language language)
{
    if (!relationInfo(relation))
        return QString();
    return translatedText(spokenLanguage(language), relationMeaningIds[relation]);
}

}  // namespace talven
