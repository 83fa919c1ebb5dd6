/*
 * Decides whether a water calculation may run on its inputs, and composes the line shown when it
 * may not. An empty TRefusal tests false and means accepted; a filled one carries the control at
 * fault, where there is one, and the text. Checks run in order and the first refusal is returned,
 * so the order decides which message the user sees. Stored table cells are checked by functions
 * returning a line, empty when accepted, which the combo box checks turn into refusals.
 */
#include "mainwin/water/water_checks.h"

#include <algorithm>

#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/number_fields.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_local_dlg.h"

TRefusal NoResultRefusal() { return {nullptr, ProgramText(Msg::RefusedNoResult)}; }

// A row outside 1 to 40 has no cell to check and gives an empty line, which counts as accepted.
// The inside diameter in column 3 is looked at only once column 2 has passed, since its check is
// also given the column 2 value.
std::string PipeDiameterRefusal(int Row, bool Inside) {
  if (Row < 1 || Row > 40) return {};
  const auto& row = PipeSizeTable[PipeTableIndex()][UnitSystemForTables()][Row];
  std::string line = StoredNumberRefusal("ParamDlg", "PpSzStrGrd", 2, Row, row[2]);
  if (line.empty() && Inside) line = StoredNumberRefusal("ParamDlg", "PpSzStrGrd", 3, Row, row[3], row[2]);
  return line;
}

std::string RHCellRefusal(int Slot) {
  if (Slot < 1 || Slot > 10) return {};
  return StoredNumberRefusal("ParamDlg", "RHStrGrd", 1, Slot, RHTable[Slot]);
}

std::string KCellRefusal(TWaterSide S, int Slot) {
  if (Slot < 1 || Slot > 10) return {};
  const bool chill = S == TWaterSide::Chill;
  const auto& table = chill ? KChillTable : KHotTable;
  // Both sides share one grid, chilled values in column 1 and hot ones in column 2, so table and
  // column must be switched together.
  return StoredNumberRefusal("ParamDlg", "kValStrGrd", chill ? 1 : 2, Slot, table[UnitSystemForTables()][Slot]);
}

std::string TsufCellRefusal(int Slot) {
  if (Slot < 1 || Slot > 10) return {};
  return StoredNumberRefusal("ParamDlg", "TsufStrGrd", 1, Slot, TsufTable[UnitSystemForTables()][Slot]);
}

TRefusal ChosenPipeRefusal(ui::ComboBox& PipeSize, bool Inside) {
  if (std::string line = PipeDiameterRefusal(ChosenRow(PipeSize), Inside); !line.empty()) return {&PipeSize, line};
  return {};
}

TRefusal StoredRowsRefusal(ui::ComboBox& From, ui::ComboBox& To, const std::function<std::string(int Row)>& Refusal) {
  // Stops at the first refused row. The refusal names the From box even when the row at fault lies
  // further down the range.
  for (int row : ListRowRange(From, To))
    if (std::string line = Refusal(row); !line.empty()) return {&From, line};
  return {};
}

// Each field's own refusal comes before the test for a given number, and both come before the
// comparison, which would otherwise work on texts that are no numbers.
TRefusal CommonInputsRefusal(TWaterSide S, bool CompareTemperatures) {
  const TWaterLocalDlg* dlg = ScreenForms(S).Dlg;
  if (!dlg) return NoResultRefusal();
  const std::string tdb = dlg->TdbEdit->Text(), top = dlg->TopEdit->Text();
  if (TRefusal r = FieldRefusalOf(*dlg->TdbEdit)) return r;
  if (TRefusal r = FieldRefusalOf(*dlg->TopEdit)) return r;
  if (!NumTextGiven(tdb)) return {dlg->TdbEdit, ProgramText(Msg::RefusedNotANumber, ProgramText(Msg::InputTdb))};
  if (!NumTextGiven(top)) return {dlg->TopEdit, ProgramText(Msg::RefusedNotANumber, ProgramText(Msg::InputTop))};
  if (CompareTemperatures) {
    const long double Tdb = StrToNum(tdb), Top = StrToNum(top);
    const bool chill = S == TWaterSide::Chill;
    // Equal temperatures are refused on both sides: with Tdb and Top both 80, neither 80 > 80 nor
    // 80 < 80 holds.
    if (chill ? !(Tdb > Top) : !(Tdb < Top))
      return {dlg->TdbEdit, ProgramText(chill ? Msg::RefusedNotAbove : Msg::RefusedNotBelow,
                                        ProgramText(Msg::InputTdb), ProgramText(Msg::InputTop))};
  }
  // With method 2 the ha field is not checked here; the wind and emittance parameters are checked
  // in its place.
  if (CoefMethod == 2) return SurfaceCoefParamRefusal();
  return PositiveRefusal(*dlg->haEdit, Msg::Inputha);
}

TRefusal FieldRefusalOf(ui::Control& Input) {
  if (const ui::TFieldRefusal r = ui::FieldRefusal(Input)) return {&Input, r.Line, r.ToBeTyped};
  return {};
}

// Accepts when there is no parameter source or the source does not refuse the text. Once the
// source has refused, the result is never empty: without an edit, or with an edit that reports
// nothing, the general no-result refusal stands in.
TRefusal ParamRefusal(std::string (TParamSource::*Text)() const) {
  const TParamSource* source = GetParamSource();
  if (!source || !source->Refuses(Text)) return {};
  // The dialog's edit shows its text red by its own rule, and says why.
  ui::Edit* edit = ParamEdit(Text);
  const TRefusal r = edit ? FieldRefusalOf(*edit) : TRefusal{};
  if (!r) return NoResultRefusal();
  return r;
}

TRefusal SurfaceCoefParamRefusal() {
  if (CoefMethod != 2) return {};
  if (TRefusal r = ParamRefusal(&TParamSource::WindEdit)) return r;
  // Only the emittance belonging to the current choice is checked, so a bad value in one of the
  // others does not block the calculation.
  switch (EmittanceChoice) {
    case 1: return ParamRefusal(&TParamSource::EmNoJacketEdit);
    case 2: return ParamRefusal(&TParamSource::EmJacketEdit);
    case 3: return ParamRefusal(&TParamSource::EmCusEdit);
    default: return {};
  }
}

TRefusal EnergyPriceParamRefusal() {
  // Collects the texts the chosen energy source needs, then the two Econ texts needed for every
  // source. Prices are thus reported first, and an unlisted source checks the Econ texts alone.
  std::vector<std::string (TParamSource::*)() const> texts;
  switch (EnergySource) {
    case 1: texts = {&TParamSource::SrcElecCostEdit}; break;
    case 2: texts = {&TParamSource::SrcGasCostEdit, &TParamSource::SrcGasEdit}; break;
    case 3: texts = {&TParamSource::SrcOilCostEdit, &TParamSource::SrcOilEdit}; break;
    case 4: texts = {&TParamSource::SrcOthCostEdit}; break;
    default: break;
  }
  texts.push_back(&TParamSource::EconDpYEdit);
  texts.push_back(&TParamSource::EconHpDEdit);
  for (auto text : texts)
    if (TRefusal r = ParamRefusal(text)) return r;
  return {};
}

std::string NotPositiveLine(const std::string& Text, Msg::TSlot Name) {
  // A text without a digit reads as 0, but it is no number to the user.
  const bool digit = std::any_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // A lone minus sign has no digit, so it is reported as not a number rather than as not above 0.
  return ProgramText(NumTextGiven(Text) && digit ? Msg::RefusedNotAbove0 : Msg::RefusedNotANumber,
                     ProgramText(Name));
}

TRefusal PositiveRefusal(ui::Control& Input, Msg::TSlot Name) {
  if (TRefusal r = FieldRefusalOf(Input)) return r;
  const std::string text = Input.Caption();
  if (StrToNum(text) > 0) return {};
  return {&Input, NotPositiveLine(text, Name)};
}

// Index 0 is a real choice, the first item; only a negative index means that nothing is chosen.
TRefusal ChosenRefusal(ui::ComboBox& Box, Msg::TSlot Name) {
  if (Box.ItemIndex() >= 0) return {};
  return {&Box, ProgramText(Msg::RefusedNotChosen, ProgramText(Name))};
}

TRefusal RangeRefusal(ui::ComboBox& From, ui::ComboBox& To, Msg::TSlot Name) {
  if (TRefusal r = ChosenRefusal(From, Name)) return r;
  if (TRefusal r = ChosenRefusal(To, Name)) return r;
  // Both boxes are known to have a choice here, so the indexes can be compared. From 3 to 3 is a
  // valid range of one row; from 4 to 3 is refused.
  if (From.ItemIndex() <= To.ItemIndex()) return {};
  return {&From, ProgramText(Msg::RefusedFromAfterTo, ProgramText(Name))};
}

// Converts without checking, so CommonInputsRefusal has to accept the inputs first. The texts are
// kept beside the numbers read from them, and without a dialog the record is returned as
// initialised.
TLocalInputs ReadLocalInputs(TWaterSide S) {
  const TWaterLocalDlg* dlg = ScreenForms(S).Dlg;
  TLocalInputs in{};
  if (!dlg) return in;
  in.TdbText = dlg->TdbEdit->Text();
  in.TopText = dlg->TopEdit->Text();
  in.haText = dlg->haEdit->Text();
  in.haCaption = dlg->haLabel->Caption();
  in.Tdb = StrToNum(in.TdbText);
  in.Top = StrToNum(in.TopText);
  in.ha = StrToNum(in.haText);
  return in;
}
