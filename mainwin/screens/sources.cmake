# The other screens, one file each, and the R-value companion dialog.
target_sources(vorn_mainwin PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reading_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/duct_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storage_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rvalue_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rvalue_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/product_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appendix_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversion_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_inputs.cpp)
