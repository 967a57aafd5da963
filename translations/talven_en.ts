<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="hungarianCaption">
        <source>&amp;Hungarian</source>
        <translation>&amp;Hungarian</translation>
    </message>
    <message id="englishCaption">
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message id="spanishCaption">
        <source>&amp;Spanish</source>
        <translation>&amp;Spanish</translation>
    </message>
    <message id="germanCaption">
        <source>&amp;German</source>
        <translation>&amp;German</translation>
    </message>
    <message id="startCaption">
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message id="solutionCaption">
        <source>S&amp;olution</source>
        <translation>S&amp;olution</translation>
    </message>
    <message id="nextCaption">
        <source>&amp;Check it</source>
        <translation>&amp;Check it</translation>
    </message>
    <message id="scoreCaption">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="questionNumberCaption">
        <source>Question number:</source>
        <translation>Question number:</translation>
    </message>
    <message id="relationSetCaption">
        <source>Adverbial components:</source>
        <translation>Adverbial components:</translation>
    </message>
    <message id="fileCaption">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="exitCaption">
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message id="optionsCaption">
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message id="languageCaption">
        <source>Dialogue language</source>
        <translation>Dialogue language</translation>
    </message>
    <message id="onTopCaption">
        <source>OnTop</source>
        <translation>OnTop</translation>
    </message>
    <message id="helpCaption">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="howToCaption">
        <source>How to...</source>
        <translation>How to...</translation>
    </message>
    <message id="aboutCaption">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="relationSetName1">
        <source>Suffixes</source>
        <translation>Suffixes</translation>
    </message>
    <message id="relationSetName2">
        <source>Postpositions: Where?</source>
        <translation>Postpositions: Where?</translation>
    </message>
    <message id="relationSetName3">
        <source>Postpositions: To where?</source>
        <translation>Postpositions: To where?</translation>
    </message>
    <message id="relationSetName4">
        <source>Postpositions: From where?</source>
        <translation>Postpositions: From where?</translation>
    </message>
    <message id="relationSetName5">
        <source>Postpositions: Where?/To where?/From where?</source>
        <translation>Postpositions: Where?/To where?/From where?</translation>
    </message>
    <message id="relationSetName6">
        <source>Suffixes and postpositions</source>
        <translation>Suffixes and postpositions</translation>
    </message>
    <message id="relationSetPrompt">
        <source>Adverbials of place</source>
        <translation>Adverbials of place</translation>
    </message>
    <message id="subtitleText">
        <source>Hungarian as a foreign language: exercises on morphology</source>
        <translation>Hungarian as a foreign language: exercises on morphology</translation>
    </message>
    <message id="moreInfoText">
        <source>For more information click here:</source>
        <translation>For more information click here:</translation>
    </message>
    <message id="exerciseTitleText">
        <source>5. Demonstrative pronouns and adverbial modifiers of place</source>
        <translation>5. Demonstrative pronouns and adverbial modifiers of place</translation>
    </message>
    <message id="aboutText1">
        <source>This program is the first, trial version of one component of a larger multimedia software package under development. In its present form, like several other programs of the TALVEN family, it is freeware and can be had on the Internet (https://talven.example.org). Anybody may download, copy and pass it on freely, provided that this is done without any change and free of charge. The program is a regular desktop application, written in C++ with Qt. </source>
        <translation>This program is the first, trial version of one component of a larger multimedia software package under development. In its present form, like several other programs of the TALVEN family, it is freeware and can be had on the Internet (https://talven.example.org). Anybody may download, copy and pass it on freely, provided that this is done without any change and free of charge. The program is a regular desktop application, written in C++ with Qt. </translation>
    </message>
    <message id="aboutText2">
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  <byte value="xd"/>
  E-mail: talven@example.org</source>
        <translation>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  <byte value="xd"/>
  E-mail: talven@example.org</translation>
    </message>
    <message id="instructionText">
        <source>Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the suffix or postposition corresponding to the relation of place indicated by the icon. (Sets of 25 items.)</source>
        <translation>Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the suffix or postposition corresponding to the relation of place indicated by the icon. (Sets of 25 items.)</translation>
    </message>
    <message id="titleText">
        <source>Grammar exercises: adverbs of place with demonstrative pronouns</source>
        <translation>Grammar exercises: adverbs of place with demonstrative pronouns</translation>
    </message>
    <message id="wrongAnswerMsg">
        <source>It&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>It&apos;s wrong. Try again. Pay attention to the spelling too.</translation>
    </message>
    <message id="solutionMsg">
        <source>The correct solution is: </source>
        <translation>The correct solution is: </translation>
    </message>
    <message id="settingsLockedMsg">
        <source>Sorry. You cannot change settings before completing the current exercise.</source>
        <translation>Sorry. You cannot change settings before completing the current exercise.</translation>
    </message>
    <message id="seriesEndMsg">
        <source>The exercise has been accomplished. To restart it, just click again on the &quot;Start&quot; button. If you want to practice with another setting, first select the desired forms from the &quot;Adverbials&quot; list, then click on the &quot;Start&quot; button.</source>
        <translation>The exercise has been accomplished. To restart it, just click again on the &quot;Start&quot; button. If you want to practice with another setting, first select the desired forms from the &quot;Adverbials&quot; list, then click on the &quot;Start&quot; button.</translation>
    </message>
    <message id="startHint">
        <source>(After selecting/changing the adverbial forms to practice with) , click here to begin the exercise.</source>
        <translation>(After selecting/changing the adverbial forms to practice with) , click here to begin the exercise.</translation>
    </message>
    <message id="relationSetHint">
        <source>Select the adverbial forms you want to practice with.</source>
        <translation>Select the adverbial forms you want to practice with.</translation>
    </message>
    <message id="relationHint">
        <source>This is the relation of place you have to use.</source>
        <translation>This is the relation of place you have to use.</translation>
    </message>
    <message id="pronounHint">
        <source>This is the demonstrative pronoun you have to use.</source>
        <translation>This is the demonstrative pronoun you have to use.</translation>
    </message>
    <message id="answerHint">
        <source>Type your solution into this text field and click on the &quot;Next&quot; button or press &quot;Enter&quot;.</source>
        <translation>Type your solution into this text field and click on the &quot;Next&quot; button or press &quot;Enter&quot;.</translation>
    </message>
    <message id="nextHint">
        <source>To check your solution and go on to the next sentence, click on this button or press &quot;Enter&quot;.</source>
        <translation>To check your solution and go on to the next sentence, click on this button or press &quot;Enter&quot;.</translation>
    </message>
    <message id="solutionHint">
        <source>If you want to see the correct solution, click here.</source>
        <translation>If you want to see the correct solution, click here.</translation>
    </message>
    <message id="logHint">
        <source>In this field are shown the correct solutions. The signs &quot;!&quot; and &quot;*&quot; after them indicate the number of mistakes and the use of the button &quot;Solutions&quot;, respectively.</source>
        <translation>In this field are shown the correct solutions. The signs &quot;!&quot; and &quot;*&quot; after them indicate the number of mistakes and the use of the button &quot;Solutions&quot;, respectively.</translation>
    </message>
    <message id="charListHint">
        <source>Click here to see how to type the special Hungarian characters (á, é etc.) on an English keyboard. If you want this information to disappear, click again.</source>
        <translation>Click here to see how to type the special Hungarian characters (á, é etc.) on an English keyboard. If you want this information to disappear, click again.</translation>
    </message>
    <message id="capitalsHint">
        <source>Pay attention to capital letters.</source>
        <translation>Pay attention to capital letters.</translation>
    </message>
    <message id="explanation.accent">
        <source>Mind the accent marks: “{right}”, not “{wrong}”.</source>
        <translation>Mind the accent marks: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.lengtheningBeforeSuffix">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”.</source>
        <translation>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”.</translation>
    </message>
    <message id="explanation.lengtheningBeforePlural">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”.</source>
        <translation>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”.</translation>
    </message>
    <message id="explanation.noLengtheningBeforePostposition">
        <source>Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”.</source>
        <translation>Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”.</translation>
    </message>
    <message id="explanation.nounHarmony">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</translation>
    </message>
    <message id="explanation.pronounHarmony">
        <source>Vowel harmony: the pronoun&apos;s suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”.</source>
        <translation>Vowel harmony: the pronoun&apos;s suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.nounSingular">
        <source>The noun is singular here: “{right}”, not “{wrong}”.</source>
        <translation>The noun is singular here: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.nounPlural">
        <source>The noun is plural here: “{right}”, not “{wrong}”.</source>
        <translation>The noun is plural here: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.pluralEnding">
        <source>The plural of “{noun}” is “{right}”, with “-{piece}”.</source>
        <translation>The plural of “{noun}” is “{right}”, with “-{piece}”.</translation>
    </message>
    <message id="explanation.stemChange">
        <source>Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”.</source>
        <translation>Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”.</translation>
    </message>
    <message id="explanation.articleAz">
        <source>The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”.</source>
        <translation>The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”.</translation>
    </message>
    <message id="explanation.articleA">
        <source>The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”.</source>
        <translation>The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”.</translation>
    </message>
    <message id="explanation.articleMissing">
        <source>The noun takes the definite article: “{right}”.</source>
        <translation>The noun takes the definite article: “{right}”.</translation>
    </message>
    <message id="explanation.pronounChoice">
        <source>The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”.</source>
        <translation>The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.pronounNumber">
        <source>The pronoun agrees with the noun in number: “{right}”, not “{wrong}”.</source>
        <translation>The pronoun agrees with the noun in number: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.pronounCaseSuffix">
        <source>The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”.</source>
        <translation>The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”.</translation>
    </message>
    <message id="explanation.pronounPostposition">
        <source>The postposition follows the pronoun too: “{right}”.</source>
        <translation>The postposition follows the pronoun too: “{right}”.</translation>
    </message>
    <message id="explanation.pronounAssimilation">
        <source>The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”.</source>
        <translation>The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”.</translation>
    </message>
    <message id="explanation.pronounCut">
        <source>Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”.</source>
        <translation>Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”.</translation>
    </message>
    <message id="explanation.pronounWhole">
        <source>Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”.</source>
        <translation>Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”.</translation>
    </message>
    <message id="explanation.relation">
        <source>All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”.</source>
        <translation>All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.capital">
        <source>Write the phrase without capital letters: “{right}”, not “{wrong}”.</source>
        <translation>Write the phrase without capital letters: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.separateWords">
        <source>These are separate words: “{right}”, not “{wrong}”.</source>
        <translation>These are separate words: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.oneWord">
        <source>This is one word: “{right}”, not “{wrong}”.</source>
        <translation>This is one word: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.spaces">
        <source>Mind the spaces between the words: “{right}”.</source>
        <translation>Mind the spaces between the words: “{right}”.</translation>
    </message>
    <message id="explanation.pronounRounded">
        <source>Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”.</source>
        <translation>Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.nounSingularEither">
        <source>The noun is singular here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>The noun is singular here: “{right}” or “{also}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.nounPluralEither">
        <source>The noun is plural here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>The noun is plural here: “{right}” or “{also}”, not “{wrong}”.</translation>
    </message>
    <message id="explanation.pluralEndingEither">
        <source>The plural of “{noun}” is “{right}” or “{also}”; both forms are right.</source>
        <translation>The plural of “{noun}” is “{right}” or “{also}”; both forms are right.</translation>
    </message>
    <message id="explanation.nounRounding">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</translation>
    </message>
    <message id="explainCaption">
        <source>&amp;Explain mistakes</source>
        <translation>&amp;Explain mistakes</translation>
    </message>
    <message id="spoken.answerName">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="spoken.logName">
        <source>Solutions log</source>
        <translation>Solutions log</translation>
    </message>
    <message id="spoken.scorePercentName">
        <source>Score in per cent</source>
        <translation>Score in per cent</translation>
    </message>
    <message id="spoken.nounDescription">
        <source>Noun</source>
        <translation>Noun</translation>
    </message>
    <message id="spoken.statusLineName">
        <source>Status line</source>
        <translation>Status line</translation>
    </message>
    <message id="spoken.characterListName">
        <source>Keys of the accented letters</source>
        <translation>Keys of the accented letters</translation>
    </message>
    <message id="spoken.itemAnnouncement">
        <source>Question %1 of %2: %3, %4, %5</source>
        <translation>Question %1 of %2: %3, %4, %5</translation>
    </message>
    <message id="spoken.rightAnnouncement">
        <source>Right. %1 of %2, %3.</source>
        <translation>Right. %1 of %2, %3.</translation>
    </message>
    <message id="spoken.endAnnouncement">
        <source>End of the series. Final score: %1 of %2, %3.</source>
        <translation>End of the series. Final score: %1 of %2, %3.</translation>
    </message>
    <message id="relationMeaning.00">
        <source>in</source>
        <translation>in</translation>
    </message>
    <message id="relationMeaning.01">
        <source>on</source>
        <translation>on</translation>
    </message>
    <message id="relationMeaning.02">
        <source>at</source>
        <translation>at</translation>
    </message>
    <message id="relationMeaning.03">
        <source>into</source>
        <translation>into</translation>
    </message>
    <message id="relationMeaning.04">
        <source>onto</source>
        <translation>onto</translation>
    </message>
    <message id="relationMeaning.05">
        <source>to</source>
        <translation>to</translation>
    </message>
    <message id="relationMeaning.06">
        <source>out of</source>
        <translation>out of</translation>
    </message>
    <message id="relationMeaning.07">
        <source>off</source>
        <translation>off</translation>
    </message>
    <message id="relationMeaning.08">
        <source>from</source>
        <translation>from</translation>
    </message>
    <message id="relationMeaning.09">
        <source>under</source>
        <translation>under</translation>
    </message>
    <message id="relationMeaning.10">
        <source>in front of</source>
        <translation>in front of</translation>
    </message>
    <message id="relationMeaning.11">
        <source>above</source>
        <translation>above</translation>
    </message>
    <message id="relationMeaning.12">
        <source>around</source>
        <translation>around</translation>
    </message>
    <message id="relationMeaning.13">
        <source>between, among</source>
        <translation>between, among</translation>
    </message>
    <message id="relationMeaning.14">
        <source>beside</source>
        <translation>beside</translation>
    </message>
    <message id="relationMeaning.15">
        <source>behind</source>
        <translation>behind</translation>
    </message>
    <message id="relationMeaning.16">
        <source>to under</source>
        <translation>to under</translation>
    </message>
    <message id="relationMeaning.17">
        <source>to in front of</source>
        <translation>to in front of</translation>
    </message>
    <message id="relationMeaning.18">
        <source>towards</source>
        <translation>towards</translation>
    </message>
    <message id="relationMeaning.19">
        <source>to above</source>
        <translation>to above</translation>
    </message>
    <message id="relationMeaning.20">
        <source>to around</source>
        <translation>to around</translation>
    </message>
    <message id="relationMeaning.21">
        <source>to between</source>
        <translation>to between</translation>
    </message>
    <message id="relationMeaning.22">
        <source>to beside</source>
        <translation>to beside</translation>
    </message>
    <message id="relationMeaning.23">
        <source>to behind</source>
        <translation>to behind</translation>
    </message>
    <message id="relationMeaning.24">
        <source>from under</source>
        <translation>from under</translation>
    </message>
    <message id="relationMeaning.25">
        <source>from in front of</source>
        <translation>from in front of</translation>
    </message>
    <message id="relationMeaning.26">
        <source>from the direction of</source>
        <translation>from the direction of</translation>
    </message>
    <message id="relationMeaning.27">
        <source>from above</source>
        <translation>from above</translation>
    </message>
    <message id="relationMeaning.28">
        <source>from between, from among</source>
        <translation>from between, from among</translation>
    </message>
    <message id="relationMeaning.29">
        <source>from beside</source>
        <translation>from beside</translation>
    </message>
    <message id="relationMeaning.30">
        <source>from behind</source>
        <translation>from behind</translation>
    </message>
    <message id="sheetNameLabel">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="sheetExampleLabel">
        <source>Example</source>
        <translation>Example</translation>
    </message>
    <message id="spoken.speakAnswersItem">
        <source>&amp;Speak answers</source>
        <translation>&amp;Speak answers</translation>
    </message>
    <message id="spoken.sayAgainItem">
        <source>Say &amp;again</source>
        <translation>Say &amp;again</translation>
    </message>
    <message id="spoken.speechMissingLinux">
        <source>Speaking the answers needs speech-dispatcher with a Hungarian voice: install speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Speaking the answers needs speech-dispatcher with a Hungarian voice: install speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</translation>
    </message>
    <message id="spoken.speechMissingWindows">
        <source>Speaking the answers needs a Hungarian voice: add the Hungarian speech pack in Windows Settings (Time &amp; language, Speech).</source>
        <translation>Speaking the answers needs a Hungarian voice: add the Hungarian speech pack in Windows Settings (Time &amp; language, Speech).</translation>
    </message>
    <message id="practiseCaption">
        <source>&amp;Practise my mistakes</source>
        <translation>&amp;Practise my mistakes</translation>
    </message>
    <message id="practiseQuestion">
        <source>Would you like to practise what went wrong? A practice series of 25 items brings back the items you missed, with others like them.</source>
        <translation>Would you like to practise what went wrong? A practice series of 25 items brings back the items you missed, with others like them.</translation>
    </message>
    <message id="practiseLater">
        <source>&amp;Not now</source>
        <translation>&amp;Not now</translation>
    </message>
    <message id="mistakeInWords">
        <source>The mistake is in %1 word.</source>
        <translation>The mistake is in %1 word.</translation>
    </message>
    <message id="wordMissingBefore">
        <source>A word is missing before %1 word.</source>
        <translation>A word is missing before %1 word.</translation>
    </message>
    <message id="wordMissingAfter">
        <source>A word is missing after %1 word.</source>
        <translation>A word is missing after %1 word.</translation>
    </message>
    <message id="wordOrdinals">
        <source>the first|the second|the third|the fourth|the fifth|the sixth</source>
        <extracomment>The words of the first six ordinals, as they stand before &quot;word&quot; in the sentences above, parted by |.</extracomment>
        <translation>the first|the second|the third|the fourth|the fifth|the sixth</translation>
    </message>
    <message id="wordOrdinalOther">
        <source>the %1th|the %1st|the %1nd|the %1rd</source>
        <extracomment>Any later ordinal, %1 its number. One form serves every number; where the ending follows the last digit, four forms parted by |: any other number, then numbers ending in 1, 2 and 3 but not in 11, 12 and 13.</extracomment>
        <translation>the %1th|the %1st|the %1nd|the %1rd</translation>
    </message>
    <message id="wordsAnd">
        <source> and </source>
        <extracomment>Between the last two ordinals of a list, blanks included.</extracomment>
        <translation> and </translation>
    </message>
</context>
</TS>
