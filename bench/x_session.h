#pragma once
// A private X server (Xvfb) for the benchmarks that time what a user waits for: windows mapped,
// screen damage (XDamage on the root, which reports the drawing of every window on it), and
// real input sent through XTest. Times are taken when the events are read, on one clock.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace xbench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline std::string ScreenSize() {
  const char* v = std::getenv("VORN_BENCH_SCREEN");
  int w = 0, h = 0;
  if (v && std::sscanf(v, "%dx%d", &w, &h) == 2 && w >= 640 && h >= 480) return std::to_string(w) + "x" + std::to_string(h);
  return "1920x1080";
}

inline std::string FindProgram(const std::string& name) {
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

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time of a process so far (user and system), in milliseconds; -1 when it is gone.
inline double CpuMs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  // Fields 3 to 13 come before utime (14) and stime (15).
  for (int i = 3; i <= 13 && rest >> field; ++i) {
  }
  rest >> utime >> stime;
  return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// VmHWM (peak) or VmRSS (now) of a process, in MB.
inline double MemoryMB(pid_t pid, const char* key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string k;
  while (status >> k) {
    if (k == key) {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class XServer {
 public:
  XServer() {
    // A server that does not come up (another one took the display at the same moment) is
    // tried again.
    for (int attempt = 0; attempt < 3 && !connection_; ++attempt) Start();
  }
  ~XServer() { Stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Ready() const { return connection_ != nullptr; }
  // Why the server is not ready, for the benchmark's message.
  const std::string& Problem() const { return problem_; }
  const std::string& Display() const { return display_; }
  pid_t Pid() const { return pid_; }

  // Everything read so far forgotten: maps and damage of a process that has gone.
  void Drain() {
    Pump(Clock::now());
    mapped_.clear();
    damages_ = 0;
  }

  // The next window mapped on the root (0 after the time bound).
  xcb_window_t WaitForMap(Clock::time_point until) {
    while (mapped_.empty() && Clock::now() < until && PumpOnce(until)) {
    }
    if (mapped_.empty()) return 0;
    const xcb_window_t w = mapped_.front();
    mapped_.pop_front();
    return w;
  }

  // The time of the next damage, at most until the bound; false when none came.
  bool WaitForDamage(Clock::time_point until, Clock::time_point& at) {
    const long before = damages_;
    while (damages_ == before && Clock::now() < until && PumpOnce(until)) {
    }
    if (damages_ == before) return false;
    at = lastDamage_;
    return true;
  }

  // Waits until no damage came for Quiet (or the bound passed). The time of the last damage
  // after Since, when there was any.
  bool WaitForQuiet(Clock::time_point Since, std::chrono::milliseconds Quiet, Clock::time_point until,
                    Clock::time_point& last) {
    const long before = damages_;
    for (;;) {
      const Clock::time_point mark = damages_ > before ? lastDamage_ : Since;
      const Clock::time_point quietEnd = std::max(mark + Quiet, Clock::now() + std::chrono::milliseconds(1));
      if (Clock::now() >= until) break;
      const long seen = damages_;
      while (damages_ == seen && Clock::now() < std::min(quietEnd, until) && PumpOnce(std::min(quietEnd, until))) {
      }
      if (damages_ == seen && Clock::now() >= quietEnd) break;
    }
    if (damages_ == before) return false;
    last = lastDamage_;
    return true;
  }

  // Real input, as the keyboard and the mouse give it.
  void MoveTo(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(connection_);
  }
  void Click(int x, int y) {
    MoveTo(x, y);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
  }
  // A key by its keysym (a digit's is its character; BackSpace 0xff08, End 0xff57).
  bool Key(std::uint32_t keysym) {
    const xcb_keycode_t code = KeyCode(keysym);
    if (!code) return false;
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return true;
  }
  // The screen's pixels, 32 bits each (blue, green, red, unused), line after line.
  std::vector<std::uint8_t> Grab(int& Width, int& Height) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    Width = screen->width_in_pixels;
    Height = screen->height_in_pixels;
    std::vector<std::uint8_t> pixels;
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, std::uint16_t(Width), std::uint16_t(Height), ~0u),
        nullptr);
    if (r && xcb_get_image_data_length(r) >= Width * Height * 4)
      pixels.assign(xcb_get_image_data(r), xcb_get_image_data(r) + Width * Height * 4);
    std::free(r);
    return pixels;
  }
  // The keyboard goes to the top-level window under the mouse, as a click with a window
  // manager would give it (there is none on this server).
  void FocusUnderMouse() {
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
    if (r && r->child != XCB_NONE) xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, r->child, XCB_CURRENT_TIME);
    std::free(r);
    xcb_flush(connection_);
  }

 private:
  // Reads what the server sent, waiting at most until the bound; false when the connection broke.
  bool PumpOnce(Clock::time_point until) {
    if (xcb_connection_has_error(connection_)) return false;
    if (ReadEvents()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - Clock::now()).count();
    if (left <= 0) return true;
    pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
    timespec t{time_t(left / 1000000), long(left % 1000000) * 1000};
    ppoll(&p, 1, &t, nullptr);
    ReadEvents();
    return true;
  }
  void Pump(Clock::time_point until) {
    while (PumpOnce(until) && Clock::now() < until) {
    }
    ReadEvents();
  }
  bool ReadEvents() {
    bool any = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
      const auto now = Clock::now();
      const int type = e->response_type & 0x7f;
      if (type == XCB_MAP_NOTIFY) {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (!m->override_redirect) mapped_.push_back(m->window);
      } else if (type == damageEvent_) {
        ++damages_;
        lastDamage_ = now;
      }
      std::free(e);
      any = true;
    }
    return any;
  }

  xcb_keycode_t KeyCode(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, xcb_keycode_t(first), std::uint8_t(count)), nullptr);
    if (!r) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
    xcb_keycode_t found = 0;
    for (int k = 0; k < count && !found; ++k)
      if (syms[k * r->keysyms_per_keycode] == keysym) found = xcb_keycode_t(first + k);
    std::free(r);
    return found;
  }

  void Start() {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
      problem_ = "Xvfb is not installed (apt-get install xvfb)";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]), screen = ScreenSize() + "x24";
      if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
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
    if (!connection_ || !Extensions()) {
      if (problem_.empty()) problem_ = "the private X server did not start";
      Stop();
      return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Every window mapped on the root, as there is no window manager to reparent it.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(connection_, xcb_generate_id(connection_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connection_);
  }
  bool Extensions() {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present) {
      problem_ = "the X server lacks the DAMAGE or XTEST extension";
      return false;
    }
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    std::free(xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr));
    return true;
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
  std::string display_, problem_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  int damageEvent_ = -1;
  std::deque<xcb_window_t> mapped_;
  long damages_ = 0;
  Clock::time_point lastDamage_{};
};

// Starts Path on the server with a private home, standard error discarded.
inline pid_t StartOn(const XServer& X, const std::string& Path, const std::string& Home,
                     const std::vector<std::pair<std::string, std::string>>& Env) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", X.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (Home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Home + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Home.c_str(), 1);
    for (const auto& [k, v] : Env) setenv(k.c_str(), v.c_str(), 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
    // VORN_BENCH_WRAP runs the program under another, to profile the real path
    // ("valgrind --tool=callgrind"); the benchmark collects and
    // writes the profile around the timed presses.
    if (const char* wrap = std::getenv("VORN_BENCH_WRAP"); wrap && *wrap) {
      const std::string line = "exec " + std::string(wrap) + " \"$0\"";
      execl("/bin/sh", "sh", "-c", line.c_str(), Path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    execl(Path.c_str(), Path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

inline void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace xbench
