# vorn_add_test(NAME <target> SOURCES ... LIBS ... [GUI [SCREEN <W>x<H>]])
# Builds a GoogleTest executable and registers its cases with CTest. LIBS names the highest
# libraries the test uses (each brings those below it, so that none stands twice on the link
# line); a test of the program's forms names vorn_test_program, the forms set up and undone for
# each test as the program's body makes them. GUI tests link the shared test support
# (tests/support) and run under Qt's offscreen platform on a
# fixed screen at 96 dpi (1024 x 768 unless SCREEN names another), with the project's
# fontconfig file, print jobs going to PDF and no printer of the machine in sight.
set(VORN_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${VORN_TEST_RUNTIME})
file(CHMOD ${VORN_TEST_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The offscreen platform's configuration file of a W x H display; its path into out.
function(vorn_offscreen_conf size out)
  string(REPLACE "x" ";" wh ${size})
  list(GET wh 0 w)
  list(GET wh 1 h)
  set(conf ${CMAKE_BINARY_DIR}/offscreen-${size}.json)
  file(WRITE ${conf}
    "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, \"screens\": [ { \"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": ${w}, \"height\": ${h}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
  set(${out} ${conf} PARENT_SCOPE)
endfunction()
vorn_offscreen_conf(1024x768 VORN_OFFSCREEN_CONF)

# Seconds a test and a discovery run may take; the sanitizers make the programs several times
# slower.
set(VORN_TEST_TIMEOUT 300)
set(VORN_DISCOVERY_TIMEOUT 60)
if(VORN_SANITIZE)
  set(VORN_TEST_TIMEOUT 1200)
  set(VORN_DISCOVERY_TIMEOUT 240)
endif()

# Each test program as one test, its cases run one after another in one process, rather than
# each case in a process of its own: what a build pays per process (the sanitizers' start)
# is paid once per program.
option(VORN_TEST_WHOLE_PROGRAMS "register each test program as one test" OFF)
set(VORN_PROGRAM_TIMEOUT 3600)

# Test programs this build leaves out: defined, but neither built nor run (CI's sanitizer build
# names those it has no time for, .ci/run).
set(VORN_TESTS_LEFT_OUT "" CACHE STRING "test programs this build neither builds nor runs")

function(vorn_add_test)
  cmake_parse_arguments(T "GUI" "NAME;SCREEN" "SOURCES;LIBS" ${ARGN})
  if(T_GUI)
    add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/gui_main.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vorn_test_support)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    # The test main brings the test library after it.
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  set(env "VORN_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output/${T_NAME}"
          "VORN_APP_DIR=${VORN_APP_DIR}/"
          "VORN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(VORN_SANITIZE)
    list(APPEND env ${VORN_SANITIZER_ENV})
  endif()
  if(T_GUI)
    set(conf ${VORN_OFFSCREEN_CONF})
    if(T_SCREEN)
      if(NOT T_SCREEN MATCHES "^[0-9]+x[0-9]+$")
        message(FATAL_ERROR "vorn_add_test(${T_NAME}): SCREEN ${T_SCREEN} is not <width>x<height>")
      endif()
      vorn_offscreen_conf(${T_SCREEN} conf)
    endif()
    list(APPEND env
      "QT_QPA_PLATFORM=offscreen:configfile=${conf}"
      "QT_ENABLE_HIGHDPI_SCALING=0"
      "FONTCONFIG_FILE=${VORN_APP_DIR}/fonts/fonts.conf"
      "XDG_RUNTIME_DIR=${VORN_TEST_RUNTIME}"
      # The font cache in the build tree, not in the user's cache folder.
      "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
      "VORN_PRINT_TO_PDF=${CMAKE_BINARY_DIR}/test-output/${T_NAME}/print"
      # No print server: the machine's printers stay out of the tests' print dialogs.
      "CUPS_SERVER=${CMAKE_BINARY_DIR}/no-print-server")
  endif()
  if(T_GUI)
    # The program folder's fontconfig file; without the data folder in this build, a copy.
    if(TARGET vorn_data)
      add_dependencies(${T_NAME} vorn_data)
    else()
      if(NOT TARGET vorn_test_fonts_conf)
        add_custom_command(OUTPUT ${VORN_APP_DIR}/fonts/fonts.conf
          COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/fonts/fonts.conf ${VORN_APP_DIR}/fonts/fonts.conf
          DEPENDS ${CMAKE_SOURCE_DIR}/data/fonts/fonts.conf)
        add_custom_target(vorn_test_fonts_conf DEPENDS ${VORN_APP_DIR}/fonts/fonts.conf)
      endif()
      add_dependencies(${T_NAME} vorn_test_fonts_conf)
    endif()
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/${T_NAME})
  # The environment goes in through env(1) as the test launcher, so that the discovery run
  # (which creates the application object in GUI tests) sees it as well as every test.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${env})
  if(T_NAME IN_LIST VORN_TESTS_LEFT_OUT)
    set_property(TARGET ${T_NAME} PROPERTY EXCLUDE_FROM_ALL ON)
    return()
  endif()
  if(VORN_TEST_WHOLE_PROGRAMS)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${VORN_PROGRAM_TIMEOUT})
    return()
  endif()
  # A source built again for another screen size registers its cases under the size.
  set(prefix)
  if(T_SCREEN)
    set(prefix TEST_PREFIX "${T_SCREEN}/")
  endif()
  gtest_discover_tests(${T_NAME} ${prefix} DISCOVERY_TIMEOUT ${VORN_DISCOVERY_TIMEOUT}
                       PROPERTIES TIMEOUT ${VORN_TEST_TIMEOUT})
endfunction()
