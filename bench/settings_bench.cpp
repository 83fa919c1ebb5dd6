// The unit button pressed on the chilled-water screen showing the pipe-size family (every
// pipe, every RH value): the converted edits, the refill of every panel's lists, the family
// recomputed and redrawn in the next system, the window repainted. And LoadSettings of a file
// holding every key, into the controls of every form; SaveSettings into a file of 4 MB.
//
// The unit press leaves out the click's way through the X server and the copy of the window's
// pixels to a server; build/bench/realpath_bench times a real click to the last pixel drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/screen_bench_start.h"
#include "foundation/vorn_var.h"
#include "mainwin/main_menu.h"
#include "mainwin/settings_file.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/water_frame.h"

namespace {

// A settings file of the benchmark's own, in a folder of its own.
std::string SettingsFolder() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/vorn-settings-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    // The switch inside the load redraws the k-value dialog from its picture.
    std::filesystem::create_directory_symlink(VORN_BENCH_APP_DIR "QULgraph", folder + "QULgraph");
    return folder;
  }();
  return dir;
}

void ShowChilledFamily() {
  ReturnToMainMenu();
  ChillLocalDlg->TdbEdit->SetText("30");
  ChillLocalDlg->TopEdit->SetText("7");
  ChillLocalDlg->haEdit->SetText("8");
  OpenChillScreen();
  ChillLocalDlg->CH_kConstSpdBtn->SetDown(false);
  ChillLocalDlg->CH_kConstSpdBtn->Click();
  TVORNForm& f = *VORNForm;
  f.ChillkConstPpSzFrComboBox->SetItemIndex(0);
  f.ChillkConstPpSzToComboBox->SetItemIndex(f.ChillkConstPpSzToComboBox->ItemCount() - 1);
  f.ChillkConstRHFrComboBox->SetItemIndex(0);
  f.ChillkConstRHToComboBox->SetItemIndex(f.ChillkConstRHToComboBox->ItemCount() - 1);
  f.ChillkConstkComboBox->SetItemIndex(3);
  RefreshChillScreen();
  ui::Application::ProcessMessages();
}

// One press, on its own so that a profile can pick it out (--toggle-collect='*PressOnce*').
[[gnu::noinline]] void PressOnceUnit() {
  VORNForm->UnitSpdBtnClick(VORNForm->UnitSpdBtn);
  ui::Application::ProcessMessages();
}

void UnitPressOnChilledFamily(benchmark::State& State) {
  ShowChilledFamily();
  for (auto _ : State) PressOnceUnit();
  if (WorkRecord.Calc != TWaterCalc::ChillkConst) State.SkipWithError("the family did not run");
}

void LoadFullSettingsFile(benchmark::State& State) {
  ReturnToMainMenu();
  AppDir = SettingsFolder();
  if (!SaveSettings()) State.SkipWithError("the settings file could not be written");
  std::string error;
  ui::test::SetErrorSink([&](const std::string& m) { error = m; });
  for (auto _ : State) LoadSettings();
  ui::test::SetErrorSink([](const std::string&) {});
  if (!error.empty()) State.SkipWithError(error.c_str());
  AppDir = VORN_BENCH_APP_DIR;
}

// A settings file that also holds a long section of the user's own: a save reads the file once
// and writes it once, however many keys it writes.
void SaveIntoLargeFile(benchmark::State& State) {
  ReturnToMainMenu();
  AppDir = SettingsFolder();
  {
    std::string mine = "[Mine]\r\n";
    for (int i = 0; mine.size() < 4'000'000; ++i) mine += "Note" + std::to_string(i) + "=a line of the user's own notes\r\n";
    std::ofstream(AppDir + "VORN2000.ini", std::ios::binary | std::ios::trunc) << mine;
  }
  LoadSettings();
  for (auto _ : State)
    if (!SaveSettings()) State.SkipWithError("the settings file could not be written");
  AppDir = VORN_BENCH_APP_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  StartBenchProgram(argc, argv, "settings-bench");
  UnitSystem = 2;
  LoadSettings();
  TimedBenchmark("UnitPress/ChilledFamily", UnitPressOnChilledFamily);
  TimedBenchmark("LoadSettings/FullFile", LoadFullSettingsFile);
  TimedBenchmark("SaveSettings/FourMegabyteFile", SaveIntoLargeFile);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(SettingsFolder());
  return 0;
}
