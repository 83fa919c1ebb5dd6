#pragma once
// The 41-point curve graph of the surface-temperature, line-temperature, heat-flow and cost
// screens: its scale, axes, reference line, curve and read-out.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/engine/engine_types.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_readout.h"
#include "platform/controls.h"

// A pixel offset at or above this marks a point that is not plotted.
inline constexpr std::int32_t NoPointPixel = 10000;

struct TCurveScale {
  long double Xmax = 0, XStep = 0, XScale = 0;
  long double YMin = 0, YMax = 0, YStep = 0, YScale = 0;
};
// The x axis 0 .. Xmax exactly (only the tick step of CalcAxisScale is kept), the y axis as
// CalcAxisScale widens YMin .. YMax. False (nothing written) for an x range that is not
// positive or a y range that stays empty or inverted.
bool MakeCurveScale(long double Xmax, long double YMin, long double YMax, int PW, int PH, TCurveScale& S);
std::int32_t XOffset(const TCurveScale& S, long double X);
std::int32_t YOffset(const TCurveScale& S, long double Y);
// Pixel offsets of the 41 points; a value that cannot be drawn gets NoPointPixel.
void ScaleCurve41(const TCurveScale& S, const TCurve41& X, const TCurve41& Y, TCurve41Pix& XPix,
                  TCurve41Pix& YPix);
// The temperature y range: from the colder temperature less 5 % of the warmer to 110 % of the
// warmer.
void TemperatureRange(long double Tdb, long double Top, long double& YMin, long double& YMax);
// A temperature curve on a plot of PW x PH pixels: x from 0 to XMax, y over the TemperatureRange
// of the room and the water; the points' pixel offsets into XPix and TempY. False (nothing
// written) where MakeCurveScale finds no scale.
bool ScaleTemperatureCurve(long double XMax, long double Tdb, long double Top, int PW, int PH, const TCurve41& X,
                           const TCurve41& Temp, TCurveScale& S, TCurve41Pix& XPix, TCurve41Pix& TempY);
// Dotted grid with tick labels, the y unit "(" + unit + ")", the black frame.
void DrawCurveAxes(ui::Image& Img, const TGraphPage& P, const TCurveScale& S, int XDecimals, int YDecimals,
                   const std::string& YUnit);
// A red line across the plot at offset YOff with its label at X2, above or below the line.
void DrawReferenceLine(ui::Image& Img, const TGraphPage& P, std::int32_t YOff, const std::string& Label,
                       bool LabelAbove);
// The black curve through the plotted points and their aqua markers.
void DrawCurve41(ui::Image& Img, const TGraphPage& P, const TCurve41Pix& XPix, const TCurve41Pix& YPix);
// The 41-point read-out: the plotted points (L + XPix[i], B - YPix[i]) of the mode-2 frame.
void MeasureCurve41(TReadOut& RO, const TCurve41Pix& XPix, const TCurve41Pix& YPix,
                    const std::function<std::string(int)>& Label);
