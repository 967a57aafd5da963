talven_core_library(talven_lang
  lang/catalogue.h lang/catalogue.cpp
  lang/language.h lang/language.cpp
)
