#pragma once
// The graph over table columns (pipe or tube sizes) of the family and R-value screens and
// pages: its scale and, on a screen, its grid.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/engine/engine_types.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"
#include "platform/controls.h"

// The scale of a graph over table columns (pipe or tube sizes), on a screen or on paper: the
// columns of the range spread from the plot's left edge to its right edge (a single one in the
// middle), the values up from 0 to 110 % of the largest one plotted, widened to the tick grid.
struct TColumnScale {
  std::vector<long double> X;                 // offset of each column, in range order
  long double Top = 0, Step = 0, Factor = 0;  // axis top, tick step, offset per unit
  // A value's offset up from the bottom, truncated to whole pixels or millimetres.
  std::int32_t Height(long double V) const { return Trunc(V * Factor); }
};
// Point(curve, column, value) gives a point's value, false for one that is not plotted.
using TColumnPoint = std::function<bool(int, int, long double&)>;
// The columns are placed in any case, on whole pixels where WholePixels (a single column at
// half the width, truncated); false where the plot is empty or no axis follows from the
// plotted values.
bool ScaleColumnGraph(const std::vector<int>& Curves, const std::vector<int>& Columns, long double W, long double H,
                      bool WholePixels, const TColumnPoint& Point, TColumnScale& S);
// Such a graph on a screen, in whole pixels: the columns' offsets by table row into X, each
// point's height into Y[curve][column], Missing for a point that is not plotted. False for no
// column at all (an axis would still follow from no value).
template <class TY>
bool ScaleScreenColumns(const std::vector<int>& Curves, const std::vector<int>& Columns, int W, int H,
                        const TColumnPoint& Point, std::int32_t Missing, TArray1<std::int32_t, 1, 40>& X, TY& Y,
                        TColumnScale& S) {
  if (Columns.empty() || !ScaleColumnGraph(Curves, Columns, W, H, true, Point, S)) return false;
  for (std::size_t i = 0; i < Columns.size(); ++i) X[Columns[i]] = std::int32_t(S.X[i]);
  long double v = 0;
  for (int s : Curves)
    for (int c : Columns) Y[s][c] = Point(s, c, v) ? S.Height(v) : Missing;
  return true;
}
// The grid of a graph over table columns (pipe or tube sizes): each column's name under the
// axis (on two alternating lines when TwoLines) with a dotted line up from it, and a dotted,
// labelled line at each y tick from 0 to Top. Returns the height of the last tick.
int DrawColumnGrid(ui::Image& Img, const TGraphPage& P, const TCellList& Names, const std::vector<int>& Columns,
                   const TArray1<std::int32_t, 1, 40>& X, bool TwoLines, long double Top, long double Step,
                   long double YFactor, int Decimals);
