# Writes the checked-in copies of the answer key that the phrases_key tests
# compare with: the full key, the items a series can ask, and the items of
# the worksheet of seed 7, which pin the draws. Run it through
# the build's target:
#
#   cmake --build build --target answer-key
#
# or by hand: cmake -DTOOL=<talven-phrases> -DDATA_DIR=<tests/data> -P write_answer_key.cmake
function(write_key file)
  execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_FILE ${DATA_DIR}/${file} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "talven-phrases ${ARGN} exited with ${rc}")
  endif()
  message(STATUS "wrote ${DATA_DIR}/${file}")
endfunction()

write_key(answer-key.tsv)
write_key(answer-key-askable.tsv --askable)
write_key(answer-key-seed-7.tsv --seed 7 --items 100)
