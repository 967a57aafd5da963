#include "lang/catalogue.h"

#include <iterator>

namespace talven {

namespace {

// One row per key, in the order of TextKey, with its Hungarian, English and
// Spanish text. Blanks, inner quotes and spellings are the texts exactly as
// the learner sees them.
struct TextRow {
    TextKey key;
    const char *name;
    const char16_t *text[3];
};

// clang-format off
constexpr TextRow rows[] = {
    // captions
    {TextKey::startCaption, "startCaption", {u"&Start", u"&Start", u"&Comenzar"}},
    {TextKey::solutionCaption, "solutionCaption", {u"&Megoldás", u"S&olution", u"&Solución"}},
    {TextKey::nextCaption, "nextCaption", {u"&Tovább", u"&Check it", u"C&omprobar"}},
    {TextKey::scoreCaption, "scoreCaption", {u"Eredmény: ", u"Score", u"Resultado: "}},
    {TextKey::questionNumberCaption, "questionNumberCaption",
     {u"Kérdésszám: ", u"Question number:", u"Número de preguntas: "}},
    {TextKey::relationSetCaption, "relationSetCaption",
     {u"Határozók:", u"Adverbial components:", u"Formas adverbiales:"}},
    {TextKey::fileCaption, "fileCaption", {u"&Fájl", u"&File", u"&Archivo"}},
    {TextKey::exitCaption, "exitCaption", {u"&Bezár", u"&Exit", u"&Cerrar"}},
    {TextKey::optionsCaption, "optionsCaption", {u"&Beállítások", u"&Options", u"&Opciones"}},
    {TextKey::languageCaption, "languageCaption",
     {u"Munkanyelv", u"Dialogue language", u"Lengua de trabajo"}},
    {TextKey::hungarianCaption, "hungarianCaption", {u"&Magyar", u"&Hungarian", u"&Húngaro"}},
    {TextKey::englishCaption, "englishCaption", {u"&Angol", u"&English", u"&Inglés"}},
    {TextKey::spanishCaption, "spanishCaption", {u"&Spanyol", u"&Spanish", u"&Español"}},
    {TextKey::onTopCaption, "onTopCaption", {u"Mindig felül", u"OnTop", u"Siempre encima"}},
    {TextKey::helpCaption, "helpCaption", {u"Sú&gó", u"Help", u"&Ayuda"}},
    {TextKey::howToCaption, "howToCaption", {u"Hogyan...", u"How to...", u"Cómo..."}},
    {TextKey::aboutCaption, "aboutCaption", {u"Névjegy", u"About", u"Sobre"}},

    // relation-set list, in list order
    {TextKey::relationSetName1, "relationSetName1", {u"Ragok", u"Suffixes", u"Sufijos"}},
    {TextKey::relationSetName2, "relationSetName2",
     {u"Névutók: Hol?", u"Postpositions: Where?", u"Posposiciones: ¿Dónde?"}},
    {TextKey::relationSetName3, "relationSetName3",
     {u"Névutók: Hova?", u"Postpositions: To where?", u"Posposiciones: ¿A dónde?"}},
    {TextKey::relationSetName4, "relationSetName4",
     {u"Névutók: Honnan?", u"Postpositions: From where?", u"Posposiciones: ¿De dónde?"}},
    {TextKey::relationSetName5, "relationSetName5",
     {u"Névutók: Hol?/Hova?/Honnan?", u"Postpositions: Where?/To where?/From where?",
      u"Posposiciones: ¿Dónde?/¿A dónde?/¿De dónde?"}},
    {TextKey::relationSetName6, "relationSetName6",
     {u"Ragok és névutók", u"Suffixes and postpositions", u"Sufijos y posposiciones"}},
    {TextKey::relationSetPrompt, "relationSetPrompt",
     {u"Helyhatározók", u"Adverbials of place", u"Complementos de lugar"}},

    // About window
    {TextKey::subtitleText, "subtitleText",
     {u"(Magyar mint idegen nyelv: alaktani gyakorlatok)",
      u"Hungarian as a foreign language: exercises on morphology",
      u"(Húngaro como lengua extranjera: ejercicios de morfología)"}},
    {TextKey::moreInfoText, "moreInfoText",
     {u"További információkért kattintson ide:", u"For more information click here:",
      u"Si quiere más información, haga clic aquí:"}},
    {TextKey::exerciseTitleText, "exerciseTitleText",
     {u"5. Mutató névmások és helyhatározók",
      u"5. Demonstrative pronouns and adverbial modifiers of place",
      u"5. Pronombres demostrativos y complementos de lugar"}},
    {TextKey::aboutText1, "aboutText1",
     {u"Ez a program egy fejlesztés alatt álló, nagyobb multimédiás szoftvercsomag egyik "
      u"összetevőjének első, kísérleti változata. Jelenlegi formájában, a TALVEN "
      u"programcsalád több más programjához hasonlóan, ingyenes (freeware), és az "
      u"interneten hozzáférhető (https://talven.example.org). Bárki szabadon letöltheti, "
      u"másolhatja és továbbadhatja, feltéve, hogy ezt változtatás nélkül és díjmentesen "
      u"teszi. A program hagyományos asztali alkalmazás, amely C++ nyelven, a Qt "
      u"keretrendszerrel készült. ",
      u"This program is the first, trial version of one component of a larger multimedia "
      u"software package under development. In its present form, like several other "
      u"programs of the TALVEN family, it is freeware and can be had on the Internet "
      u"(https://talven.example.org). Anybody may download, copy and pass it on freely, "
      u"provided that this is done without any change and free of charge. The program is "
      u"a regular desktop application, written in C++ with Qt. ",
      u"Este programa es la primera versión, de prueba, de uno de los componentes de un "
      u"paquete de software multimedia más amplio, actualmente en desarrollo. En su forma "
      u"actual, al igual que varios otros programas de la familia TALVEN, es gratuito "
      u"(freeware) y se puede obtener en Internet (https://talven.example.org). Cualquier "
      u"persona puede descargarlo, copiarlo y distribuirlo libremente, siempre que lo haga "
      u"sin ninguna modificación y de forma gratuita. El programa es una aplicación de "
      u"escritorio convencional, escrita en C++ con Qt. "}},
    // The invitation sentence only; loadLanguage() adds crlf and the contact line.
    {TextKey::aboutText2, "aboutText2",
     {u"Bármilyen észrevételt, javaslatot, vagy akár csak annak jelzését, hogy valaki a "
      u"programot eredményesen használta és hasznosnak találta, a következő címre várok:  ",
      u"If you have any remark or suggestion, or you just want to let us know you are using "
      u"the program, please contact me:  ",
      u"Para hacer cualquier observación o sugerencia, o tan sólo para señalar que se está "
      u"utilizando el programa, mi dirección es:  "}},

    // window texts
    {TextKey::instructionText, "instructionText",
     {u"Egészítse ki a megadott szót a mutató névmás (ez/az) megfelelő alakjával és az ikon "
      u"által jelzett helyviszonynak megfelelő raggal vagy névutóval! (Egy gyakorlatsor 25 "
      u"egységből áll.)",
      u"Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and "
      u"the suffix or postposition corresponding to the relation of place indicated by the "
      u"icon. (Sets of 25 items.)",
      u"Complete el sustantivo con la forma correcta del pronombre demostrativo (ez/az) y el "
      u"sufijo o posposición que corresponde a la relación de lugar indicado por el icono. "
      u"(Cada serie consta de 25 unidades.)"}},
    {TextKey::titleText, "titleText",
     {u"Nyelvtani gyakorlatok: Mutató névmással  bővített helyhatározók",
      u"Grammar exercises: adverbs of place with demonstrative pronouns",
      u"Ejercicios gramaticales: complementos de lugar con pronombres demostrativos"}},

    // messages
    {TextKey::wrongAnswerMsg, "wrongAnswerMsg",
     {u"Téves. Próbálja meg újra! Figyeljen a helyesírásra is!",
      u"It's wrong. Try again. Pay attention to the spelling too.",
      u"No es correcto. Pruébelo de nuevo. Preste atención también a la ortografía."}},
    {TextKey::solutionMsg, "solutionMsg",
     {u"A helyes megoldás: ", u"The correct solution is: ", u"La solución correcta es: "}},
    {TextKey::settingsLockedMsg, "settingsLockedMsg",
     {u"A beállításokat csak a már megkezdett gyakorlat befejezése után változtathatja meg.",
      u"Sorry. You cannot change settings before completing the current exercise.",
      u"Las opciones se podrán modificar sólo después de terminarse  el ejercicio ya "
      u"comenzado."}},
    {TextKey::seriesEndMsg, "seriesEndMsg",
     {u"A gyakorlat véget ért. Ha szeretné újra elvégezni, kattintson a \"Start\" gombra! Ha "
      u"más beállításokkal szeretné folytatni a gyakorlást, válassza ki a kívánt elemet a "
      u"\"Határozók\" listán, és ezután kattintson a \"Start\" gombra!",
      u"The exercise has been accomplished. To restart it, just click again on the \"Start\" "
      u"button. If you want to practice with another setting, first select the desired forms "
      u"from the \"Adverbials\" list, then click on the \"Start\" button.",
      u"El ejercicio ha terminado. Si quiere recomenzarlo, haga clic sobre el botón "
      u"\"Comenzar\". Si desea hacer el ejercicio con otras opciones, elija las formas a usar "
      u"en la lista de \"Formas adverbiales\" y haga clic sobre el botón \"Comenzar\"."}},

    // status-line hints
    {TextKey::startHint, "startHint",
     {u"(Miután kiválasztotta/megváltoztatta a határozói formát, amelyet gyakorolni akar), "
      u"kattintson ide a gyakorlat megkezdéséhez!",
      u"(After selecting/changing the adverbial forms to practice with) , click here to "
      u"begin the exercise.",
      u"(Después de elegir/cambiar la forma adverbial deseada), haga clic aquí para empezar "
      u"el ejercicio."}},
    {TextKey::relationSetHint, "relationSetHint",
     {u"Válassza ki a határozói formát, amelyet gyakorolni akar!",
      u"Select the adverbial forms you want to practice with.",
      u"Elija la forma adverbial cuyo uso desea practicar."}},
    {TextKey::relationHint, "relationHint",
     {u"Ezt a helyviszonyt kell használnia.", u"This is the relation of place you have to use.",
      u"Esta es la relación de lugar que debe usar."}},
    {TextKey::pronounHint, "pronounHint",
     {u"Ezt a mutató névmást kell használnia.",
      u"This is the demonstrative pronoun you have to use.",
      u"Es este el pronombre demostrativo que debe usar."}},
    {TextKey::answerHint, "answerHint",
     {u"Írja be a megoldást ebbe a mezőbe, és kattintson a \"Tovább\" gombra, vagy nyomja le "
      u"az \"Enter\" billentyűt!",
      u"Type your solution into this text field and click on the \"Next\" button or press "
      u"\"Enter\".",
      u"Introduzca su solución en esta casilla, luego haga clic sobre el botón \"Comprobar\" "
      u"o pulse sobre \"Enter\"."}},
    {TextKey::nextHint, "nextHint",
     {u"A megoldás ellenőrzéséhez és a következő szóra való továbblépéshez kattintson erre a "
      u"gombra!",
      u"To check your solution and go on to the next sentence, click on this button or press "
      u"\"Enter\".",
      u"Para comprobar su solución y pasar a la palabra siguiente, haga clic sobre este "
      u"botón."}},
    {TextKey::solutionHint, "solutionHint",
     {u"Ha meg akarja nézni a helyes megoldást, kattintson ide!",
      u"If you want to see the correct solution, click here.",
      u"Si quiere ver la solución correcta, haga clic aquí."}},
    {TextKey::logHint, "logHint",
     {u"Ebben a szövegmezőben jelennek meg a helyes megoldások. Az utánuk következő "
      u"esetleges \"!\" vagy/és \"*\" jelek az elkövetett hibákat, illetve a \"Megoldás\" "
      u"gomb használatát jelzik.",
      u"In this field are shown the correct solutions. The signs \"!\" and \"*\" after them "
      u"indicate the number of mistakes and the use of the button \"Solutions\", "
      u"respectively.",
      u"En este recuadro aparecen todas las soluciones correctas. Después de ellas los "
      u"signos \"!\" y \"*\" indican los errores cometidos y el uso del botón \"Solución\", "
      u"respectivamente."}},
    {TextKey::charListHint, "charListHint",
     {u"Ha látni akarja, hogyan írhatja be az ékezetes magánhangzókat (á, é etc.) az angol "
      u"billentyűzeten, kattintson a \"Char\" gombra! Ha el akarja rejteni a karakterlistát, "
      u"kattintson újra!",
      u"Click here to see how to type the special Hungarian characters (á, é etc.) on an "
      u"English keyboard. If you want this information to disappear, click again.",
      u"Si quiere ver cómo escribir las vocales húngaras con acento gráfico (á, é, etc.) en "
      u"un teclado inglés, pulse sobre el botón \"Char\". Si desea ocultar de nuevo la "
      u"lista, vuelva a hacer clic."}},
    {TextKey::capitalsHint, "capitalsHint",
     {u"Figyeljen a mondatkezdő nagybetűkre!", u"Pay attention to capital letters.",
      u"Preste atención a las letras mayúsculas al comenzar una oración."}},

    // the practice series and the wrong part of an answer
    {TextKey::practiseCaption, "practiseCaption",
     {u"&Hibáim gyakorlása", u"&Practise my mistakes", u"&Practicar mis errores"}},
    {TextKey::practiseQuestion, "practiseQuestion",
     {u"Szeretné gyakorolni, amit elhibázott? Egy 25 kérdésből álló gyakorlósor újra feladja "
      u"az elhibázott kérdéseket, és hasonlókat is ad melléjük.",
      u"Would you like to practise what went wrong? A practice series of 25 items brings back "
      u"the items you missed, with others like them.",
      u"¿Quiere practicar lo que le ha salido mal? Una serie de práctica de 25 preguntas le "
      u"vuelve a presentar las que falló, junto con otras parecidas."}},
    {TextKey::practiseLater, "practiseLater", {u"&Most nem", u"&Not now", u"&Ahora no"}},
    {TextKey::mistakeInWords, "mistakeInWords",
     {u"A hiba %1 szóban van.", u"The mistake is in %1 word.", u"El error está en %1 palabra."}},
    {TextKey::wordMissingBefore, "wordMissingBefore",
     {u"%1 szó előtt hiányzik egy szó.", u"A word is missing before %1 word.",
      u"Falta una palabra antes de %1 palabra."}},
    {TextKey::wordMissingAfter, "wordMissingAfter",
     {u"%1 szó után hiányzik egy szó.", u"A word is missing after %1 word.",
      u"Falta una palabra después de %1 palabra."}},
    {TextKey::wordOrdinals, "wordOrdinals",
     {u"az első|a második|a harmadik|a negyedik|az ötödik|a hatodik",
      u"the first|the second|the third|the fourth|the fifth|the sixth",
      u"la primera|la segunda|la tercera|la cuarta|la quinta|la sexta"}},
    {TextKey::wordOrdinalOther, "wordOrdinalOther", {u"a %1.", u"the %1th", u"la %1.ª"}},
    {TextKey::wordsAnd, "wordsAnd", {u" és ", u" and ", u" y "}},
};
// clang-format on

// The contact line that follows the invitation sentence of aboutText2.
constexpr const char16_t *contactLines[3] = {
    u"   E-mail: talven@example.org",
    u"  E-mail: talven@example.org",
    u"  E-mail: talven@example.org",
};

constexpr bool rowsFollowKeys()
{
    for (int i = 0; i < textKeyCount; ++i) {
        if (static_cast<int>(rows[i].key) != i)
            return false;
    }
    return true;
}

static_assert(static_cast<int>(TextKey::wordsAnd) + 1 == textKeyCount);
static_assert(std::size(rows) == textKeyCount);
static_assert(rowsFollowKeys(), "text rows must follow the order of TextKey");

bool isKey(TextKey key)
{
    const int i = static_cast<int>(key);
    return i >= 0 && i < textKeyCount;
}

}  // namespace

void TextCatalogue::loadLanguage(int language)
{
    crlf = QStringLiteral("\r\n");
    if (language < hungarian || language > spanish)
        return;
    language_ = static_cast<qint16>(language);
    const int column = language - hungarian;
    for (const TextRow &row : rows)
        values_[static_cast<int>(row.key)] = QString::fromUtf16(row.text[column]);
    values_[static_cast<int>(TextKey::aboutText2)] +=
        crlf + QString::fromUtf16(contactLines[column]);
}

const QString &TextCatalogue::text(TextKey key) const
{
    static const QString none;
    return isKey(key) ? values_[static_cast<int>(key)] : none;
}

const char *keyName(TextKey key) { return isKey(key) ? rows[static_cast<int>(key)].name : ""; }

}  // namespace talven
