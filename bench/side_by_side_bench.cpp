// Start of the calculator side by side with SpeedCrunch, the desktop calculator of Debian's
// speedcrunch package, on a private X server (Xvfb, 1920 x 1080 unless VORN_BENCH_SCREEN names
// another size): from the start of a fresh process to its first paint on the screen (the first
// damage after its window maps; the map alone comes before anything is drawn), and the
// process's peak resident memory half a second after that. The two programs start in turn,
// A B A B ..., so that the ratio holds while the machine's speed drifts. Aim: at most 0.6
// times SpeedCrunch's time on a quiet machine, and at most 60 MB.
//
// When SpeedCrunch is not installed (apt-get install speedcrunch) the calculator is timed
// alone and the benchmark's label says so.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/x_session.h"

namespace {

namespace fs = std::filesystem;
using xbench::Clock;
using xbench::XServer;

struct Run {
  double mapMs = -1;   // start to the first mapped window
  double ms = -1;      // start to the first damage after it
  double peakMB = 0;   // VmHWM half a second later
};

struct Program {
  std::string name, path;
  std::vector<std::pair<std::string, std::string>> env;
};

Run StartOnce(XServer& X, const Program& P, const std::string& home) {
  X.Drain();
  const auto start = Clock::now();
  const pid_t pid = xbench::StartOn(X, P.path, home, P.env);
  Run run;
  if (pid < 0) return run;
  if (X.WaitForMap(start + std::chrono::seconds(20))) {
    run.mapMs = xbench::Ms(Clock::now() - start);
    Clock::time_point painted;
    if (X.WaitForDamage(Clock::now() + std::chrono::seconds(20), painted)) run.ms = xbench::Ms(painted - start);
    usleep(500 * 1000);
    run.peakMB = xbench::MemoryMB(pid, "VmHWM:");
  }
  xbench::Stop(pid);
  return run;
}

using xbench::Median;

void StartSideBySide(benchmark::State& State) {
  XServer X;
  if (!X.Ready()) {
    State.SkipWithError(("no private X server: " + X.Problem()).c_str());
    return;
  }
  char pattern[] = "/tmp/vorn-side-by-side-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) {
    State.SkipWithError("no temporary folder");
    return;
  }
  const Program vorn{"VORN2001", VORN_BENCH_PROGRAM, {{"FONTCONFIG_FILE", VORN_BENCH_FONTS_CONF}}};
  const std::string other = xbench::FindProgram("speedcrunch");
  const Program peer{"SpeedCrunch", other, {}};
  State.SetLabel(other.empty() ? "SpeedCrunch is not installed (apt-get install speedcrunch): VORN2001 alone"
                               : "against SpeedCrunch, in turn");
  // Each started once first, so that both find the files they read in the cache.
  StartOnce(X, vorn, home);
  if (!other.empty()) StartOnce(X, peer, home);

  std::vector<double> ours, theirs, ratios, oursMB, theirsMB, oursMap, theirsMap;
  for (auto _ : State) {
    const Run a = StartOnce(X, vorn, home);
    if (a.ms < 0) {
      State.SkipWithError("VORN2001 painted no window");
      break;
    }
    State.SetIterationTime(a.ms / 1000.0);
    ours.push_back(a.ms);
    oursMap.push_back(a.mapMs);
    oursMB.push_back(a.peakMB);
    if (other.empty()) continue;
    const Run b = StartOnce(X, peer, home);
    if (b.ms < 0) {
      State.SkipWithError("SpeedCrunch painted no window");
      break;
    }
    theirs.push_back(b.ms);
    theirsMap.push_back(b.mapMs);
    theirsMB.push_back(b.peakMB);
    ratios.push_back(a.ms / b.ms);
  }
  fs::remove_all(home);
  if (ours.empty()) return;
  State.counters["min_ms"] = *std::min_element(ours.begin(), ours.end());
  State.counters["median_ms"] = Median(ours);
  State.counters["map_median_ms"] = Median(oursMap);
  State.counters["peak_MB"] = Median(oursMB);
  if (theirs.empty()) return;
  State.counters["peer_min_ms"] = *std::min_element(theirs.begin(), theirs.end());
  State.counters["peer_median_ms"] = Median(theirs);
  State.counters["peer_map_median_ms"] = Median(theirsMap);
  State.counters["peer_peak_MB"] = Median(theirsMB);
  State.counters["ratio_median"] = Median(ratios);
  State.counters["ratio_of_min"] = State.counters["min_ms"] / State.counters["peer_min_ms"];
}
BENCHMARK(StartSideBySide)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
