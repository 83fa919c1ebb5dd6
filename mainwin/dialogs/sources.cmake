# The dialogs of the main bar and the wait box.
target_sources(vorn_mainwin PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/param_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/param_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kcalc_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ins_cost_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/insu_sz_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/insu_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vorn_wait_dlg.cpp)
