// The largest result table, a family of 10 curves over 40 pipe sizes, offscreen at 1920 x
// 1080: TABLE pressed until the preview shows the page and is closed again, and the same
// page printed to a PDF file (two pages).
#include <benchmark/benchmark.h>

#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/screen_bench_start.h"
#include "foundation/engine/numtext.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_record.h"
#include "reports/preview_dlg.h"
#include "reports/table_pages.h"

namespace {

const std::filesystem::path PdfFolder = std::filesystem::temp_directory_path() / "vorn-preview-bench";

// Forty named sizes, every list slot chosen, and the family arrays as a run of the chilled
// constant-k calculation leaves them.
void PrepareFamily40() {
  UnitSystem = 2;
  auto& sizes = PipeSizeTable[1][2];
  for (int r = 1; r <= 40; ++r)
    if (sizes[r][1].empty()) sizes[r] = {"S" + std::to_string(r), FmtNum(0, 1, 100.0L * r), FmtNum(0, 1, 100.0L * r - 12)};
  for (int s = 1; s <= 10; ++s)
    if (RHTable[s].empty()) RHTable[s] = std::to_string(45 + 5 * s);
  OpenChillScreen();
  ChillLocalDlg->TdbEdit->SetText("30");
  ChillLocalDlg->TopEdit->SetText("7");
  ChillLocalDlg->haEdit->SetText("8");
  ChillLocalDlg->CH_kConstSpdBtn->SetDown(true);
  RefreshChillScreen();
  TVORNForm& f = *VORNForm;
  f.ChillkConstPpSzFrComboBox->SetItemIndex(0);
  f.ChillkConstPpSzToComboBox->SetItemIndex(39);
  f.ChillkConstRHFrComboBox->SetItemIndex(0);
  f.ChillkConstRHToComboBox->SetItemIndex(9);
  for (int s = 1; s <= 10; ++s)
    for (int p = 1; p <= 40; ++p) CurveFamily[s][p] = 10.0L + s + p / 7.0L;
  // The family as if computed from the inputs the page shows.
  RecordWaterCalc(TWaterCalc::ChillkConst);
}

void BM_OpenPreviewFamily40(benchmark::State& state) {
  for (auto _ : state) {
    QTimer::singleShot(0, [] { PreviewDlg->CloseBitBtn->Click(); });
    VORNForm->ChillTableBitBtn->Click();
  }
  state.counters["page_height_px"] = PreviewDlg->PvwImage->Height();  // 40 rows: above 850
}
BENCHMARK(BM_OpenPreviewFamily40)->Unit(benchmark::kMillisecond);

void BM_PrintFamily40ToPdf(benchmark::State& state) {
  PreviewChillHotTable = true;
  for (auto _ : state) {
    if (!RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, PrintChillHotTable))
      state.SkipWithError("the print job failed");
    state.PauseTiming();
    std::filesystem::remove_all(PdfFolder);
    state.ResumeTiming();
  }
  PreviewChillHotTable = false;
}
BENCHMARK(BM_PrintFamily40ToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("VORN_PRINT_TO_PDF", PdfFolder.c_str(), 1);
  StartBenchProgram(argc, argv, "preview");
  PrepareFamily40();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(PdfFolder);
  return 0;
}
