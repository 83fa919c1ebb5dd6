# The page background tiled with the heaviest metafiles the picture bounds let through, on the
# screen and on paper: what a page of tiles costs at the bound.
if(TARGET vorn_foundation)
  add_executable(metafile_bench ${CMAKE_CURRENT_LIST_DIR}/metafile_bench.cpp)
  target_link_libraries(metafile_bench PRIVATE vorn_foundation benchmark::benchmark)
  target_compile_definitions(metafile_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/" VORN_BENCH_OUTPUT="${CMAKE_BINARY_DIR}/bench-output")
endif()
