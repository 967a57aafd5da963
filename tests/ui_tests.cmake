talven_test(test_pictures SOURCES test_pictures.cpp LIBS talven_pictures Qt6::Svg)
target_compile_definitions(test_pictures PRIVATE TALVEN_ART_DIR="${PROJECT_SOURCE_DIR}/src/ui/art")
# The programs draw the recorded pictures: none of them loads Qt Svg.
add_test(NAME programs_without_svg
         COMMAND bash -c "for p; do readelf -d \"$p\" | grep -q 'NEEDED.*Qt6Svg' && { echo \"$p links Qt Svg\"; exit 1; }; done; exit 0"
                 - $<TARGET_FILE:talven> $<TARGET_FILE:talven-worksheet>)
talven_test(test_mainwindow SOURCES test_mainwindow.cpp catalogues.h recording.h scriptedrandom.h
            windowfixture.h LIBS talven_ui Qt6::Svg)
# The picture test draws the relation pictures from their files in the source tree.
target_compile_definitions(test_mainwindow PRIVATE TALVEN_ART_DIR="${PROJECT_SOURCE_DIR}/src/ui/art")
# The program's style: the chosen one, and no image read while the main
# window is built.
talven_test(test_style SOURCES test_style.cpp recording.h scriptedrandom.h windowfixture.h
            LIBS talven_ui)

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
# The same at the scales of high-density screens, on a screen that holds
# the window at each of them.
foreach(scale 1.25 1.5 2)
  add_test(NAME test_captions_${scale} COMMAND test_captions)
  set_tests_properties(test_captions_${scale} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen/large-screen.json;QT_SCALE_FACTOR=${scale};QT_ENABLE_HIGHDPI_SCALING=1")
endforeach()

# The main window on a real X display under Xvfb with a window manager.
qt_add_executable(xvfb_grab xvfb/grab.cpp)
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
# German has the longest captions.
xvfb_main_window_variant(de de)
xvfb_main_window_variant(scale2-de de QT_SCALE_FACTOR=2 TALVEN_SCREEN=1600x1200)
xvfb_main_window_variant(dark en TALVEN_THEME=dark)
xvfb_main_window_variant(scale2-small en QT_SCALE_FACTOR=2 TALVEN_SCREEN=1024x768 TALVEN_PANEL=24)
xvfb_main_window_variant(scale1.5-dark es QT_SCALE_FACTOR=1.5 TALVEN_THEME=dark)
# Screens too small for the window as designed: it is drawn smaller, whole.
xvfb_main_window_variant(scale2-panel en QT_SCALE_FACTOR=2 TALVEN_SCREEN=1024x768 TALVEN_PANEL=40)
xvfb_main_window_variant(scale4 en QT_SCALE_FACTOR=4 TALVEN_SCREEN=1280x1024)
xvfb_main_window_variant(small hu TALVEN_SCREEN=600x420)
# The drill under scale factors: below 1, which it draws at its own zoom,
# and 8, each with its screenshot; then those it cannot take as they are
# (far above 8, none, NaN, below the legible floor, negative, infinite),
# which neither crash it nor trip the sanitizers.
foreach(scale 0.75 8 1000 0 nan 1e-9 -1 inf)
  add_test(NAME xvfb_scale_factor_${scale}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/scale_factor.sh $<TARGET_FILE:talven>
                   $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(xvfb_scale_factor_${scale} PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77
                       TIMEOUT 120 ENVIRONMENT QT_SCALE_FACTOR=${scale})
endforeach()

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

# The conventions the three programs share: failed writes, -h, --, -o -,
# arguments for Qt, escaped arguments in messages.
add_test(NAME cli_conventions
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/conventions.sh $<TARGET_FILE:talven-phrases>
                 $<TARGET_FILE:talven-worksheet> $<TARGET_FILE:talven>)

# Both windows under a dark desktop theme: the same pixels as under the light
# one, and readable texts.
talven_test(test_darktheme SOURCES test_darktheme.cpp textgeometry.h recording.h windowfixture.h
            LIBS talven_app)

# The windows at the scales of high-density screens, one run per scale, and
# at a scale below 1, which the windows take as their own zoom.
qt_add_executable(test_scaling test_scaling.cpp recording.h windowfixture.h)
target_link_libraries(test_scaling PRIVATE Qt6::Test talven_ui)
target_include_directories(test_scaling PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The screen holds the window at every scale, so that it keeps its layout's size.
set(LARGE_SCREEN "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen/large-screen.json")
foreach(scale 0.75 1 1.25 1.5 2)
  add_test(NAME test_scaling_${scale} COMMAND test_scaling)
  set_tests_properties(test_scaling_${scale} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=${LARGE_SCREEN};QT_SCALE_FACTOR=${scale};QT_ENABLE_HIGHDPI_SCALING=1")
endforeach()

# The windows on screens too small for them: a small remote session at
# scale 1, and 1280 x 1024 at scale 4.
qt_add_executable(test_zoom test_zoom.cpp recording.h windowfixture.h)
target_link_libraries(test_zoom PRIVATE Qt6::Test talven_app)
target_include_directories(test_zoom PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME test_zoom_small COMMAND test_zoom)
add_test(NAME test_zoom_scale4 COMMAND test_zoom)
set_tests_properties(test_zoom_small PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen/small-screen.json")
set_tests_properties(test_zoom_scale4 PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen/sxga-screen.json;QT_SCALE_FACTOR=4;QT_ENABLE_HIGHDPI_SCALING=1")

# Real-display tests on Wayland: weston's headless backend in a private
# session. The system's Python, whose AT-SPI bindings come from Debian,
# drives the program from outside.
find_program(TALVEN_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TALVEN_SYSTEM_PYTHON)
  # Run only through wayland_windows and wayland_windows_small, as a client
  # of the private compositor.
  qt_add_executable(test_wayland test_wayland.cpp recording.h scriptedrandom.h)
  target_link_libraries(test_wayland PRIVATE Qt6::Test talven_app)
  target_include_directories(test_wayland PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME wayland_windows
           COMMAND ${TALVEN_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/wayland/run.py
                   $<TARGET_FILE:test_wayland>)
  add_test(NAME wayland_program
           COMMAND ${TALVEN_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/wayland/program.py
                   $<TARGET_FILE:talven> ${CMAKE_CURRENT_BINARY_DIR})
  # The same on a screen too small for both windows as designed.
  add_test(NAME wayland_windows_small
           COMMAND ${TALVEN_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/wayland/run.py
                   $<TARGET_FILE:test_wayland>)
  set_tests_properties(wayland_windows_small PROPERTIES ENVIRONMENT TALVEN_SCREEN=400x400)
  set_tests_properties(wayland_windows wayland_windows_small wayland_program PROPERTIES
                       LABELS wayland SKIP_RETURN_CODE 77 TIMEOUT 180)
else()
  message(STATUS "python3 not found in /usr/bin: the Wayland tests are not run")
endif()

# A tiling compositor that gives the window a size of its own: sway on its
# headless backend.
qt_add_executable(wayland_tiling_check wayland/tiling_check.cpp)
target_link_libraries(wayland_tiling_check PRIVATE Qt6::Gui)
add_test(NAME sway_tiling
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wayland/sway_tiling.sh $<TARGET_FILE:talven>
                 $<TARGET_FILE:wayland_tiling_check> ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(sway_tiling PROPERTIES LABELS wayland SKIP_RETURN_CODE 77 TIMEOUT 120)

# On Wayland Qt brings in Mesa's software driver, which is unloaded before
# the leak check at exit; what its globals held is then reported as leaked
# from an unknown module, which no suppression can name. The Wayland runs
# keep AddressSanitizer and UBSan, without that leak check; every other
# run of the sanitizer build checks leaks.
if(TALVEN_SANITIZE)
  set(wayland_tests sway_tiling)
  if(TEST wayland_windows)
    list(APPEND wayland_tests wayland_windows wayland_windows_small wayland_program)
  endif()
  set_tests_properties(${wayland_tests} PROPERTIES
                       ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
endif()

# The Windows build under Wine, on Xvfb (tests/windows/wine.sh). The build is
# tools/windows/build.sh's, which tools/test.sh runs first; without it the
# test is skipped.
set(TALVEN_WINDOWS_BUILD ${PROJECT_SOURCE_DIR}/build-windows CACHE PATH
    "The folder tools/windows/build.sh leaves the Windows build in")
add_test(NAME windows_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine.sh ${TALVEN_WINDOWS_BUILD}
                 $<TARGET_FILE:talven-phrases> $<TARGET_FILE:talven-worksheet>
                 $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(windows_wine PROPERTIES LABELS windows SKIP_RETURN_CODE 77 TIMEOUT 300)
