/*
 * Draws what lies behind the graphs and tables on screen, in the print preview and on paper: a
 * frame with a shadow (screen and preview only), a brick pattern of small logos and one larger
 * logo. The logos are the images handed to SetMainWindowLogos, looked up anew for the current
 * edition at each drawing, and a logo that is not there is left out. The screen graph page is kept
 * as a saved layer and redrawn only when its key changes or the layer cannot be restored. The rest
 * supplies the layout that goes with these pages: graph areas, text positions, font size and the
 * surface-coefficient help.
 */
#include "foundation/page_background.h"

#include <algorithm>
#include <string>

#include "base/state_registry.h"
#include "foundation/draw_common.h"
#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/controls.h"

namespace {

// Indexed by the brand's logo set, then by TLogo; the entries are null until SetMainWindowLogos
// fills them.
TLogoImages& LogoImages() {
  static TLogoImages images{};
  return images;
}

}  // namespace

// Only the pointers are copied, so the images must live as long as anything here may draw.
void SetMainWindowLogos(const TLogoImages& Images) { LogoImages() = Images; }

// Gives nullptr both for an image never set and for one without a picture, so callers need a
// single test. The result points into the image and is not the caller's to free.
const ui::Picture* MainWindowLogo(TLogo Which) {
  ui::Image* Image = LogoImages()[static_cast<std::size_t>(Edition().Brand->LogoSet)][static_cast<std::size_t>(Which)];
  if (Image == nullptr || Image->Picture().Empty()) return nullptr;
  return &Image->Picture();
}

namespace {

struct TScreenPage {
  int Left, Top, Right, Bottom, Width;
  long double TileFraction;  // of the page width
};

// The frame, its shadow and the tiled small logos of both screen pages; the caller places
// its large logo.
void DrawScreenPage(ui::Image& Image, const TScreenPage& P) {
  ClearImage(Image, ui::clWhite);
  SetImagePen(Image, ui::clBlack, ui::TPenStyle::Solid, 2);
  SetImageBrush(Image, ui::clWhite, ui::TBrushStyle::Clear);
  DrawImageRect(Image, P.Left, P.Top, P.Right, P.Bottom, ui::clBlack);

  // The shadow runs along the bottom and right edges only, starting 4 pixels in from the corners
  // so that it looks shifted down and to the right.
  SetImagePen(Image, ui::clSilver, ui::TPenStyle::Solid, 4);
  DrawImageLine(Image, P.Left + 4, P.Bottom + 2, P.Right + 2, P.Bottom + 2, ui::clSilver);
  DrawImageLine(Image, P.Right + 2, P.Bottom + 2, P.Right + 2, P.Top + 4, ui::clSilver);

  const ui::Picture* Tile = MainWindowLogo(TLogo::Tile);
  if (Tile == nullptr) return;
  // With a page 1000 wide and a fraction of 0.2, a tile is 200 x 40 and the margin 30.
  const int S = Round(P.TileFraction * P.Width);
  const int H = Round(0.2L * S);
  const int M = Round(0.03L * P.Width);
  draw_detail::BrickTiling<int>(
      P.Left, P.Top, P.Right, P.Bottom, S, H, M, [](long double V) { return Round(V); },
      [&](int X1, int Y1, int X2, int Y2) { DrawImagePicture(Image, X1, Y1, X2, Y2, *Tile); });
}

void DrawLogo(ui::Image& Image, TLogo Which, int X1, int Y1, int X2, int Y2) {
  if (const ui::Picture* Logo = MainWindowLogo(Which)) DrawImagePicture(Image, X1, Y1, X2, Y2, *Logo);
}

}  // namespace

namespace {

void DrawScreenBackgroundAnew(ui::Image& Image) {
  DrawScreenPage(Image, {GraphLeft, GraphTop, GraphRight, GraphBottom, GraphWidth, 0.2L});
  // K is a twentieth of the width, rounded down: at 1000 it is 50, and the logo spans 75 to 25
  // left of the right edge and 425 to 25 above the bottom.
  const int K = GraphWidth / 20;
  DrawLogo(Image, TLogo::Large, GraphRight - Round(1.5L * K), GraphBottom - Round(8.5L * K),
           GraphRight - Round(0.5L * K), GraphBottom - Round(0.5L * K));
}

// Everything the screen graph page depends on: the image's size, the graph area and the two
// logos. The logos are held, so that a picture loaded anew can never pass for the old one.
struct TScreenBackgroundKey {
  int Width = 0, Height = 0;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0, GraphW = 0;
  ui::Picture Tile, Large;

  // A missing logo is held as an empty picture, so its later arrival changes the key.
  static ui::Picture Held(TLogo Which) {
    const ui::Picture* P = MainWindowLogo(Which);
    return P ? *P : ui::Picture();
  }
  static TScreenBackgroundKey Now(ui::Image& Image) {
    return {Image.BitmapWidth(), Image.BitmapHeight(), GraphLeft, GraphTop, GraphRight, GraphBottom, GraphWidth,
            Held(TLogo::Tile), Held(TLogo::Large)};
  }
  bool operator==(const TScreenBackgroundKey& O) const {
    return Width == O.Width && Height == O.Height && Left == O.Left && Top == O.Top && Right == O.Right &&
           Bottom == O.Bottom && GraphW == O.GraphW && Tile.Data() == O.Tile.Data() &&
           Large.Data() == O.Large.Data();
  }
};

// The three graph screens share one drawn page: they have the same size and graph area.
struct TScreenBackgroundLayer {
  TScreenBackgroundKey Key;
  ui::ImageLayer Layer;
};

TScreenBackgroundLayer layer;
TScreenBackgroundLayer& ScreenBackgroundLayer() { return layer; }

}  // namespace
VORN_STATE(layer)

void DrawScreenBackground(ui::Image& Image) {
  TScreenBackgroundLayer& Cached = ScreenBackgroundLayer();
  TScreenBackgroundKey Key = TScreenBackgroundKey::Now(Image);
  // The key is compared first; a layer that fails to restore leads to a full redraw, which also
  // renews the cache.
  if (Key == Cached.Key && Image.RestoreLayer(Cached.Layer)) return;
  DrawScreenBackgroundAnew(Image);
  Cached.Key = std::move(Key);
  Cached.Layer = Image.SaveLayer();
}


// Drops the saved pixels and the held logos together; the blank key has size 0, so the next
// drawing of a real image starts afresh.
void ReleaseScreenBackground() { ScreenBackgroundLayer() = {}; }

// The page grows with PageBottom but is never shorter than PreviewPageBottom. The logo is placed
// from the top, so it stays put as the page grows.
void DrawPreviewBackground(ui::Image& Image, std::int32_t PageBottom) {
  DrawScreenPage(Image, {PreviewPageLeft, PreviewPageTop, PreviewPageRight, std::max(PageBottom, PreviewPageBottom),
                         PreviewPageWidth, 0.25L});
  const int K = PreviewPageWidth / 20;
  DrawLogo(Image, TLogo::Preview, PreviewPageRight - Round(8.5L * K),
           PreviewPageTop + Round(1.2L * K), PreviewPageRight - Round(1.5L * K),
           PreviewPageTop + Round(2.2L * K));
}

// Works in unrounded page units, unlike the screen pages: a page 200 wide gets tiles 40 x 8 and a
// margin of 6.
void PrintPageWatermark() {
  const long double W = PrintPageWidth, H = PrintPageHeight;
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.4L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  // Tiles 0.2 W wide and a fifth of that high, from a 0.03 W margin; only whole tiles.
  if (const ui::Picture* Tile = MainWindowLogo(TLogo::Tile)) {
    const long double S = 0.2L * W;
    draw_detail::BrickTiling<long double>(
        0.0L, 0.0L, W, H, S, 0.2L * S, 0.03L * W, [](long double V) { return V; },
        [&](long double X1, long double Y1, long double X2, long double Y2) {
          PrnPicture(*Tile, X1, Y1, X2, Y2);
        });
  }
}

// The large logo is printed after the watermark, so it lies over the tiles: 15 wide and 100 high,
// 10 from the right and bottom edges.
void PrintGraphPageBackground() {
  PrintPageWatermark();
  const long double W = PrintPageWidth, H = PrintPageHeight;
  if (const ui::Picture* Logo = MainWindowLogo(TLogo::Large))
    PrnPicture(*Logo, W - 25.0L, H - 110.0L, W - 10.0L, H - 10.0L);
}

void PrintPortraitBackground() {
  PrintPageWatermark();
  // The corner logo, 100 x 15 mm, its right edge 15 mm inside the page.
  if (const ui::Picture* Logo = MainWindowLogo(TLogo::Preview))
    PrnPicture(*Logo, PrintPageWidth - 115.0L, 10.0L, PrintPageWidth - 15.0L, 25.0L);
}

// Layouts other than 1 and 2 leave the four results untouched, so the caller must set them
// beforehand. Layout 1 on a 200 x 300 page gives 20 to 150 across and 81 to 240 down.
void GetPrnGraphArea(std::uint16_t Layout, long double& Left, long double& Top, long double& Right,
                     long double& Bottom) {
  const long double W = PrintPageWidth, H = PrintPageHeight;
  switch (Layout) {
    case 1:
      Left = 0.10L * W, Top = 0.27L * H, Right = 0.75L * W, Bottom = 0.80L * H;
      break;
    case 2:
      Left = 0.15L * W, Top = 0.35L * H, Right = 0.85L * W, Bottom = 0.85L * H;
      break;
    default:
      break;
  }
}

// Two text columns, the second starting at mid-graph. With a font size of 10 the first line is 40
// below the graph's top and the lines are 18 apart.
void GetScreenTextLayout(std::int32_t& X1, std::int32_t& X2, std::int32_t& Y, std::int32_t& Step) {
  X1 = GraphLeft + 2 * FontSize;
  X2 = GraphLeft + Round(GraphWidth / 2.0L);
  Y = GraphTop + 4 * FontSize;
  Step = Round(1.8L * FontSize);
}

// The bounds are inclusive: 1024 gives 12 and 1025 gives 14. Above 2000 the size is 10 again.
std::uint16_t ScreenFontSizeForWidth(int ScreenWidth) {
  if (ScreenWidth <= 800) return 10;
  if (ScreenWidth <= 1024) return 12;
  if (ScreenWidth <= 2000) return 14;
  return 10;
}

std::uint16_t ScreenFontSize() { return ScreenFontSizeForWidth(ui::Screen::LayoutWidth()); }

// The first two guide lines share the bound HaRanges[U][2], while the third has its own pair, 4
// and 5.
void FillHaHelp(ui::Memo& Memo) {
  const TUnitSystem U = UnitSystemForTables();
  auto G = [U](int K) { return FmtNum(0, 1, HaRanges[U][K]); };
  Memo.SetLines({MessageTexts[Msg::HaHelpTitle], "(" + UnitLabels[U][Qty::SurfaceCoef] + ")",
                 MessageTexts[Msg::HaHelpGuide1] + "  " + G(1) + "-" + G(2),
                 MessageTexts[Msg::HaHelpGuide2] + "  " + G(2) + "-" + G(3),
                 MessageTexts[Msg::HaHelpGuide3] + "  " + G(4) + "-" + G(5)});
}
