# Preview window and the result-table pages, driven from the screens.
vorn_add_test(NAME reports_preview_tests
  SOURCES preview_tests.cpp preview_rvalue_tests.cpp ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
  LIBS vorn_mainwin vorn_reports Qt6::Test
  GUI)
