# The answer-key tool at the command line.
# check_phrases.cmake runs the tool and checks its exit code and, where
# given, its line count, one line, patterns and its error text.
set(check_script ${CMAKE_CURRENT_SOURCE_DIR}/check_phrases.cmake)

function(phrases_test name)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:talven-phrases> ${ARGN}
           -P ${check_script})
endfunction()

# 90 nouns x 31 relations x 2 numbers x 2 pronouns, but for the 90 x 3 x 2
# singular rows of between, to between and from between, and the header.
phrases_test(phrases_all -DEXPECT_RC=0 -DEXPECT_LINES=10621
             "-DEXPECT_LINE=2\t0\t2\tez\tfaluk\tezekben a falukban\tezekben a falvakban"
             "-DEXPECT_LINE_2=68\t13\t2\tez\tfák\tezek között a fák között\tezek közt a fák közt"
             "-DEXPECT_NO_MATCH_1=[0-9]+\t(13|21|28)\t1")
# Only admitted nouns, and no singular of 13, 21, 28: nothing of nouns 0-40
# with on/onto/off, 65-89 with in/into/out of, 0-11 with the behind relations.
phrases_test(phrases_askable -DARGS=--askable -DEXPECT_RC=0 -DEXPECT_LINES=9685
             "-DEXPECT_LINE=50\t11\t2\taz\tfotelok\tazok fölött a fotelok fölött\tazok fölött a fotelek fölött | azok felett a fotelok felett | azok felett a fotelek felett"
             "-DEXPECT_NO_MATCH_1=[0-9]+\t(13|21|28)\t1"
             "-DEXPECT_NO_MATCH_2=([0-9]|[1-3][0-9]|40)\t[147]"
             "-DEXPECT_NO_MATCH_3=(6[5-9]|[78][0-9])\t[036]"
             "-DEXPECT_NO_MATCH_4=([0-9]|1[01])\t(15|23|30)")
phrases_test(phrases_help -DARGS=--help -DEXPECT_RC=0 -DEXPECT_LINES=27)
phrases_test(phrases_bad_option -DARGS=--bogus -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=unknown option '--bogus'")
# A worksheet's items: the header and one line per item.
phrases_test(phrases_sheet "-DARGS=--seed\\;7\\;--set\\;2\\;--items\\;40" -DEXPECT_RC=0 -DEXPECT_LINES=41)
phrases_test(phrases_sheet_without_seed "-DARGS=--set\\;2" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=give --seed too")
phrases_test(phrases_sheet_bad_items "-DARGS=--seed\\;7\\;--items\\;0" -DEXPECT_RC=2 -DEXPECT_LINES=0
             "-DEXPECT_STDERR=--items must be a whole number from 1 to 100, not '0'")
