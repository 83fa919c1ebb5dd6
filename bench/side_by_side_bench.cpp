// Start of the calculator side by side with SpeedCrunch, the desktop calculator of Debian's
// speedcrunch package, on a private X server (Xvfb, 1920 x 1080 unless VORN_BENCH_SCREEN names
// another size): from the start of a fresh process to the first window mapped on the screen,
// and the process's peak resident memory half a second after that. The two programs start in
// turn, A B A B ..., so that the ratio holds while the machine's speed drifts. Aim: at most
// 0.6 times SpeedCrunch's time and at most 60 MB.
//
// When SpeedCrunch is not installed (apt-get install speedcrunch) the calculator is timed
// alone and the benchmark's label says so.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ScreenSize() {
  const char* v = std::getenv("VORN_BENCH_SCREEN");
  int w = 0, h = 0;
  if (v && std::sscanf(v, "%dx%d", &w, &h) == 2 && w >= 640 && h >= 480) return std::to_string(w) + "x" + std::to_string(h);
  return "1920x1080";
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

// A private X server for the whole run.
class XServer {
 public:
  XServer() {
    // A server that does not come up (another one took the display at the same moment) is
    // tried again.
    for (int attempt = 0; attempt < 3 && !connection_; ++attempt) Start();
  }
  ~XServer() { Stop(); }
  bool Ready() const { return connection_ != nullptr; }
  const std::string& Display() const { return display_; }

  // Waits for the next window mapped; false after the time bound.
  bool WaitForMap(Clock::time_point until) {
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
        const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(e);
        if (mapped) return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0 || xcb_connection_has_error(connection_)) return false;
      pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&p, 1, int(std::min<long long>(left, 100)));
    }
  }
  // Events left from the windows of a process that has gone.
  void Drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) std::free(e);
  }

 private:
  void Start() {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]), screen = ScreenSize() + "x24";
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    pollfd p{fds[0], POLLIN, 0};
    if (pid_ > 0 && poll(&p, 1, 30000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0) display_ = ":" + std::to_string(std::atoi(buf));
    close(fds[0]);
    if (!display_.empty()) connection_ = xcb_connect(display_.c_str(), nullptr);
    if (connection_ && xcb_connection_has_error(connection_)) {
      xcb_disconnect(connection_);
      connection_ = nullptr;
    }
    if (!connection_) {
      Stop();
      return;
    }
    // Every window mapped on the root, as there is no window manager to reparent it.
    xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  void Stop() {
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    display_.clear();
  }

  pid_t pid_ = -1;
  std::string display_;
  xcb_connection_t* connection_ = nullptr;
};

struct Run {
  double ms = -1;      // start to first mapped window
  double peakMB = 0;   // VmHWM half a second later
};

double PeakMB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

struct Program {
  std::string name, path;
  std::vector<std::pair<std::string, std::string>> env;
};

Run StartOnce(XServer& X, const Program& P, const std::string& home) {
  X.Drain();
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", X.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    for (const auto& [k, v] : P.env) setenv(k.c_str(), v.c_str(), 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
    execl(P.path.c_str(), P.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  if (pid < 0) return run;
  if (X.WaitForMap(start + std::chrono::seconds(20))) {
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    usleep(500 * 1000);
    run.peakMB = PeakMB(pid);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void StartSideBySide(benchmark::State& State) {
  XServer X;
  if (!X.Ready()) {
    State.SkipWithError("no private X server: install xvfb");
    return;
  }
  char pattern[] = "/tmp/vorn-side-by-side-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) {
    State.SkipWithError("no temporary folder");
    return;
  }
  const Program vorn{"VORN2001", VORN_BENCH_PROGRAM, {{"FONTCONFIG_FILE", VORN_BENCH_FONTS_CONF}}};
  const std::string other = FindProgram("speedcrunch");
  const Program peer{"SpeedCrunch", other, {}};
  State.SetLabel(other.empty() ? "SpeedCrunch is not installed (apt-get install speedcrunch): VORN2001 alone"
                               : "against SpeedCrunch, in turn");
  // Each started once first, so that both find the files they read in the cache.
  StartOnce(X, vorn, home);
  if (!other.empty()) StartOnce(X, peer, home);

  std::vector<double> ours, theirs, ratios, oursMB, theirsMB;
  for (auto _ : State) {
    const Run a = StartOnce(X, vorn, home);
    if (a.ms < 0) {
      State.SkipWithError("VORN2001 mapped no window");
      break;
    }
    State.SetIterationTime(a.ms / 1000.0);
    ours.push_back(a.ms);
    oursMB.push_back(a.peakMB);
    if (other.empty()) continue;
    const Run b = StartOnce(X, peer, home);
    if (b.ms < 0) {
      State.SkipWithError("SpeedCrunch mapped no window");
      break;
    }
    theirs.push_back(b.ms);
    theirsMB.push_back(b.peakMB);
    ratios.push_back(a.ms / b.ms);
  }
  fs::remove_all(home);
  if (ours.empty()) return;
  State.counters["min_ms"] = *std::min_element(ours.begin(), ours.end());
  State.counters["median_ms"] = Median(ours);
  State.counters["peak_MB"] = Median(oursMB);
  if (theirs.empty()) return;
  State.counters["peer_min_ms"] = *std::min_element(theirs.begin(), theirs.end());
  State.counters["peer_median_ms"] = Median(theirs);
  State.counters["peer_peak_MB"] = Median(theirsMB);
  State.counters["ratio_median"] = Median(ratios);
  State.counters["ratio_of_min"] = State.counters["min_ms"] / State.counters["peer_min_ms"];
}
BENCHMARK(StartSideBySide)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
