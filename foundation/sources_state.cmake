# Program-wide state, screen and printer drawing primitives, page backgrounds, cost file.
set(VORN_FOUNDATION_STATE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/vorn_var.cpp
  ${CMAKE_CURRENT_LIST_DIR}/img_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prn_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_background.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ins_cost_file.cpp
)
