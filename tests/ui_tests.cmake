talven_test(test_pictures SOURCES test_pictures.cpp LIBS talven_pictures)
talven_test(test_mainwindow SOURCES test_mainwindow.cpp catalogues.h recording.h scriptedrandom.h
            windowfixture.h LIBS talven_ui)
# The picture test draws the relation pictures from their files in the source tree.
target_compile_definitions(test_mainwindow PRIVATE TALVEN_ART_DIR="${PROJECT_SOURCE_DIR}/src/ui/art")

# The main window on a real X display under Xvfb with a window manager.
add_executable(xvfb_grab xvfb/grab.cpp)
target_link_libraries(xvfb_grab PRIVATE Qt6::Gui)
add_test(NAME xvfb_main_window
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/main_window.sh
                 $<TARGET_FILE:talven> $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR}
                 ${PROJECT_SOURCE_DIR}/packaging/org.example.talven5.desktop)
set_tests_properties(xvfb_main_window PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77 TIMEOUT 180)

# The splash and the About window on a real X display: the order in which
# the program's windows appear and go, recorded by an X event watcher that
# is no Qt program, so that it starts at once and misses no short-lived window.
if(TARGET PkgConfig::TALVEN_XCB)
  add_executable(xvfb_window_log xvfb/window_log.cpp)
  target_link_libraries(xvfb_window_log PRIVATE PkgConfig::TALVEN_XCB)
  set_target_properties(xvfb_window_log PROPERTIES AUTOMOC OFF)
  add_test(NAME xvfb_splash_about
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/splash_about.sh
                   $<TARGET_FILE:talven> $<TARGET_FILE:xvfb_window_log>
                   $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(xvfb_splash_about PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77 TIMEOUT 180)
else()
  message(STATUS "libxcb not found: the xvfb_splash_about test is not built")
endif()

# The whole program under long runs of random learner input from fixed
# seeds; TALVEN_MONKEY_EVENTS sets how many events in all. The input
# generation, the model with its invariants, and the test are files of
# their own under monkey/.
talven_test(test_monkey
            SOURCES monkey/test_monkey.cpp monkey/monkey.h monkey/monkey.cpp
                    monkey/input.h monkey/input.cpp monkey/model.h monkey/model.cpp
                    recording.h scriptedrandom.h
            LIBS talven_app)
# Mouse events go through the window system layer, so that a move lands on
# whatever control lies under the pointer, as on screen.
target_compile_definitions(test_monkey PRIVATE QTEST_QPA_MOUSE_HANDLING)
set_tests_properties(test_monkey PROPERTIES LABELS monkey TIMEOUT 600)

# A whole session, splash to the end of a series, under Valgrind's memcheck.
# Skipped without Valgrind and in a sanitizer build.
talven_test(complete_series SOURCES valgrind/complete_series.cpp recording.h scriptedrandom.h
            LIBS talven_app)
add_test(NAME memcheck_series
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/valgrind/memcheck.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/valgrind/qt.supp $<TARGET_FILE:complete_series>)
set_tests_properties(memcheck_series PROPERTIES LABELS memcheck SKIP_RETURN_CODE 77 TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The program at the terminal, with no display.
foreach(case help version no-display bad-display qt-option)
  add_test(NAME cli_${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/command_line.sh $<TARGET_FILE:talven> ${case})
endforeach()
