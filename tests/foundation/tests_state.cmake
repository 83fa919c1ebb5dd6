# The program-wide state, the screen and printer primitives, the page backgrounds, the cost file.
vorn_add_test(NAME foundation_state_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/state_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_var_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_img_draw_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_print_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_background_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_ins_cost_tests.cpp
  LIBS vorn_foundation
  GUI)
