#pragma once
// The small pieces that the calculation panels and curves of both water screens share: the
// panels' controls, the inputs of pipe size, conductivity and thickness, the parameters
// dialog's values and the energy axis.
#include <functional>
#include <string>

#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_inputs.h"

namespace water_panel {

ui::Label* NewLabel(ui::Panel* P, const std::string& Name, int X, int Y, int W, int H);
// An auto-sized label placed by its top-left corner only.
ui::Label* NewLabel(ui::Panel* P, const std::string& Name, int X, int Y);
// A unit label: 13-pixel text in the window-text colour.
ui::Label* NewUnitLabel(ui::Panel* P, const std::string& Name, int X, int Y, int W, int H);
// A pick-only list (pipe sizes) or one that takes typing (conductivity ...), blue 14-pixel
// text; H pixels high (the family and surface-temperature panels' lists are 22). What a list
// that takes typing takes is a number (number_fields.h).
ui::ComboBox* NewList(ui::Panel* P, const std::string& Name, int X, int Y, int W, bool Editable,
                      const ui::TNotifyEvent& OnChange, int H = 24);
// A number edit, blue 14-pixel text (its rule: number_fields.h).
ui::Edit* NewNumberEdit(ui::Panel* P, const std::string& Name, int X, int Y, int W,
                        const ui::TNotifyEvent& OnChange, int H = 24);
// A vertical divider that draws only its right edge.
void NewDivider(ui::Panel* P, const std::string& Name, int X, int Y, int W, int H);

// The change handler of every input of the water panels on the form F.
ui::TNotifyEvent ChangeHandler(TVORNForm& F);

// The inputs that the heat-flow and overall-cost panels share: pipe size, conductivity and
// the thickness range, each with its label, into the form members that D names.
void CreateSizeKThicknessInputs(TVORNForm& F, const TWaterCalcDesc& D, ui::Panel* P);

// Fills the pipe-size and conductivity inputs of D's panel for the current unit system: the
// pipe-size caption with its unit, the pipe list, the side's conductivity list, and the
// conductivity and thickness units.
void FillSizeKThicknessInputs(const TWaterCalcDesc& D);
// The Init routine of a panel that has only those inputs (and edits that keep their text).
void InitSizeKThicknessPanel(const TWaterCalcDesc& D);
// The checks of those inputs, in the order of the panel: the companion dialog's temperatures
// on the right side of each other, a pipe size chosen, k and the thickness above 0.
TRefusal SizeKThicknessRefusal(const TWaterCalcDesc& D);

// The course of a 41-point calculation on its screen: Compute gets the companion dialog's
// inputs and the plot's size in pixels and refuses, returning false, what it cannot compute;
// Store then copies its run into the work arrays, which are recorded as D's; the graph page
// follows with its title and header, and Draw draws the axes and curves.
struct TCurveCalc {
  std::function<bool(const TLocalInputs& In, int PW, int PH)> Compute;
  std::function<void()> Store;
  std::function<void(ui::Image& Img, const TGraphPage& P, const TLocalInputs& In)> Draw;
};
void RunCurveCalc(const TWaterCalcDesc& D, const TCurveCalc& C);
// A run's 41 points into the work arrays: CurveX and CurveXPix, and its y series into WorkY and
// WorkYPix (the temperature or the energy arrays).
void StoreCurve41(const TCurve41& X, const TCurve41Pix& XPix, const TCurve41& Y, const TCurve41Pix& YPix,
                  TCurve41& WorkY, TCurve41Pix& WorkYPix);

// Outside (column 2) and inside (column 3) diameter of a pipe-size row, in. or mm.
long double PipeOD(int Row);
long double PipeID(int Row);

// The chiller factor: kW per ton of refrigeration times 0.284; InvalidResult for a refused one.
long double ChillerFactor();
// The currency of the economic inputs.
std::string CurrencyText();
// The cost unit of the read-outs and axes: currency + "/" + length unit + "per year" text.
std::string CostUnitText();

// The energy y axis from 0 to Top (widened by the axis scale, so that 0 .. 0 still scales),
// the x axis exactly 0 .. Xmax. False for an x range that is not positive or a scale that
// cannot be made.
bool MakeEnergyScale(long double Xmax, long double Top, int PW, int PH, TCurveScale& S);

// x ticks of the thickness axes: 1 decimal in inch-pound, none otherwise.
int ThicknessDecimals();

}  // namespace water_panel
