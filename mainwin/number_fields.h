#pragma once
// The number fields of every form, stated once: which control (or which columns of a grid's
// cells) takes a number, of which quantity, and by what name a refusal names it. At start every
// one gets the rule of its kind from the form library (the key and paste filter with the
// edition's decimal comma, the refusal's look); the checks of the screens, the dialogs' OK,
// the settings file and the tests find the fields here.
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine/engine_types.h"
#include "foundation/message_slots.h"
#include "platform/controls.h"

namespace ui {
class Form;
}

// What a field holds; each kind has its range in every unit system.
enum class TNumberKind {
  Temperature,
  Conductivity,
  SurfaceCoef,
  Thickness,    // an insulation thickness
  Diameter,     // a pipe's or a tube's
  RelHumidity,
  WindSpeed,
  PipeLength,
  FlowRate,
  Hours,        // a storage time
  Resistance,
  TankSize,     // a tank's width, height, length or diameter
  Emittance,
  DaysPerYear,
  HoursPerDay,
  Price,        // of energy, per unit
  EnergyContent,
  ChillerPower,  // kW per ton of refrigeration
  Interest,
  Years,
  WaterShare,   // percent of a tank filled with water
  Cost,         // of insulation, per length
};

struct TNumberField {
  const char* Form;
  const char* Control;
  TNumberKind Kind;
  Msg::TSlot Name;          // what a refusal calls it
  // An empty text is no entry at all: nothing is named (a table's unused rows, a calculator
  // that answers what it can). Any other empty field is still to be typed: its refusal line
  // names it, never as refused.
  bool MayBeEmpty = false;
  int FromCol = 0, ToCol = 0;  // a grid: the columns whose cells take the number
  int NotAboveCol = 0;  // a grid: the column of the same row this one's number may not exceed
};

// Every number field of every form, form by form; the water panels' from their descriptions.
const std::vector<TNumberField>& NumberFields();
// The field of a form's control; null when it takes no number.
const TNumberField* NumberFieldOf(const std::string& Form, const std::string& Control);

// The refusal of a field's text, in the edition's language: no number, not fitting the
// field, beyond the range of its quantity in the current unit system, or (NotAboveCol) above
// the number Bound of its row's other cell; empty when taken. An empty field is named as
// still to be typed (unless MayBeEmpty), which the form library shows as no refusal.
std::string NumberRefusalLine(const TNumberField& F, const std::string& Text, bool Fits, int Col, int Row,
                              const std::string& Bound = {});
// The field of the cells of a grid's column; null when they take no number.
const TNumberField* GridFieldOf(const std::string& Form, const std::string& Grid, int Col);
// A number a data file gives the calculations, refused as the cell of the dialog's grid that
// shows it (Form, Grid, Col, Row) refuses it, with that cell's name; empty when taken. The
// tables hold a file's cells cut to 10 characters: a stored text fits when it is no longer,
// and shows whole in that cell.
// Bound: the text of the cell the number may not exceed, for a column that has one.
std::string StoredNumberRefusal(const char* Form, const char* Grid, int Col, int Row, const std::string& Text,
                                const std::string& Bound = {});
// The range of a kind in the current unit system: Low (excluded where LowExcluded) to High.
struct TNumberRange {
  long double Low, High;
  bool LowExcluded;
};
TNumberRange NumberRangeOf(TNumberKind Kind);

// The quantity the unit button converts a kind's fields as; 0 for a kind kept as typed.
TQuantity ConvertedQuantity(TNumberKind Kind);
// A text is judged in the unit system it was typed in. The unit button keeps a refused text as
// it was typed: KeepTypedIn has its field go on judging Text in U for as long as it shows it;
// ForgetTypedIn ends that. TypedInSystem: where the field's Text was typed, if it was kept;
// else Otherwise.
void KeepTypedIn(const TNumberField& F, const std::string& Text, TUnitSystem U);
void ForgetTypedIn(const TNumberField& F);
TUnitSystem TypedInSystem(const TNumberField& F, const std::string& Text, TUnitSystem Otherwise);
// The value a converted field last took (read from the settings file, converted, or typed and
// then left for another text), written in the unit system U as the unit button writes it (as
// it was, in its own system; a text that is no number as it stands): what a save keeps of the
// field while it refuses its text. None before it took one.
std::optional<std::string> LastTakenIn(const TNumberField& F, TUnitSystem U);
// The text the program has just put into a converted field is its value, when it is taken.
void TakeShownValue(const TNumberField& F);
// The text the settings file has just put into a converted field is its value, even refused:
// a save keeps what the file held, in the units written with it, until the user gives another.
void TakeLoadedValue(const TNumberField& F);

// A text and the unit system it is in.
struct TTextInUnits {
  std::string Text;
  TUnitSystem System;
};
// What a converted field holds beside its text: the last value it took, the text its rule read
// last (whether taken, whether the user reached it deleting at its end), and the system of a
// refused text the unit button kept. A dialog's Cancel puts it back with the text.
struct TFieldUnits {
  std::optional<TTextInUnits> Taken, Shown, Kept;
  bool ShownTaken = false, ReachedByDeleting = false;
};
TFieldUnits FieldUnitsOf(const TNumberField& F);
void RestoreFieldUnits(const TNumberField& F, const TFieldUnits& U);

// Every number field of the forms now made takes its rule.
void ApplyNumberFields();

// A dialog's line of its first refused field: red, word-wrapped, shown only while a field
// refuses or is still to be typed, that one named in the dialog's ordinary colour (the form
// library keeps it, ui::Form::SetRefusalLine).
ui::Label* NewRefusalLabel(ui::Control* Parent, const std::string& Name, int X, int Y, int W, int H);
// A dialog's OK with a refused field it can reach: the dialog stays open, the field comes into
// view with the focus, and a message names it and its rule. True when it refused.
bool RefusedOnOK(ui::Form& Dlg);
// The same for a refusal the dialog found itself.
void RefuseOnOK(ui::Form& Dlg, const ui::TFieldRefusal& R);
// What a refusal calls a field, or a cell of a grid's field: "the outside diameter in row 3".
std::string NumberFieldName(const TNumberField& F, int Col, int Row);
// A cell of a data dialog's grid that shows a text of its file cut (field_reader.h): its line
// "... does not fit its field", naming it as the cell's number field does, or (a column that
// takes no number) as Name in its row; of the table Table, where the grid shows one of several.
ui::TFieldRefusal CutCellRefusal(ui::StringGrid& G, int Col, int Row, Msg::TSlot Name, const std::string& Table = {});
// The text a grid's cell gives its table: the cell's own, cut to 10 characters, unless its
// field refuses it; then Kept, the table's value.
std::string TakenCell(const ui::StringGrid& G, int Col, int Row, const std::string& Kept);
