#pragma once
// What every printed graph page shares: the title and the header rows, the x-axis title, the
// plot frame, the dotted grid (its ticks by the engine's ForEachTick, as on screen) and the
// curve conventions. Every position is in millimetres on the landscape logical page.
#include <functional>
#include <string>
#include <vector>

#include "foundation/engine/numtext.h"  // ForEachTick
#include "mainwin/water/column_graph.h"
#include "platform/types.h"

struct TColumnScale;

struct TPrnFrame {
  long double L = 0, T = 0, R = 0, B = 0;
  long double Width() const { return R - L; }
  long double Height() const { return B - T; }
};

// Pen black, solid, 0.4 mm, brush clear; the title in FontNames[8], 18 pt, at (20, 23); leaves
// the header font FontNames[9], 14 pt. Every text of the pages is blue.
void PrintPageTitle(const std::string& Title);
// The header font's FontNames slot, and the header font in another face at its size.
constexpr int PrnHeaderFontSlot = 9;
void SetPrnHeaderFont(const std::string& Face);
// Header row 1 to 4 (33, 43, 53, 63 mm) in the left column (20 mm) or the right one (half the
// page width), bottom on the row.
void PrintHeaderLine(int Row, bool RightColumn, const std::string& Text);
// Centred on the page, 5 mm above its bottom, in the current (header) font.
void PrintXAxisTitle(const std::string& Text);
// The plot frame of a layout (1 with a legend on the right, 2 a single curve).
TPrnFrame PrnPlotFrame(int Layout);
// The line of refused inputs in place of the curves: centred on the frame in the header font
// FontNames[9], 14 pt (smaller where it would not fit the frame), blue as every text of the
// pages (a red one would read as a reference line).
void PrintRefusalLine(const TPrnFrame& F, const std::string& Line);

// Brush clear, FontNames[6] 14 pt, the dotted 0.05 mm grid pen.
void BeginPrnAxes();
// The frame, pen black, solid, 0.8 mm, not filled.
void PrintPlotFrame(const TPrnFrame& F);
// The font of the legends, curve labels and y-axis titles: FontNames slot PrnLabelFontSlot,
// 14 pt, blue.
constexpr int PrnLabelFontSlot = 7;
void SetPrnLabelFont();

// A point of a curve on the page; one that is left out breaks the curve there.
struct TPrnPoint {
  long double X = 0, Y = 0;
  bool Drawn = false;
};
// Segments between neighbouring points that are both drawn, with the current pen.
void PrintChain(const std::vector<TPrnPoint>& Points);
// Filled circles of radius 1 mm at the drawn points, outlined with the black 0.4 mm pen.
void PrintMarkers(const std::vector<TPrnPoint>& Points, ui::TColor Fill);
// The curve pen: black, solid, 0.4 mm.
void SetPrnCurvePen();

// An axis from Min to Max (widened by CalcAxisScale unless Exact), mm per unit for Extent mm.
// Valid false where the limits, the step or the scale cannot be used.
struct TPrnAxis {
  long double Min = 0, Max = 0, Step = 0, Scale = 0;
  bool Valid = false;
  long double Offset(long double V) const { return (V - Min) * Scale; }
};
// The x axis of a single curve: exactly 0 .. Max, only the tick step taken from CalcAxisScale.
TPrnAxis ExactAxis(long double Max, long double Extent);
// An axis whose limits CalcAxisScale moves outwards to multiples of its step.
TPrnAxis WidenedAxis(long double Min, long double Max, long double Extent);
// The y axis of a graph over table columns, from 0 to the scale's top; invalid unless Valid.
TPrnAxis ColumnAxis(bool Valid, const TColumnScale& S);
