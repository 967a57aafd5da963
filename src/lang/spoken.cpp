#include "lang/spoken.h"

#include <iterator>

#include "lang/catalogue.h"

namespace talven {

namespace {

int column(int language)
{
    return language == hungarian || language == spanish ? language - hungarian
                                                        : english - hungarian;
}

// One row per key, in the order of SpokenKey: Hungarian, English, Spanish.
struct SpokenRow {
    SpokenKey key;
    const char16_t *text[3];
};

// clang-format off
constexpr SpokenRow spokenRows[] = {
    {SpokenKey::answerName, {u"Válasz", u"Answer", u"Respuesta"}},
    {SpokenKey::logName, {u"Megoldások", u"Solutions log", u"Soluciones"}},
    {SpokenKey::scorePercentName,
     {u"Eredmény százalékban", u"Score in per cent", u"Resultado en porcentaje"}},
    {SpokenKey::nounDescription, {u"Főnév", u"Noun", u"Sustantivo"}},
    {SpokenKey::statusLineName, {u"Állapotsor", u"Status line", u"Barra de estado"}},
    {SpokenKey::characterListName,
     {u"Az ékezetes betűk billentyűi", u"Keys of the accented letters",
      u"Teclas de las letras acentuadas"}},
    {SpokenKey::itemAnnouncement,
     {u"%1. kérdés a %2-ből: %3, %4, %5", u"Question %1 of %2: %3, %4, %5",
      u"Pregunta %1 de %2: %3, %4, %5"}},
    {SpokenKey::rightAnnouncement,
     {u"Helyes. %2 kérdésből %1 jó, %3.", u"Right. %1 of %2, %3.",
      u"Correcto. %1 de %2, %3."}},
    {SpokenKey::endAnnouncement,
     {u"Vége a sorozatnak. Végeredmény: %2 kérdésből %1 jó, %3.",
      u"End of the series. Final score: %1 of %2, %3.",
      u"Fin de la serie. Resultado final: %1 de %2, %3."}},
    {SpokenKey::speakAnswersItem,
     {u"&Válaszok felolvasása", u"&Speak answers", u"&Leer las respuestas en voz alta"}},
    {SpokenKey::sayAgainItem, {u"&Ismétlés", u"Say &again", u"&Repetir"}},
    {SpokenKey::speechMissingLinux,
     {u"A felolvasáshoz a speech-dispatcher és egy magyar hang kell: telepítse a "
      u"speech-dispatcher-espeak-ng és a qt6-speech-speechd-plugin csomagot.",
      u"Speaking the answers needs speech-dispatcher with a Hungarian voice: install "
      u"speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.",
      u"Para leer las respuestas hace falta speech-dispatcher con una voz húngara: instale "
      u"speech-dispatcher-espeak-ng y qt6-speech-speechd-plugin."}},
    {SpokenKey::speechMissingWindows,
     {u"A felolvasáshoz magyar hang kell: adja hozzá a magyar beszédcsomagot a Windows "
      u"Gépházában (Idő és nyelv, Beszéd).",
      u"Speaking the answers needs a Hungarian voice: add the Hungarian speech pack in "
      u"Windows Settings (Time & language, Speech).",
      u"Para leer las respuestas hace falta una voz húngara: añada el paquete de voz húngaro "
      u"en la Configuración de Windows (Hora e idioma, Voz)."}},
};

// The relations in Hungarian and Spanish, in the order of the relation
// table; English is the relation table's own meaning. The question word
// tells where, to where and from where apart, as the relation-set list does;
// Spanish says "from where" with de (de dentro de) and "above" with por
// encima de, so that it is never taken for sobre, on.
constexpr const char16_t *relationMeanings[relationCount][2] = {
    {u"benne (hol?)", u"dentro de (¿dónde?)"},
    {u"rajta (hol?)", u"sobre (¿dónde?)"},
    {u"nála (hol?)", u"junto a (¿dónde?)"},
    {u"bele (hova?)", u"dentro de (¿adónde?)"},
    {u"rá (hova?)", u"sobre (¿adónde?)"},
    {u"hozzá (hova?)", u"junto a (¿adónde?)"},
    {u"belőle (honnan?)", u"de dentro de (¿de dónde?)"},
    {u"róla (honnan?)", u"de sobre (¿de dónde?)"},
    {u"tőle (honnan?)", u"de junto a (¿de dónde?)"},
    {u"alatta (hol?)", u"debajo de (¿dónde?)"},
    {u"előtte (hol?)", u"delante de (¿dónde?)"},
    {u"fölötte (hol?)", u"por encima de (¿dónde?)"},
    {u"körülötte (hol?)", u"alrededor de (¿dónde?)"},
    {u"közöttük (hol?)", u"entre (¿dónde?)"},
    {u"mellette (hol?)", u"al lado de (¿dónde?)"},
    {u"mögötte (hol?)", u"detrás de (¿dónde?)"},
    {u"alá (hova?)", u"debajo de (¿adónde?)"},
    {u"elé (hova?)", u"delante de (¿adónde?)"},
    {u"felé (hova?)", u"hacia (¿adónde?)"},
    {u"fölé (hova?)", u"por encima de (¿adónde?)"},
    {u"köré (hova?)", u"alrededor de (¿adónde?)"},
    {u"közéjük (hova?)", u"entre (¿adónde?)"},
    {u"mellé (hova?)", u"al lado de (¿adónde?)"},
    {u"mögé (hova?)", u"detrás de (¿adónde?)"},
    {u"alóla (honnan?)", u"de debajo de (¿de dónde?)"},
    {u"előle (honnan?)", u"de delante de (¿de dónde?)"},
    {u"felőle (honnan?)", u"desde la dirección de (¿de dónde?)"},
    {u"fölüle (honnan?)", u"de por encima de (¿de dónde?)"},
    {u"közülük (honnan?)", u"de entre (¿de dónde?)"},
    {u"mellőle (honnan?)", u"de al lado de (¿de dónde?)"},
    {u"mögüle (honnan?)", u"de detrás de (¿de dónde?)"},
};
// clang-format on

static_assert(std::size(spokenRows) == spokenKeyCount);

}  // namespace

QString spokenText(SpokenKey key, int language)
{
    const SpokenRow &row = spokenRows[static_cast<int>(key)];
    return QString::fromUtf16(row.text[column(language)]);
}

QString relationMeaning(PlaceRelation relation, int language)
{
    const RelationInfo *info = relationInfo(relation);
    if (!info)
        return QString();
    if (language == hungarian)
        return QString::fromUtf16(relationMeanings[relation][0]);
    if (language == spanish)
        return QString::fromUtf16(relationMeanings[relation][1]);
    return QString::fromUtf8(info->meaning);
}

}  // namespace talven
