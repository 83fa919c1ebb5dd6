#pragma once
// The graph page of the water and R-value screens: the background, the header text, the plot
// frame, and the unit and number texts of its labels.
#include <cstdint>
#include <string>

#include "foundation/engine/engine_types.h"
#include "foundation/engine/numtext.h"
#include "platform/controls.h"

struct TGraphPage {
  std::int32_t X1, X2, Y, S;  // header columns, first line, line step
  std::int32_t L, T, R, B;    // plot frame
};
// The FontNames slot of a graph page's texts below its title.
constexpr int GraphTextFontSlot = 2;
// Background, text layout and plot frame (mode 1 families, 2 curves), pen black 2, brush
// clear, the title in FontNames[1] at FontSize + 2; leaves FontNames[2] at FontSize, blue.
TGraphPage BeginGraphPage(ui::Image& Img, std::int16_t Mode, const std::string& Title);
// Header line k (1 the title's line) in the left or the right column.
void HeaderText(ui::Image& Img, const TGraphPage& P, int Line, bool RightColumn, const std::string& Text);
void XAxisTitle(ui::Image& Img, const TGraphPage& P, const std::string& Text);
// The black frame round the plot area.
void DrawGraphFrame(ui::Image& Img, const TGraphPage& P);
// The screens reach each tick by adding the step, as their graphs were laid out with: the
// printed pages' product differs in the last bits and so, at a half pixel, by a pixel.
inline constexpr TTickStepping ScreenTicks = TTickStepping::Added;
// A value the engine returned that can be drawn (finite and not InvalidResult).
bool IsPlottable(long double V);

// The unit label of quantity Q in the current unit system.
const std::string& Unit(TQuantity Q);
// The unit of the pipe-size names, as their headings give it: copper tubes are named by their
// inch sizes in every unit system, iron pipes by sizes in the thickness unit.
const std::string& PipeSizeUnit();
// The surface coefficient as headers show it: Caption, the typed ha and its unit; when ASTM
// C680 computes the coefficient, the method's name stands in place of a number not used.
std::string SurfaceCoefText(const std::string& Caption, const std::string& TypedText);
// A temperature for a label: 0 decimals in inch-pound units, 1 otherwise, then its unit.
std::string TemperatureText(long double T);
// A value with the decimals of the unit system: EngDecimals in inch-pound, else OtherDecimals.
std::string UnitDecimals(long double V, int EngDecimals, int OtherDecimals);
