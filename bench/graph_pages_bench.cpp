// One printed graph page of each kind, PRINT's whole job without the dialog: the page set-up,
// the background with its logo tiles, the page drawn from the screen's last calculation and
// the PDF written. Runs headless: offscreen Qt, the project's fonts, print jobs to PDF files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/screen_bench_start.h"
#include "bench/water_bench_open.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "reports/graph_pages.h"

namespace {

std::string PdfFolder;

// The job's file is removed after each job, untimed: a long run would otherwise fill the
// folder with thousands of pages, and every new name would be sought among them.
void PrintOnce(benchmark::State& State, void (*Entry)()) {
  if (!RunPrintJob("VORN2000-GRAPH", TPageOrientation::Landscape, Entry)) State.SkipWithError("the job failed");
  State.PauseTiming();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(PdfFolder, ec)) std::filesystem::remove(e.path(), ec);
  State.ResumeTiming();
}

struct BenchPage {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top;
  std::vector<std::pair<TWaterInput, int>> lists;  // item indexes
  std::vector<std::pair<TWaterInput, const char*>> edits;
  std::uint8_t pipeType = 1;  // the pipe table (1 iron pipe, 2 copper)
};

std::vector<BenchPage> Pages() {
  return {
      // The largest family: every pipe size, ten curves, over each pipe table.
      {"Family/ChillkConst/copper18", TWaterCalc::ChillkConst, "30", "7", WholeFamily(9, TWaterInput::K, 3), {}, 2},
      {"Family/ChillkConst/iron26", TWaterCalc::ChillkConst, "30", "7", WholeFamily(9, TWaterInput::K, 3), {}, 1},
      {"Temperature/ChillTsuf",
       TWaterCalc::ChillTsuf,
       "30",
       "5",
       {{TWaterInput::PpSz, 8}, {TWaterInput::Second, 4}, {TWaterInput::K, 3}},
       {{TWaterInput::Th, "50"}}},
      {"Temperature/HotTln",
       TWaterCalc::HotTln,
       "20",
       "80",
       {{TWaterInput::PpSz, 8}, {TWaterInput::K, 3}},
       {{TWaterInput::Th, "25"}, {TWaterInput::Flow, "0.5"}, {TWaterInput::Len, "2000"}}},
      {"HeatFlowCost/ChillECsInsTh",
       TWaterCalc::ChillECsInsTh,
       "30",
       "7",
       {{TWaterInput::PpSz, 8}, {TWaterInput::K, 3}},
       {{TWaterInput::Th, "50"}}},
      {"OverallCost/HotOvallCst",
       TWaterCalc::HotOvallCst,
       "20",
       "80",
       {{TWaterInput::PpSz, 8}, {TWaterInput::K, 3}},
       {{TWaterInput::Intr, "8"}, {TWaterInput::Yr, "3"}, {TWaterInput::Th, "100"}}},
  };
}

// The screen of the calculation with its button down, every input set and the calculation run.
bool PrepareWater(const BenchPage& B) {
  WorkRecord = {};
  PipeType = B.pipeType;
  OpenWaterCalc(B.calc, B.tdb, B.top);
  ChooseItems(B.calc, B.lists);
  for (const auto& [edit, text] : B.edits) WaterEdit(B.calc, edit).SetText(text);
  WaterCalcDataChange(B.calc);
  ui::Application::ProcessMessages();
  return WorkRecord.Calc == B.calc;
}

void PrintWaterPage(benchmark::State& State, BenchPage B) {
  if (!PrepareWater(B)) {
    State.SkipWithError("the calculation did not run");
    return;
  }
  void (*entry)() = SideOf(B.calc) == TWaterSide::Chill ? PrintChillGraph : PrintHotGraph;
  for (auto _ : State) PrintOnce(State, entry);
}

// The R-value screen in one mode: a typed k, every tube, every entry of the curve list.
void PrintRValuePage(benchmark::State& State, bool RMode) {
  ReturnToMainMenu();
  RValueDlg->kConstSpdBtn->SetDown(false);
  RValueDlg->RConstSpdBtn->SetDown(false);
  OpenRValueScreen();
  RValueDlg->kLblClick(nullptr);
  RValueDlg->kEdit->SetText("0.035");
  (RMode ? RValueDlg->kConstSpdBtn : RValueDlg->RConstSpdBtn)->Click();
  TVORNForm& f = *VORNForm;
  f.RValueNomIDFrCbBox->SetItemIndex(0);
  f.RValueNomIDToCbBox->SetItemIndex(f.RValueNomIDToCbBox->ItemCount() - 1);
  ui::ComboBox& rowFr = RMode ? *f.RValueNomThFrCbBox : *f.RValueRValueFrCbBox;
  ui::ComboBox& rowTo = RMode ? *f.RValueNomThToCbBox : *f.RValueRValueToCbBox;
  rowFr.SetItemIndex(0);
  rowTo.SetItemIndex(rowTo.ItemCount() - 1);
  f.RValueWhenDataChange(nullptr);
  ui::Application::ProcessMessages();
  for (auto _ : State) PrintOnce(State, PrintRValueGraph);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::create_directories(VORN_BENCH_OUTPUT);
  // Every job writes a new file; start from an empty folder.
  PdfFolder = std::string(VORN_BENCH_OUTPUT) + "/graph-pages";
  std::filesystem::remove_all(PdfFolder);
  std::filesystem::create_directories(PdfFolder);
  setenv("VORN_PRINT_TO_PDF", PdfFolder.c_str(), 1);
  StartBenchProgram(argc, argv, "graph-pages-bench");
  UnitSystem = 2;
  for (const BenchPage& b : Pages())
    benchmark::RegisterBenchmark((std::string("PrintPage/") + b.name).c_str(), PrintWaterPage, b)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PrintPage/RValue/ByThickness", PrintRValuePage, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PrintPage/RValue/ThicknessByR", PrintRValuePage, false)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
