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
phrases_test(phrases_help -DARGS=--help -DEXPECT_RC=0 -DEXPECT_LINES=59)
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
phrases_test(phrases_check_hungarian "-DARGS=--check\;--language\;hu"
             -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/check_not_utf8.tsv -DEXPECT_RC=2 -DEXPECT_LINES=1)
phrases_test(phrases_check_bad_language "-DARGS=--check\;--language\;de" -DEXPECT_RC=2
             -DEXPECT_LINES=0 "-DEXPECT_STDERR=--language must be en, hu or es, not 'de'")
phrases_test(phrases_language_without_check "-DARGS=--language\;hu" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=give --check too")
phrases_test(phrases_check_with_seed "-DARGS=--check\;--seed\;7" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=leave out --seed")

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
