# One keystroke's full path on the duct, operating-tank, storage-tank and R-value screens
# (change handler, calculation, answer or graph redraw, window repaint) on a 1920 x 1080
# offscreen screen, the R-value screen in each of its modes. Aim: at most 4 ms each (the R value
# over 40 tubes and 12 walls included).
if(TARGET vorn_app)
  add_executable(screens_bench ${CMAKE_CURRENT_LIST_DIR}/screens_bench.cpp)
  target_link_libraries(screens_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(screens_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
