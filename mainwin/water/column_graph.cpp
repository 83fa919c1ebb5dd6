/*
 * Places table columns and a value axis on a plot, and draws the matching grid on a screen image.
 * ScaleColumnGraph yields offsets measured from the plot's left and bottom edges; DrawColumnGrid
 * adds these to the page's edges, subtracting heights because y grows downwards.
 */
#include "mainwin/water/column_graph.h"

#include <cmath>

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"

bool ScaleColumnGraph(const std::vector<int>& Curves, const std::vector<int>& Columns, long double W, long double H,
                      bool WholePixels, const TColumnPoint& Point, TColumnScale& S) {
  const std::size_t n = Columns.size();
  S.X.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // A single column is handled apart because n - 1 would divide by zero. With W = 400 and five
    // columns the offsets are 0, 100, 200, 300 and 400.
    const long double x = n == 1 ? W / 2 : static_cast<long double>(i) * W / static_cast<long double>(n - 1);
    S.X[i] = !WholePixels ? x : n == 1 ? Trunc(x) : Round(x);
  }
  long double largest = 0, v = 0;
  for (int s : Curves)
    for (int c : Columns)
      if (Point(s, c, v) && v > largest) largest = v;
  // From 0, which CalcAxisScale keeps; only the top moves up to the tick grid.
  long double bottom = 0;
  S.Top = 1.1L * largest;
  S.Step = CalcAxisScale(bottom, S.Top);
  // The negated comparisons also turn away NaN, which a plain <= 0 test would let through.
  if (!(W > 0) || !(H > 0) || !std::isfinite(S.Top) || !(S.Top > 0) || !(S.Step > 0)) return false;
  S.Factor = H / S.Top;
  return std::isfinite(S.Factor);
}

int DrawColumnGrid(ui::Image& Img, const TGraphPage& P, const TCellList& Names, const std::vector<int>& Columns,
                   const TArray1<std::int32_t, 1, 40>& X, bool TwoLines, long double Top, long double Step,
                   long double YFactor, int Decimals) {
  SetImagePen(Img, ui::clSilver, ui::TPenStyle::Dot, 1);
  for (int c : Columns) {
    const int x = P.L + X[c];
    // With TwoLines, odd columns sit three font sizes below the axis and even ones one.
    DrawImageText(Img, 1, 0, x, P.B + (TwoLines && c % 2 == 1 ? 3 : 1) * FontSize, Names[std::size_t(c - 1)]);
    DrawImageLine(Img, x, P.T, x, P.B, ui::clSilver);
  }
  int lastY = 0;
  ForEachTick(0, Top, Step, [&](long double v) {
    lastY = Round(v * YFactor);
    DrawImageText(Img, 2, 1, P.L - FontSize, P.B - lastY, TickLabel(v, Decimals, Step));
    DrawImageLine(Img, P.L, P.B - lastY, P.R, P.B - lastY, ui::clSilver);
  }, ScreenTicks);
  return lastY;
}
