<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="hungarianCaption">
        <source>&amp;Hungarian</source>
        <translation>&amp;Ungarisch</translation>
    </message>
    <message id="englishCaption">
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message id="spanishCaption">
        <source>&amp;Spanish</source>
        <translation>&amp;Spanisch</translation>
    </message>
    <message id="germanCaption">
        <source>&amp;German</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message id="startCaption">
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message id="solutionCaption">
        <source>S&amp;olution</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message id="nextCaption">
        <source>&amp;Check it</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message id="scoreCaption">
        <source>Score</source>
        <translation>Ergebnis: </translation>
    </message>
    <message id="questionNumberCaption">
        <source>Question number:</source>
        <translation>Frage Nr.: </translation>
    </message>
    <message id="relationSetCaption">
        <source>Adverbial components:</source>
        <translation>Adverbiale:</translation>
    </message>
    <message id="fileCaption">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="exitCaption">
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="optionsCaption">
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message id="languageCaption">
        <source>Dialogue language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message id="onTopCaption">
        <source>OnTop</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message id="helpCaption">
        <source>Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="howToCaption">
        <source>How to...</source>
        <translation>Anleitung...</translation>
    </message>
    <message id="aboutCaption">
        <source>About</source>
        <translation>Über das Programm</translation>
    </message>
    <message id="relationSetName1">
        <source>Suffixes</source>
        <translation>Suffixe</translation>
    </message>
    <message id="relationSetName2">
        <source>Postpositions: Where?</source>
        <translation>Postpositionen: Wo?</translation>
    </message>
    <message id="relationSetName3">
        <source>Postpositions: To where?</source>
        <translation>Postpositionen: Wohin?</translation>
    </message>
    <message id="relationSetName4">
        <source>Postpositions: From where?</source>
        <translation>Postpositionen: Woher?</translation>
    </message>
    <message id="relationSetName5">
        <source>Postpositions: Where?/To where?/From where?</source>
        <translation>Postpositionen: Wo?/Wohin?/Woher?</translation>
    </message>
    <message id="relationSetName6">
        <source>Suffixes and postpositions</source>
        <translation>Suffixe und Postpositionen</translation>
    </message>
    <message id="relationSetPrompt">
        <source>Adverbials of place</source>
        <translation>Ortsbestimmungen</translation>
    </message>
    <message id="subtitleText">
        <source>Hungarian as a foreign language: exercises on morphology</source>
        <translation>(Ungarisch als Fremdsprache: Übungen zur Formenlehre)</translation>
    </message>
    <message id="moreInfoText">
        <source>For more information click here:</source>
        <translation>Weitere Informationen finden Sie hier:</translation>
    </message>
    <message id="exerciseTitleText">
        <source>5. Demonstrative pronouns and adverbial modifiers of place</source>
        <translation>5. Demonstrativpronomen und Ortsbestimmungen</translation>
    </message>
    <message id="aboutText1">
        <source>This program is the first, trial version of one component of a larger multimedia software package under development. In its present form, like several other programs of the TALVEN family, it is freeware and can be had on the Internet (https://talven.example.org). Anybody may download, copy and pass it on freely, provided that this is done without any change and free of charge. The program is a regular desktop application, written in C++ with Qt. </source>
        <translation>Dieses Programm ist die erste, experimentelle Version eines Bausteins aus einem größeren Multimedia-Softwarepaket, das sich noch in Entwicklung befindet. In seiner jetzigen Form ist es, wie mehrere andere Programme der TALVEN-Familie, kostenlos (Freeware) und im Internet erhältlich (https://talven.example.org). Jeder darf es frei herunterladen, kopieren und weitergeben, sofern dies unverändert und unentgeltlich geschieht. Das Programm ist eine herkömmliche Desktop-Anwendung und wurde in C++ mit Qt entwickelt. </translation>
    </message>
    <message id="aboutText2">
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  <byte value="xd"/>
  E-mail: talven@example.org</source>
        <translation>Über Anmerkungen und Vorschläge oder auch nur eine kurze Nachricht, dass Sie das Programm benutzen und nützlich finden, freue ich mich unter folgender Adresse:  <byte value="xd"/>
  E-Mail: talven@example.org</translation>
    </message>
    <message id="instructionText">
        <source>Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the suffix or postposition corresponding to the relation of place indicated by the icon. (Sets of 25 items.)</source>
        <translation>Ergänzen Sie das Substantiv um die richtige Form des Demonstrativpronomens (ez/az) und um das Suffix oder die Postposition, die der im Bild gezeigten räumlichen Beziehung entspricht. (Eine Übungsreihe besteht aus 25 Aufgaben.)</translation>
    </message>
    <message id="titleText">
        <source>Grammar exercises: adverbs of place with demonstrative pronouns</source>
        <translation>Grammatikübungen: Ortsbestimmungen mit Demonstrativpronomen</translation>
    </message>
    <message id="wrongAnswerMsg">
        <source>It&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Leider falsch. Versuchen Sie es noch einmal. Achten Sie auch auf die Rechtschreibung.</translation>
    </message>
    <message id="solutionMsg">
        <source>The correct solution is: </source>
        <translation>Die richtige Lösung lautet: </translation>
    </message>
    <message id="settingsLockedMsg">
        <source>Sorry. You cannot change settings before completing the current exercise.</source>
        <translation>Die Einstellungen können Sie erst ändern, wenn Sie die begonnene Übung beendet haben.</translation>
    </message>
    <message id="seriesEndMsg">
        <source>The exercise has been accomplished. To restart it, just click again on the &quot;Start&quot; button. If you want to practice with another setting, first select the desired forms from the &quot;Adverbials&quot; list, then click on the &quot;Start&quot; button.</source>
        <translation>Die Übung ist beendet. Wenn Sie sie wiederholen möchten, klicken Sie auf die Schaltfläche „Start“. Wenn Sie mit anderen Einstellungen weiterüben möchten, wählen Sie zuerst in der Liste „Adverbiale“ die gewünschten Formen aus und klicken Sie dann auf „Start“.</translation>
    </message>
    <message id="startHint">
        <source>(After selecting/changing the adverbial forms to practice with) , click here to begin the exercise.</source>
        <translation>Klicken Sie hier, um die Übung zu beginnen (nachdem Sie die zu übenden Formen ausgewählt oder geändert haben).</translation>
    </message>
    <message id="relationSetHint">
        <source>Select the adverbial forms you want to practice with.</source>
        <translation>Wählen Sie die Formen aus, die Sie üben möchten.</translation>
    </message>
    <message id="relationHint">
        <source>This is the relation of place you have to use.</source>
        <translation>Diese räumliche Beziehung müssen Sie ausdrücken.</translation>
    </message>
    <message id="pronounHint">
        <source>This is the demonstrative pronoun you have to use.</source>
        <translation>Dieses Demonstrativpronomen müssen Sie verwenden.</translation>
    </message>
    <message id="answerHint">
        <source>Type your solution into this text field and click on the &quot;Next&quot; button or press &quot;Enter&quot;.</source>
        <translation>Geben Sie Ihre Lösung in dieses Feld ein und klicken Sie auf die Schaltfläche „Prüfen“ oder drücken Sie die Eingabetaste.</translation>
    </message>
    <message id="nextHint">
        <source>To check your solution and go on to the next sentence, click on this button or press &quot;Enter&quot;.</source>
        <translation>Klicken Sie auf diese Schaltfläche oder drücken Sie die Eingabetaste, um Ihre Lösung zu prüfen und zum nächsten Wort weiterzugehen.</translation>
    </message>
    <message id="solutionHint">
        <source>If you want to see the correct solution, click here.</source>
        <translation>Wenn Sie die richtige Lösung sehen möchten, klicken Sie hier.</translation>
    </message>
    <message id="logHint">
        <source>In this field are shown the correct solutions. The signs &quot;!&quot; and &quot;*&quot; after them indicate the number of mistakes and the use of the button &quot;Solutions&quot;, respectively.</source>
        <translation>In diesem Feld erscheinen die richtigen Lösungen. Die Zeichen „!“ und „*“ dahinter zeigen die gemachten Fehler bzw. die Benutzung der Schaltfläche „Lösung“ an.</translation>
    </message>
    <message id="charListHint">
        <source>Click here to see how to type the special Hungarian characters (á, é etc.) on an English keyboard. If you want this information to disappear, click again.</source>
        <translation>Wenn Sie sehen möchten, wie Sie die ungarischen Vokale mit Akzent (á, é usw.) auf einer englischen Tastatur eingeben, klicken Sie auf die Schaltfläche „Char“. Um die Liste wieder auszublenden, klicken Sie noch einmal darauf.</translation>
    </message>
    <message id="capitalsHint">
        <source>Pay attention to capital letters.</source>
        <translation>Achten Sie auf die Großschreibung am Satzanfang.</translation>
    </message>
    <message id="explanation.accent">
        <source>Mind the accent marks: “{right}”, not “{wrong}”.</source>
        <translation>Achten Sie auf die Akzente: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.lengtheningBeforeSuffix">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”.</source>
        <translation>Das Substantiv „{noun}“ endet auf „-{piece}“, das vor einem Suffix zu „-{long}-“ gedehnt wird: „{right}-“.</translation>
    </message>
    <message id="explanation.lengtheningBeforePlural">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”.</source>
        <translation>Das Substantiv „{noun}“ endet auf „-{piece}“, das vor der Pluralendung zu „-{long}-“ gedehnt wird: „{right}“.</translation>
    </message>
    <message id="explanation.noLengtheningBeforePostposition">
        <source>Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”.</source>
        <translation>Vor einer Postposition wird das auslautende „-{piece}“ von „{noun}“ nicht gedehnt: „{right}“.</translation>
    </message>
    <message id="explanation.nounHarmony">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Vokalharmonie: „{noun}“ verlangt „-{right}“, nicht „-{wrong}“: „{piece}“.</translation>
    </message>
    <message id="explanation.pronounHarmony">
        <source>Vowel harmony: the pronoun&apos;s suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”.</source>
        <translation>Vokalharmonie: Das Suffix des Pronomens richtet sich nach dem Vokal von „{pronoun}“, nicht nach dem Substantiv: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.nounSingular">
        <source>The noun is singular here: “{right}”, not “{wrong}”.</source>
        <translation>Das Substantiv steht hier im Singular: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.nounPlural">
        <source>The noun is plural here: “{right}”, not “{wrong}”.</source>
        <translation>Das Substantiv steht hier im Plural: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.pluralEnding">
        <source>The plural of “{noun}” is “{right}”, with “-{piece}”.</source>
        <translation>Der Plural von „{noun}“ lautet „{right}“, mit der Pluralendung „-{piece}“.</translation>
    </message>
    <message id="explanation.stemChange">
        <source>Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”.</source>
        <translation>Vor dieser Endung hat das Substantiv „{noun}“ den Stamm „{piece}-“: „{right}“.</translation>
    </message>
    <message id="explanation.articleAz">
        <source>The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”.</source>
        <translation>Das Substantiv „{noun}“ beginnt mit einem Vokal, daher lautet der Artikel „az“: „{right}“.</translation>
    </message>
    <message id="explanation.articleA">
        <source>The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”.</source>
        <translation>Das Substantiv „{noun}“ beginnt mit einem Konsonanten, daher lautet der Artikel „a“: „{right}“.</translation>
    </message>
    <message id="explanation.articleMissing">
        <source>The noun takes the definite article: “{right}”.</source>
        <translation>Das Substantiv steht mit dem bestimmten Artikel: „{right}“.</translation>
    </message>
    <message id="explanation.pronounChoice">
        <source>The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”.</source>
        <translation>Hier ist das Pronomen „{pronoun}“ zu verwenden: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.pronounNumber">
        <source>The pronoun agrees with the noun in number: “{right}”, not “{wrong}”.</source>
        <translation>Das Pronomen stimmt im Numerus mit dem Substantiv überein: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.pronounCaseSuffix">
        <source>The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”.</source>
        <translation>Auch das Pronomen erhält das Suffix: „{wrong}“ + „-{piece}“ ergibt „{right}“.</translation>
    </message>
    <message id="explanation.pronounPostposition">
        <source>The postposition follows the pronoun too: “{right}”.</source>
        <translation>Die Postposition steht auch nach dem Pronomen: „{right}“.</translation>
    </message>
    <message id="explanation.pronounAssimilation">
        <source>The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”.</source>
        <translation>Das „z“ des Pronomens „{pronoun}“ assimiliert sich an den ersten Konsonanten des Suffixes: „{pronoun}“ + „-{piece}“ ergibt „{right}“.</translation>
    </message>
    <message id="explanation.pronounCut">
        <source>Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”.</source>
        <translation>Vor einer Postposition, die mit einem Konsonanten beginnt, wird das Pronomen „{pronoun}“ zu „{piece}“: „{right}“.</translation>
    </message>
    <message id="explanation.pronounWhole">
        <source>Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”.</source>
        <translation>Vor einer Postposition, die mit einem Vokal beginnt, bleibt das Pronomen „{pronoun}“ unverändert: „{right}“.</translation>
    </message>
    <message id="explanation.relation">
        <source>All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”.</source>
        <translation>Alle Formen sind richtig, drücken aber eine andere räumliche Beziehung aus: Das Bild verlangt „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.capital">
        <source>Write the phrase without capital letters: “{right}”, not “{wrong}”.</source>
        <translation>Schreiben Sie den Ausdruck klein: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.separateWords">
        <source>These are separate words: “{right}”, not “{wrong}”.</source>
        <translation>Hier wird getrennt geschrieben: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.oneWord">
        <source>This is one word: “{right}”, not “{wrong}”.</source>
        <translation>Hier wird zusammengeschrieben: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.spaces">
        <source>Mind the spaces between the words: “{right}”.</source>
        <translation>Achten Sie auf die Leerzeichen zwischen den Wörtern: „{right}“.</translation>
    </message>
    <message id="explanation.pronounRounded">
        <source>Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”.</source>
        <translation>Vokalharmonie: Das Pronomen „{pronoun}“ hat keinen gerundeten Vokal, daher lautet sein Suffix „-{piece}“: „{right}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.nounSingularEither">
        <source>The noun is singular here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>Das Substantiv steht hier im Singular: „{right}“ oder „{also}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.nounPluralEither">
        <source>The noun is plural here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>Das Substantiv steht hier im Plural: „{right}“ oder „{also}“, nicht „{wrong}“.</translation>
    </message>
    <message id="explanation.pluralEndingEither">
        <source>The plural of “{noun}” is “{right}” or “{also}”; both forms are right.</source>
        <translation>Der Plural von „{noun}“ lautet „{right}“ oder „{also}“; beide Formen sind richtig.</translation>
    </message>
    <message id="explanation.nounRounding">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Vokalharmonie: „{noun}“ verlangt „-{right}“, nicht „-{wrong}“: „{piece}“.</translation>
    </message>
    <message id="explainCaption">
        <source>&amp;Explain mistakes</source>
        <translation>&amp;Fehler erklären</translation>
    </message>
    <message id="spoken.answerName">
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message id="spoken.logName">
        <source>Solutions log</source>
        <translation>Lösungsprotokoll</translation>
    </message>
    <message id="spoken.scorePercentName">
        <source>Score in per cent</source>
        <translation>Ergebnis in Prozent</translation>
    </message>
    <message id="spoken.nounDescription">
        <source>Noun</source>
        <translation>Substantiv</translation>
    </message>
    <message id="spoken.statusLineName">
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message id="spoken.characterListName">
        <source>Keys of the accented letters</source>
        <translation>Tasten der Buchstaben mit Akzent</translation>
    </message>
    <message id="spoken.itemAnnouncement">
        <source>Question %1 of %2: %3, %4, %5</source>
        <translation>Frage %1 von %2: %3, %4, %5</translation>
    </message>
    <message id="spoken.rightAnnouncement">
        <source>Right. %1 of %2, %3.</source>
        <translation>Richtig. %1 von %2, %3.</translation>
    </message>
    <message id="spoken.endAnnouncement">
        <source>End of the series. Final score: %1 of %2, %3.</source>
        <translation>Ende der Übungsreihe. Endergebnis: %1 von %2, %3.</translation>
    </message>
    <message id="relationMeaning.00">
        <source>in</source>
        <translation>in (wo?)</translation>
    </message>
    <message id="relationMeaning.01">
        <source>on</source>
        <translation>auf (wo?)</translation>
    </message>
    <message id="relationMeaning.02">
        <source>at</source>
        <translation>bei (wo?)</translation>
    </message>
    <message id="relationMeaning.03">
        <source>into</source>
        <translation>in (wohin?)</translation>
    </message>
    <message id="relationMeaning.04">
        <source>onto</source>
        <translation>auf (wohin?)</translation>
    </message>
    <message id="relationMeaning.05">
        <source>to</source>
        <translation>zu (wohin?)</translation>
    </message>
    <message id="relationMeaning.06">
        <source>out of</source>
        <translation>aus (woher?)</translation>
    </message>
    <message id="relationMeaning.07">
        <source>off</source>
        <translation>von … herunter (woher?)</translation>
    </message>
    <message id="relationMeaning.08">
        <source>from</source>
        <translation>von (woher?)</translation>
    </message>
    <message id="relationMeaning.09">
        <source>under</source>
        <translation>unter (wo?)</translation>
    </message>
    <message id="relationMeaning.10">
        <source>in front of</source>
        <translation>vor (wo?)</translation>
    </message>
    <message id="relationMeaning.11">
        <source>above</source>
        <translation>über (wo?)</translation>
    </message>
    <message id="relationMeaning.12">
        <source>around</source>
        <translation>rings um (wo?)</translation>
    </message>
    <message id="relationMeaning.13">
        <source>between, among</source>
        <translation>zwischen (wo?)</translation>
    </message>
    <message id="relationMeaning.14">
        <source>beside</source>
        <translation>neben (wo?)</translation>
    </message>
    <message id="relationMeaning.15">
        <source>behind</source>
        <translation>hinter (wo?)</translation>
    </message>
    <message id="relationMeaning.16">
        <source>to under</source>
        <translation>unter (wohin?)</translation>
    </message>
    <message id="relationMeaning.17">
        <source>to in front of</source>
        <translation>vor (wohin?)</translation>
    </message>
    <message id="relationMeaning.18">
        <source>towards</source>
        <translation>in Richtung (wohin?)</translation>
    </message>
    <message id="relationMeaning.19">
        <source>to above</source>
        <translation>über (wohin?)</translation>
    </message>
    <message id="relationMeaning.20">
        <source>to around</source>
        <translation>rings um (wohin?)</translation>
    </message>
    <message id="relationMeaning.21">
        <source>to between</source>
        <translation>zwischen (wohin?)</translation>
    </message>
    <message id="relationMeaning.22">
        <source>to beside</source>
        <translation>neben (wohin?)</translation>
    </message>
    <message id="relationMeaning.23">
        <source>to behind</source>
        <translation>hinter (wohin?)</translation>
    </message>
    <message id="relationMeaning.24">
        <source>from under</source>
        <translation>unter … hervor (woher?)</translation>
    </message>
    <message id="relationMeaning.25">
        <source>from in front of</source>
        <translation>vor … weg (woher?)</translation>
    </message>
    <message id="relationMeaning.26">
        <source>from the direction of</source>
        <translation>aus Richtung (woher?)</translation>
    </message>
    <message id="relationMeaning.27">
        <source>from above</source>
        <translation>von oberhalb (woher?)</translation>
    </message>
    <message id="relationMeaning.28">
        <source>from between, from among</source>
        <translation>zwischen … hervor (woher?)</translation>
    </message>
    <message id="relationMeaning.29">
        <source>from beside</source>
        <translation>neben … weg (woher?)</translation>
    </message>
    <message id="relationMeaning.30">
        <source>from behind</source>
        <translation>hinter … hervor (woher?)</translation>
    </message>
    <message id="sheetNameLabel">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="sheetExampleLabel">
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message id="spoken.speakAnswersItem">
        <source>&amp;Speak answers</source>
        <translation>Antworten &amp;vorlesen</translation>
    </message>
    <message id="spoken.sayAgainItem">
        <source>Say &amp;again</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message id="spoken.speechMissingLinux">
        <source>Speaking the answers needs speech-dispatcher with a Hungarian voice: install speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Zum Vorlesen der Antworten wird speech-dispatcher mit einer ungarischen Stimme benötigt: Installieren Sie speech-dispatcher-espeak-ng und qt6-speech-speechd-plugin.</translation>
    </message>
    <message id="spoken.speechMissingWindows">
        <source>Speaking the answers needs a Hungarian voice: add the Hungarian speech pack in Windows Settings (Time &amp; language, Speech).</source>
        <translation>Zum Vorlesen der Antworten wird eine ungarische Stimme benötigt: Fügen Sie in den Windows-Einstellungen (Zeit und Sprache, Sprachausgabe) das ungarische Sprachpaket hinzu.</translation>
    </message>
    <message id="practiseCaption">
        <source>&amp;Practise my mistakes</source>
        <translation>&amp;Meine Fehler üben</translation>
    </message>
    <message id="practiseQuestion">
        <source>Would you like to practise what went wrong? A practice series of 25 items brings back the items you missed, with others like them.</source>
        <translation>Möchten Sie üben, was Ihnen nicht gelungen ist? Eine Übungsreihe mit 25 Aufgaben bringt die verfehlten Aufgaben zurück, zusammen mit ähnlichen.</translation>
    </message>
    <message id="practiseLater">
        <source>&amp;Not now</source>
        <translation>&amp;Jetzt nicht</translation>
    </message>
    <message id="mistakeInWords">
        <source>The mistake is in %1 word.</source>
        <translation>Der Fehler steckt im %1 Wort.</translation>
    </message>
    <message id="wordMissingBefore">
        <source>A word is missing before %1 word.</source>
        <translation>Vor dem %1 Wort fehlt ein Wort.</translation>
    </message>
    <message id="wordMissingAfter">
        <source>A word is missing after %1 word.</source>
        <translation>Nach dem %1 Wort fehlt ein Wort.</translation>
    </message>
    <message id="wordOrdinals">
        <source>the first|the second|the third|the fourth|the fifth|the sixth</source>
        <extracomment>The words of the first six ordinals, as they stand before &quot;word&quot; in the sentences above, parted by |.</extracomment>
        <translation>ersten|zweiten|dritten|vierten|fünften|sechsten</translation>
    </message>
    <message id="wordOrdinalOther">
        <source>the %1th|the %1st|the %1nd|the %1rd</source>
        <extracomment>Any later ordinal, %1 its number. One form serves every number; where the ending follows the last digit, four forms parted by |: any other number, then numbers ending in 1, 2 and 3 but not in 11, 12 and 13.</extracomment>
        <translation>%1.</translation>
    </message>
    <message id="wordsAnd">
        <source> and </source>
        <extracomment>Between the last two ordinals of a list, blanks included.</extracomment>
        <translation> und </translation>
    </message>
</context>
</TS>
