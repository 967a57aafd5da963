#include "content/vocabulary.h"

#include <iterator>

namespace talven {

namespace {

constexpr Noun room(const char *word) { return {word, NounGroup::RoomsAndAreas}; }
constexpr Noun building(const char *word) { return {word, NounGroup::BuildingsAndContainers}; }
constexpr Noun object(const char *word) { return {word, NounGroup::ObjectsAndVehicles}; }
constexpr Noun surface(const char *word) { return {word, NounGroup::SurfacesAndOpenPlaces}; }

// One row per noun: its dictionary form, its group, and what the rules of
// the phrase builder need to know about it beyond its letters. A noun's
// index is its place in this table; the answer key, the draws and the
// seeded worksheets follow it, so a new noun goes at the end, in any group.
// ő is U+0151 and ű is U+0171.
constexpr Noun vocabulary[] = {
    room("ebédlő"),
    room("erdő"),
    room("falu").alsoWithPlural("falv", "ak"),
    room("kert"),
    room("konyha"),
    room("lakás"),
    room("ország"),
    room("park"),
    room("szoba"),
    room("tanterem").frontUnrounded().withVowelDroppingStem("tanterm"),
    room("terem").withVowelDroppingStem("term"),
    room("város"),
    building("áruház").lowering(),
    building("bank"),
    building("bár"),
    building("bolt"),
    building("büfé"),
    building("cirkusz"),
    building("diszkó"),
    building("étterem").withVowelDroppingStem("étterm"),
    building("fiók"),
    building("garázs"),
    building("gyár").lowering(),
    building("iskola"),
    building("kollégium"),
    building("kórház").lowering(),
    building("minisztérium"),
    building("mozi"),
    building("múzeum"),
    building("parkoló"),
    building("pohár").lowering().withPluralStem("pohar"),
    building("presszó"),
    building("stadion"),
    building("színház").lowering(),
    building("templom"),
    building("trafik"),
    building("tükör").withVowelDroppingStem("tükr"),
    building("uszoda"),
    building("üzlet"),
    building("vár").lowering(),
    building("váza"),
    object("ablak"),
    object("ágy").lowering(),
    object("ajtó"),
    object("autó"),
    object("autóbusz"),
    object("boríték"),
    object("bőrönd"),
    object("doboz"),
    object("éjjeliszekrény"),
    object("fotel").alsoWithHarmony(Harmony::FrontUnrounded),
    object("gép"),
    object("hűtőszekrény"),
    object("kocsi"),
    object("könyv").withPluralEnding("ek"),
    object("lift"),
    object("mosógép").frontUnrounded(),
    object("kosár").lowering().withPluralStem("kosar"),
    object("szekrény"),
    object("szótár").lowering(),
    object("tányér"),
    object("táska"),
    object("taxi"),
    object("üveg"),
    object("vonat"),
    surface("asztal"),
    surface("bicikli"),
    surface("egyetem"),
    surface("fa"),
    surface("fogas"),
    surface("hajó"),
    surface("hegy"),
    surface("híd").lowering().withPluralStem("hid"),
    surface("kanapé"),
    surface("kép"),
    surface("lámpa"),
    surface("lépcső"),
    surface("óra"),
    surface("pad"),
    surface("pályaudvar"),
    surface("polc"),
    surface("posta"),
    surface("repülőgép"),
    surface("szék"),
    surface("sziget"),
    surface("szőnyeg"),
    surface("tábla"),
    surface("teherautó"),
    surface("tér").withPluralStem("ter"),
    surface("villamos"),
};

}  // namespace

const int nounCount = static_cast<int>(std::size(vocabulary));

const Noun *nounRow(int index)
{
    if (index < 0 || index >= nounCount)
        return nullptr;
    return &vocabulary[index];
}

QString nounAt(int index)
{
    const Noun *noun = nounRow(index);
    return noun ? QString::fromUtf8(noun->word) : QString();
}

}  // namespace talven
