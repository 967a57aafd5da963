# Static checks of the C++ sources, configured by .clang-format and
# .clang-tidy at the top of the source tree. Either is skipped when its tool
# is not installed; the sanitizer run of tools/test.sh leaves out the label.
add_test(NAME format_check
         COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check_format.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(format_check PROPERTIES LABELS static SKIP_RETURN_CODE 77)

# clang-tidy reads the compile commands this build exports (set at the top
# level) and includes the moc files it generated, so it runs after the build.
# It keeps every core busy: CTest is told so and runs nothing beside it.
cmake_host_system_information(RESULT tidy_cores QUERY NUMBER_OF_LOGICAL_CORES)
add_test(NAME tidy_check
         COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check_tidy.sh ${PROJECT_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR})
set_tests_properties(tidy_check PROPERTIES LABELS static SKIP_RETURN_CODE 77 TIMEOUT 900
                     PROCESSORS ${tidy_cores})
