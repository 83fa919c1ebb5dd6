#pragma once
// The input checks of the water calculations' change handlers: each says which input it
// refuses and why (Name is the input's message slot), and the numbers of the parameter tables
// a calculation reads, refused as the parameters dialog's cells refuse them.
#include <functional>
#include <string>

#include "foundation/message_slots.h"
#include "mainwin/water/water_calc_ids.h"
#include "platform/controls.h"

struct TParamSource;

// The first input a calculation refuses and the rule it breaks, as the line the screen shows;
// an empty Line accepts the inputs.
struct TRefusal {
  ui::Control* Input = nullptr;  // its text turns red; null where no one input is at fault
  std::string Line;
  // Input is an empty field, still to be typed: the calculation waits for it, and the line
  // names it in the screen's ordinary colour, never red (ui::TFieldRefusal::ToBeTyped).
  bool ToBeTyped = false;
  explicit operator bool() const { return !Line.empty(); }
  // The input whose text a screen shows red: none for one still to be typed.
  const ui::Control* RedInput() const { return ToBeTyped ? nullptr : Input; }
};
// A refusal with the line "no result follows from these inputs": each input is accepted, but
// the calculation cannot be carried out with them.
TRefusal NoResultRefusal();

// A number of the parameter tables that a calculation reads, refused as the parameters dialog's cell
// that shows it refuses it (its rule and its name, number_fields.h): a hand-edited file gives
// what no one could type. Empty when taken, and for a row beyond the table.
std::string PipeDiameterRefusal(int Row, bool Inside);  // the outside one; Inside: both
std::string RHCellRefusal(int Slot);
std::string KCellRefusal(TWaterSide S, int Slot);
std::string TsufCellRefusal(int Slot);
// The chosen pipe row's diameters (Inside: both), marking the list.
TRefusal ChosenPipeRefusal(ui::ComboBox& PipeSize, bool Inside);
// The first refused one of the rows a list's items From..To stand for, marking From.
TRefusal StoredRowsRefusal(ui::ComboBox& From, ui::ComboBox& To, const std::function<std::string(int Row)>& Refusal);

// TdbEdit and TopEdit given (NumTextGiven); with CompareTemperatures the line on the right side of the
// room air (chilled: Tdb > Top, hot: Tdb < Top); unless CoefMethod is 2, ha > 0.
TRefusal CommonInputsRefusal(TWaterSide S, bool CompareTemperatures);
TRefusal RangeRefusal(ui::ComboBox& From, ui::ComboBox& To, Msg::TSlot Name);
TRefusal ChosenRefusal(ui::ComboBox& Box, Msg::TSlot Name);
// A number that must be above 0, read from the input's text (edit or list); first what the
// input's own field refuses.
TRefusal PositiveRefusal(ui::Control& Input, Msg::TSlot Name);
// What a number field refuses of its own text (number_fields.h): no number, one that does not
// fit its field, one beyond the range of its quantity; or its empty text, still to be typed.
TRefusal FieldRefusalOf(ui::Control& Input);
// A text of the parameters dialog that a calculation reads, refused by the parameter source:
// its edit, with its field's line.
TRefusal ParamRefusal(std::string (TParamSource::*Text)() const);
// Under ASTM C680 (CoefMethod 2): the wind speed and the chosen emittance.
TRefusal SurfaceCoefParamRefusal();
// The price of one kWh of the energy source (and its energy content), the days and hours.
TRefusal EnergyPriceParamRefusal();
// The line for a text that is no number, or one not above 0.
std::string NotPositiveLine(const std::string& Text, Msg::TSlot Name);

// Tdb, Top and ha of a screen's companion dialog, read now.
struct TLocalInputs {
  long double Tdb, Top, ha;
  std::string TdbText, TopText, haText, haCaption;
};
TLocalInputs ReadLocalInputs(TWaterSide S);
