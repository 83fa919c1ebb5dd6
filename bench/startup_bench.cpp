// Start-up of the calculator: from the start of a fresh process to the first painted splash
// (offscreen, 1920 x 1080 unless VORN_BENCH_SCREEN names another size, such as 1024x768), and
// the largest resident memory of that process. Aim: at most 150 ms. On a machine that other
// work loads, quote min_ms.
//
// Offscreen, it leaves out the connection to an X server and the first frame's way to it;
// build/bench/side_by_side_bench times the start to the first paint on a private X server.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
  double seconds = -1;
  double maxRssMB = 0;
};

// The offscreen platform's screen of the size asked for.
std::string ScreenConfig() {
  int w = 1920, h = 1080;
  if (const char* v = std::getenv("VORN_BENCH_SCREEN")) {
    int vw = 0, vh = 0;
    if (std::sscanf(v, "%dx%d", &vw, &vh) == 2 && vw >= 640 && vh >= 480) w = vw, h = vh;
  }
  const std::string path = "/tmp/vorn-startup-bench-" + std::to_string(w) + "x" + std::to_string(h) + ".json";
  std::ofstream(path) << "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, "
                         "\"screens\": [ { \"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": "
                      << w << ", \"height\": " << h
                      << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
  return path;
}

Run StartOnce(const std::string& config) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFd[0]);
    setenv("VORN_PROBE_FD", std::to_string(pipeFd[1]).c_str(), 1);
    setenv("VORN_APP_DIR", VORN_BENCH_APP_DIR, 1);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("FONTCONFIG_FILE", VORN_BENCH_FONTS_CONF, 1);
    execl(VORN_BENCH_PROBE, VORN_BENCH_PROBE, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFd[1]);
  Run run;
  char buf[16];
  const bool reported = pid > 0 && read(pipeFd[0], buf, sizeof buf) > 0;
  const auto painted = std::chrono::steady_clock::now();
  close(pipeFd[0]);
  int status = 0;
  rusage usage{};
  if (pid > 0) wait4(pid, &status, 0, &usage);
  if (reported) {
    run.seconds = std::chrono::duration<double>(painted - start).count();
    run.maxRssMB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  }
  return run;
}

void StartupToFirstSplashPaint(benchmark::State& state) {
  const std::string config = ScreenConfig();
  double rss = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    const Run run = StartOnce(config);
    if (run.seconds < 0) {
      state.SkipWithError("the start-up probe did not report its first paint");
      return;
    }
    state.SetIterationTime(run.seconds);
    ms.push_back(run.seconds * 1000.0);
    rss = std::max(rss, run.maxRssMB);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_rss_MB"] = rss;
}
BENCHMARK(StartupToFirstSplashPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
