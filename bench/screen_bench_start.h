#pragma once
// Start of the screen benchmarks: the program's forms on an offscreen screen, shown, with the
// program folder of the build. The screen is 1920 x 1080 unless VORN_BENCH_SCREEN names
// another size ("1024x768").
//
// On a machine that other work loads, quote the minimum over repetitions: every benchmark
// registered through TimedBenchmark reports a "_min" row besides the mean and median when run
// with --benchmark_repetitions=N. With VORN_BENCH_ITERATIONS=N each runs exactly N
// iterations, so that an instruction count (valgrind --tool=callgrind) divides by a known
// number of keystrokes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_forms.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/test_hooks.h"

struct TBenchScreen {
  int Width = 1920, Height = 1080;
};

inline TBenchScreen BenchScreen() {
  TBenchScreen s;
  if (const char* v = std::getenv("VORN_BENCH_SCREEN")) {
    int w = 0, h = 0;
    if (std::sscanf(v, "%dx%d", &w, &h) == 2 && w >= 640 && h >= 480) s = {w, h};
  }
  return s;
}

inline void StartBenchProgram(int& argc, char** argv, const std::string& benchName) {
  const TBenchScreen s = BenchScreen();
  const std::string size = std::to_string(s.Width) + "x" + std::to_string(s.Height);
  const std::string config = "/tmp/vorn-" + benchName + "-" + size + ".json";
  std::ofstream(config) << "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, "
                           "\"screens\": [ { \"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": "
                        << s.Width << ", \"height\": " << s.Height
                        << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("FONTCONFIG_FILE", VORN_BENCH_FONTS_CONF, 0);
  ui::Application::Initialize(argc, argv);
  ui::test::SetProgramFolder(VORN_BENCH_APP_DIR);
  // A missing picture would wait on the error box; the screens are timed without it.
  ui::test::SetErrorSink([](const std::string&) {});
  CreateProgramForms();
  VORNForm->Show();
  ui::Application::ProcessMessages();
  benchmark::AddCustomContext("screen", size);
}

// Milliseconds, the minimum over repetitions, and a fixed iteration count when asked for.
inline benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* B) {
  B->Unit(benchmark::kMillisecond);
  B->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  if (const char* n = std::getenv("VORN_BENCH_ITERATIONS"))
    if (const long count = std::atol(n); count > 0) B->Iterations(count);
  return B;
}

template <class... Args>
benchmark::internal::Benchmark* TimedBenchmark(const std::string& Name, Args&&... A) {
  return Timed(benchmark::RegisterBenchmark(Name.c_str(), std::forward<Args>(A)...));
}
