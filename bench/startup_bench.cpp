// Start-up of the calculator: from the start of a fresh process to the first painted splash
// (offscreen, 1024 x 768), and the largest resident memory of that process. Aim: under 300 ms
// and under 80 MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
  double seconds = -1;
  double maxRssMB = 0;
};

Run StartOnce() {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFd[0]);
    setenv("VORN_PROBE_FD", std::to_string(pipeFd[1]).c_str(), 1);
    setenv("VORN_APP_DIR", VORN_BENCH_APP_DIR, 1);
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORN_BENCH_OFFSCREEN_CONF, 1);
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
  double rss = 0;
  for (auto _ : state) {
    const Run run = StartOnce();
    if (run.seconds < 0) {
      state.SkipWithError("the start-up probe did not report its first paint");
      return;
    }
    state.SetIterationTime(run.seconds);
    rss = std::max(rss, run.maxRssMB);
  }
  state.counters["max_rss_MB"] = rss;
}
BENCHMARK(StartupToFirstSplashPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
