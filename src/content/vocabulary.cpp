#include "content/vocabulary.h"

#include <array>

namespace talven {

namespace {

// The dictionary forms in index order, in four groups that only the
// admission ranges of the relations know of: rooms and areas (0-11),
// buildings and containers (12-40), objects and vehicles (41-64), surfaces
// and open places (65-89). ő is U+0151 and ű is U+0171.
// clang-format off
constexpr std::array<const char *, nounCount> nouns{{
    // 0-11
    "ebédlő", "erdő", "falu", "kert", "konyha", "lakás", "ország", "park",
    "szoba", "tanterem", "terem", "város",
    // 12-40
    "áruház", "bank", "bár", "bolt", "büfé", "cirkusz", "diszkó", "étterem",
    "fiók", "garázs", "gyár", "iskola", "kollégium", "kórház", "minisztérium",
    "mozi", "múzeum", "parkoló", "pohár", "presszó", "stadion", "színház",
    "templom", "trafik", "tükör", "uszoda", "üzlet", "vár", "váza",
    // 41-64
    "ablak", "ágy", "ajtó", "autó", "autóbusz", "boríték", "bőrönd", "doboz",
    "éjjeliszekrény", "fotel", "gép", "hűtőszekrény", "kocsi", "könyv", "lift",
    "mosógép", "kosár", "szekrény", "szótár", "tányér", "táska", "taxi",
    "üveg", "vonat",
    // 65-89
    "asztal", "bicikli", "egyetem", "fa", "fogas", "hajó", "hegy", "híd",
    "kanapé", "kép", "lámpa", "lépcső", "óra", "pad", "pályaudvar", "polc",
    "posta", "repülőgép", "szék", "sziget", "szőnyeg", "tábla", "teherautó",
    "tér", "villamos",
}};
// clang-format on

}  // namespace

QString nounAt(int index)
{
    if (index < 0 || index >= nounCount)
        return QString();
    return QString::fromUtf8(nouns[static_cast<std::size_t>(index)]);
}

}  // namespace talven
