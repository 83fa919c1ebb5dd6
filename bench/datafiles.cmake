# The three data files of the program folder (parameters, insulation sizes, insulation costs)
# read and saved back unchanged as the program reads them at start and its dialogs' OK saves
# them, in a scratch folder with writes not waited for on the disc: the work per line, which
# the fuzz targets of these files repeat for every input. Aim: under 1 ms for each load and save.
if(TARGET vorn_mainwin)
  add_executable(datafiles_bench ${CMAKE_CURRENT_LIST_DIR}/datafiles_bench.cpp)
  target_link_libraries(datafiles_bench PRIVATE vorn_mainwin vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(datafiles_bench PRIVATE VORN_BENCH_DATA_DIR="${CMAKE_SOURCE_DIR}/data/")
endif()
