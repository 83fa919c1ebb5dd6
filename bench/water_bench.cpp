// One keystroke on a water screen, offscreen at 1920 x 1080, the families over the program's
// default pipe table (copper, 18 sizes) and the iron pipe's (26 sizes): the typed character reaches the
// change handler, which validates, computes and redraws the whole graph on the screen image,
// and the window repaints. Two paths per calculation: a key in the calculation's own panel,
// and a key in the companion dialog, which also refills every panel's lists first. A third
// row presses the unit button on the same screen (each press the next unit system): it converts
// the typed values, relabels every form and refills and computes the screen again (a profile
// picks it out with --toggle-collect='*PressUnitOnce*').
//
// What it leaves out: the key event's way from the keyboard through the X server, the copy of
// the window's pixels to a server (offscreen nothing is flushed), and a cold cache (the
// screen's bitmaps stay in the processor's cache from one keystroke to the next). The whole
// path, a real key press to the last pixel on an X server, is build/bench/realpath_bench.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "foundation/vorn_var.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"
#include "bench/screen_bench_start.h"
#include "bench/water_bench_open.h"

namespace {

struct BenchCalc {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top;
  // The lists chosen (item indexes) and the control the panel keystroke goes to.
  std::vector<std::pair<TWaterInput, int>> lists;
  TWaterInput typedInput;
  ui::Control* typed() const { return WaterInputControl(calc, typedInput); }
  const char *text1, *text2;  // what the panel keystroke turns the text into, alternately
  std::uint8_t pipeType = 1;  // the pipe table (1 iron pipe, 2 copper)
  bool family() const {
    for (const auto& [input, index] : lists)
      if (input == TWaterInput::PpSzTo) return true;
    return false;
  }
};

std::vector<BenchCalc> Calcs() {
  return {
      {"ChillkConst", TWaterCalc::ChillkConst, "30", "7", WholeFamily(9, TWaterInput::K, 3), TWaterInput::K, "0.035",
       "0.036"},
      {"ChillRHConst", TWaterCalc::ChillRHConst, "30", "7", WholeFamily(5, TWaterInput::Second, 5), TWaterInput::Second,
       "75", "76"},
      {"ChillTsuf",
       TWaterCalc::ChillTsuf,
       "30",
       "5",
       {{TWaterInput::PpSz, 8}, {TWaterInput::Second, 4}, {TWaterInput::K, 3}},
       TWaterInput::Th,
       "25",
       "26"},
      {"HotkConst", TWaterCalc::HotkConst, "30", "80", WholeFamily(9, TWaterInput::K, 3), TWaterInput::K, "0.040",
       "0.041"},
      {"HotTConst", TWaterCalc::HotTConst, "30", "80", WholeFamily(6, TWaterInput::Second, 3), TWaterInput::Second,
       "45", "46"},
      {"HotTsuf",
       TWaterCalc::HotTsuf,
       "30",
       "80",
       {{TWaterInput::PpSz, 8}, {TWaterInput::Second, 3}, {TWaterInput::K, 3}},
       TWaterInput::Th,
       "25",
       "26"},
  };
}

// The screen of the calculation opened with its button down and every input chosen.
void Prepare(const BenchCalc& B, bool TypeIntoPanel) {
  WorkRecord = {};
  PipeType = B.pipeType;
  OpenWaterCalc(B.calc, B.tdb, B.top);
  ChooseItems(B.calc, B.lists);
  if (TypeIntoPanel) B.typed()->SetCaption(B.text1);
  ui::Application::ProcessMessages();
}

bool CalcRan(const BenchCalc& B) { return WorkRecord.Calc == B.calc; }

// What the timed keystrokes run is recorded afresh: a run during the set-up does not count.
void ForgetRuns() { WorkRecord = {}; }

// One keystroke, on its own so that a profile can pick it out (--toggle-collect='*TypeOnce*').
[[gnu::noinline]] void TypeOncePanel(const BenchCalc&, ui::Control* Typed, const char* Text) {
  Typed->SetCaption(Text);
  // An edit fires its change itself; a list's typed text reaches the handler as the key does.
  if (!dynamic_cast<ui::Edit*>(Typed)) VORNForm->WaterWhenDataChange(Typed);
  ui::Application::ProcessMessages();
}

[[gnu::noinline]] void TypeOnceDialog(TWaterLocalDlg& Dlg, const char* Text) {
  Dlg.TdbEdit->SetText(Text);
  ui::Application::ProcessMessages();
}

void PanelKeystroke(benchmark::State& State, BenchCalc B) {
  Prepare(B, true);
  ui::Control* typed = B.typed();
  ForgetRuns();
  bool second = false;
  for (auto _ : State) {
    second = !second;
    TypeOncePanel(B, typed, second ? B.text2 : B.text1);
  }
  if (!CalcRan(B)) State.SkipWithError("the calculation did not run");
}

// One press of the unit button, on its own for a profile.
[[gnu::noinline]] void PressUnitOnce() {
  VORNForm->UnitSpdBtnClick(VORNForm->UnitSpdBtn);
  ui::Application::ProcessMessages();
}

void UnitPress(benchmark::State& State, BenchCalc B) {
  Prepare(B, true);
  for (auto _ : State) PressUnitOnce();
}

void DialogKeystroke(benchmark::State& State, BenchCalc B) {
  // A list's value chosen from its items: a typed one would go with the first refill. An
  // edit's text stays.
  Prepare(B, dynamic_cast<ui::Edit*>(B.typed()) != nullptr);
  TWaterLocalDlg& dlg = DialogOf(B.calc);
  ForgetRuns();
  bool second = false;
  for (auto _ : State) {
    second = !second;
    TypeOnceDialog(dlg, second ? "31" : B.tdb);
  }
  if (!CalcRan(B)) State.SkipWithError("the calculation did not run");
}


}  // namespace

int main(int argc, char** argv) {
  StartBenchProgram(argc, argv, "water-bench");
  UnitSystem = 2;
  for (const BenchCalc& c : Calcs()) {
    // A family over each pipe table; the others over the iron pipe's.
    std::vector<TBenchPipes> tables = c.family() ? BenchPipeTables() : std::vector<TBenchPipes>{{1, ""}};
    for (const TBenchPipes& t : tables) {
      BenchCalc b = c;
      b.pipeType = t.PipeType;
      const std::string suffix = c.family() ? std::string("/") + t.Name : "";
      TimedBenchmark(std::string("PanelKeystroke/") + b.name + suffix, PanelKeystroke, b);
      TimedBenchmark(std::string("DialogKeystroke/") + b.name + suffix, DialogKeystroke, b);
      TimedBenchmark(std::string("UnitPress/") + b.name + suffix, UnitPress, b);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
