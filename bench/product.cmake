# The heaviest product pages (service worldwide: ten pictures; first packing page: the
# ruled tables) drawn on the screen and printed to PDF, on a 1920 x 1080 offscreen screen.
# Aim: under 100 ms on the screen and under 300 ms to PDF.
if(TARGET vorn_app)
  add_executable(product_bench ${CMAKE_CURRENT_LIST_DIR}/product_bench.cpp)
  target_link_libraries(product_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(product_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf"
    VORN_BENCH_OUTPUT="${CMAKE_BINARY_DIR}/bench-output")
endif()
