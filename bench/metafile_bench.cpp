// The page background with its brick of logo tiles (about 17 plays of the tile on a screen
// page, 35 on a printed one) when the tile is a metafile just inside the picture bounds, of
// each kind of work a play does: text, points, fonts whose faces the machine lacks, fills, and
// the edges of a fill zigzagging over the whole frame (each crossing every scan line). A
// file just beyond them is refused when it loads; these show what the bounds still let through.
// VORN_BENCH_SCALE=F multiplies each file's work (below 1 to see how the time scales; above, the
// files are refused).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/offscreen_start.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "platform/wmf_writer.h"

namespace {

double Scale() {
  const char* s = std::getenv("VORN_BENCH_SCALE");
  return s && *s ? std::atof(s) : 1.0;
}
int Scaled(int n) { return std::max(1, int(n * Scale())); }

// A frame of the shipped tile's shape (5 : 1), large enough to buy nothing by its size.
ui::WmfWriter Frame() { return ui::WmfWriter(2000, 400); }

ui::WmfWriter Characters() {
  ui::WmfWriter w = Frame();
  w.SetFont("Arial", -12);
  for (int i = 0; i < Scaled(15); ++i) w.TextOut(0, (i * 20) % 400, std::string(1000, 'W'));
  return w;
}

ui::WmfWriter Points() {
  ui::WmfWriter w = Frame();
  std::vector<ui::WmfPoint> box;
  for (int i = 0; i < 1000; ++i) box.push_back({i % 3, (i / 3) % 3});
  for (int i = 0; i < Scaled(18); ++i) w.Polygon(box);
  return w;
}

ui::WmfWriter Fonts() {
  ui::WmfWriter w = Frame();
  for (int i = 0; i < Scaled(5); ++i) {
    w.SetFont("Unknown Face " + std::to_string(i), -12);
    w.TextOut(10, 10, "x");
  }
  return w;
}

ui::WmfWriter Fills() {
  ui::WmfWriter w = Frame();
  for (int i = 0; i < Scaled(60); ++i) {
    w.SetBrush(i % 2 ? ui::clRed : ui::clBlue);
    w.Rectangle(0, 0, 2000, 400);
  }
  return w;
}

ui::WmfWriter Zigzag() {
  ui::WmfWriter w = Frame();
  w.SetPen(ui::clBlack, 0, ui::TPenStyle::Clear);
  std::vector<ui::WmfPoint> zigzag;
  const int n = Scaled(250);
  for (int i = 0; i < n; ++i) zigzag.push_back({i * 2000 / n, i % 2 ? 0 : 399});
  w.Polygon(zigzag);
  return w;
}

struct TKind {
  const char* Name;
  ui::WmfWriter (*Make)();
};
const TKind Kinds[] = {{"characters", Characters}, {"points", Points}, {"fonts", Fonts},
                       {"fills", Fills},           {"zigzag", Zigzag}};

class TBenchMainForm : public ui::Form {
 public:
  TBenchMainForm() : ui::Form("VORNForm") {
    Tile = new ui::Image(this, "LogoBgdImage");
    Tile->SetVisible(false);
    Screen = new ui::Image(this, "ScreenImage");
    Screen->SetBounds(0, 0, 1024, 768);
  }
  ui::Image* Tile;
  ui::Image* Screen;
};
TBenchMainForm* Form = nullptr;

// The tile of that kind, or false when the program refuses it.
bool UseTile(const TKind& kind) {
  const std::string path = std::string(VORN_BENCH_OUTPUT) + "/tile-" + kind.Name + ".wmf";
  if (!kind.Make().SaveToFile(path)) return false;
  ui::Picture p;
  try {
    p.LoadFromFile(path);
  } catch (const ui::EPictureError&) {
    return false;
  }
  Form->Tile->SetPicture(p);
  TLogoImages logos{};
  logos[0][0] = Form->Tile;
  SetMainWindowLogos(logos);
  return true;
}

void BM_ScreenPageOfTiles(benchmark::State& state) {
  const TKind& kind = Kinds[state.range(0)];
  state.SetLabel(kind.Name);
  if (!UseTile(kind)) return state.SkipWithError("refused");
  for (auto _ : state) {
    ReleaseScreenBackground();
    DrawScreenBackground(*Form->Screen);
  }
}
BENCHMARK(BM_ScreenPageOfTiles)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_PrintedPageOfTiles(benchmark::State& state) {
  const TKind& kind = Kinds[state.range(0)];
  state.SetLabel(kind.Name);
  if (!UseTile(kind)) return state.SkipWithError("refused");
  for (auto _ : state)
    if (!RunPrintJob("VORN2000-GRAPH", TPageOrientation::Landscape, PrintGraphPageBackground))
      state.SkipWithError("the print job failed");
}
BENCHMARK(BM_PrintedPageOfTiles)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  StartOffscreenBench(argc, argv, "print-metafile");
  ui::Application::CreateForm(Form);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
