# Preview window and the result-table pages, driven from the screens.
vorn_add_test(NAME reports_preview_tests
  SOURCES preview_tests.cpp preview_rvalue_tests.cpp ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
  LIBS vorn_mainwin vorn_reports vorn_test_program Qt6::Test
  GUI)
# The same window on a 1680 x 1050 display.
vorn_add_test(NAME reports_preview_screen_tests
  SOURCES preview_screen_tests.cpp ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
  LIBS vorn_mainwin vorn_reports vorn_test_program Qt6::Test
  GUI SCREEN 1680x1050)
