# Printed graph pages: the screens driven as a user drives them, PRINT pressed, the PDF read back.
vorn_add_test(NAME reports_graph_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
    ${CMAKE_SOURCE_DIR}/tests/mainwin/water_drive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_frame_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_family_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_curve_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_cost_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_rvalue_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_chiller_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph_hot_room_tests.cpp
  LIBS vorn_test_program Qt6::Test
  GUI)
