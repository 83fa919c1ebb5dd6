// The heaviest product pages drawn on the screen (ShowProductPage, as a tab change does) and
// printed through the print button's job to a PDF file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/screen_bench_start.h"
#include "foundation/prn_draw.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/product_screen.h"
#include "reports/product_pages.h"

namespace {

void ScreenPage(benchmark::State& State, int Tab) {
  VORNForm->PRODTabControl->SetTabIndex(Tab);
  for (auto _ : State) ShowProductPage();
}

void PaperPage(benchmark::State& State, int Tab) {
  for (auto _ : State) {
    if (!RunPrintJob("VORN2000-Product", TPageOrientation::Portrait, [Tab] { PrintProductPage(Tab); }))
      State.SkipWithError("the page did not print");
    State.PauseTiming();
    std::filesystem::remove(ui::Printer::Instance().LastOutputFile());
    State.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::create_directories(VORN_BENCH_OUTPUT);
  setenv("VORN_PRINT_TO_PDF", VORN_BENCH_OUTPUT, 1);
  StartBenchProgram(argc, argv, "product-bench");
  OpenProductScreen();
  // The first drawing loads the faces and the picture decoder: not what a tab change costs.
  for (int tab : {6, 7}) {
    VORNForm->PRODTabControl->SetTabIndex(tab);
    ShowProductPage();
  }
  for (const auto& [name, tab] : {std::pair{"Worldwide", 6}, std::pair{"Packing", 7}}) {
    benchmark::RegisterBenchmark((std::string("ProductScreen/") + name).c_str(), ScreenPage, tab)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("ProductPdf/") + name).c_str(), PaperPage, tab)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
