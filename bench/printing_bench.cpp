// One landscape graph page printed to PDF: the page background with its brick of logo tiles
// and the large logo, then a full result table (40 rows of 10 values, every cell written).
// Runs headless: offscreen Qt, the project's fonts, print jobs to PDF files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/offscreen_start.h"
#include "foundation/engine/numtext.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"

namespace {

const char* const LogoNames[] = {"LogoBgdImage", "LogoImage", "LogopImage",
                                 "Logo2BgdImage", "Logo2Image", "Logop2Image"};

// A small one-colour bitmap for a logo the program folder does not hold.
std::string WriteFallbackBmp(const std::string& path) {
  const int w = 32, h = 8, row = w * 3;
  std::ofstream out(path, std::ios::binary);
  auto put = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.put(char((v >> (8 * i)) & 0xFF));
  };
  out << "BM";
  put(54 + row * h, 4), put(0, 4), put(54, 4), put(40, 4), put(w, 4), put(h, 4), put(1, 2);
  put(24, 2), put(0, 4), put(row * h, 4), put(3780, 4), put(3780, 4), put(0, 4), put(0, 4);
  for (int i = 0; i < w * h; ++i) out.put(char(200)), out.put(char(180)), out.put(char(150));
  return path;
}

class TBenchMainForm : public ui::Form {
 public:
  TBenchMainForm() : ui::Form("VORNForm") {
    const std::string forms = std::string(VORN_BENCH_APP_DIR) + "forms/";
    for (const char* name : LogoNames) {
      auto* image = new ui::Image(this, name);
      image->SetVisible(false);
      const std::string wmf = forms + name + ".wmf";
      image->LoadPicture(std::filesystem::exists(wmf)
                             ? wmf
                             : WriteFallbackBmp(std::string(VORN_BENCH_OUTPUT) + "/" + name + ".bmp"));
    }
  }
};

void PrintGraphPageWithTable() {
  PrintGraphPageBackground();
  long double left = 0, top = 0, right = 0, bottom = 0;
  GetPrnGraphArea(2, left, top, right, bottom);
  const TPrnTable table{.X0 = 15, .Y0 = 10, .W1 = 30, .W2 = 20, .Wd = 20, .Nd = 10, .Rt = 1, .Rh = 1,
                        .Rd = 40, .RowH = 4.2L, .LineColour = ui::clBlack, .BgColour = ui::clSilver,
                        .NColours = 5, .FramePenWidth = 0.4L, .InnerPenWidth = 0.1L};
  PrnTable(table);
  SetPrnFont("Arial", 7, ui::clBlack, 0);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  for (int c = 0; c < 10; ++c)
    PrnText(1, 1, "k = " + FmtNum(0, 3, 0.030L + c * 0.002L), table.X0 + 50 + 20 * c + 10, 16.3L);
  for (int r = 1; r <= 40; ++r) {
    const long double y = 10 + 2 * 4.2L + (r - 0.5L) * 4.2L;
    PrnText(0, 1, "Size " + std::to_string(r), table.X0 + 1, y);
    PrnText(2, 1, FmtNum(0, 1, 10.0L + 2.5L * r), table.X0 + 49, y);
    for (int c = 0; c < 10; ++c) PrnText(2, 1, FmtNum(0, 2, r * 0.37L + c * 1.3L), table.X0 + 50 + 20 * (c + 1) - 1, y);
  }
}

void BM_PrintLandscapeGraphPageWithTable(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunPrintJob("VORN2000-GRAPH", TPageOrientation::Landscape, PrintGraphPageWithTable))
      state.SkipWithError("the print job failed");
  }
}
BENCHMARK(BM_PrintLandscapeGraphPageWithTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  StartOffscreenBench(argc, argv, "print");
  TBenchMainForm* form = nullptr;
  ui::Application::CreateForm(form);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
