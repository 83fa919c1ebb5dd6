// A page of the appendix or conversion screen drawn as a tab change draws it, offscreen at
// 1920 x 1080: the image cleared, the page text read from its file and drawn character by
// character, the chart or the table grids, and the window repainted.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/screen_bench_start.h"
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/conversion_screen.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

namespace {

// The appendix tab whose section has the most lines.
int LongestAppendixTab() {
  int best = 0;
  std::size_t most = 0;
  for (int tab = 0; tab < 10; ++tab) {
    const auto lines = ReadPageSection("apd.qul", "@APDX" + std::to_string(tab + 1));
    if (lines && lines->size() > most) most = lines->size(), best = tab;
  }
  return best;
}

void AppendixPage(benchmark::State& State, int Tab) {
  OpenAppendixScreen();
  VORNForm->APDXTabControl->SetTabIndex(Tab);
  for (auto _ : State) {
    ShowAppendixPanel();
    ui::Application::ProcessMessages();
  }
  State.SetLabel("page " + std::to_string(Tab + 1));
}

void ConversionPage(benchmark::State& State, int Tab) {
  OpenConversionScreen();
  VORNForm->CONVTabControl->SetTabIndex(Tab);
  for (auto _ : State) {
    ShowConversionPanel();
    ui::Application::ProcessMessages();
  }
  State.SetLabel("page " + std::to_string(Tab + 1));
}

}  // namespace

int main(int argc, char** argv) {
  StartBenchProgram(argc, argv, "reading-bench");
  UnitSystem = 2;
  benchmark::RegisterBenchmark("AppendixPage/Longest", AppendixPage, LongestAppendixTab())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AppendixPage/Chart", AppendixPage, 5)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ConversionPage/Temperatures", ConversionPage, TemperatureTablePage)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ConversionPage/Lengths", ConversionPage, LengthTablePage)
      ->Unit(benchmark::kMillisecond);
  // A tab without page text: the clearing, the rule and the repaint alone, for comparison.
  benchmark::RegisterBenchmark("ConversionPage/NoText", ConversionPage, 40)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
