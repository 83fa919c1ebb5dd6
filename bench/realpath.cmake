# The real path of what a user waits for: the built program on a private Xvfb, real key
# presses and clicks (XTest) timed to the last screen damage (XDamage), the processor time of
# the program and of the X server per press, and the memory after every screen was shown once.
# Run by hand (build/bench/realpath_bench); it takes about a minute.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(VORN_XBENCH IMPORTED_TARGET xcb xcb-damage xcb-xtest)
endif()
if(TARGET vorn_app AND TARGET VORN2001 AND VORN_XBENCH_FOUND)
  add_executable(realpath_bench ${CMAKE_CURRENT_LIST_DIR}/realpath_bench.cpp)
  target_link_libraries(realpath_bench PRIVATE vorn_app vorn_test_hooks PkgConfig::VORN_XBENCH benchmark::benchmark)
  add_dependencies(realpath_bench VORN2001)
  target_compile_definitions(realpath_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf"
    VORN_BENCH_OUTPUT="${CMAKE_BINARY_DIR}/bench-output")
endif()
