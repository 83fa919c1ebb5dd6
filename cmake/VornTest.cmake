# vorn_add_test(NAME <target> SOURCES ... LIBS ... [GUI])
# Builds a GoogleTest executable and registers its cases with CTest.
# GUI tests run under Qt's offscreen platform on a fixed 1024 x 768 screen
# at 96 dpi, with the project's fontconfig file and print jobs going to PDF.
set(VORN_OFFSCREEN_CONF ${CMAKE_BINARY_DIR}/offscreen-1024x768.json)
file(WRITE ${VORN_OFFSCREEN_CONF}
  "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, \"screens\": [ { \"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": 1024, \"height\": 768, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
set(VORN_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${VORN_TEST_RUNTIME})
file(CHMOD ${VORN_TEST_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(vorn_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_GUI)
    add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/gui_main.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vorn_platform GTest::gtest)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  set(env "VORN_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output/${T_NAME}"
          "VORN_APP_DIR=${VORN_APP_DIR}/"
          "VORN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(VORN_SANITIZE)
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp")
  endif()
  if(T_GUI)
    list(APPEND env
      "QT_QPA_PLATFORM=offscreen:configfile=${VORN_OFFSCREEN_CONF}"
      "QT_ENABLE_HIGHDPI_SCALING=0"
      "FONTCONFIG_FILE=${VORN_APP_DIR}/fonts/fonts.conf"
      "XDG_RUNTIME_DIR=${VORN_TEST_RUNTIME}"
      "VORN_PRINT_TO_PDF=${CMAKE_BINARY_DIR}/test-output/${T_NAME}/print")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/${T_NAME})
  # The environment goes in through env(1) as the test launcher, so that the discovery run
  # (which creates the application object in GUI tests) sees it as well as every test.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${env})
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
