# Time to print one landscape graph page (background with its logo tiles and a full
# result table) through the printer path to a PDF file.
if(TARGET vorn_foundation)
  add_executable(printing_bench ${CMAKE_CURRENT_LIST_DIR}/printing_bench.cpp)
  target_link_libraries(printing_bench PRIVATE vorn_foundation benchmark::benchmark)
  target_compile_definitions(printing_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/" VORN_BENCH_OUTPUT="${CMAKE_BINARY_DIR}/bench-output")
endif()
