# vorn_add_test(NAME <target> SOURCES ... LIBS ... [GUI [SCREEN <width>x<height>]])
# Builds a GoogleTest executable and registers its cases with CTest.
# GUI tests run under Qt's offscreen platform on a fixed 1024 x 768 screen
# (or the SCREEN size) at 96 dpi, with the project's fontconfig file and
# print jobs going to PDF.
function(vorn_offscreen_conf WIDTH HEIGHT OUT)
  set(conf ${CMAKE_BINARY_DIR}/offscreen-${WIDTH}x${HEIGHT}.json)
  file(WRITE ${conf}
    "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, \"screens\": [ { \"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": ${WIDTH}, \"height\": ${HEIGHT}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
  set(${OUT} ${conf} PARENT_SCOPE)
endfunction()
vorn_offscreen_conf(1024 768 VORN_OFFSCREEN_CONF)
set(VORN_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${VORN_TEST_RUNTIME})
file(CHMOD ${VORN_TEST_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(vorn_add_test)
  cmake_parse_arguments(T "GUI" "NAME;SCREEN" "SOURCES;LIBS" ${ARGN})
  set(offscreen ${VORN_OFFSCREEN_CONF})
  if(T_SCREEN)
    if(NOT T_SCREEN MATCHES "^([0-9]+)x([0-9]+)$")
      message(FATAL_ERROR "vorn_add_test(${T_NAME}): SCREEN ${T_SCREEN} is not <width>x<height>")
    endif()
    vorn_offscreen_conf(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} offscreen)
  endif()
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
      "QT_QPA_PLATFORM=offscreen:configfile=${offscreen}"
      "QT_ENABLE_HIGHDPI_SCALING=0"
      "FONTCONFIG_FILE=${VORN_APP_DIR}/fonts/fonts.conf"
      "XDG_RUNTIME_DIR=${VORN_TEST_RUNTIME}"
      "VORN_PRINT_TO_PDF=${CMAKE_BINARY_DIR}/test-output/${T_NAME}/print")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/${T_NAME})
  # The environment goes in through env(1) as the test launcher, so that the discovery run
  # (which creates the application object in GUI tests) sees it as well as every test.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${env})
  # A source built again for another screen size registers its cases under the size.
  set(prefix)
  if(T_SCREEN)
    set(prefix TEST_PREFIX "${T_SCREEN}/")
  endif()
  gtest_discover_tests(${T_NAME} ${prefix} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
