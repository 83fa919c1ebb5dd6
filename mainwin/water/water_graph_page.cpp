/*
 * Sets up a graph page and draws the parts of it that do not depend on the plotted data.
 * BeginGraphPage runs first, because HeaderText, XAxisTitle and DrawGraphFrame take their
 * positions from the TGraphPage it returns and the texts use the font it leaves set. The other
 * functions build label texts, with units and decimals taken from the global unit settings at the
 * moment of the call.
 */
#include "mainwin/water/water_graph_page.h"

#include <algorithm>
#include <cmath>

#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_readout.h"

// Both tests are needed: a NaN is unequal to everything, so it would pass the comparison with
// InvalidResult alone.
bool IsPlottable(long double V) { return std::isfinite(V) && V != InvalidResult; }

TGraphPage BeginGraphPage(ui::Image& Img, std::int16_t Mode, const std::string& Title) {
  TGraphPage P{};
  BeginScreenPicture(Img);
  GetScreenTextLayout(P.X1, P.X2, P.Y, P.S);
  GetPlotFrame(Mode, P.L, P.T, P.R, P.B);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImageFont(Img, FontNames[1], std::uint16_t(FontSize + 2), ui::clBlue, 0);
  DrawImageText(Img, 0, 2, P.X1, P.Y, Title);
  SetImageFont(Img, FontNames[GraphTextFontSlot], FontSize, ui::clBlue, 0);
  return P;
}

void HeaderText(ui::Image& Img, const TGraphPage& P, int Line, bool RightColumn, const std::string& Text) {
  DrawImageText(Img, 0, 2, RightColumn ? P.X2 : P.X1, P.Y + (Line - 1) * P.S, Text);
}

void XAxisTitle(ui::Image& Img, const TGraphPage& P, const std::string& Text) {
  // Lower where the edition's face is so tall that the title would reach up to the tick labels
  // (their top FontSize below the frame, in the same font).
  const int h = Img.Canvas().TextHeight(Text);
  DrawImageText(Img, 1, 2, P.X2, std::max(GraphBottom - P.S, P.B + FontSize + 2 * h), Text);
}

const std::string& Unit(TQuantity Q) { return UnitLabels[UnitSystemForTables()][Q]; }

const std::string& PipeSizeUnit() { return PipeTableIndex() == 2 ? UnitLabels[1][Qty::Thickness] : Unit(Qty::Thickness); }

std::string SurfaceCoefText(const std::string& Caption, const std::string& TypedText) {
  if (CoefMethod == 2) return Caption + " " + CoefMethodNames[2];
  return Caption + " " + TypedText + " " + Unit(Qty::SurfaceCoef);
}

std::string UnitDecimals(long double V, int EngDecimals, int OtherDecimals) {
  return FmtNum(0, std::uint16_t(UnitSystem == 1 ? EngDecimals : OtherDecimals), V);
}

std::string TemperatureText(long double T) { return UnitDecimals(T, 0, 1) + Unit(Qty::Temperature); }

void DrawGraphFrame(ui::Image& Img, const TGraphPage& P) {
  // Replaces the pen of width 2 that BeginGraphPage set, so code that draws afterwards sets its
  // own pen if it needs another width.
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 3);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  DrawImageRect(Img, P.L, P.T, P.R, P.B, ui::clBlack);
}
