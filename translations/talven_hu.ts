<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name></name>
    <message id="hungarianCaption">
        <source>&amp;Hungarian</source>
        <translation>&amp;Magyar</translation>
    </message>
    <message id="englishCaption">
        <source>&amp;English</source>
        <translation>&amp;Angol</translation>
    </message>
    <message id="spanishCaption">
        <source>&amp;Spanish</source>
        <translation>&amp;Spanyol</translation>
    </message>
    <message id="germanCaption">
        <source>&amp;German</source>
        <translation>&amp;Német</translation>
    </message>
    <message id="startCaption">
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message id="solutionCaption">
        <source>S&amp;olution</source>
        <translation>&amp;Megoldás</translation>
    </message>
    <message id="nextCaption">
        <source>&amp;Check it</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message id="scoreCaption">
        <source>Score</source>
        <translation>Eredmény: </translation>
    </message>
    <message id="questionNumberCaption">
        <source>Question number:</source>
        <translation>Kérdésszám: </translation>
    </message>
    <message id="relationSetCaption">
        <source>Adverbial components:</source>
        <translation>Határozók:</translation>
    </message>
    <message id="fileCaption">
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message id="exitCaption">
        <source>&amp;Exit</source>
        <translation>&amp;Bezár</translation>
    </message>
    <message id="optionsCaption">
        <source>&amp;Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message id="languageCaption">
        <source>Dialogue language</source>
        <translation>Munkanyelv</translation>
    </message>
    <message id="onTopCaption">
        <source>OnTop</source>
        <translation>Mindig felül</translation>
    </message>
    <message id="helpCaption">
        <source>Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message id="howToCaption">
        <source>How to...</source>
        <translation>Hogyan...</translation>
    </message>
    <message id="aboutCaption">
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message id="relationSetName1">
        <source>Suffixes</source>
        <translation>Ragok</translation>
    </message>
    <message id="relationSetName2">
        <source>Postpositions: Where?</source>
        <translation>Névutók: Hol?</translation>
    </message>
    <message id="relationSetName3">
        <source>Postpositions: To where?</source>
        <translation>Névutók: Hova?</translation>
    </message>
    <message id="relationSetName4">
        <source>Postpositions: From where?</source>
        <translation>Névutók: Honnan?</translation>
    </message>
    <message id="relationSetName5">
        <source>Postpositions: Where?/To where?/From where?</source>
        <translation>Névutók: Hol?/Hova?/Honnan?</translation>
    </message>
    <message id="relationSetName6">
        <source>Suffixes and postpositions</source>
        <translation>Ragok és névutók</translation>
    </message>
    <message id="relationSetPrompt">
        <source>Adverbials of place</source>
        <translation>Helyhatározók</translation>
    </message>
    <message id="subtitleText">
        <source>Hungarian as a foreign language: exercises on morphology</source>
        <translation>(Magyar mint idegen nyelv: alaktani gyakorlatok)</translation>
    </message>
    <message id="moreInfoText">
        <source>For more information click here:</source>
        <translation>További információkért kattintson ide:</translation>
    </message>
    <message id="exerciseTitleText">
        <source>5. Demonstrative pronouns and adverbial modifiers of place</source>
        <translation>5. Mutató névmások és helyhatározók</translation>
    </message>
    <message id="aboutText1">
        <source>This program is the first, trial version of one component of a larger multimedia software package under development. In its present form, like several other programs of the TALVEN family, it is freeware and can be had on the Internet (https://talven.example.org). Anybody may download, copy and pass it on freely, provided that this is done without any change and free of charge. The program is a regular desktop application, written in C++ with Qt. </source>
        <translation>Ez a program egy fejlesztés alatt álló, nagyobb multimédiás szoftvercsomag egyik összetevőjének első, kísérleti változata. Jelenlegi formájában, a TALVEN programcsalád több más programjához hasonlóan, ingyenes (freeware), és az interneten hozzáférhető (https://talven.example.org). Bárki szabadon letöltheti, másolhatja és továbbadhatja, feltéve, hogy ezt változtatás nélkül és díjmentesen teszi. A program hagyományos asztali alkalmazás, amely C++ nyelven, a Qt keretrendszerrel készült. </translation>
    </message>
    <message id="aboutText2">
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  <byte value="xd"/>
  E-mail: talven@example.org</source>
        <translation>Bármilyen észrevételt, javaslatot, vagy akár csak annak jelzését, hogy valaki a programot eredményesen használta és hasznosnak találta, a következő címre várok:  <byte value="xd"/>
   E-mail: talven@example.org</translation>
    </message>
    <message id="instructionText">
        <source>Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the suffix or postposition corresponding to the relation of place indicated by the icon. (Sets of 25 items.)</source>
        <translation>Egészítse ki a megadott szót a mutató névmás (ez/az) megfelelő alakjával és az ikon által jelzett helyviszonynak megfelelő raggal vagy névutóval! (Egy gyakorlatsor 25 egységből áll.)</translation>
    </message>
    <message id="titleText">
        <source>Grammar exercises: adverbs of place with demonstrative pronouns</source>
        <translation>Nyelvtani gyakorlatok: Mutató névmással  bővített helyhatározók</translation>
    </message>
    <message id="wrongAnswerMsg">
        <source>It&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Téves. Próbálja meg újra! Figyeljen a helyesírásra is!</translation>
    </message>
    <message id="solutionMsg">
        <source>The correct solution is: </source>
        <translation>A helyes megoldás: </translation>
    </message>
    <message id="settingsLockedMsg">
        <source>Sorry. You cannot change settings before completing the current exercise.</source>
        <translation>A beállításokat csak a már megkezdett gyakorlat befejezése után változtathatja meg.</translation>
    </message>
    <message id="seriesEndMsg">
        <source>The exercise has been accomplished. To restart it, just click again on the &quot;Start&quot; button. If you want to practice with another setting, first select the desired forms from the &quot;Adverbials&quot; list, then click on the &quot;Start&quot; button.</source>
        <translation>A gyakorlat véget ért. Ha szeretné újra elvégezni, kattintson a &quot;Start&quot; gombra! Ha más beállításokkal szeretné folytatni a gyakorlást, válassza ki a kívánt elemet a &quot;Határozók&quot; listán, és ezután kattintson a &quot;Start&quot; gombra!</translation>
    </message>
    <message id="startHint">
        <source>(After selecting/changing the adverbial forms to practice with) , click here to begin the exercise.</source>
        <translation>(Miután kiválasztotta/megváltoztatta a határozói formát, amelyet gyakorolni akar), kattintson ide a gyakorlat megkezdéséhez!</translation>
    </message>
    <message id="relationSetHint">
        <source>Select the adverbial forms you want to practice with.</source>
        <translation>Válassza ki a határozói formát, amelyet gyakorolni akar!</translation>
    </message>
    <message id="relationHint">
        <source>This is the relation of place you have to use.</source>
        <translation>Ezt a helyviszonyt kell használnia.</translation>
    </message>
    <message id="pronounHint">
        <source>This is the demonstrative pronoun you have to use.</source>
        <translation>Ezt a mutató névmást kell használnia.</translation>
    </message>
    <message id="answerHint">
        <source>Type your solution into this text field and click on the &quot;Next&quot; button or press &quot;Enter&quot;.</source>
        <translation>Írja be a megoldást ebbe a mezőbe, és kattintson a &quot;Tovább&quot; gombra, vagy nyomja le az &quot;Enter&quot; billentyűt!</translation>
    </message>
    <message id="nextHint">
        <source>To check your solution and go on to the next sentence, click on this button or press &quot;Enter&quot;.</source>
        <translation>A megoldás ellenőrzéséhez és a következő szóra való továbblépéshez kattintson erre a gombra!</translation>
    </message>
    <message id="solutionHint">
        <source>If you want to see the correct solution, click here.</source>
        <translation>Ha meg akarja nézni a helyes megoldást, kattintson ide!</translation>
    </message>
    <message id="logHint">
        <source>In this field are shown the correct solutions. The signs &quot;!&quot; and &quot;*&quot; after them indicate the number of mistakes and the use of the button &quot;Solutions&quot;, respectively.</source>
        <translation>Ebben a szövegmezőben jelennek meg a helyes megoldások. Az utánuk következő esetleges &quot;!&quot; vagy/és &quot;*&quot; jelek az elkövetett hibákat, illetve a &quot;Megoldás&quot; gomb használatát jelzik.</translation>
    </message>
    <message id="charListHint">
        <source>Click here to see how to type the special Hungarian characters (á, é etc.) on an English keyboard. If you want this information to disappear, click again.</source>
        <translation>Ha látni akarja, hogyan írhatja be az ékezetes magánhangzókat (á, é etc.) az angol billentyűzeten, kattintson a &quot;Char&quot; gombra! Ha el akarja rejteni a karakterlistát, kattintson újra!</translation>
    </message>
    <message id="capitalsHint">
        <source>Pay attention to capital letters.</source>
        <translation>Figyeljen a mondatkezdő nagybetűkre!</translation>
    </message>
    <message id="explanation.accent">
        <source>Mind the accent marks: “{right}”, not “{wrong}”.</source>
        <translation>Figyeljen az ékezetekre: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.lengtheningBeforeSuffix">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”.</source>
        <translation>Rag előtt a szóvégi „-{piece}” megnyúlik: „{noun}” → „{right}-”.</translation>
    </message>
    <message id="explanation.lengtheningBeforePlural">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”.</source>
        <translation>A többes szám jele előtt a szóvégi „-{piece}” megnyúlik: „{noun}” → „{right}”.</translation>
    </message>
    <message id="explanation.noLengtheningBeforePostposition">
        <source>Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”.</source>
        <translation>Névutó előtt a szóvégi „-{piece}” nem nyúlik meg: „{right}”.</translation>
    </message>
    <message id="explanation.nounHarmony">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Hangrendi illeszkedés: „{noun}” után „-{right}” áll, nem „-{wrong}”: „{piece}”.</translation>
    </message>
    <message id="explanation.pronounHarmony">
        <source>Vowel harmony: the pronoun&apos;s suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”.</source>
        <translation>Hangrendi illeszkedés: a névmás ragja az „{pronoun}” névmáshoz igazodik, nem a főnévhez: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.nounSingular">
        <source>The noun is singular here: “{right}”, not “{wrong}”.</source>
        <translation>A főnév itt egyes számban áll: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.nounPlural">
        <source>The noun is plural here: “{right}”, not “{wrong}”.</source>
        <translation>A főnév itt többes számban áll: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.pluralEnding">
        <source>The plural of “{noun}” is “{right}”, with “-{piece}”.</source>
        <translation>{A} „{noun}” szó többes száma „{right}”, „-{piece}” többesjellel.</translation>
    </message>
    <message id="explanation.stemChange">
        <source>Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”.</source>
        <translation>{A} „{noun}” szó töve ebben az alakban „{piece}-”: „{right}”.</translation>
    </message>
    <message id="explanation.articleAz">
        <source>The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”.</source>
        <translation>Magánhangzóval kezdődő szó előtt a névelő „az”: „{right}”.</translation>
    </message>
    <message id="explanation.articleA">
        <source>The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”.</source>
        <translation>Mássalhangzóval kezdődő szó előtt a névelő „a”: „{right}”.</translation>
    </message>
    <message id="explanation.articleMissing">
        <source>The noun takes the definite article: “{right}”.</source>
        <translation>A főnév elé határozott névelő kell: „{right}”.</translation>
    </message>
    <message id="explanation.pronounChoice">
        <source>The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”.</source>
        <translation>Az „{pronoun}” névmást kell használnia: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.pronounNumber">
        <source>The pronoun agrees with the noun in number: “{right}”, not “{wrong}”.</source>
        <translation>A névmás számban egyezik a főnévvel: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.pronounCaseSuffix">
        <source>The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”.</source>
        <translation>A névmás is megkapja a ragot: „{wrong}” + „-{piece}” = „{right}”.</translation>
    </message>
    <message id="explanation.pronounPostposition">
        <source>The postposition follows the pronoun too: “{right}”.</source>
        <translation>A névutó a névmás után is ott áll: „{right}”.</translation>
    </message>
    <message id="explanation.pronounAssimilation">
        <source>The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”.</source>
        <translation>Az „{pronoun}” névmás „z” hangja hasonul a rag első mássalhangzójához: „{pronoun}” + „-{piece}” = „{right}”.</translation>
    </message>
    <message id="explanation.pronounCut">
        <source>Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”.</source>
        <translation>Mássalhangzóval kezdődő névutó előtt az „{pronoun}” névmás helyett „{piece}” áll: „{right}”.</translation>
    </message>
    <message id="explanation.pronounWhole">
        <source>Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”.</source>
        <translation>Magánhangzóval kezdődő névutó előtt a névmás „{pronoun}” marad: „{right}”.</translation>
    </message>
    <message id="explanation.relation">
        <source>All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”.</source>
        <translation>Minden alak helyes, de más helyviszonyt fejez ki: a kép szerint „{right}” kell, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.capital">
        <source>Write the phrase without capital letters: “{right}”, not “{wrong}”.</source>
        <translation>Kisbetűvel írja: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.separateWords">
        <source>These are separate words: “{right}”, not “{wrong}”.</source>
        <translation>Külön kell írni: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.oneWord">
        <source>This is one word: “{right}”, not “{wrong}”.</source>
        <translation>Egybe kell írni: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.spaces">
        <source>Mind the spaces between the words: “{right}”.</source>
        <translation>Figyeljen a szóközökre: „{right}”.</translation>
    </message>
    <message id="explanation.pronounRounded">
        <source>Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”.</source>
        <translation>Illeszkedés: az „{pronoun}” névmás magánhangzója ajakréses, ezért a ragja „-{piece}”: „{right}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.nounSingularEither">
        <source>The noun is singular here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>A főnév itt egyes számban áll: „{right}” vagy „{also}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.nounPluralEither">
        <source>The noun is plural here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>A főnév itt többes számban áll: „{right}” vagy „{also}”, nem „{wrong}”.</translation>
    </message>
    <message id="explanation.pluralEndingEither">
        <source>The plural of “{noun}” is “{right}” or “{also}”; both forms are right.</source>
        <translation>{A} „{noun}” szó többes száma „{right}” vagy „{also}”; mindkét alak helyes.</translation>
    </message>
    <message id="explanation.nounRounding">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Illeszkedés: „{noun}” után „-{right}” áll, nem „-{wrong}”: „{piece}”.</translation>
    </message>
    <message id="explainCaption">
        <source>&amp;Explain mistakes</source>
        <translation>&amp;Hibák magyarázata</translation>
    </message>
    <message id="spoken.answerName">
        <source>Answer</source>
        <translation>Válasz</translation>
    </message>
    <message id="spoken.logName">
        <source>Solutions log</source>
        <translation>Megoldások</translation>
    </message>
    <message id="spoken.scorePercentName">
        <source>Score in per cent</source>
        <translation>Eredmény százalékban</translation>
    </message>
    <message id="spoken.nounDescription">
        <source>Noun</source>
        <translation>Főnév</translation>
    </message>
    <message id="spoken.statusLineName">
        <source>Status line</source>
        <translation>Állapotsor</translation>
    </message>
    <message id="spoken.characterListName">
        <source>Keys of the accented letters</source>
        <translation>Az ékezetes betűk billentyűi</translation>
    </message>
    <message id="spoken.itemAnnouncement">
        <source>Question %1 of %2: %3, %4, %5</source>
        <translation>%1. kérdés a %2-ből: %3, %4, %5</translation>
    </message>
    <message id="spoken.rightAnnouncement">
        <source>Right. %1 of %2, %3.</source>
        <translation>Helyes. %2 kérdésből %1 jó, %3.</translation>
    </message>
    <message id="spoken.endAnnouncement">
        <source>End of the series. Final score: %1 of %2, %3.</source>
        <translation>Vége a sorozatnak. Végeredmény: %2 kérdésből %1 jó, %3.</translation>
    </message>
    <message id="relationMeaning.00">
        <source>in</source>
        <translation>benne (hol?)</translation>
    </message>
    <message id="relationMeaning.01">
        <source>on</source>
        <translation>rajta (hol?)</translation>
    </message>
    <message id="relationMeaning.02">
        <source>at</source>
        <translation>nála (hol?)</translation>
    </message>
    <message id="relationMeaning.03">
        <source>into</source>
        <translation>bele (hova?)</translation>
    </message>
    <message id="relationMeaning.04">
        <source>onto</source>
        <translation>rá (hova?)</translation>
    </message>
    <message id="relationMeaning.05">
        <source>to</source>
        <translation>hozzá (hova?)</translation>
    </message>
    <message id="relationMeaning.06">
        <source>out of</source>
        <translation>belőle (honnan?)</translation>
    </message>
    <message id="relationMeaning.07">
        <source>off</source>
        <translation>róla (honnan?)</translation>
    </message>
    <message id="relationMeaning.08">
        <source>from</source>
        <translation>tőle (honnan?)</translation>
    </message>
    <message id="relationMeaning.09">
        <source>under</source>
        <translation>alatta (hol?)</translation>
    </message>
    <message id="relationMeaning.10">
        <source>in front of</source>
        <translation>előtte (hol?)</translation>
    </message>
    <message id="relationMeaning.11">
        <source>above</source>
        <translation>fölötte (hol?)</translation>
    </message>
    <message id="relationMeaning.12">
        <source>around</source>
        <translation>körülötte (hol?)</translation>
    </message>
    <message id="relationMeaning.13">
        <source>between, among</source>
        <translation>közöttük (hol?)</translation>
    </message>
    <message id="relationMeaning.14">
        <source>beside</source>
        <translation>mellette (hol?)</translation>
    </message>
    <message id="relationMeaning.15">
        <source>behind</source>
        <translation>mögötte (hol?)</translation>
    </message>
    <message id="relationMeaning.16">
        <source>to under</source>
        <translation>alá (hova?)</translation>
    </message>
    <message id="relationMeaning.17">
        <source>to in front of</source>
        <translation>elé (hova?)</translation>
    </message>
    <message id="relationMeaning.18">
        <source>towards</source>
        <translation>felé (hova?)</translation>
    </message>
    <message id="relationMeaning.19">
        <source>to above</source>
        <translation>fölé (hova?)</translation>
    </message>
    <message id="relationMeaning.20">
        <source>to around</source>
        <translation>köré (hova?)</translation>
    </message>
    <message id="relationMeaning.21">
        <source>to between</source>
        <translation>közéjük (hova?)</translation>
    </message>
    <message id="relationMeaning.22">
        <source>to beside</source>
        <translation>mellé (hova?)</translation>
    </message>
    <message id="relationMeaning.23">
        <source>to behind</source>
        <translation>mögé (hova?)</translation>
    </message>
    <message id="relationMeaning.24">
        <source>from under</source>
        <translation>alóla (honnan?)</translation>
    </message>
    <message id="relationMeaning.25">
        <source>from in front of</source>
        <translation>előle (honnan?)</translation>
    </message>
    <message id="relationMeaning.26">
        <source>from the direction of</source>
        <translation>felőle (honnan?)</translation>
    </message>
    <message id="relationMeaning.27">
        <source>from above</source>
        <translation>fölüle (honnan?)</translation>
    </message>
    <message id="relationMeaning.28">
        <source>from between, from among</source>
        <translation>közülük (honnan?)</translation>
    </message>
    <message id="relationMeaning.29">
        <source>from beside</source>
        <translation>mellőle (honnan?)</translation>
    </message>
    <message id="relationMeaning.30">
        <source>from behind</source>
        <translation>mögüle (honnan?)</translation>
    </message>
    <message id="sheetNameLabel">
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message id="sheetExampleLabel">
        <source>Example</source>
        <translation>Minta</translation>
    </message>
    <message id="spoken.speakAnswersItem">
        <source>&amp;Speak answers</source>
        <translation>&amp;Válaszok felolvasása</translation>
    </message>
    <message id="spoken.sayAgainItem">
        <source>Say &amp;again</source>
        <translation>&amp;Ismétlés</translation>
    </message>
    <message id="spoken.speechMissingLinux">
        <source>Speaking the answers needs speech-dispatcher with a Hungarian voice: install speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>A felolvasáshoz a speech-dispatcher és egy magyar hang kell: telepítse a speech-dispatcher-espeak-ng és a qt6-speech-speechd-plugin csomagot.</translation>
    </message>
    <message id="spoken.speechMissingWindows">
        <source>Speaking the answers needs a Hungarian voice: add the Hungarian speech pack in Windows Settings (Time &amp; language, Speech).</source>
        <translation>A felolvasáshoz magyar hang kell: adja hozzá a magyar beszédcsomagot a Windows Gépházában (Idő és nyelv, Beszéd).</translation>
    </message>
    <message id="practiseCaption">
        <source>&amp;Practise my mistakes</source>
        <translation>&amp;Hibáim gyakorlása</translation>
    </message>
    <message id="practiseQuestion">
        <source>Would you like to practise what went wrong? A practice series of 25 items brings back the items you missed, with others like them.</source>
        <translation>Szeretné gyakorolni, amit elhibázott? Egy 25 kérdésből álló gyakorlósor újra feladja az elhibázott kérdéseket, és hasonlókat is ad melléjük.</translation>
    </message>
    <message id="practiseLater">
        <source>&amp;Not now</source>
        <translation>&amp;Most nem</translation>
    </message>
    <message id="mistakeInWords">
        <source>The mistake is in %1 word.</source>
        <translation>A hiba %1 szóban van.</translation>
    </message>
    <message id="wordMissingBefore">
        <source>A word is missing before %1 word.</source>
        <translation>%1 szó előtt hiányzik egy szó.</translation>
    </message>
    <message id="wordMissingAfter">
        <source>A word is missing after %1 word.</source>
        <translation>%1 szó után hiányzik egy szó.</translation>
    </message>
    <message id="wordOrdinals">
        <source>the first|the second|the third|the fourth|the fifth|the sixth</source>
        <extracomment>The words of the first six ordinals, as they stand before &quot;word&quot; in the sentences above, parted by |.</extracomment>
        <translation>az első|a második|a harmadik|a negyedik|az ötödik|a hatodik</translation>
    </message>
    <message id="wordOrdinalOther">
        <source>the %1th|the %1st|the %1nd|the %1rd</source>
        <extracomment>Any later ordinal, %1 its number. One form serves every number; where the ending follows the last digit, four forms parted by |: any other number, then numbers ending in 1, 2 and 3 but not in 11, 12 and 13.</extracomment>
        <translation>a %1.</translation>
    </message>
    <message id="wordsAnd">
        <source> and </source>
        <extracomment>Between the last two ordinals of a list, blanks included.</extracomment>
        <translation> és </translation>
    </message>
</context>
</TS>
