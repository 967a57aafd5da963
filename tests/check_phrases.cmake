# Runs the answer-key tool and checks what it prints. Run with cmake -P:
#
#   -DTOOL=<talven-phrases> [-DARGS=<option>] [-DINPUT=<file on standard input>]
#   -DEXPECT_RC=<exit code>
#   [-DEXPECT_LINES=<line count>] [-DEXPECT_LINE=<a whole line it must print>]
#   [-DEXPECT_LINE_2..6=<more such lines>]
#   [-DEXPECT_MATCH_1..9=<pattern a whole line must match>]
#   [-DEXPECT_NO_MATCH_1..9=<pattern no line may begin with, up to a tab>]
#   [-DEXPECT_STDERR=<text its error output must hold>]
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()
execute_process(COMMAND ${TOOL} ${ARGS} INPUT_FILE ${INPUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT_RC}; stderr: ${err}")
endif()
if(DEFINED EXPECT_LINES)
  string(REGEX MATCHALL "\n" breaks "${out}")
  list(LENGTH breaks lines)
  if(NOT lines EQUAL EXPECT_LINES)
    message(FATAL_ERROR "${lines} lines, expected ${EXPECT_LINES}")
  endif()
endif()
foreach(line EXPECT_LINE EXPECT_LINE_2 EXPECT_LINE_3 EXPECT_LINE_4 EXPECT_LINE_5 EXPECT_LINE_6)
  if(DEFINED ${line})
    string(FIND "\n${out}" "\n${${line}}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing line: ${${line}}")
    endif()
  endif()
endforeach()
foreach(i RANGE 1 9)
  if(DEFINED EXPECT_MATCH_${i})
    # Anchored here too, so that a line ending in empty fields can be
    # matched: its tabs would be lost at the end of a -D value.
    string(REGEX MATCH "\n${EXPECT_MATCH_${i}}\n" found "\n${out}")
    if(NOT found)
      message(FATAL_ERROR "no line matches ${EXPECT_MATCH_${i}}")
    endif()
  endif()
endforeach()
foreach(i RANGE 1 9)
  if(DEFINED EXPECT_NO_MATCH_${i})
    # The pattern is anchored here: -D values lose blanks at their ends.
    string(REGEX MATCH "\n${EXPECT_NO_MATCH_${i}}\t" found "${out}")
    if(found)
      message(FATAL_ERROR "unexpected line matching ${EXPECT_NO_MATCH_${i}}: ${found}")
    endif()
  endif()
endforeach()
if(DEFINED EXPECT_STDERR)
  string(FIND "${err}" "${EXPECT_STDERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr lacks '${EXPECT_STDERR}': ${err}")
  endif()
endif()
