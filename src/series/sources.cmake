talven_core_library(talven_series
  series/seriesview.h
  series/notifier.h
  series/answer.h series/answer.cpp
  series/seriesstate.h
  series/series.h series/series.cpp series/checking.cpp
)
target_link_libraries(talven_series PUBLIC talven_morph talven_lang talven_content)
