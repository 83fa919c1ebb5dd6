// One keystroke in the panel of a water-temperature, heat-flow or overall-cost calculation,
// offscreen at 1920 x 1080: the typed text reaches the change handler, which validates,
// computes and redraws the whole graph on the screen image, and the window repaints.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/engine/param_source.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"
#include "bench/screen_bench_start.h"
#include "bench/water_bench_open.h"

namespace {

struct BenchCalc {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top;
  std::vector<std::pair<TWaterInput, const char*>> edits;  // the last one is typed into
};

std::vector<BenchCalc> Calcs() {
  return {
      {"ChillTln",
       TWaterCalc::ChillTln,
       "30",
       "7",
       {{TWaterInput::Flow, "0.5"}, {TWaterInput::Len, "2000"}, {TWaterInput::Th, "25"}}},
      {"ChillTtime", TWaterCalc::ChillTtime, "30", "7", {{TWaterInput::Th, "25"}}},
      {"ChillEInsTh", TWaterCalc::ChillEInsTh, "30", "7", {{TWaterInput::Th, "50"}}},
      {"ChillECsInsTh", TWaterCalc::ChillECsInsTh, "30", "7", {{TWaterInput::Th, "50"}}},
      {"ChillOvallCst",
       TWaterCalc::ChillOvallCst,
       "30",
       "7",
       {{TWaterInput::Intr, "8"}, {TWaterInput::Yr, "3"}, {TWaterInput::Th, "50"}}},
      {"HotTln",
       TWaterCalc::HotTln,
       "20",
       "80",
       {{TWaterInput::Flow, "0.5"}, {TWaterInput::Len, "2000"}, {TWaterInput::Th, "25"}}},
      {"HotTtime", TWaterCalc::HotTtime, "20", "80", {{TWaterInput::Th, "25"}}},
      {"HotElos", TWaterCalc::HotElos, "20", "80", {{TWaterInput::Th, "50"}}},
      {"HotElosCst", TWaterCalc::HotElosCst, "20", "80", {{TWaterInput::Th, "50"}}},
      {"HotOvallCst",
       TWaterCalc::HotOvallCst,
       "20",
       "80",
       {{TWaterInput::Intr, "8"}, {TWaterInput::Yr, "3"}, {TWaterInput::Th, "50"}}},
  };
}

void Prepare(const BenchCalc& B) {
  WorkRecord = {};
  OpenWaterCalc(B.calc, B.tdb, B.top);
  WaterList(B.calc, TWaterInput::PpSz).SetItemIndex(8);
  WaterList(B.calc, TWaterInput::K).SetItemIndex(3);
  if (B.calc == TWaterCalc::ChillTtime) VORNForm->ChillTtimehrTrackBar->SetPosition(12);
  if (B.calc == TWaterCalc::HotTtime) VORNForm->HotTtimehrTrackBar->SetPosition(12);
  for (const auto& [edit, text] : B.edits) WaterEdit(B.calc, edit).SetText(text);
  ui::Application::ProcessMessages();
}

// One keystroke, on its own so that a profile can pick it out (--toggle-collect='*TypeOnce*').
[[gnu::noinline]] void TypeOnce(ui::Edit& Typed, const std::string& Text) {
  Typed.SetText(Text);
  ui::Application::ProcessMessages();
}

void PanelKeystroke(benchmark::State& State, BenchCalc B) {
  Prepare(B);
  ui::Edit* typed = &WaterEdit(B.calc, B.edits.back().first);
  const std::string text1 = B.edits.back().second, text2 = text1 + "1";
  bool second = false;
  for (auto _ : State) {
    second = !second;
    TypeOnce(*typed, second ? text2 : text1);
  }
  if (WorkRecord.Calc != B.calc) State.SkipWithError("the calculation did not run");
}


}  // namespace

int main(int argc, char** argv) {
  StartBenchProgram(argc, argv, "watercalc-bench");
  UnitSystem = 2;
  // Electricity at 0.1 per kWh around the clock: the cost calculations have a price to use.
  TParamTexts economics;
  economics.SrcElecCost = "0.1";
  economics.EconDpY = "365";
  economics.EconHpD = "24";
  if (!GetParamSource()) SetParamSource(&economics);
  EnergySource = 1;
  for (const BenchCalc& b : Calcs())
    TimedBenchmark(std::string("PanelKeystroke/") + b.name, PanelKeystroke, b);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
