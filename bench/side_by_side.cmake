# Start to the first paint (the first damage after the window maps), beside SpeedCrunch when it
# is installed, on a private Xvfb; and the peak memory by then. Aim: at most 0.6 times
# SpeedCrunch's time, 60 MB.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(VORN_XBENCH IMPORTED_TARGET xcb xcb-damage xcb-xtest)
endif()
if(TARGET VORN2001 AND VORN_XBENCH_FOUND)
  add_executable(side_by_side_bench ${CMAKE_CURRENT_LIST_DIR}/side_by_side_bench.cpp)
  target_include_directories(side_by_side_bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(side_by_side_bench PRIVATE PkgConfig::VORN_XBENCH benchmark::benchmark)
  add_dependencies(side_by_side_bench VORN2001)
  target_compile_definitions(side_by_side_bench PRIVATE
    VORN_BENCH_PROGRAM="$<TARGET_FILE:VORN2001>"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
