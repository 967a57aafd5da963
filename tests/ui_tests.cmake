talven_test(test_pictures SOURCES test_pictures.cpp LIBS talven_pictures)
talven_test(test_mainwindow SOURCES test_mainwindow.cpp recording.h windowfixture.h LIBS talven_ui)

# The main window on a real X display under Xvfb with a window manager.
add_executable(xvfb_grab xvfb/grab.cpp)
target_link_libraries(xvfb_grab PRIVATE Qt6::Gui)
add_test(NAME xvfb_main_window
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/main_window.sh
                 $<TARGET_FILE:talven> $<TARGET_FILE:xvfb_grab> ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(xvfb_main_window PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77 TIMEOUT 180)
