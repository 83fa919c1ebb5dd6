/*
 * Draws the shared parts of the printed graph pages and builds their axes. Pen, brush and font are
 * printer state that stays set between calls, so a caller selects them before drawing:
 * BeginPrnAxes ahead of the grid, SetPrnCurvePen ahead of PrintChain. The axis builders turn
 * limits into millimetres per unit and return a default TPrnAxis, with Valid false, when no usable
 * scale results.
 */
#include "reports/graph_frame.h"

#include <cmath>

#include "foundation/engine/numtext.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/column_graph.h"

void PrintPageTitle(const std::string& Title) {
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.4L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFont(FontNames[8], 18, ui::clBlue, 0);
  PrnText(0, 2, Title, 20, 23);
  SetPrnHeaderFont(FontNames[PrnHeaderFontSlot]);
}

void SetPrnHeaderFont(const std::string& Face) { SetPrnFont(Face, 14, ui::clBlue, 0); }

void PrintHeaderLine(int Row, bool RightColumn, const std::string& Text) {
  PrnText(0, 2, Text, RightColumn ? 0.5L * PrintPageWidth : 20.0L, 33.0L + 10.0L * (Row - 1));
}

void PrintXAxisTitle(const std::string& Text) { PrnText(1, 2, Text, 0.5L * PrintPageWidth, PrintPageHeight - 5); }

TPrnFrame PrnPlotFrame(int Layout) {
  TPrnFrame f;
  GetPrnGraphArea(std::uint16_t(Layout), f.L, f.T, f.R, f.B);
  return f;
}

void PrintRefusalLine(const TPrnFrame& F, const std::string& Line) {
  std::uint16_t size = 14;
  // The font is set before measuring because the width depends on it. The size drops a point at a
  // time until 5 mm stay free on each side, but stops at 6 even if the line is still too wide.
  SetPrnFont(FontNames[9], size, ui::clBlue, 0);
  while (size > 6 && PrnTextWidth(Line) > F.Width() - 10) SetPrnFont(FontNames[9], --size, ui::clBlue, 0);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  PrnText(1, 1, Line, 0.5L * (F.L + F.R), 0.5L * (F.T + F.B));
}

void BeginPrnAxes() {
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFont(FontNames[6], 14, ui::clBlue, 0);
  SetPrnPen(ui::clBlack, ui::TPenStyle::Dot, 0.05L);
}

void PrintPlotFrame(const TPrnFrame& F) {
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.8L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  PrnRect(F.L, F.T, F.R, F.B);
}

void SetPrnLabelFont() { SetPrnFont(FontNames[PrnLabelFontSlot], 14, ui::clBlue, 0); }

void SetPrnCurvePen() { SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.4L); }

// Starts at the second point, so an empty or single-point list draws nothing; a drawn point
// between two left out gets no segment, only its marker.
void PrintChain(const std::vector<TPrnPoint>& Points) {
  for (std::size_t i = 1; i < Points.size(); ++i)
    if (Points[i - 1].Drawn && Points[i].Drawn) PrnLine(Points[i - 1].X, Points[i - 1].Y, Points[i].X, Points[i].Y);
}

void PrintMarkers(const std::vector<TPrnPoint>& Points, ui::TColor Fill) {
  SetPrnCurvePen();
  SetPrnBrush(Fill, ui::TBrushStyle::Solid);
  for (const TPrnPoint& p : Points)
    if (p.Drawn) PrnCircle(p.X, p.Y, 1);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
}

namespace {
TPrnAxis Finish(TPrnAxis A, long double Extent) {
  // The negated comparisons also reject a NaN step or extent, which a plain "<= 0" would let
  // through.
  if (!std::isfinite(A.Min) || !std::isfinite(A.Max) || !(A.Max > A.Min) || !(A.Step > 0) || !(Extent > 0))
    return TPrnAxis{};
  A.Scale = Extent / (A.Max - A.Min);
  A.Valid = std::isfinite(A.Scale) && A.Scale > 0;
  return A.Valid ? A : TPrnAxis{};
}
}  // namespace

TPrnAxis ColumnAxis(bool Valid, const TColumnScale& S) {
  if (!Valid) return TPrnAxis{};
  TPrnAxis a;
  a.Max = S.Top;
  a.Step = S.Step;
  a.Scale = S.Factor;
  a.Valid = true;
  return a;
}

TPrnAxis ExactAxis(long double Max, long double Extent) {
  if (!std::isfinite(Max) || !(Max > 0)) return TPrnAxis{};
  TPrnAxis a;
  // CalcAxisScale may move the limits it is given, so it gets copies and Max stays exact: Max 40
  // over 200 mm gives Scale 5, and Offset(40) lands on the edge at 200.
  long double lo = 0, hi = Max;
  a.Step = CalcAxisScale(lo, hi);
  a.Min = 0;
  a.Max = Max;
  return Finish(a, Extent);
}

TPrnAxis WidenedAxis(long double Min, long double Max, long double Extent) {
  if (!std::isfinite(Min) || !std::isfinite(Max)) return TPrnAxis{};
  TPrnAxis a;
  a.Min = Min;
  a.Max = Max;
  a.Step = CalcAxisScale(a.Min, a.Max);
  return Finish(a, Extent);
}
