#include "reports/portrait_background.h"

#include "foundation/draw_common.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"

void PrintPortraitBackground() {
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
  if (const ui::Picture* Logo = MainWindowLogo(TLogo::Preview))
    PrnPicture(*Logo, W - 115.0L, 10.0L, W - 15.0L, 25.0L);
}
