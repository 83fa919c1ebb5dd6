# Time from process start to the first painted splash (1920 x 1080 unless VORN_BENCH_SCREEN
# names another size), and the memory the program takes by then. startup_probe starts the
# program as its body does and reports the first paint; startup_bench runs it as a fresh
# process each time. Aim: at most 150 ms.
if(TARGET vorn_app)
  add_executable(startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
  target_link_libraries(startup_probe PRIVATE vorn_app vorn_test_hooks)
  add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE benchmark::benchmark)
  add_dependencies(startup_bench startup_probe)
  target_compile_definitions(startup_bench PRIVATE
    VORN_BENCH_PROBE="$<TARGET_FILE:startup_probe>"
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
