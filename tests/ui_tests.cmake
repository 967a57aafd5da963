talven_test(test_pictures SOURCES test_pictures.cpp LIBS talven_pictures)
talven_test(test_mainwindow SOURCES test_mainwindow.cpp catalogues.h recording.h scriptedrandom.h
            windowfixture.h LIBS talven_ui)
# The picture test draws the relation pictures from their files in the source tree.
target_compile_definitions(test_mainwindow PRIVATE TALVEN_ART_DIR="${PROJECT_SOURCE_DIR}/src/ui/art")

# Every caption shows whole in the fonts this system resolves, and once more
# where only the DejaVu faces are installed (fonts-dejavu-core).
talven_test(test_captions SOURCES test_captions.cpp textgeometry.h recording.h windowfixture.h
            LIBS talven_app)
set(DEJAVU_DIR /usr/share/fonts/truetype/dejavu)
if(EXISTS ${DEJAVU_DIR})
  set(FONT_CACHE_DIR ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
  configure_file(fonts/dejavu-only.conf.in fonts/dejavu-only.conf @ONLY)
  add_test(NAME test_captions_dejavu COMMAND test_captions)
  set_tests_properties(test_captions_dejavu PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/fonts/dejavu-only.conf")
else()
  message(STATUS "${DEJAVU_DIR} not found: test_captions_dejavu is not run")
endif()

# The main window on a real X display under Xvfb with a window manager.
add_executable(xvfb_grab xvfb/grab.cpp)
target_link_libraries(xvfb_grab PRIVATE Qt6::Gui)
add_test(NAME xvfb_main_window
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/main_window.sh
                 $<TARGET_FILE:talven> $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR}
                 ${PROJECT_SOURCE_DIR}/packaging/org.example.talven5.desktop)
set_tests_properties(xvfb_main_window PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77 TIMEOUT 180)
# A whole series by keyboard and ear, through the Orca screen reader.
add_test(NAME xvfb_screen_reader
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/screen_reader.sh
                 $<TARGET_FILE:talven> ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(xvfb_screen_reader PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77 TIMEOUT 400)
# The same on the desktops learners have: the other dialogue languages, a
# dark theme, and a screen smaller than the window at scale 2, below a panel.
# Each leaves its screenshots beside the first ones.
function(xvfb_main_window_variant name language)
  add_test(NAME xvfb_main_window_${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/main_window.sh
                   $<TARGET_FILE:talven> $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR}
                   ${PROJECT_SOURCE_DIR}/packaging/org.example.talven5.desktop
                   ${language} main-${name})
  set_tests_properties(xvfb_main_window_${name} PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77
                       TIMEOUT 180 ENVIRONMENT "${ARGN}")
endfunction()
xvfb_main_window_variant(hu hu)
xvfb_main_window_variant(es es)
xvfb_main_window_variant(dark en TALVEN_THEME=dark)
xvfb_main_window_variant(scale2-small en QT_SCALE_FACTOR=2 TALVEN_SCREEN=1024x768 TALVEN_PANEL=24)
xvfb_main_window_variant(scale1.5-dark es QT_SCALE_FACTOR=1.5 TALVEN_THEME=dark)

# The splash and the About window on a real X display: the order in which
# the program's windows appear and go, recorded by an X event watcher that
# is no Qt program, so that it starts at once and misses no short-lived window.
if(TARGET PkgConfig::TALVEN_XCB)
  # What the program draws is seen through the X server's DAMAGE extension.
  pkg_check_modules(TALVEN_XCB_DAMAGE REQUIRED IMPORTED_TARGET xcb-damage)
  add_executable(xvfb_window_log xvfb/window_log.cpp)
  target_link_libraries(xvfb_window_log PRIVATE PkgConfig::TALVEN_XCB
                        PkgConfig::TALVEN_XCB_DAMAGE)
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

# Both windows under a dark desktop theme: the same pixels as under the light
# one, and readable texts.
talven_test(test_darktheme SOURCES test_darktheme.cpp textgeometry.h recording.h windowfixture.h
            LIBS talven_app)

# The windows at the scales of high-density screens, one run per scale.
add_executable(test_scaling test_scaling.cpp recording.h windowfixture.h)
target_link_libraries(test_scaling PRIVATE Qt6::Test talven_ui)
target_include_directories(test_scaling PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
foreach(scale 1 1.25 1.5 2)
  add_test(NAME test_scaling_${scale} COMMAND test_scaling)
  set_tests_properties(test_scaling_${scale} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};QT_ENABLE_HIGHDPI_SCALING=1")
endforeach()

# Real-display tests on Wayland: weston's headless backend in a private
# session. The system's Python, whose AT-SPI bindings come from Debian,
# drives the program from outside.
find_program(TALVEN_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TALVEN_SYSTEM_PYTHON)
  # Run only through wayland_windows, as a client of the private compositor.
  add_executable(test_wayland test_wayland.cpp recording.h scriptedrandom.h)
  target_link_libraries(test_wayland PRIVATE Qt6::Test talven_app)
  target_include_directories(test_wayland PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME wayland_windows
           COMMAND ${TALVEN_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/wayland/run.py
                   $<TARGET_FILE:test_wayland>)
  add_test(NAME wayland_program
           COMMAND ${TALVEN_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/wayland/program.py
                   $<TARGET_FILE:talven> ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(wayland_windows wayland_program PROPERTIES
                       LABELS wayland SKIP_RETURN_CODE 77 TIMEOUT 180)
else()
  message(STATUS "python3 not found in /usr/bin: the Wayland tests are not run")
endif()
