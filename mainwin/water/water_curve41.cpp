/*
 * Turns 41 pairs of values into pixel offsets and draws them as a curve with grid, tick labels and
 * an optional reference line. A scale comes first, then the offsets made with it; axes, curve and
 * read-out must all use that same scale and plot size to agree. Offsets count right and up from
 * the frame's lower left corner, so drawing adds them to the left edge and subtracts them from the
 * bottom one.
 */
#include "mainwin/water/water_curve41.h"

#include <cmath>

#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_readout.h"

bool MakeCurveScale(long double Xmax, long double YMin, long double YMax, int PW, int PH, TCurveScale& S) {
  if (!std::isfinite(Xmax) || !(Xmax > 0) || PW <= 0 || PH <= 0) return false;
  if (!std::isfinite(YMin) || !std::isfinite(YMax) || !(YMax > YMin)) return false;
  // Built in a local copy, so that a refusal further down leaves the caller's S as it was.
  TCurveScale s;
  s.Xmax = Xmax;
  // Throwaway ends for CalcAxisScale: the plot must end at Xmax itself, so that Xmax 50 on 500
  // pixels gives 10 pixels per unit.
  long double x0 = 0, x1 = Xmax;
  s.XStep = CalcAxisScale(x0, x1);
  s.XScale = PW / Xmax;
  s.YMin = YMin;
  s.YMax = YMax;
  // Changes both ends in place, so YScale can only be computed after it.
  s.YStep = CalcAxisScale(s.YMin, s.YMax);
  if (!(s.YMax > s.YMin) || !(s.YStep > 0) || !(s.XStep > 0)) return false;
  s.YScale = PH / (s.YMax - s.YMin);
  if (!std::isfinite(s.XScale) || !std::isfinite(s.YScale)) return false;
  S = s;
  return true;
}

std::int32_t XOffset(const TCurveScale& S, long double X) { return Round(X * S.XScale); }
// With YMin 20 and 5 pixels per unit, 50 lies 150 pixels up; a value below YMin gives a negative
// offset.
std::int32_t YOffset(const TCurveScale& S, long double Y) { return Round((Y - S.YMin) * S.YScale); }

void ScaleCurve41(const TCurveScale& S, const TCurve41& X, const TCurve41& Y, TCurve41Pix& XPix,
                  TCurve41Pix& YPix) {
  for (int i = 0; i <= 40; ++i) {
    // One bad value drops the whole point: both offsets get the mark, and the cost graph relies on
    // this when it tests XPix alone.
    const bool plotted = IsPlottable(X[i]) && IsPlottable(Y[i]);
    XPix[i] = plotted ? XOffset(S, X[i]) : NoPointPixel;
    YPix[i] = plotted ? YOffset(S, Y[i]) : NoPointPixel;
  }
}

void TemperatureRange(long double Tdb, long double Top, long double& YMin, long double& YMax) {
  // For 30 and 10 in either order the range is 8.5 to 33.
  const long double hot = Tdb > Top ? Tdb : Top, cold = Tdb > Top ? Top : Tdb;
  YMin = cold - 0.05L * hot;
  YMax = 1.1L * hot;
}

void DrawCurveAxes(ui::Image& Img, const TGraphPage& P, const TCurveScale& S, int XDecimals, int YDecimals,
                   const std::string& YUnit) {
  SetImagePen(Img, ui::clSilver, ui::TPenStyle::Dot, 1);
  ForEachTick(0, S.Xmax, S.XStep, [&](long double v) {
    const int x = P.L + XOffset(S, v);
    DrawImageText(Img, 1, 0, x, P.B + FontSize, TickLabel(v, XDecimals, S.XStep));
    DrawImageLine(Img, x, P.T, x, P.B, ui::clSilver);
  }, ScreenTicks);
  ForEachTick(S.YMin, S.YMax, S.YStep, [&](long double v) {
    const int y = P.B - YOffset(S, v);
    DrawImageText(Img, 2, 1, P.L - FontSize, y, TickLabel(v, YDecimals, S.YStep));
    DrawImageLine(Img, P.L, y, P.R, y, ui::clSilver);
  }, ScreenTicks);
  // Above the frame's top left corner, clear of the top tick label beside the corner and of
  // the header lines above it, whatever the edition's face.
  DrawImageText(Img, 0, 2, P.L, P.T - 3, "(" + YUnit + ")");
  // Drawn last, over the ends of the grid lines.
  DrawGraphFrame(Img, P);
}

void DrawReferenceLine(ui::Image& Img, const TGraphPage& P, std::int32_t YOff, const std::string& Label,
                       bool LabelAbove) {
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImagePen(Img, ui::clRed, ui::TPenStyle::Solid, 2);
  const int y = P.B - YOff;
  DrawImageLine(Img, P.L, y, P.R, y, ui::clRed);
  DrawImageText(Img, 0, 2, P.X2, LabelAbove ? y - FontSize / 2 : y + 2 * FontSize, Label);
}

bool ScaleTemperatureCurve(long double XMax, long double Tdb, long double Top, int PW, int PH, const TCurve41& X,
                           const TCurve41& Temp, TCurveScale& S, TCurve41Pix& XPix, TCurve41Pix& TempY) {
  long double yMin = 0, yMax = 0;
  TemperatureRange(Tdb, Top, yMin, yMax);
  // The scale comes before the offsets, so a refusal leaves both pixel arrays untouched.
  if (!MakeCurveScale(XMax, yMin, yMax, PW, PH, S)) return false;
  ScaleCurve41(S, X, Temp, XPix, TempY);
  return true;
}

namespace {
bool PointPlotted(const TCurve41Pix& XPix, const TCurve41Pix& YPix, int i) {
  return XPix[i] < NoPointPixel && YPix[i] < NoPointPixel;
}
}  // namespace

void DrawCurve41(ui::Image& Img, const TGraphPage& P, const TCurve41Pix& XPix, const TCurve41Pix& YPix) {
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  // A segment needs both ends: if point 20 is missing, 19 to 20 and 20 to 21 are left out and the
  // curve shows a gap.
  for (int i = 1; i <= 40; ++i)
    if (PointPlotted(XPix, YPix, i - 1) && PointPlotted(XPix, YPix, i))
      DrawImageLine(Img, P.L + XPix[i - 1], P.B - YPix[i - 1], P.L + XPix[i], P.B - YPix[i], ui::clBlack);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
  SetImageBrush(Img, ui::clAqua, ui::TBrushStyle::Solid);
  // A second pass puts the dots on top of the line; a point without plotted neighbours still gets
  // its dot.
  for (int i = 0; i <= 40; ++i)
    if (PointPlotted(XPix, YPix, i)) DrawImageDot(Img, P.L + XPix[i], P.B - YPix[i], FontSize / 2);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
}

void MeasureCurve41(TReadOut& RO, const TCurve41Pix& XPix, const TCurve41Pix& YPix,
                    const std::function<std::string(int)>& Label) {
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  // The offsets must have been scaled for this same frame, or the measured points miss the drawn
  // ones.
  GetPlotFrame(2, L, T, R, B);
  for (int i = 0; i <= 40; ++i)
    if (PointPlotted(XPix, YPix, i)) RO.Measure(L + XPix[i], B - YPix[i], [&] { return Label(i); });
}
