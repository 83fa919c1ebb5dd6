// Each data file shipped in the program folder read as at start and saved unchanged, in the
// English and the Thai edition (a code page of one byte and ASCII lines taken as they are, and
// one whose texts are converted).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/ins_cost_file.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/dialogs/param_file.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/test_hooks.h"

namespace {

// A folder of the benchmark's own holding copies of the shipped files, in memory where the
// machine has a file system there: what is timed is the program's work, not the disc's.
const std::string& DataFolder() {
  static const std::string dir = [] {
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    pattern += "/vorn-datafiles-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern.data())) + "/";
    for (const char* name : {"VORNpara.qul", "VORNInsu.qul", "VORNcost.qul"})
      std::filesystem::copy_file(std::string(VORN_BENCH_DATA_DIR) + name, folder + name);
    return folder;
  }();
  return dir;
}

ui::Edit& Remark() {
  static ui::Form* form = new ui::Form("BenchForm");
  static ui::Edit* remark = new ui::Edit(form, "RemEdit");
  return *remark;
}

template <class Load, class Save>
void LoadAndSave(benchmark::State& State, Load&& load, Save&& save) {
  AppDir = DataFolder();
  LanguageNo = std::uint16_t(State.range(0));
  for (auto _ : State) {
    load();
    if (!save()) State.SkipWithError("not saved");
  }
  State.SetLabel(State.range(0) == 5 ? "Thai" : "English");
}

void ParaFile(benchmark::State& State) {
  LoadAndSave(State, [] { LoadParaFile(); }, [] { return SaveParaFile(); });
}
void InsuFile(benchmark::State& State) {
  LoadAndSave(State, [] { LoadInsuFile(); }, [] { return SaveInsuFile(); });
}
void CostFile(benchmark::State& State) {
  LoadAndSave(State, [] { LoadInsCostFile(Remark()); }, [] { return SaveInsCostFile(Remark()); });
}

}  // namespace

BENCHMARK(ParaFile)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(InsuFile)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(CostFile)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Application::Initialize(argc, argv);
  ui::test::SetErrorSink([](const std::string&) {});
  ui::test::SetWritesSynced(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(DataFolder());
  return 0;
}
