#pragma once
// A water calculation driven on its screen as a user drives it: the companion dialog's
// inputs typed, the calculation's button pressed, the panel's lists chosen and edits typed,
// and a check that the screen computed it.
#include <string>

#include "tests/mainwin/watercalc_support.h"

namespace watercalc_test {

// What the user gives; UsualInputs holds a usual case (SI units; chilled: room 30 °C, water
// 7 °C, RH 70; hot: room 20 °C, water 80 °C, surface 45 °C; ha 8; DN50 and the third
// conductivity; 50 mm, or 100 mm where the cost is optimised).
struct TDriveInputs {
  std::string Tdb, Top, Ha = "8";
  int PipeItem = 8, KItem = 3;
  std::string Second;  // the RH or surface-temperature list of the surface-temperature panels
  std::string Thickness;
  std::string Length = "2000", Flow = "0.5";
  int Hours = 12;
  std::string Interest = "8", Years = "3";
};
TDriveInputs UsualInputs(TWaterCalc C);

// The family calculations take the usual inputs, their fixed list's value and the ranges of
// pipe sizes 5..18 and slots 3..6. The economic inputs must be in place for the cost pages.
void Drive(TWaterCalc C);
void Drive(TWaterCalc C, const TDriveInputs& In);
// The same inputs given, whether the calculation computes with them or refuses them.
void Enter(TWaterCalc C, const TDriveInputs& In);

// The family ranges by list item: pipe sizes From..To, list slots From..To.
void ChooseFamilyRanges(TWaterCalc C, int PipeFrom, int PipeTo, int SlotFrom, int SlotTo);

// The thickness edit (or length edit, or hours bar) that gives a page its x maximum.
void SetXMax(TWaterCalc C, const std::string& Value);

}  // namespace watercalc_test
