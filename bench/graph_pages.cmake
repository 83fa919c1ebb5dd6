# Each kind of printed graph page (family, temperature, heat flow and cost, overall cost,
# R value) printed to PDF from the screen's last calculation, on a 1920 x 1080 offscreen
# screen. Aim: under 200 ms a page.
if(TARGET vorn_app)
  add_executable(graph_pages_bench ${CMAKE_CURRENT_LIST_DIR}/graph_pages_bench.cpp)
  target_link_libraries(graph_pages_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(graph_pages_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf"
    VORN_BENCH_OUTPUT="${CMAKE_BINARY_DIR}/bench-output")
endif()
