// What a user waits for, on the real path: the built program on a private X server (Xvfb,
// 1920 x 1080 unless VORN_BENCH_SCREEN names another size), real key presses and clicks sent
// through XTest, each timed from the moment it is sent to the last screen damage it causes
// (XDamage; the drawing is over when nothing more is drawn for a moment). Each row reports the
// median, minimum and maximum over its presses and the processor time per press of the
// program and of the X server, from /proc. The memory row visits every screen once from the
// menu and reports the resident memory after each and the peak.
//
// The program runs from a folder of its own in the build tree, with a settings file written
// before it starts: the inputs of each row are chosen in this process (the forms on an
// offscreen screen of the same size) and saved, so that the program opens with them at
// Start. The same forms give the places to click, as the layout follows the screen's size.
//
// Aims: family keystroke 4 ms, in the companion dialog 4 ms, surface temperature 2 ms, R value
// over 40 tubes and 12 walls 4 ms, unit press 6 ms, memory after every screen 90 MB.
//
// Without an X server that can start, it says so and ends without failing.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bench/screen_bench_start.h"
#include "bench/water_bench_open.h"
#include "bench/x_session.h"
#include "foundation/engine/engine_types.h"
#include "foundation/vorn_var.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/settings_file.h"
#include "mainwin/water/water_calcs.h"
#include "platform/qt/control_impl.h"

namespace {

namespace fs = std::filesystem;
using xbench::Clock;
using namespace std::chrono_literals;

constexpr std::uint32_t KeyBackSpace = 0xff08, KeyEnd = 0xff57;

xbench::XServer* Server = nullptr;
std::string ProgramDir, Home;

// The program folder of the build with the program itself and a settings file of our own.
bool MakeProgramFolder() {
  ProgramDir = std::string(VORN_BENCH_OUTPUT) + "/realpath-app/";
  Home = std::string(VORN_BENCH_OUTPUT) + "/realpath-home";
  std::error_code ec;
  fs::remove_all(ProgramDir, ec);
  fs::create_directories(ProgramDir);
  fs::create_directories(Home);
  for (const auto& e : fs::directory_iterator(VORN_BENCH_APP_DIR)) {
    const std::string name = e.path().filename().string();
    if (name == "VORN2000.ini") continue;
    if (name == "VORN2001") {
      fs::create_hard_link(e.path(), ProgramDir + name, ec);
      if (ec) fs::copy_file(e.path(), ProgramDir + name, ec);
    } else {
      fs::create_directory_symlink(e.path(), ProgramDir + name, ec);
      if (ec) fs::create_symlink(e.path(), ProgramDir + name, ec);
    }
    if (ec) return false;
  }
  return true;
}

// The centre of a control on the screen, or a point at the given fractions of its size.
struct TPoint {
  int x = -1, y = -1;
};
TPoint At(const ui::Control& C, double fx = 0.5, double fy = 0.5) {
  const QWidget* w = C.Impl().widget;
  const QPoint p = w->mapToGlobal(QPoint(int(w->width() * fx), int(w->height() * fy)));
  return {p.x(), p.y()};
}
TPoint MenuItemPoint(int Item) {
  const TPoint origin = At(*VORNForm->BtnImage, 0, 0);
  return {origin.x + MenuItemWidth / 2, origin.y + Item * MenuItemPitch + MenuTop + MenuItemHeight / 2};
}

// The first damage within the bound, then every damage until none came for Quiet: the time
// of the last one. False when nothing was drawn.
bool LastDamage(Clock::time_point Bound, std::chrono::milliseconds Quiet, Clock::time_point& Last) {
  Clock::time_point first;
  if (!Server->WaitForDamage(Bound, first)) return false;
  if (!Server->WaitForQuiet(first, Quiet, std::max(Bound, first + 10 * Quiet), Last)) Last = first;
  return true;
}

// The program started, shown, its Start pressed and one menu item opened, as a user does.
class TRun {
 public:
  explicit TRun(bool& Ok) {
    xbench::XServer& X = *Server;
    X.Drain();
    const auto start = Clock::now();
    pid_ = xbench::StartOn(X, ProgramDir + "VORN2001", Home, {{"FONTCONFIG_FILE", VORN_BENCH_FONTS_CONF}});
    Ok = pid_ > 0 && X.WaitForMap(start + 30s) != 0 && Settle(10s);
  }
  ~TRun() { xbench::Stop(pid_); }
  pid_t Pid() const { return pid_; }

  // Waits until the screen is still; false when nothing at all was drawn within the bound.
  bool Settle(std::chrono::seconds Bound, std::chrono::milliseconds Quiet = 400ms) {
    Clock::time_point last;
    return LastDamage(Clock::now() + Bound, Quiet, last);
  }
  bool ClickAndSettle(TPoint P, std::chrono::seconds Bound = 20s) {
    Server->Click(P.x, P.y);
    return Settle(Bound);
  }
  bool HoverAndClick(TPoint P) {
    Server->MoveTo(P.x, P.y);
    Settle(2s);  // the highlight and the description
    return ClickAndSettle(P);
  }
  // Mouse onto the control, the keyboard to its window, a click into it and the cursor to
  // the end of its text.
  void FocusText(TPoint P) {
    Server->MoveTo(P.x, P.y);
    Server->FocusUnderMouse();
    Settle(2s, 200ms);
    Server->Click(P.x, P.y);
    Settle(2s, 200ms);
    Server->Key(KeyEnd);
    Settle(2s, 200ms);
  }

 private:
  pid_t pid_ = -1;
};

// With VORN_BENCH_SNAPSHOTS naming a folder, what the screen shows when a row's presses begin
// is saved there (Name.png), to see that the row times what it says.
void Snapshot(const std::string& Name) {
  const char* folder = std::getenv("VORN_BENCH_SNAPSHOTS");
  if (!folder || !*folder) return;
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels = Server->Grab(w, h);
  if (pixels.empty()) return;
  std::string file = Name;
  for (char& c : file)
    if (c == '/') c = '_';
  fs::create_directories(folder);
  QImage(pixels.data(), w, h, w * 4, QImage::Format_RGB32).save(QString::fromStdString(std::string(folder) + "/" + file + ".png"));
}

// One input event sent and timed to the last damage it causes.
struct TPresses {
  std::vector<double> ms;
  double programCpu = 0, serverCpu = 0;
  int missed = 0;
};

void Report(benchmark::State& State, const TPresses& P) {
  if (P.ms.empty()) {
    State.SkipWithError("no press drew anything");
    return;
  }
  State.counters["median_ms"] = xbench::Median(P.ms);
  State.counters["min_ms"] = *std::min_element(P.ms.begin(), P.ms.end());
  State.counters["max_ms"] = *std::max_element(P.ms.begin(), P.ms.end());
  State.counters["program_cpu_ms_per_press"] = P.programCpu / double(P.ms.size());
  State.counters["xvfb_cpu_ms_per_press"] = P.serverCpu / double(P.ms.size());
  if (P.missed) State.counters["presses_without_damage"] = P.missed;
}

// Each iteration one press (Send), timed to its last damage.
void TimePresses(benchmark::State& State, const std::string& Name, TRun& Run, const std::function<void(int)>& Send) {
  Snapshot(Name);
  // Under a profiler (VORN_BENCH_WRAP), the profile holds the presses alone.
  const bool profiled = std::getenv("VORN_BENCH_WRAP") != nullptr;
  const auto control = [&](const char* Options) {
    const std::string line = std::string("callgrind_control ") + Options + " " + std::to_string(Run.Pid()) + " >/dev/null 2>&1";
    if (std::system(line.c_str()) != 0) std::cerr << "callgrind_control " << Options << " failed\n";
  };
  if (profiled) control("--zero");
  TPresses P;
  const double cpu0 = xbench::CpuMs(Run.Pid()), server0 = xbench::CpuMs(Server->Pid());
  int i = 0;
  for (auto _ : State) {
    const auto sent = Clock::now();
    Send(i++);
    Clock::time_point last;
    if (LastDamage(sent + 5s, 150ms, last)) {
      const double ms = xbench::Ms(last - sent);
      P.ms.push_back(ms);
      State.SetIterationTime(ms / 1000.0);
    } else {
      ++P.missed;
      State.SetIterationTime(0);
    }
  }
  if (profiled) control("--dump");
  P.programCpu = xbench::CpuMs(Run.Pid()) - cpu0;
  P.serverCpu = xbench::CpuMs(Server->Pid()) - server0;
  Report(State, P);
}

// Typed keys alternate between taking the text's last character away and typing it again:
// each changes the value, and the text comes back to where it began.
void TypeInto(benchmark::State& State, const std::string& Name, TRun& Run, const std::string& Text) {
  const std::uint32_t last = std::uint32_t(static_cast<unsigned char>(Text.back()));
  TimePresses(State, Name, Run, [&](int i) { Server->Key(i % 2 == 0 ? KeyBackSpace : last); });
}

bool SaveRowSettings(benchmark::State& State) {
  if (SaveSettings()) return true;
  State.SkipWithError("the settings file could not be written");
  return false;
}

// ---------------------------------------------------------------------------------------------
// The rows.

struct TWaterRow {
  TWaterCalc calc;
  std::uint8_t pipeType;  // 1 iron (26 sizes), 2 copper (18 sizes, the program's default)
  const char *tdb, *top;
  std::vector<std::pair<TWaterInput, int>> lists;
  TWaterInput typed;  // the panel input typed into (when not the dialog)
  const char* text;
};

// The inputs chosen and saved; the places of the menu item, the calculation's button and the
// typed control.
struct TWaterPlaces {
  TPoint menu, calcButton, typed, dialogTdb, unitButton;
};

TWaterPlaces PrepareWater(const TWaterRow& R) {
  PipeType = R.pipeType;
  WorkRecord = {};
  OpenWaterCalc(R.calc, R.tdb, R.top);
  ChooseItems(R.calc, R.lists);
  ui::Control* typed = WaterInputControl(R.calc, R.typed);
  typed->SetCaption(R.text);
  WaterCalcDataChange(R.calc);
  ui::Application::ProcessMessages();
  TWaterLocalDlg& dlg = DialogOf(R.calc);
  // A list's text is typed left of its drop-down button.
  const bool list = dynamic_cast<ui::Edit*>(typed) == nullptr;
  return {MenuItemPoint(SideOf(R.calc) == TWaterSide::Chill ? 1 : 2), At(*dlg.CalcSpdBtns[ButtonIndexOf(R.calc)]),
          At(*typed, list ? 0.3 : 0.5), At(*dlg.TdbEdit), At(*VORNForm->UnitSpdBtn)};
}

enum class TWaterPath { Panel, Dialog, UnitPress };

void WaterRow(benchmark::State& State, std::string Name, TWaterRow R, TWaterPath Path) {
  const TWaterPlaces at = PrepareWater(R);
  if (WorkRecord.Calc != R.calc) {
    State.SkipWithError("the calculation did not run in the set-up");
    return;
  }
  if (!SaveRowSettings(State)) return;
  ReturnToMainMenu();
  bool ok = false;
  TRun run(ok);
  ok = ok && run.ClickAndSettle(At(*VORNForm->StartLabel)) && run.HoverAndClick(at.menu) &&
       run.ClickAndSettle(at.calcButton);
  if (!ok) {
    State.SkipWithError("the program did not open the calculation");
    return;
  }
  switch (Path) {
    case TWaterPath::Panel:
      run.FocusText(at.typed);
      TypeInto(State, Name, run, R.text);
      break;
    case TWaterPath::Dialog:
      run.FocusText(at.dialogTdb);
      TypeInto(State, Name, run, R.tdb);
      break;
    case TWaterPath::UnitPress:
      TimePresses(State, Name, run, [&](int) { Server->Click(at.unitButton.x, at.unitButton.y); });
      break;
  }
}

// The R-value screen by nominal thickness, k typed, every tube and every wall.
void RValueRow(benchmark::State& State, std::string Name) {
  ReturnToMainMenu();
  RValueDlg->kConstSpdBtn->SetDown(false);
  RValueDlg->RConstSpdBtn->SetDown(false);
  OpenRValueScreen();
  RValueDlg->kLblClick(RValueDlg->kLbl);
  RValueDlg->kEdit->SetText("0.035");
  RValueDlg->kConstSpdBtn->Click();
  TVORNForm& f = *VORNForm;
  f.RValueNomIDFrCbBox->SetItemIndex(0);
  f.RValueNomIDToCbBox->SetItemIndex(f.RValueNomIDToCbBox->ItemCount() - 1);
  f.RValueNomThFrCbBox->SetItemIndex(0);
  f.RValueNomThToCbBox->SetItemIndex(f.RValueNomThToCbBox->ItemCount() - 1);
  f.RValueWhenDataChange(nullptr);
  ui::Application::ProcessMessages();
  const TPoint kLbl = At(*RValueDlg->kLbl), kButton = At(*RValueDlg->kConstSpdBtn), kEdit = At(*RValueDlg->kEdit);
  RValueDlg->kConstSpdBtn->SetDown(false);
  if (!SaveRowSettings(State)) return;
  ReturnToMainMenu();
  bool ok = false;
  TRun run(ok);
  ok = ok && run.ClickAndSettle(At(*VORNForm->StartLabel)) && run.HoverAndClick(MenuItemPoint(6));
  if (ok) {
    run.ClickAndSettle(kLbl);
    ok = run.ClickAndSettle(kButton);
  }
  if (!ok) {
    State.SkipWithError("the program did not open the R-value graph");
    return;
  }
  run.FocusText(kEdit);
  TypeInto(State, Name, run, "0.035");
}

// Every screen of the menu opened once and left again: the memory it keeps.
void MemoryRow(benchmark::State& State) {
  ReturnToMainMenu();
  PipeType = 2;
  if (!SaveRowSettings(State)) return;
  OpenDuctScreen();
  ui::Application::ProcessMessages();
  const TPoint back = At(*VORNForm->RetMainBitBtn), start = At(*VORNForm->StartLabel);
  ReturnToMainMenu();
  for (auto _ : State) {
    bool ok = false;
    TRun run(ok);
    if (!ok) {
      State.SkipWithError("the program showed no window");
      return;
    }
    State.counters["splash_MB"] = xbench::MemoryMB(run.Pid(), "VmRSS:");
    run.ClickAndSettle(start);
    State.counters["menu_MB"] = xbench::MemoryMB(run.Pid(), "VmRSS:");
    static const char* const names[] = {"product", "chilled", "hot", "duct", "storage", "operating", "rvalue", "appendix", "conversion"};
    for (int item = 0; item <= 8; ++item) {
      run.HoverAndClick(MenuItemPoint(item));
      State.counters[std::string(names[item]) + "_MB"] = xbench::MemoryMB(run.Pid(), "VmRSS:");
      run.ClickAndSettle(back);
    }
    State.counters["after_all_MB"] = xbench::MemoryMB(run.Pid(), "VmRSS:");
    State.counters["peak_MB"] = xbench::MemoryMB(run.Pid(), "VmHWM:");
    // What the resident memory is made of: the program's own, mapped files (fonts, libraries)
    // and memory shared with the X server (the window's pixels).
    State.counters["anon_MB"] = xbench::MemoryMB(run.Pid(), "RssAnon:");
    State.counters["file_MB"] = xbench::MemoryMB(run.Pid(), "RssFile:");
    State.counters["shmem_MB"] = xbench::MemoryMB(run.Pid(), "RssShmem:");
    State.SetIterationTime(1);
  }
}

std::vector<TWaterRow> FamilyRows() {
  std::vector<TWaterRow> rows;
  for (const TBenchPipes& pipe : BenchPipeTables())
    rows.push_back({TWaterCalc::ChillkConst, pipe.PipeType, "30", "7", WholeFamily(9, TWaterInput::K, 3), TWaterInput::K, "0.035"});
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  xbench::XServer X;
  if (!X.Ready()) {
    std::cout << "realpath_bench: no private X server (" << X.Problem() << "); nothing was measured.\n";
    return 0;
  }
  Server = &X;
  if (!MakeProgramFolder()) {
    std::cout << "realpath_bench: the program folder could not be made in " << VORN_BENCH_OUTPUT << "\n";
    return 0;
  }
  StartBenchProgram(argc, argv, "realpath-bench");
  AppDir = ProgramDir;
  LoadSettings();
  UnitSystem = 2;
  CoefMethod = 1;
  benchmark::AddCustomContext("display", X.Display());
  const auto row = [](const std::string& Name, auto&& Fn, auto&&... Args) {
    TimedBenchmark(Name, Fn, Name, Args...)->UseManualTime()->Iterations(30);
  };
  for (const TWaterRow& r : FamilyRows()) {
    const std::string pipe = r.pipeType == 2 ? "copper18" : "iron26";
    row("Key/Family/ChillkConst/" + pipe, WaterRow, r, TWaterPath::Panel);
    row("Key/FamilyDialog/ChillkConst/" + pipe, WaterRow, r, TWaterPath::Dialog);
    row("Click/UnitPress/ChillkConst/" + pipe, WaterRow, r, TWaterPath::UnitPress);
  }
  const TWaterRow tsuf{TWaterCalc::ChillTsuf, 2, "30", "5", {{TWaterInput::PpSz, 8}, {TWaterInput::Second, 4}, {TWaterInput::K, 3}},
                       TWaterInput::Th, "25"};
  row("Key/SurfaceTemperature/ChillTsuf", WaterRow, tsuf, TWaterPath::Panel);
  row("Key/RValue/ByThickness/40x12", RValueRow);
  TimedBenchmark("Memory/EveryScreenOnce", MemoryRow)->UseManualTime()->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
