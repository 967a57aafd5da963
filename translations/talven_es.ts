<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="hungarianCaption">
        <source>&amp;Hungarian</source>
        <translation>&amp;Húngaro</translation>
    </message>
    <message id="englishCaption">
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message id="spanishCaption">
        <source>&amp;Spanish</source>
        <translation>&amp;Español</translation>
    </message>
    <message id="germanCaption">
        <source>&amp;German</source>
        <translation>&amp;Alemán</translation>
    </message>
    <message id="startCaption">
        <source>&amp;Start</source>
        <translation>&amp;Comenzar</translation>
    </message>
    <message id="solutionCaption">
        <source>S&amp;olution</source>
        <translation>&amp;Solución</translation>
    </message>
    <message id="nextCaption">
        <source>&amp;Check it</source>
        <translation>C&amp;omprobar</translation>
    </message>
    <message id="scoreCaption">
        <source>Score</source>
        <translation>Resultado: </translation>
    </message>
    <message id="questionNumberCaption">
        <source>Question number:</source>
        <translation>Número de preguntas: </translation>
    </message>
    <message id="relationSetCaption">
        <source>Adverbial components:</source>
        <translation>Formas adverbiales:</translation>
    </message>
    <message id="fileCaption">
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="exitCaption">
        <source>&amp;Exit</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message id="optionsCaption">
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message id="languageCaption">
        <source>Dialogue language</source>
        <translation>Lengua de trabajo</translation>
    </message>
    <message id="onTopCaption">
        <source>OnTop</source>
        <translation>Siempre encima</translation>
    </message>
    <message id="helpCaption">
        <source>Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message id="howToCaption">
        <source>How to...</source>
        <translation>Cómo...</translation>
    </message>
    <message id="aboutCaption">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="relationSetName1">
        <source>Suffixes</source>
        <translation>Sufijos</translation>
    </message>
    <message id="relationSetName2">
        <source>Postpositions: Where?</source>
        <translation>Posposiciones: ¿Dónde?</translation>
    </message>
    <message id="relationSetName3">
        <source>Postpositions: To where?</source>
        <translation>Posposiciones: ¿A dónde?</translation>
    </message>
    <message id="relationSetName4">
        <source>Postpositions: From where?</source>
        <translation>Posposiciones: ¿De dónde?</translation>
    </message>
    <message id="relationSetName5">
        <source>Postpositions: Where?/To where?/From where?</source>
        <translation>Posposiciones: ¿Dónde?/¿A dónde?/¿De dónde?</translation>
    </message>
    <message id="relationSetName6">
        <source>Suffixes and postpositions</source>
        <translation>Sufijos y posposiciones</translation>
    </message>
    <message id="relationSetPrompt">
        <source>Adverbials of place</source>
        <translation>Complementos de lugar</translation>
    </message>
    <message id="subtitleText">
        <source>Hungarian as a foreign language: exercises on morphology</source>
        <translation>(Húngaro como lengua extranjera: ejercicios de morfología)</translation>
    </message>
    <message id="moreInfoText">
        <source>For more information click here:</source>
        <translation>Si quiere más información, haga clic aquí:</translation>
    </message>
    <message id="exerciseTitleText">
        <source>5. Demonstrative pronouns and adverbial modifiers of place</source>
        <translation>5. Pronombres demostrativos y complementos de lugar</translation>
    </message>
    <message id="aboutText1">
        <source>This program is the first, trial version of one component of a larger multimedia software package under development. In its present form, like several other programs of the TALVEN family, it is freeware and can be had on the Internet (https://talven.example.org). Anybody may download, copy and pass it on freely, provided that this is done without any change and free of charge. The program is a regular desktop application, written in C++ with Qt. </source>
        <translation>Este programa es la primera versión, de prueba, de uno de los componentes de un paquete de software multimedia más amplio, actualmente en desarrollo. En su forma actual, al igual que varios otros programas de la familia TALVEN, es gratuito (freeware) y se puede obtener en Internet (https://talven.example.org). Cualquier persona puede descargarlo, copiarlo y distribuirlo libremente, siempre que lo haga sin ninguna modificación y de forma gratuita. El programa es una aplicación de escritorio convencional, escrita en C++ con Qt. </translation>
    </message>
    <message id="aboutText2">
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  <byte value="xd"/>
  E-mail: talven@example.org</source>
        <translation>Para hacer cualquier observación o sugerencia, o tan sólo para señalar que se está utilizando el programa, mi dirección es:  <byte value="xd"/>
  E-mail: talven@example.org</translation>
    </message>
    <message id="instructionText">
        <source>Complete the noun with the correct form of the demonstrative pronoun (ez/az)  and the suffix or postposition corresponding to the relation of place indicated by the icon. (Sets of 25 items.)</source>
        <translation>Complete el sustantivo con la forma correcta del pronombre demostrativo (ez/az) y el sufijo o posposición que corresponde a la relación de lugar indicado por el icono. (Cada serie consta de 25 unidades.)</translation>
    </message>
    <message id="titleText">
        <source>Grammar exercises: adverbs of place with demonstrative pronouns</source>
        <translation>Ejercicios gramaticales: complementos de lugar con pronombres demostrativos</translation>
    </message>
    <message id="wrongAnswerMsg">
        <source>It&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>No es correcto. Pruébelo de nuevo. Preste atención también a la ortografía.</translation>
    </message>
    <message id="solutionMsg">
        <source>The correct solution is: </source>
        <translation>La solución correcta es: </translation>
    </message>
    <message id="settingsLockedMsg">
        <source>Sorry. You cannot change settings before completing the current exercise.</source>
        <translation>Las opciones se podrán modificar sólo después de terminarse  el ejercicio ya comenzado.</translation>
    </message>
    <message id="seriesEndMsg">
        <source>The exercise has been accomplished. To restart it, just click again on the &quot;Start&quot; button. If you want to practice with another setting, first select the desired forms from the &quot;Adverbials&quot; list, then click on the &quot;Start&quot; button.</source>
        <translation>El ejercicio ha terminado. Si quiere recomenzarlo, haga clic sobre el botón &quot;Comenzar&quot;. Si desea hacer el ejercicio con otras opciones, elija las formas a usar en la lista de &quot;Formas adverbiales&quot; y haga clic sobre el botón &quot;Comenzar&quot;.</translation>
    </message>
    <message id="startHint">
        <source>(After selecting/changing the adverbial forms to practice with) , click here to begin the exercise.</source>
        <translation>(Después de elegir/cambiar la forma adverbial deseada), haga clic aquí para empezar el ejercicio.</translation>
    </message>
    <message id="relationSetHint">
        <source>Select the adverbial forms you want to practice with.</source>
        <translation>Elija la forma adverbial cuyo uso desea practicar.</translation>
    </message>
    <message id="relationHint">
        <source>This is the relation of place you have to use.</source>
        <translation>Esta es la relación de lugar que debe usar.</translation>
    </message>
    <message id="pronounHint">
        <source>This is the demonstrative pronoun you have to use.</source>
        <translation>Es este el pronombre demostrativo que debe usar.</translation>
    </message>
    <message id="answerHint">
        <source>Type your solution into this text field and click on the &quot;Next&quot; button or press &quot;Enter&quot;.</source>
        <translation>Introduzca su solución en esta casilla, luego haga clic sobre el botón &quot;Comprobar&quot; o pulse sobre &quot;Enter&quot;.</translation>
    </message>
    <message id="nextHint">
        <source>To check your solution and go on to the next sentence, click on this button or press &quot;Enter&quot;.</source>
        <translation>Para comprobar su solución y pasar a la palabra siguiente, haga clic sobre este botón.</translation>
    </message>
    <message id="solutionHint">
        <source>If you want to see the correct solution, click here.</source>
        <translation>Si quiere ver la solución correcta, haga clic aquí.</translation>
    </message>
    <message id="logHint">
        <source>In this field are shown the correct solutions. The signs &quot;!&quot; and &quot;*&quot; after them indicate the number of mistakes and the use of the button &quot;Solutions&quot;, respectively.</source>
        <translation>En este recuadro aparecen todas las soluciones correctas. Después de ellas los signos &quot;!&quot; y &quot;*&quot; indican los errores cometidos y el uso del botón &quot;Solución&quot;, respectivamente.</translation>
    </message>
    <message id="charListHint">
        <source>Click here to see how to type the special Hungarian characters (á, é etc.) on an English keyboard. If you want this information to disappear, click again.</source>
        <translation>Si quiere ver cómo escribir las vocales húngaras con acento gráfico (á, é, etc.) en un teclado inglés, pulse sobre el botón &quot;Char&quot;. Si desea ocultar de nuevo la lista, vuelva a hacer clic.</translation>
    </message>
    <message id="capitalsHint">
        <source>Pay attention to capital letters.</source>
        <translation>Preste atención a las letras mayúsculas al comenzar una oración.</translation>
    </message>
    <message id="explanation.accent">
        <source>Mind the accent marks: “{right}”, not “{wrong}”.</source>
        <translation>Fíjese en los acentos: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.lengtheningBeforeSuffix">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before a suffix: “{right}-”.</source>
        <translation>El sustantivo «{noun}» termina en «-{piece}», que se convierte en «-{long}-» ante un sufijo: «{right}-».</translation>
    </message>
    <message id="explanation.lengtheningBeforePlural">
        <source>The noun “{noun}” ends in “-{piece}”, which becomes “-{long}-” before the plural ending: “{right}”.</source>
        <translation>El sustantivo «{noun}» termina en «-{piece}», que se convierte en «-{long}-» ante la terminación del plural: «{right}».</translation>
    </message>
    <message id="explanation.noLengtheningBeforePostposition">
        <source>Before a postposition, the noun “{noun}” keeps its final “-{piece}”: “{right}”.</source>
        <translation>Ante una posposición, el sustantivo «{noun}» conserva la «-{piece}» final: «{right}».</translation>
    </message>
    <message id="explanation.nounHarmony">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Armonía vocálica: tras «{noun}» va «-{right}», no «-{wrong}»: «{piece}».</translation>
    </message>
    <message id="explanation.pronounHarmony">
        <source>Vowel harmony: the pronoun&apos;s suffix matches the vowel of “{pronoun}”, not the noun: “{right}”, not “{wrong}”.</source>
        <translation>Armonía vocálica: el sufijo del pronombre se adapta al pronombre «{pronoun}», no al sustantivo: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.nounSingular">
        <source>The noun is singular here: “{right}”, not “{wrong}”.</source>
        <translation>Aquí el sustantivo va en singular: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.nounPlural">
        <source>The noun is plural here: “{right}”, not “{wrong}”.</source>
        <translation>Aquí el sustantivo va en plural: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.pluralEnding">
        <source>The plural of “{noun}” is “{right}”, with “-{piece}”.</source>
        <translation>El plural de «{noun}» es «{right}», con «-{piece}».</translation>
    </message>
    <message id="explanation.stemChange">
        <source>Before this ending, the noun “{noun}” has the stem “{piece}-”: “{right}”.</source>
        <translation>Ante esta terminación, el sustantivo «{noun}» tiene la raíz «{piece}-»: «{right}».</translation>
    </message>
    <message id="explanation.articleAz">
        <source>The noun “{noun}” begins with a vowel, so the article is “az”: “{right}”.</source>
        <translation>El sustantivo «{noun}» empieza por vocal, así que el artículo es «az»: «{right}».</translation>
    </message>
    <message id="explanation.articleA">
        <source>The noun “{noun}” begins with a consonant, so the article is “a”: “{right}”.</source>
        <translation>El sustantivo «{noun}» empieza por consonante, así que el artículo es «a»: «{right}».</translation>
    </message>
    <message id="explanation.articleMissing">
        <source>The noun takes the definite article: “{right}”.</source>
        <translation>El sustantivo lleva el artículo definido: «{right}».</translation>
    </message>
    <message id="explanation.pronounChoice">
        <source>The pronoun to use is “{pronoun}”: “{right}”, not “{wrong}”.</source>
        <translation>Hay que usar el pronombre «{pronoun}»: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.pronounNumber">
        <source>The pronoun agrees with the noun in number: “{right}”, not “{wrong}”.</source>
        <translation>El pronombre concuerda en número con el sustantivo: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.pronounCaseSuffix">
        <source>The pronoun takes the suffix too: “{wrong}” + “-{piece}” becomes “{right}”.</source>
        <translation>El pronombre también lleva el sufijo: «{wrong}» + «-{piece}» da «{right}».</translation>
    </message>
    <message id="explanation.pronounPostposition">
        <source>The postposition follows the pronoun too: “{right}”.</source>
        <translation>La posposición también va detrás del pronombre: «{right}».</translation>
    </message>
    <message id="explanation.pronounAssimilation">
        <source>The “z” of the pronoun “{pronoun}” assimilates to the first consonant of the suffix: “{pronoun}” + “-{piece}” becomes “{right}”.</source>
        <translation>La «z» del pronombre «{pronoun}» se asimila a la consonante del sufijo: «{pronoun}» + «-{piece}» da «{right}».</translation>
    </message>
    <message id="explanation.pronounCut">
        <source>Before a postposition that begins with a consonant, the pronoun “{pronoun}” becomes “{piece}”: “{right}”.</source>
        <translation>Ante una posposición que empieza por consonante, el pronombre «{pronoun}» se reduce a «{piece}»: «{right}».</translation>
    </message>
    <message id="explanation.pronounWhole">
        <source>Before a postposition that begins with a vowel, the pronoun stays “{pronoun}”: “{right}”.</source>
        <translation>Ante una posposición que empieza por vocal, el pronombre sigue siendo «{pronoun}»: «{right}».</translation>
    </message>
    <message id="explanation.relation">
        <source>All the forms are right, but they express another relation: the picture asks for “{right}”, not “{wrong}”.</source>
        <translation>Todas las formas son correctas, pero expresan otra relación: el dibujo pide «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.capital">
        <source>Write the phrase without capital letters: “{right}”, not “{wrong}”.</source>
        <translation>Escríbalo sin mayúsculas: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.separateWords">
        <source>These are separate words: “{right}”, not “{wrong}”.</source>
        <translation>Se escribe separado: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.oneWord">
        <source>This is one word: “{right}”, not “{wrong}”.</source>
        <translation>Se escribe junto: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.spaces">
        <source>Mind the spaces between the words: “{right}”.</source>
        <translation>Fíjese en los espacios entre las palabras: «{right}».</translation>
    </message>
    <message id="explanation.pronounRounded">
        <source>Vowel harmony: the pronoun “{pronoun}” has no rounded vowel, so its suffix is “-{piece}”: “{right}”, not “{wrong}”.</source>
        <translation>Armonía vocálica: el pronombre «{pronoun}» no tiene vocal redondeada, así que su sufijo es «-{piece}»: «{right}», no «{wrong}».</translation>
    </message>
    <message id="explanation.nounSingularEither">
        <source>The noun is singular here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>Aquí el sustantivo va en singular: «{right}» o «{also}», no «{wrong}».</translation>
    </message>
    <message id="explanation.nounPluralEither">
        <source>The noun is plural here: “{right}” or “{also}”, not “{wrong}”.</source>
        <translation>Aquí el sustantivo va en plural: «{right}» o «{also}», no «{wrong}».</translation>
    </message>
    <message id="explanation.pluralEndingEither">
        <source>The plural of “{noun}” is “{right}” or “{also}”; both forms are right.</source>
        <translation>El plural de «{noun}» es «{right}» o «{also}»; las dos formas son correctas.</translation>
    </message>
    <message id="explanation.nounRounding">
        <source>Vowel harmony: “{noun}” takes “-{right}”, not “-{wrong}”: “{piece}”.</source>
        <translation>Armonía vocálica: tras «{noun}» va «-{right}», no «-{wrong}»: «{piece}».</translation>
    </message>
    <message id="explainCaption">
        <source>&amp;Explain mistakes</source>
        <translation>&amp;Explicar los errores</translation>
    </message>
    <message id="spoken.answerName">
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message id="spoken.logName">
        <source>Solutions log</source>
        <translation>Soluciones</translation>
    </message>
    <message id="spoken.scorePercentName">
        <source>Score in per cent</source>
        <translation>Resultado en porcentaje</translation>
    </message>
    <message id="spoken.nounDescription">
        <source>Noun</source>
        <translation>Sustantivo</translation>
    </message>
    <message id="spoken.statusLineName">
        <source>Status line</source>
        <translation>Barra de estado</translation>
    </message>
    <message id="spoken.characterListName">
        <source>Keys of the accented letters</source>
        <translation>Teclas de las letras acentuadas</translation>
    </message>
    <message id="spoken.itemAnnouncement">
        <source>Question %1 of %2: %3, %4, %5</source>
        <translation>Pregunta %1 de %2: %3, %4, %5</translation>
    </message>
    <message id="spoken.rightAnnouncement">
        <source>Right. %1 of %2, %3.</source>
        <translation>Correcto. %1 de %2, %3.</translation>
    </message>
    <message id="spoken.endAnnouncement">
        <source>End of the series. Final score: %1 of %2, %3.</source>
        <translation>Fin de la serie. Resultado final: %1 de %2, %3.</translation>
    </message>
    <message id="relationMeaning.00">
        <source>in</source>
        <translation>dentro de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.01">
        <source>on</source>
        <translation>sobre (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.02">
        <source>at</source>
        <translation>junto a (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.03">
        <source>into</source>
        <translation>dentro de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.04">
        <source>onto</source>
        <translation>sobre (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.05">
        <source>to</source>
        <translation>junto a (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.06">
        <source>out of</source>
        <translation>de dentro de (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.07">
        <source>off</source>
        <translation>de sobre (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.08">
        <source>from</source>
        <translation>de junto a (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.09">
        <source>under</source>
        <translation>debajo de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.10">
        <source>in front of</source>
        <translation>delante de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.11">
        <source>above</source>
        <translation>por encima de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.12">
        <source>around</source>
        <translation>alrededor de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.13">
        <source>between, among</source>
        <translation>entre (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.14">
        <source>beside</source>
        <translation>al lado de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.15">
        <source>behind</source>
        <translation>detrás de (¿dónde?)</translation>
    </message>
    <message id="relationMeaning.16">
        <source>to under</source>
        <translation>debajo de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.17">
        <source>to in front of</source>
        <translation>delante de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.18">
        <source>towards</source>
        <translation>hacia (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.19">
        <source>to above</source>
        <translation>por encima de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.20">
        <source>to around</source>
        <translation>alrededor de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.21">
        <source>to between</source>
        <translation>entre (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.22">
        <source>to beside</source>
        <translation>al lado de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.23">
        <source>to behind</source>
        <translation>detrás de (¿adónde?)</translation>
    </message>
    <message id="relationMeaning.24">
        <source>from under</source>
        <translation>de debajo de (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.25">
        <source>from in front of</source>
        <translation>de delante de (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.26">
        <source>from the direction of</source>
        <translation>desde la dirección de (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.27">
        <source>from above</source>
        <translation>de por encima de (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.28">
        <source>from between, from among</source>
        <translation>de entre (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.29">
        <source>from beside</source>
        <translation>de al lado de (¿de dónde?)</translation>
    </message>
    <message id="relationMeaning.30">
        <source>from behind</source>
        <translation>de detrás de (¿de dónde?)</translation>
    </message>
    <message id="sheetNameLabel">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="sheetExampleLabel">
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message id="spoken.speakAnswersItem">
        <source>&amp;Speak answers</source>
        <translation>&amp;Leer las respuestas en voz alta</translation>
    </message>
    <message id="spoken.sayAgainItem">
        <source>Say &amp;again</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message id="spoken.speechMissingLinux">
        <source>Speaking the answers needs speech-dispatcher with a Hungarian voice: install speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Para leer las respuestas hace falta speech-dispatcher con una voz húngara: instale speech-dispatcher-espeak-ng y qt6-speech-speechd-plugin.</translation>
    </message>
    <message id="spoken.speechMissingWindows">
        <source>Speaking the answers needs a Hungarian voice: add the Hungarian speech pack in Windows Settings (Time &amp; language, Speech).</source>
        <translation>Para leer las respuestas hace falta una voz húngara: añada el paquete de voz húngaro en la Configuración de Windows (Hora e idioma, Voz).</translation>
    </message>
    <message id="practiseCaption">
        <source>&amp;Practise my mistakes</source>
        <translation>&amp;Practicar mis errores</translation>
    </message>
    <message id="practiseQuestion">
        <source>Would you like to practise what went wrong? A practice series of 25 items brings back the items you missed, with others like them.</source>
        <translation>¿Quiere practicar lo que le ha salido mal? Una serie de práctica de 25 preguntas le vuelve a presentar las que falló, junto con otras parecidas.</translation>
    </message>
    <message id="practiseLater">
        <source>&amp;Not now</source>
        <translation>&amp;Ahora no</translation>
    </message>
    <message id="mistakeInWords">
        <source>The mistake is in %1 word.</source>
        <translation>El error está en %1 palabra.</translation>
    </message>
    <message id="wordMissingBefore">
        <source>A word is missing before %1 word.</source>
        <translation>Falta una palabra antes de %1 palabra.</translation>
    </message>
    <message id="wordMissingAfter">
        <source>A word is missing after %1 word.</source>
        <translation>Falta una palabra después de %1 palabra.</translation>
    </message>
    <message id="wordOrdinals">
        <source>the first|the second|the third|the fourth|the fifth|the sixth</source>
        <extracomment>The words of the first six ordinals, as they stand before &quot;word&quot; in the sentences above, parted by |.</extracomment>
        <translation>la primera|la segunda|la tercera|la cuarta|la quinta|la sexta</translation>
    </message>
    <message id="wordOrdinalOther">
        <source>the %1th|the %1st|the %1nd|the %1rd</source>
        <extracomment>Any later ordinal, %1 its number. One form serves every number; where the ending follows the last digit, four forms parted by |: any other number, then numbers ending in 1, 2 and 3 but not in 11, 12 and 13.</extracomment>
        <translation>la %1.ª</translation>
    </message>
    <message id="wordsAnd">
        <source> and </source>
        <extracomment>Between the last two ordinals of a list, blanks included.</extracomment>
        <translation> y </translation>
    </message>
</context>
</TS>
