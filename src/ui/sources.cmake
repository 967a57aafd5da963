target_sources(talven_ui PRIVATE
  mainwindow.h mainwindow.cpp
)
