target_sources(talven_ui PRIVATE
  mainwindow.h mainwindow.cpp
  mainwindow_layout.h mainwindow_layout.cpp
  answerbox.h answerbox.cpp
  relationsetlist.h relationsetlist.cpp
  statushints.h statushints.cpp
  qtnotifier.h qtnotifier.cpp
  ontop.h ontop.cpp
  centre.h centre.cpp
  textfit.h textfit.cpp
  palette.h palette.cpp
  windowsystem.h windowsystem.cpp
)
