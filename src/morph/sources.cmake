talven_core_library(talven_morph
  morph/phrase.h
  morph/phrasebuilder.h morph/phrasebuilder.cpp
  morph/phrasetables.h morph/phrasetables.cpp
)
target_link_libraries(talven_morph PUBLIC talven_content)
