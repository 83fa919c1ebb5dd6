# Product pages on screen and on paper.
target_sources(vorn_reports PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/product_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_text_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_tables.cpp)
