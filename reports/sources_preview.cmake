# Preview window and result-table pages.
target_sources(vorn_reports PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/preview_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_medium.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_water.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_rvalue.cpp)
