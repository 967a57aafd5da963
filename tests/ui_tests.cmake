talven_test(test_pictures SOURCES test_pictures.cpp LIBS talven_pictures)
talven_test(test_mainwindow SOURCES test_mainwindow.cpp recording.h LIBS talven_ui)
