# Preview window and the result-table pages, driven from the screens.
vorn_add_test(NAME reports_preview_tests
  SOURCES preview_tests.cpp preview_rvalue_tests.cpp ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
    ${CMAKE_SOURCE_DIR}/tests/mainwin/water_drive.cpp
  LIBS vorn_test_program Qt6::Test
  GUI)
# The same window on a 1680 x 1050 display.
vorn_add_test(NAME reports_preview_screen_tests
  SOURCES preview_screen_tests.cpp ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
  LIBS vorn_test_program Qt6::Test
  GUI SCREEN 1680x1050)
# Every text of the table pages and printed pages inside its box, in every edition; on a
# 1920 x 1080 display the preview pages again (the printed pages do not depend on the display).
set(VORN_FIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/tables_fit_tests.cpp
  ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp ${CMAKE_SOURCE_DIR}/tests/mainwin/water_drive.cpp)
vorn_add_test(NAME reports_fit_tests
  SOURCES ${VORN_FIT_SOURCES}
  LIBS vorn_test_program Qt6::Test
  GUI)
vorn_add_test(NAME reports_fit_wide_tests
  SOURCES ${VORN_FIT_SOURCES}
  LIBS vorn_test_program Qt6::Test
  GUI SCREEN 1920x1080)
target_compile_definitions(reports_fit_wide_tests PRIVATE VORN_FIT_SCREEN_ONLY)
