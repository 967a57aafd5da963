talven_core_library(talven_content
  content/relations.h content/relations.cpp
  content/vocabulary.h content/vocabulary.cpp
  content/randomsource.h content/randomsource.cpp
)
