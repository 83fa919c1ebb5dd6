# One keystroke's full path (change handler, calculation, redraw of the screen image) for the
# water-temperature, heat-flow and overall-cost calculations, on a 1920 x 1080 offscreen screen.
# Aim: at most 4 ms each.
if(TARGET vorn_app)
  add_executable(watercalc_bench ${CMAKE_CURRENT_LIST_DIR}/watercalc_bench.cpp)
  target_link_libraries(watercalc_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(watercalc_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
