# The answer-key tool at the command line.
# check_phrases.cmake runs the tool and checks its exit code and, where
# given, its line count, one line, patterns and its error text.
set(check_script ${CMAKE_CURRENT_SOURCE_DIR}/check_phrases.cmake)

function(phrases_test name)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:talven-phrases> ${ARGN}
           -P ${check_script})
endfunction()

# Every line of the full key and of --askable is checked against its
# checked-in copy (phrases_key, phrases_key_askable); here only what
# either leaves out by rule: the singular of the plural-only relations,
# which is not Hungarian and which a series never asks.
phrases_test(phrases_all -DEXPECT_RC=0 "-DEXPECT_NO_MATCH_1=[0-9]+\t(13|21|28)\t1")
phrases_test(phrases_askable -DARGS=--askable -DEXPECT_RC=0
             "-DEXPECT_NO_MATCH_1=[0-9]+\t(13|21|28)\t1")
phrases_test(phrases_help -DARGS=--help -DEXPECT_RC=0 -DEXPECT_LINES=75)
phrases_test(phrases_bad_option -DARGS=--bogus -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=unknown option '--bogus'")
# A worksheet's items: the header and one line per item.
phrases_test(phrases_sheet "-DARGS=--seed\\;7\\;--set\\;2\\;--items\\;40" -DEXPECT_RC=0 -DEXPECT_LINES=41)
phrases_test(phrases_sheet_without_seed "-DARGS=--set\\;2" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=give --seed too")
phrases_test(phrases_sheet_bad_items "-DARGS=--seed\\;7\\;--items\\;0" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=--items must be a whole number from 1 to 100, not '0'")

# The vocabulary's size as the checked-in key gives it (it lists every
# noun): "the first noun out
# of range" of a test's data or expected message comes from here, so that a
# new noun, with the key written anew, changes no test.
set(key_file ${CMAKE_CURRENT_SOURCE_DIR}/data/answer-key.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${key_file})
file(STRINGS ${key_file} key_rows REGEX "^[0-9]+\t[0-9]+\t")
set(last_noun 0)
foreach(row IN LISTS key_rows)
  string(REGEX MATCH "^[0-9]+" noun "${row}")
  if(noun GREATER last_noun)
    set(last_noun ${noun})
  endif()
endforeach()
math(EXPR NOUN_COUNT "${last_noun} + 1")
configure_file(check_answers.tsv.in check_answers.tsv @ONLY)
set(check_answers ${CMAKE_CURRENT_BINARY_DIR}/check_answers.tsv)

# Answers marked from standard input: the malformed lines (too few fields,
# a noun out of range, too many fields) are reported with their numbers and
# make the status 2, the others are answered in order.
phrases_test(phrases_check -DARGS=--check -DINPUT=${check_answers}
             -DEXPECT_RC=2 -DEXPECT_LINES=4
             "-DEXPECT_LINE=8\t0\t1\tez\tebben  a szobaban \twrong\tlengthening\tThe noun “szoba” ends in “-a”, which becomes “-á-” before a suffix: “szobá-”."
             "-DEXPECT_STDERR=line 3: 4 tab-separated fields, expected 5")
phrases_test(phrases_check_first_line -DARGS=--check -DINPUT=${check_answers}
             -DEXPECT_RC=2 "-DEXPECT_LINE=13\t15\t1\tez\temögött a bank mögött\twrong\ttogether\tThese are separate words: “e mögött”, not “emögött”."
             "-DEXPECT_STDERR=line 4: the noun must be a number from 0 to ${last_noun}, not '${NOUN_COUNT}'")
# Two mistakes at once (relation and accents): wrong, with no rule.
phrases_test(phrases_check_two_mistakes -DARGS=--check -DINPUT=${check_answers}
             -DEXPECT_RC=2 "-DEXPECT_NO_MATCH_1=8\t0\t1\tez\tebbol a szobabol\twrong\t[a-z-]+"
             "-DEXPECT_NO_MATCH_2=8\t0\t1\tez\tebbol a szobabol\tright"
             "-DEXPECT_STDERR=line 6: 6 tab-separated fields")
# A line that is not UTF-8 is malformed; a line ended by CR LF is read without the CR.
phrases_test(phrases_check_not_utf8 -DARGS=--check -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/check_not_utf8.tsv
             -DEXPECT_RC=2 -DEXPECT_LINES=1 "-DEXPECT_STDERR=line 1: the line is not UTF-8 text")
# An item that no series asks is malformed, and the message says why: the
# singular of between (not Hungarian), behind a room (a relation that does
# not take the noun's group). The plural of between is still marked, the
# only line of the output.
phrases_test(phrases_check_not_asked -DARGS=--check -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/check_not_asked.tsv
             -DEXPECT_RC=2 -DEXPECT_LINES=1
             "-DEXPECT_LINE=8\t13\t2\tez\tezek között a szobak között\twrong\tlengthening\tThe noun “szoba” ends in “-a”, which becomes “-á-” before the plural ending: “szobák”."
             "-DEXPECT_STDERR=line 1: not an item of the drill: relation 13 (between, among) with a singular noun")
phrases_test(phrases_check_not_admitted -DARGS=--check -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/check_not_asked.tsv
             -DEXPECT_RC=2 "-DEXPECT_NO_MATCH_1=8\t15\t1"
             "-DEXPECT_STDERR=line 2: not an item of the drill: relation 15 (behind) does not take noun 8 (szoba)")
# German explanations, each form in „…“.
phrases_test(phrases_check_german "-DARGS=--check\;--language\;de"
             -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/check_not_asked.tsv -DEXPECT_RC=2 -DEXPECT_LINES=1
             "-DEXPECT_LINE=8\t13\t2\tez\tezek között a szobak között\twrong\tlengthening\tDas Substantiv „szoba“ endet auf „-a“, das vor der Pluralendung zu „-á-“ gedehnt wird: „szobák“.")
phrases_test(phrases_check_hungarian "-DARGS=--check\;--language\;hu"
             -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/check_not_utf8.tsv -DEXPECT_RC=2 -DEXPECT_LINES=1)
phrases_test(phrases_check_bad_language "-DARGS=--check\;--language\;fr" -DEXPECT_RC=2
             -DEXPECT_LINES=0 "-DEXPECT_STDERR=--language must be en, hu, es or de, not 'fr'")
phrases_test(phrases_language_without_check "-DARGS=--language\;hu" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=give --check too")
# With --seed, --check marks the answers to that sheet, one line per item:
# no lines at all are marked as none, scored 0, and the counts named.
phrases_test(phrases_check_with_seed "-DARGS=--check\;--seed\;7" -DEXPECT_RC=2 -DEXPECT_LINES=1
             "-DEXPECT_LINE=score 0 25 0%"
             "-DEXPECT_STDERR=0 lines of answers for a sheet of 25 items")
phrases_test(phrases_check_sheet_askable "-DARGS=--check\;--seed\;7\;--askable" -DEXPECT_RC=2
             -DEXPECT_LINES=0 "-DEXPECT_STDERR=leave out --askable")

# A scripted pupil: the answers of --seed 7's key, three made wrong in
# different ways (2 a short vowel, 3 the other pronoun, 7 the wrong article),
# 20 left empty and 22 in its variant. Then the same answers one line short
# and one line long: the counts named, status 2, the lines given marked.
set(pupil ${CMAKE_CURRENT_SOURCE_DIR}/data/pupil-seed-7.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pupil})
file(STRINGS ${pupil} pupil_lines ENCODING UTF-8)
file(READ ${pupil} pupil_text)
list(SUBLIST pupil_lines 0 19 pupil_short)
string(JOIN "\n" pupil_short ${pupil_short})
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/pupil-short.txt "${pupil_short}\n\narra a képre\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/pupil-long.txt "${pupil_text}one more line\n")
set(pupil_marks
    "-DEXPECT_LINE=2\tarra a postara\twrong\tarra a postára\tlengthening\tThe noun “posta” ends in “-a”, which becomes “-á-” before a suffix: “postá-”."
    "-DEXPECT_LINE_2=3\tezekről a padokról\twrong\tazokról a padokról\tpronoun-choice\tThe pronoun to use is “az”: “azokról”, not “ezekről”."
    "-DEXPECT_LINE_3=7\tebbe a iskolába\twrong\tebbe az iskolába\tarticle\tThe noun “iskola” begins with a vowel, so the article is “az”: “az iskolába”.")
phrases_test(phrases_check_sheet "-DARGS=--check\;--seed\;7" -DINPUT=${pupil} -DEXPECT_RC=0
             -DEXPECT_LINES=26 ${pupil_marks}
             "-DEXPECT_MATCH_1=1\tazok mögé a garázsok mögé\tright\tazok mögé a garázsok mögé\t[\t]"
             "-DEXPECT_MATCH_2=20\t\tempty\tebben a diszkóban\t[\t]"
             "-DEXPECT_MATCH_3=22\tazok felett a kertek felett\tright\tazok fölött a kertek fölött [|] azok felett a kertek felett\t[\t]"
             "-DEXPECT_LINE_4=score 21 25 84%")
phrases_test(phrases_check_sheet_too_few "-DARGS=--check\;--seed\;7"
             -DINPUT=${CMAKE_CURRENT_BINARY_DIR}/pupil-short.txt -DEXPECT_RC=2 -DEXPECT_LINES=22
             ${pupil_marks} "-DEXPECT_MATCH_1=20\t\tempty\tebben a diszkóban\t[\t]"
             "-DEXPECT_MATCH_2=21\tarra a képre\twrong\tezek közé a szekrények közé\t[^\t]*\t[^\t]*"
             "-DEXPECT_LINE_4=score 16 25 64%"
             "-DEXPECT_STDERR=21 lines of answers for a sheet of 25 items")
phrases_test(phrases_check_sheet_too_many "-DARGS=--check\;--seed\;7"
             -DINPUT=${CMAKE_CURRENT_BINARY_DIR}/pupil-long.txt -DEXPECT_RC=2 -DEXPECT_LINES=26
             ${pupil_marks} "-DEXPECT_LINE_4=score 21 25 84%"
             "-DEXPECT_STDERR=26 lines of answers for a sheet of 25 items")
# The sheet's --set and --items draw its items, --language explains.
phrases_test(phrases_check_sheet_hungarian
             "-DARGS=--check\;--seed\;7\;--items\;3\;--language\;hu" -DINPUT=${pupil}
             -DEXPECT_RC=2 -DEXPECT_LINES=4 "-DEXPECT_LINE=score 1 3 33%"
             "-DEXPECT_STDERR=25 lines of answers for a sheet of 3 items")

# --check as a stream: a result for each line sent before the input ends,
# and a long line in an address space not much larger than the line.
if(TALVEN_SANITIZE)
  set(check_stream_build sanitized)
endif()
foreach(case line-by-line long-line)
  add_test(NAME phrases_check_${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_stream.sh $<TARGET_FILE:talven-phrases>
                   ${case} ${check_stream_build})
  set_tests_properties(phrases_check_${case} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
