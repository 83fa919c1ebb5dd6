# The chilled-water and hot-water screens, their companion dialogs and calculations.
target_sources(vorn_mainwin PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/water_local_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_inputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_calc_ids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_graph_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_curve41.cpp
  ${CMAKE_CURRENT_LIST_DIR}/column_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_readout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_calcs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_family.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_tsuf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_tline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_energy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_cost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_labels.cpp)
