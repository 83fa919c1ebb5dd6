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

using F = TVORNForm;

struct BenchCalc {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top;
  ui::ComboBox *F::*pipe, *F::*k;
  std::vector<std::pair<ui::Edit* F::*, const char*>> edits;  // the last one is typed into
};

std::vector<BenchCalc> Calcs() {
  return {
      {"ChillTln", TWaterCalc::ChillTln, "30", "7", &F::ChillTlnPpSzComboBox, &F::ChillTlnkComboBox,
       {{&F::ChillTlnFlowEdit, "0.5"}, {&F::ChillTlnLenEdit, "2000"}, {&F::ChillTlnThEdit, "25"}}},
      {"ChillTtime", TWaterCalc::ChillTtime, "30", "7", &F::ChillTtimePpSzComboBox, &F::ChillTtimekComboBox,
       {{&F::ChillTtimeThEdit, "25"}}},
      {"ChillEInsTh", TWaterCalc::ChillEInsTh, "30", "7", &F::ChillEInsThPpSzComboBox, &F::ChillEInsThkComboBox,
       {{&F::ChillEInsThThEdit, "50"}}},
      {"ChillECsInsTh", TWaterCalc::ChillECsInsTh, "30", "7", &F::ChillECsInsThPpSzComboBox,
       &F::ChillECsInsThkComboBox, {{&F::ChillECsInsThThEdit, "50"}}},
      {"ChillOvallCst", TWaterCalc::ChillOvallCst, "30", "7", &F::ChillOvallCstPpSzComboBox,
       &F::ChillOvallCstkComboBox,
       {{&F::ChillOvallCstIntrEdit, "8"}, {&F::ChillOvallCstYrEdit, "3"}, {&F::ChillOvallCstThEdit, "100"}}},
      {"HotTln", TWaterCalc::HotTln, "20", "80", &F::HotTlnPpSzComboBox, &F::HotTlnkComboBox,
       {{&F::HotTlnFlowEdit, "0.5"}, {&F::HotTlnLenEdit, "2000"}, {&F::HotTlnThEdit, "25"}}},
      {"HotTtime", TWaterCalc::HotTtime, "20", "80", &F::HotTtimePpSzComboBox, &F::HotTtimekComboBox,
       {{&F::HotTtimeThEdit, "25"}}},
      {"HotElos", TWaterCalc::HotElos, "20", "80", &F::HotElosPpSzComboBox, &F::HotEloskComboBox,
       {{&F::HotElosThEdit, "50"}}},
      {"HotElosCst", TWaterCalc::HotElosCst, "20", "80", &F::HotElosCstPpSzComboBox, &F::HotElosCstkComboBox,
       {{&F::HotElosCstThEdit, "50"}}},
      {"HotOvallCst", TWaterCalc::HotOvallCst, "20", "80", &F::HotOvallCstPpSzComboBox, &F::HotOvallCstkComboBox,
       {{&F::HotOvallCstIntrEdit, "8"}, {&F::HotOvallCstYrEdit, "3"}, {&F::HotOvallCstThEdit, "100"}}},
  };
}

void Prepare(const BenchCalc& B) {
  WorkRecord = {};
  OpenWaterCalc(B.calc, B.tdb, B.top);
  (VORNForm->*B.pipe)->SetItemIndex(8);
  (VORNForm->*B.k)->SetItemIndex(3);
  if (B.calc == TWaterCalc::ChillTtime) VORNForm->ChillTtimehrTrackBar->SetPosition(12);
  if (B.calc == TWaterCalc::HotTtime) VORNForm->HotTtimehrTrackBar->SetPosition(12);
  for (const auto& [edit, text] : B.edits) (VORNForm->*edit)->SetText(text);
  ui::Application::ProcessMessages();
}

// One keystroke, on its own so that a profile can pick it out (--toggle-collect='*TypeOnce*').
[[gnu::noinline]] void TypeOnce(ui::Edit& Typed, const std::string& Text) {
  Typed.SetText(Text);
  ui::Application::ProcessMessages();
}

void PanelKeystroke(benchmark::State& State, BenchCalc B) {
  Prepare(B);
  ui::Edit* typed = VORNForm->*B.edits.back().first;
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
