# The preview of the largest family table (40 sizes x 10 curves): opening the preview window
# (its page drawn on activation) and printing it to PDF. Aim: under 50 ms and 300 ms.
if(TARGET vorn_app)
  add_executable(preview_bench ${CMAKE_CURRENT_LIST_DIR}/preview_bench.cpp)
  target_link_libraries(preview_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(preview_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
