# Printed graph pages of the chilled-water, hot-water and R-value screens.
target_sources(vorn_reports PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/graph_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_family.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_curve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_cost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_rvalue.cpp)
