# Speed of the calculation engine: one minimum-thickness solve and one
# family of curves as a screen computes it.
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE vorn_engine benchmark::benchmark)
