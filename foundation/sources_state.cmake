# Program-wide state, screen and printer drawing primitives, page backgrounds, cost file.
set(VORN_FOUNDATION_STATE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/vorn_var.cpp
)
