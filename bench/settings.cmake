# One press of the unit button on the busiest screen (the chilled-water family over the whole
# pipe and RH ranges) at 1920 x 1080, and the reading of a full settings file. Aims: at most
# 15 ms for the press, under 10 ms for the load.
if(TARGET vorn_app)
  add_executable(settings_bench ${CMAKE_CURRENT_LIST_DIR}/settings_bench.cpp)
  target_link_libraries(settings_bench PRIVATE vorn_app vorn_test_hooks benchmark::benchmark)
  target_compile_definitions(settings_bench PRIVATE
    VORN_BENCH_APP_DIR="${VORN_APP_DIR}/"
    VORN_BENCH_FONTS_CONF="${VORN_APP_DIR}/fonts/fonts.conf")
endif()
