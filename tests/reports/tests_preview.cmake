# Preview window and the result-table pages, driven from the screens.
vorn_add_test(NAME reports_preview_tests
  SOURCES preview_tests.cpp preview_rvalue_tests.cpp ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp
  LIBS vorn_mainwin vorn_reports Qt6::Test
  GUI)
# The same window on a 1680 x 1050 display.
set(VORN_OFFSCREEN_CONF_1050 ${CMAKE_BINARY_DIR}/offscreen-1680x1050.json)
file(WRITE ${VORN_OFFSCREEN_CONF_1050}
  "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, \"screens\": [ { \"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": 1680, \"height\": 1050, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
# Registered as vorn_add_test does, with the other display.
add_executable(reports_preview_screen_tests preview_screen_tests.cpp
  ${CMAKE_SOURCE_DIR}/tests/foundation/state_support.cpp ${CMAKE_SOURCE_DIR}/tests/support/gui_main.cpp)
target_link_libraries(reports_preview_screen_tests PRIVATE vorn_mainwin vorn_reports Qt6::Test vorn_platform GTest::gtest)
target_include_directories(reports_preview_screen_tests PRIVATE ${CMAKE_SOURCE_DIR})
set(vorn_preview_out ${CMAKE_BINARY_DIR}/test-output/reports_preview_screen_tests)
file(MAKE_DIRECTORY ${vorn_preview_out})
set_property(TARGET reports_preview_screen_tests PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env
  "VORN_TEST_OUTPUT=${vorn_preview_out}" "VORN_APP_DIR=${VORN_APP_DIR}/" "VORN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "QT_QPA_PLATFORM=offscreen:configfile=${VORN_OFFSCREEN_CONF_1050}" "QT_ENABLE_HIGHDPI_SCALING=0"
  "FONTCONFIG_FILE=${VORN_APP_DIR}/fonts/fonts.conf" "XDG_RUNTIME_DIR=${VORN_TEST_RUNTIME}"
  "VORN_PRINT_TO_PDF=${vorn_preview_out}/print")
gtest_discover_tests(reports_preview_screen_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
