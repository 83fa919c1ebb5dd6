# Drawing the reading screens' pages, on a 1920 x 1080 offscreen screen: the longest appendix
# page, the appendix page with its chart and the conversion page with the temperature tables.
# Aim: under 50 ms each.
if(TARGET vorn_app)
  add_executable(reading_bench ${CMAKE_CURRENT_LIST_DIR}/reading_bench.cpp)
  target_link_libraries(reading_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(reading_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
