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
phrases_test(phrases_help -DARGS=--help -DEXPECT_RC=0 -DEXPECT_LINES=27)
phrases_test(phrases_bad_option -DARGS=--bogus -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=unknown option '--bogus'")
# A worksheet's items: the header and one line per item.
phrases_test(phrases_sheet "-DARGS=--seed\\;7\\;--set\\;2\\;--items\\;40" -DEXPECT_RC=0 -DEXPECT_LINES=41)
phrases_test(phrases_sheet_without_seed "-DARGS=--set\\;2" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=give --seed too")
phrases_test(phrases_sheet_bad_items "-DARGS=--seed\\;7\\;--items\\;0" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=--items must be a whole number from 1 to 100, not '0'")
