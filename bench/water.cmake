# One keystroke's full path on the chilled-water and hot-water screens (change handler,
# calculation, redraw of the screen image, window repaint), in the calculation's panel and in
# the companion dialog, on a 1920 x 1080 offscreen screen (VORN_BENCH_SCREEN=1024x768 for the
# other size). Aims: the pipe-size families at most 4 ms, the surface temperature at most 2 ms.
if(TARGET vorn_app)
  add_executable(water_bench ${CMAKE_CURRENT_LIST_DIR}/water_bench.cpp)
  target_link_libraries(water_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(water_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
