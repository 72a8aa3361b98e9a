# Benchmarks, built only with -DDRUMASH_BENCH=ON (bench/run configures its
# own Release tree), so the test build never needs Google Benchmark.
option(DRUMASH_BENCH "Build the benchmarks" OFF)
if(DRUMASH_BENCH)
  find_package(benchmark REQUIRED)
  set(BENCH_DIR ${CMAKE_CURRENT_SOURCE_DIR}/bench)
  add_library(bench_game STATIC ${BENCH_DIR}/bench_game.cpp)
  target_link_libraries(bench_game PUBLIC drumash_core)

  add_executable(drumash-bench-frame ${BENCH_DIR}/frame_bench.cpp)
  target_link_libraries(drumash-bench-frame PRIVATE bench_game benchmark::benchmark)

  add_executable(drumash-bench-present ${BENCH_DIR}/present_bench.cpp)
  target_link_libraries(drumash-bench-present PRIVATE bench_game benchmark::benchmark)

  add_executable(drumash-bench-pacing ${BENCH_DIR}/pacing_bench.cpp)
  target_link_libraries(drumash-bench-pacing PRIVATE drumash_core)

  add_executable(drumash-bench-digest ${BENCH_DIR}/pixel_digest.cpp)
  target_link_libraries(drumash-bench-digest PRIVATE bench_game)

  # Key-to-screen: an X client with XTest, for the real game under Xvfb.
  find_package(X11 REQUIRED)
  add_executable(drumash-bench-keys ${BENCH_DIR}/key_to_screen.cpp)
  target_link_libraries(drumash-bench-keys PRIVATE X11::X11 X11::Xtst)

  # Rollback at each input delay over simulated networks.
  add_executable(drumash-bench-delay ${BENCH_DIR}/delay_bench.cpp)
  target_link_libraries(drumash-bench-delay PRIVATE bench_game soak_tool)

  add_executable(drumash-bench-startup ${BENCH_DIR}/startup_bench.cpp)
  find_package(PNG REQUIRED)
  target_link_libraries(drumash-bench-startup PRIVATE drumash_core PNG::PNG)
endif()
