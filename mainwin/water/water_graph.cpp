/*
 * Provides what the water calculations share, from checking the inputs to reading values off the
 * finished graph. A changed input reaches WaterCalcChange, which either runs the calculation or
 * draws the reason for refusing it. A calculation that succeeds fills the shared work arrays and
 * then calls RecordWaterCalc, which notes the inputs they belong to; the read-out asks
 * WaterArraysHold before using them. The list helpers carry table rows along with the texts,
 * because empty table cells are left out of the lists. Scales give pixel offsets from the plot's
 * lower left corner, which the drawing and the read-out add to the same frame.
 */
#include "mainwin/water/water_graph.h"

#include <algorithm>
#include <cmath>

#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/number_fields.h"

// Returns the flag itself, not a copy, so callers set it by assigning to the result.
bool& ReadyFlag(TWaterCalcIndex C) { return WaterCalcDesc(C).Ready; }

namespace {
// There is one saved flag per screen, not one per calculation.
bool& SavedReadyOf(TWaterCalc C) { return SideOf(C) == TWaterSide::Chill ? SavedChillReady : SavedHotReady; }
}  // namespace

// Each call needs its RestorePanelReady before the next save on the same side. A second save in
// between would overwrite the kept flag, and if it is for the same calculation, it would keep
// false and leave the panel dead.
void SavePanelReady(TWaterCalc C) {
  SavedReadyOf(C) = ReadyFlag(C);
  ReadyFlag(C) = false;
}

void RestorePanelReady(TWaterCalc C) { ReadyFlag(C) = SavedReadyOf(C); }

// Looked up anew on each call, since the form and the dialogs come into being at different times.
// Any of the three pointers can be null, and the callers test those they use.
TWaterScreenForms ScreenForms(TWaterSide S) {
  if (S == TWaterSide::Chill)
    return {VORNForm ? VORNForm->ChillPanel : nullptr, VORNForm ? VORNForm->ChillImage : nullptr, ChillLocalDlg};
  return {VORNForm ? VORNForm->HotPanel : nullptr, VORNForm ? VORNForm->HotImage : nullptr, HotLocalDlg};
}

// ---------------------------------------------------------------------------------------------
// The record of what the work arrays hold.

namespace {

// The choices and the factors of the parameters dialog that the engine reads.
void AppendParameterTexts(std::vector<std::string>& T) {
  // The choices count as inputs as well: switching one in the parameters dialog changes the
  // results although no field of the panel has changed.
  for (int v : {int(PipeType), int(CoefMethod), int(SurfaceShape), int(EmittanceChoice), int(EnergySource)})
    T.push_back(std::to_string(v));
  for (TParamTextReader text : CalcParamTexts) T.push_back(ParamText(text));
}

}  // namespace

// Lists everything the results of C depend on as texts, in a fixed order: the dialog's three
// edits, the panel's inputs, then the parameters. RecordWaterCalc stores this list and
// WaterArraysHold builds it again, so an input missing here could change without the old results
// being noticed as stale. Without a form or with a C out of range it is empty.
std::vector<std::string> WaterInputTexts(TWaterCalc C) {
  std::vector<std::string> t;
  if (!VORNForm || int(C) < 0 || int(C) >= WaterCalcCount) return t;
  const TWaterSide S = SideOf(C);
  if (const TWaterLocalDlg* dlg = ScreenForms(S).Dlg)
    t = {dlg->TdbEdit->Text(), dlg->TopEdit->Text(), dlg->haEdit->Text()};
  for (int i = 0; i < WaterInputCount; ++i) {
    // A null pointer fails all three casts and adds nothing.
    const ui::Control* c = WaterInputControl(C, TWaterInput(i));
    if (const auto* e = dynamic_cast<const ui::Edit*>(c)) {
      t.push_back(e->Text());
    } else if (const auto* b = dynamic_cast<const ui::ComboBox*>(c)) {
      // A list gives both its text and its index, so that a typed text differs from the same text
      // chosen as an item.
      t.push_back(b->Text());
      t.push_back(std::to_string(b->ItemIndex()));
    } else if (const auto* k = dynamic_cast<const ui::TrackBar*>(c)) {
      t.push_back(std::to_string(k->Position()));
    }
  }
  AppendParameterTexts(t);
  return t;
}

// To be called once the work arrays are filled, while the inputs still stand as they were read. It
// also ends an earlier refusal: its line is forgotten and, with no control named, each input
// returns to the normal text colour.
void RecordWaterCalc(TWaterCalc C) {
  WorkRecord = {C, UnitSystem, WaterInputTexts(C)};
  WorkRefusal = {};
  MarkRefusedInput(WaterInputControls(C), nullptr);
}

bool WaterArraysHold(TWaterCalc C) {
  // The calculation first: the texts are gathered only for the one the record names.
  return WorkRecord.Calc == C && WorkRecordHolds(C, WaterInputTexts(C));
}

// Names no input, so no field turns red; for results that fail although no single input is to
// blame.
TRefusal NoResultRefusal() { return {nullptr, ProgramText(Msg::RefusedNoResult)}; }

// The record goes first, so that arrays left by an earlier calculation are no longer read out
// under the new picture. Then the refused input is marked and the reason is drawn. An empty Why,
// as when a calculation fails on its own way, gets the general line. Without an image the record
// and the marks are still brought up to date.
void RefuseWaterCalc(TWaterCalc C, const TRefusal& Why) {
  WorkRecord = {};
  WorkRefusal = {C, Why ? Why.Line : ProgramText(Msg::RefusedNoResult)};
  MarkRefusedInput(WaterInputControls(C), Why.Input);
  if (ui::Image* img = ScreenForms(SideOf(C)).Image) {
    BeginScreenPicture(*img);
    DrawRefusalLine(*img, WorkRefusal.Line);
  }
}

// Why has been worked out by the caller already; this only decides what follows from it. Calc may
// still refuse by itself, as the family calculation does when its results give no scale.
void WaterCalcChange(TWaterCalc C, const TRefusal& Why, const std::function<void()>& Calc) {
  if (!ReadyFlag(C)) return;
  if (!Why)
    Calc();
  else
    RefuseWaterCalc(C, Why);
}

// At most one input ends up red, and the mark moves with the refusal because the others are reset
// in the same pass. Null entries are passed over by the casts.
void MarkRefusedInput(const std::vector<ui::Control*>& Inputs, const ui::Control* Refused) {
  for (ui::Control* c : Inputs) {
    // Only a text turns red (not the time bar).
    if (!dynamic_cast<ui::Edit*>(c) && !dynamic_cast<ui::ComboBox*>(c)) continue;
    const ui::TColor colour = c == Refused ? ui::clRed : InputTextColour;
    // A control that has the right colour already is left untouched.
    if (c->Font().color != colour) c->SetFontColor(colour);
  }
}

// Entries may be null, so a user of this list has to test them, as the casts in MarkRefusedInput
// do.
std::vector<ui::Control*> WaterInputControls(TWaterCalc C) {
  std::vector<ui::Control*> all;
  if (TWaterLocalDlg* dlg = ScreenForms(SideOf(C)).Dlg) all = {dlg->TdbEdit, dlg->TopEdit, dlg->haEdit};
  for (int i = 0; i < WaterInputCount; ++i) all.push_back(WaterInputControl(C, TWaterInput(i)));
  return all;
}

void DrawRefusalLine(ui::Image& Img, const std::string& Line) {
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  std::int32_t X1 = 0, X2 = 0, Y = 0, S = 0;
  GetScreenTextLayout(X1, X2, Y, S);
  // Long words of an edition get a smaller face, down to 6 points, rather than being cut.
  std::uint16_t size = std::uint16_t(FontSize + 2);
  SetImageFont(Img, FontNames[2], size, ui::clRed, 0);
  // The line has to fit the plot's width less one font size on either side: 500 - 20 = 480 pixels
  // for a plot 500 wide at font size 10, starting from size 12. At size 6 the loop ends even if
  // the line is still too long.
  while (size > 6 && Img.Canvas().TextWidth(Line) > R - L - 2 * FontSize)
    SetImageFont(Img, FontNames[2], --size, ui::clRed, 0);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  // In the title's place, above the plot: the companion dialog and the R-value dialog stand
  // in the middle of the screen, over the plot's centre.
  DrawImageText(Img, 1, 2, (L + R) / 2, Y, Line);
}

// ---------------------------------------------------------------------------------------------
// Lists.

namespace {

// Keeps empty cells, so that position i of the result is table row i + 1.
template <class Table>
TCellList CellsOf(const Table& T) {
  TCellList cells;
  for (const auto& c : T) cells.push_back(c);
  return cells;
}

}  // namespace

TCellList PipeNameCells() {
  TCellList cells;
  const auto& table = PipeSizeTable[PipeTableIndex()][UnitSystemForTables()];
  for (int r = 1; r <= 40; ++r) cells.push_back(table[r][1]);
  return cells;
}
TCellList RHCells() { return CellsOf(RHTable); }

// A row outside 1 to 40, such as the 0 that ChosenRow gives for no choice, is not refused here; a
// missing choice has to be caught by ChosenRefusal or RangeRefusal. The inside diameter is looked
// at only once the outside one has passed, since it is checked together with it.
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

// The chilled-water and hot-water values have tables of their own, but share one grid in the
// dialog: columns 1 and 2. The column passed on must match the table that is read.
std::string KCellRefusal(TWaterSide S, int Slot) {
  if (Slot < 1 || Slot > 10) return {};
  const bool chill = S == TWaterSide::Chill;
  const auto& table = chill ? KChillTable : KHotTable;
  return StoredNumberRefusal("ParamDlg", "kValStrGrd", chill ? 1 : 2, Slot, table[UnitSystemForTables()][Slot]);
}

std::string TsufCellRefusal(int Slot) {
  if (Slot < 1 || Slot > 10) return {};
  return StoredNumberRefusal("ParamDlg", "TsufStrGrd", 1, Slot, TsufTable[UnitSystemForTables()][Slot]);
}

// Refuses nothing while no size is chosen, so it does not replace ChosenRefusal.
TRefusal ChosenPipeRefusal(ui::ComboBox& PipeSize, bool Inside) {
  if (std::string line = PipeDiameterRefusal(ChosenRow(PipeSize), Inside); !line.empty()) return {&PipeSize, line};
  return {};
}

// Stops at the first bad row, and marks the "from" list even when that row lies further along the
// range. An unchosen or reversed range has no rows and so passes.
TRefusal StoredRowsRefusal(ui::ComboBox& From, ui::ComboBox& To, const std::function<std::string(int Row)>& Refusal) {
  for (int row : ListRowRange(From, To))
    if (std::string line = Refusal(row); !line.empty()) return {&From, line};
  return {};
}
TCellList KChillCells() { return CellsOf(KChillTable[UnitSystemForTables()]); }
TCellList KHotCells() { return CellsOf(KHotTable[UnitSystemForTables()]); }
TCellList TsufCells() { return CellsOf(TsufTable[UnitSystemForTables()]); }

namespace {

// The items a list is filled with, each with the table row it came from.
using TListItems = std::vector<std::pair<std::string, int>>;

// Cells "a", "", "c" become the items (a, 1) and (c, 3): item index 1 stands for table row 3,
// which is why the row has to travel with the text.
TListItems ItemsOf(const TCellList& Cells) {
  TListItems items;
  for (std::size_t i = 0; i < Cells.size(); ++i)
    if (!Cells[i].empty()) items.emplace_back(Cells[i], int(i) + 1);
  return items;
}

// A list that already holds the items keeps them, and choosing its remembered index again
// leaves its text as clearing and refilling it would (a typed text that is no item goes).
void SetListItems(ui::ComboBox& Box, const TListItems& Items) {
  // The index is read before the items are replaced. With 5 new items a choice of 7 becomes 4; no
  // choice (-1) stays none, and an empty list turns any choice into -1.
  const int index = Box.ItemIndex(), count = int(Items.size());
  // A choice beyond a list that came back shorter takes its last entry, not none.
  const int chosen = index >= count ? count - 1 : index;
  if (!Box.HoldsItems(Items))
    Box.SetItems(Items, chosen);
  else
    Box.SetItemIndex(chosen);
}

}  // namespace

void FillTableList(ui::ComboBox& Box, const TCellList& Cells) { SetListItems(Box, ItemsOf(Cells)); }

// The text is saved beforehand, because filling the list drops a text that is no item. It is put
// back only if there is still no choice afterwards, so it cannot override an item.
void FillKList(ui::ComboBox& Box, const TCellList& Cells) {
  const std::string typed = Box.ItemIndex() < 0 ? Box.Text() : std::string();
  FillTableList(Box, Cells);
  if (!typed.empty() && Box.ItemIndex() < 0) Box.SetText(typed);
}

// To gets the items and rows of From but keeps its own choice, as far as that still exists.
void CopyListItems(ui::ComboBox& To, const ui::ComboBox& From) {
  TListItems items;
  for (int i = 0; i < From.ItemCount(); ++i) items.emplace_back(From.Item(i), From.ItemData(i));
  SetListItems(To, items);
}

// Returns 0 for "no row", which works because table rows start at 1. An item without a positive
// row number is taken to stand at its own position: index 4 is row 5.
int ListRow(const ui::ComboBox& Box, int ItemIndex) {
  if (ItemIndex < 0 || ItemIndex >= Box.ItemCount()) return 0;
  const int row = Box.ItemData(ItemIndex);
  return row > 0 ? row : ItemIndex + 1;
}

int ChosenRow(const ui::ComboBox& Box) { return ListRow(Box, Box.ItemIndex()); }

// Both ends are included, so equal indexes give one row. The rows come from From alone, and an
// index beyond its items yields 0 and is left out; To must therefore hold the same items.
std::vector<int> ListRowRange(const ui::ComboBox& From, const ui::ComboBox& To) {
  std::vector<int> rows;
  const int first = From.ItemIndex(), last = To.ItemIndex();
  if (first < 0 || last < first) return rows;
  for (int i = first; i <= last; ++i)
    if (const int r = ListRow(From, i)) rows.push_back(r);
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Input checks.

bool IsPlottable(long double V) { return std::isfinite(V) && V != InvalidResult; }

bool PositiveNumber(const std::string& Text) { return StrToNum(Text) > 0; }

// Checks the inputs each calculation of a screen shares, in this order: the fields' own rules,
// then whether numbers are given, then, on request, how the two temperatures compare, and last the
// surface coefficient.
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
    // Chilled water needs Tdb above Top and hot water below it; equal temperatures are refused on
    // both sides. The negated comparison also refuses a value that is not a number.
    if (chill ? !(Tdb > Top) : !(Tdb < Top))
      return {dlg->TdbEdit, ProgramText(chill ? Msg::RefusedNotAbove : Msg::RefusedNotBelow,
                                        ProgramText(Msg::InputTdb), ProgramText(Msg::InputTop))};
  }
  // With method 2 the typed ha is not used, so only the parameters that stand in for it are
  // checked.
  if (CoefMethod == 2) return SurfaceCoefParamRefusal();
  return PositiveRefusal(*dlg->haEdit, Msg::Inputha);
}

TRefusal FieldRefusalOf(ui::Control& Input) {
  if (const ui::TFieldRefusal r = ui::FieldRefusal(Input)) return {&Input, r.Line};
  return {};
}

// The parameter source decides whether the text is refused, and the dialog's edit supplies the
// line shown. If there is no edit, or it has no complaint of its own, the refusal still stands,
// with the general line and no field to mark.
TRefusal ParamRefusal(std::string (TParamSource::*Text)() const) {
  const TParamSource* source = GetParamSource();
  if (!source || !source->Refuses(Text)) return {};
  // The dialog's edit shows its text red by its own rule, and says why.
  ui::Edit* edit = ParamEdit(Text);
  const ui::TFieldRefusal r = edit ? ui::FieldRefusal(*edit) : ui::TFieldRefusal{};
  if (!r) return NoResultRefusal();
  return {edit, r.Line};
}

// Only the emittance field that belongs to the current choice is checked, so a bad number in one
// of the others does not block the calculation.
TRefusal SurfaceCoefParamRefusal() {
  if (CoefMethod != 2) return {};
  if (TRefusal r = ParamRefusal(&TParamSource::WindEdit)) return r;
  switch (EmittanceChoice) {
    case 1: return ParamRefusal(&TParamSource::EmNoJacketEdit);
    case 2: return ParamRefusal(&TParamSource::EmJacketEdit);
    case 3: return ParamRefusal(&TParamSource::EmCusEdit);
    default: return {};
  }
}

// Only the fields of the chosen energy source are checked; gas and oil have two, the others one.
// The two Econ fields count for each source, so they are added after the switch.
TRefusal EnergyPriceParamRefusal() {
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

// Chooses between two reasons: a text such as "-" has no digit and is called no number, while a
// number that was read but is not positive gets the line that it must be above 0.
std::string NotPositiveLine(const std::string& Text, Msg::TSlot Name) {
  // A text without a digit reads as 0, but it is no number to the user.
  const bool digit = std::any_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return ProgramText(NumTextGiven(Text) && digit ? Msg::RefusedNotAbove0 : Msg::RefusedNotANumber,
                     ProgramText(Name));
}

// The field's own rule comes first, since its line is more exact than the general one. The text is
// read through Caption because Input can be an edit or a list.
TRefusal PositiveRefusal(ui::Control& Input, Msg::TSlot Name) {
  if (TRefusal r = FieldRefusalOf(Input)) return r;
  const std::string text = Input.Caption();
  if (PositiveNumber(text)) return {};
  return {&Input, NotPositiveLine(text, Name)};
}

TRefusal ChosenRefusal(ui::ComboBox& Box, Msg::TSlot Name) {
  if (Box.ItemIndex() >= 0) return {};
  return {&Box, ProgramText(Msg::RefusedNotChosen, ProgramText(Name))};
}

// Both choices must be tested before the comparison: an unchosen "from" has index -1 and would
// otherwise pass as lying before any "to". Equal ends are allowed and mean a single entry.
TRefusal RangeRefusal(ui::ComboBox& From, ui::ComboBox& To, Msg::TSlot Name) {
  if (TRefusal r = ChosenRefusal(From, Name)) return r;
  if (TRefusal r = ChosenRefusal(To, Name)) return r;
  if (From.ItemIndex() <= To.ItemIndex()) return {};
  return {&From, ProgramText(Msg::RefusedFromAfterTo, ProgramText(Name))};
}

// Keeps the texts beside the numbers, so that the page header can show the inputs as they were
// typed. Without the dialog it returns zeros and empty texts.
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

// ---------------------------------------------------------------------------------------------
// The graph page.

TGraphPage BeginGraphPage(ui::Image& Img, std::int16_t Mode, const std::string& Title) {
  // The background comes first, since it would cover anything drawn earlier. The title is set two
  // sizes larger; afterwards the normal graph font is selected, and the header and axes drawn next
  // count on finding it.
  TGraphPage P{};
  BeginScreenPicture(Img);
  GetScreenTextLayout(P.X1, P.X2, P.Y, P.S);
  GetPlotFrame(Mode, P.L, P.T, P.R, P.B);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImageFont(Img, FontNames[1], std::uint16_t(FontSize + 2), ui::clBlue, 0);
  DrawImageText(Img, 0, 2, P.X1, P.Y, Title);
  SetImageFont(Img, FontNames[2], FontSize, ui::clBlue, 0);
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

// Pipe table 2 is labelled in the units of system 1 whatever system is chosen; the other tables
// follow the choice.
const std::string& PipeSizeUnit() { return PipeTableIndex() == 2 ? UnitLabels[1][Qty::Thickness] : Unit(Qty::Thickness); }

// With method 2 the typed number has no part in the result, so the name of the method is shown in
// its place.
std::string SurfaceCoefText(const std::string& Caption, const std::string& TypedText) {
  if (CoefMethod == 2) return Caption + " " + CoefMethodNames[2];
  return Caption + " " + TypedText + " " + Unit(Qty::SurfaceCoef);
}

std::string UnitDecimals(long double V, int EngDecimals, int OtherDecimals) {
  return FmtNum(0, std::uint16_t(UnitSystem == 1 ? EngDecimals : OtherDecimals), V);
}

std::string TemperatureText(long double T) { return UnitDecimals(T, 0, 1) + Unit(Qty::Temperature); }

// ---------------------------------------------------------------------------------------------
// The 41-point curve graph.

bool MakeCurveScale(long double Xmax, long double YMin, long double YMax, int PW, int PH, TCurveScale& S) {
  // The comparisons are written negated so that a value that is not a number is refused as well.
  // YMax must lie above YMin, or the division for YScale below would have no height to work with.
  if (!std::isfinite(Xmax) || !(Xmax > 0) || PW <= 0 || PH <= 0) return false;
  if (!std::isfinite(YMin) || !std::isfinite(YMax) || !(YMax > YMin)) return false;
  // Built in a local copy: on failure S keeps what it held.
  TCurveScale s;
  s.Xmax = Xmax;
  // CalcAxisScale may move the limits it is given, so it gets copies for the x axis and only the
  // step is used. The axis ends exactly at Xmax: with PW = 550 and Xmax = 2 a unit is 275 pixels
  // wide.
  long double x0 = 0, x1 = Xmax;
  s.XStep = CalcAxisScale(x0, x1);
  s.XScale = PW / Xmax;
  s.YMin = YMin;
  s.YMax = YMax;
  // Here the moved limits are wanted, as the y axis is to end on ticks. YScale must be taken after
  // this call, from the new limits, or the curve would not fit the grid.
  s.YStep = CalcAxisScale(s.YMin, s.YMax);
  if (!(s.YMax > s.YMin) || !(s.YStep > 0) || !(s.XStep > 0)) return false;
  s.YScale = PH / (s.YMax - s.YMin);
  if (!std::isfinite(s.XScale) || !std::isfinite(s.YScale)) return false;
  S = s;
  return true;
}

// Offsets count from the frame's left edge and, for y, upwards from its bottom, so drawing adds
// the one to P.L and subtracts the other from P.B. With YMin = 10 and YScale = 4, a value of 35
// lies (35 - 10) * 4 = 100 pixels up.
std::int32_t XOffset(const TCurveScale& S, long double X) { return Round(X * S.XScale); }
std::int32_t YOffset(const TCurveScale& S, long double Y) { return Round((Y - S.YMin) * S.YScale); }

void ScaleCurve41(const TCurveScale& S, const TCurve41& X, const TCurve41& Y, TCurve41Pix& XPix,
                  TCurve41Pix& YPix) {
  // The arrays run from 0 to 40, 41 points. If either value is missing, both pixels get the mark,
  // so a point is never half valid.
  for (int i = 0; i <= 40; ++i) {
    const bool plotted = IsPlottable(X[i]) && IsPlottable(Y[i]);
    XPix[i] = plotted ? XOffset(S, X[i]) : NoPointPixel;
    YPix[i] = plotted ? YOffset(S, Y[i]) : NoPointPixel;
  }
}

// Works whichever temperature is higher, and takes both margins from the hotter one. For 30 and 10
// the range is 10 - 1.5 = 8.5 up to 33.
void TemperatureRange(long double Tdb, long double Top, long double& YMin, long double& YMax) {
  const long double hot = Tdb > Top ? Tdb : Top, cold = Tdb > Top ? Top : Tdb;
  YMin = cold - 0.05L * hot;
  YMax = 1.1L * hot;
}

namespace {
// The screens reach each tick by adding the step, as their graphs were laid out with: the
// printed pages' product differs in the last bits and so, at a half pixel, by a pixel.
constexpr TTickStepping ScreenTicks = TTickStepping::Added;
}  // namespace

void DrawCurveAxes(ui::Image& Img, const TGraphPage& P, const TCurveScale& S, int XDecimals, int YDecimals,
                   const std::string& YUnit) {
  // The grid lines are drawn first and the frame last, so that the black frame covers their ends.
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
  DrawGraphFrame(Img, P);
}

// S.X is indexed by position in Columns, unlike the X of DrawColumnGrid, which goes by table row.
// S is filled along the way, so after false its contents must not be used.
bool ScaleColumnGraph(const std::vector<int>& Curves, const std::vector<int>& Columns, long double W, long double H,
                      bool WholePixels, const TColumnPoint& Point, TColumnScale& S) {
  const std::size_t n = Columns.size();
  S.X.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // Five columns on a width of 500 stand at 0, 125, 250, 375 and 500. A single one goes to the
    // middle, which also avoids dividing by n - 1 = 0.
    const long double x = n == 1 ? W / 2 : static_cast<long double>(i) * W / static_cast<long double>(n - 1);
    S.X[i] = !WholePixels ? x : n == 1 ? Trunc(x) : Round(x);
  }
  long double largest = 0, v = 0;
  // Only points that Point accepts count, so one without a result cannot stretch the axis. The
  // start value of 0 means that negative values don't count either.
  for (int s : Curves)
    for (int c : Columns)
      if (Point(s, c, v) && v > largest) largest = v;
  // From 0, which CalcAxisScale keeps; only the top moves up to the tick grid.
  long double bottom = 0;
  // A tenth of headroom above the highest point, before the top is moved to a tick. The tests that
  // follow refuse a scale whose top is not above 0.
  S.Top = 1.1L * largest;
  S.Step = CalcAxisScale(bottom, S.Top);
  if (!(W > 0) || !(H > 0) || !std::isfinite(S.Top) || !(S.Top > 0) || !(S.Step > 0)) return false;
  S.Factor = H / S.Top;
  return std::isfinite(S.Factor);
}

int DrawColumnGrid(ui::Image& Img, const TGraphPage& P, const TCellList& Names, const std::vector<int>& Columns,
                   const TArray1<std::int32_t, 1, 40>& X, bool TwoLines, long double Top, long double Step,
                   long double YFactor, int Decimals) {
  SetImagePen(Img, ui::clSilver, ui::TPenStyle::Dot, 1);
  for (int c : Columns) {
    const int x = P.L + X[c];
    // With two lines, odd table rows go three font sizes below the frame and even ones a single
    // size.
    DrawImageText(Img, 1, 0, x, P.B + (TwoLines && c % 2 == 1 ? 3 : 1) * FontSize, Names[std::size_t(c - 1)]);
    DrawImageLine(Img, x, P.T, x, P.B, ui::clSilver);
  }
  // Ends as the offset of the topmost tick, which the caller uses to place the unit above that
  // tick's label.
  int lastY = 0;
  ForEachTick(0, Top, Step, [&](long double v) {
    lastY = Round(v * YFactor);
    DrawImageText(Img, 2, 1, P.L - FontSize, P.B - lastY, TickLabel(v, Decimals, Step));
    DrawImageLine(Img, P.L, P.B - lastY, P.R, P.B - lastY, ui::clSilver);
  }, ScreenTicks);
  return lastY;
}

void DrawGraphFrame(ui::Image& Img, const TGraphPage& P) {
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 3);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  DrawImageRect(Img, P.L, P.T, P.R, P.B, ui::clBlack);
}

// YOff is an offset up from the plot's bottom, as YOffset gives it. LabelAbove lets the caller
// keep the label off a curve or another line nearby.
void DrawReferenceLine(ui::Image& Img, const TGraphPage& P, std::int32_t YOff, const std::string& Label,
                       bool LabelAbove) {
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImagePen(Img, ui::clRed, ui::TPenStyle::Solid, 2);
  const int y = P.B - YOff;
  DrawImageLine(Img, P.L, y, P.R, y, ui::clRed);
  DrawImageText(Img, 0, 2, P.X2, LabelAbove ? y - FontSize / 2 : y + 2 * FontSize, Label);
}

namespace {
// The mark for a missing point is larger than any offset of a real one, so a plain comparison
// tells them apart.
bool PointPlotted(const TCurve41Pix& XPix, const TCurve41Pix& YPix, int i) {
  return XPix[i] < NoPointPixel && YPix[i] < NoPointPixel;
}
}  // namespace

// The lines come before the dots, so that the dots lie on top. A line is drawn only between two
// neighbouring points that both exist; a single point between gaps still shows as a dot.
void DrawCurve41(ui::Image& Img, const TGraphPage& P, const TCurve41Pix& XPix, const TCurve41Pix& YPix) {
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  for (int i = 1; i <= 40; ++i)
    if (PointPlotted(XPix, YPix, i - 1) && PointPlotted(XPix, YPix, i))
      DrawImageLine(Img, P.L + XPix[i - 1], P.B - YPix[i - 1], P.L + XPix[i], P.B - YPix[i], ui::clBlack);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
  SetImageBrush(Img, ui::clAqua, ui::TBrushStyle::Solid);
  for (int i = 0; i <= 40; ++i)
    if (PointPlotted(XPix, YPix, i)) DrawImageDot(Img, P.L + XPix[i], P.B - YPix[i], FontSize / 2);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
}

// ---------------------------------------------------------------------------------------------
// Read-out.

int PointDistance(int X1, int Y1, int X2, int Y2) {
  // Squared as long long, because the square of a large pixel distance would not fit an int.
  // Offsets of 3 and 4 give a distance of 5.
  const long long dx = X2 - X1, dy = Y2 - Y1;
  return Round(std::sqrt(static_cast<long double>(dx * dx + dy * dy)));
}

// Keeps the nearest point over any number of calls; on a tie the earlier one stays. The label is
// built only when a point takes the lead, so most points cost no text formatting.
void TReadOut::Measure(int Px, int Py, const std::function<std::string()>& Label) {
  const int d = PointDistance(X, Y, Px, Py);
  if (d >= Best) return;
  Best = d;
  Found = true;
  PX = Px;
  PY = Py;
  Text = Label();
}

// Uses the mode 2 frame, so the curve must have been drawn on a page begun with mode 2; otherwise
// the marker would miss the points.
void MeasureCurve41(TReadOut& RO, const TCurve41Pix& XPix, const TCurve41Pix& YPix,
                    const std::function<std::string(int)>& Label) {
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  for (int i = 0; i <= 40; ++i)
    if (PointPlotted(XPix, YPix, i)) RO.Measure(L + XPix[i], B - YPix[i], [&] { return Label(i); });
}

void ShowReadOut(ui::Shape& Shape, ui::Label& Label, const ui::Image& Image, const TReadOut& RO) {
  // The marker shows only when the mouse is within half its width: a 12 pixel marker appears at a
  // distance of 6 and is hidden at 7.
  if (!RO.Found || Shape.Width() / 2 < RO.Best) {
    Shape.SetVisible(false);
    Label.SetVisible(false);
    return;
  }
  // Set before the label is placed, since its width and height, which follow from the text, are
  // used for centring below.
  Label.SetCaption(RO.Text);
  // Image pixels to the pixels of the screen panel the marker and the label lie on.
  const int x = RO.PX + Image.Left(), y = RO.PY + Image.Top();
  Shape.SetLeft(x - Shape.Width() / 2);
  Shape.SetTop(y - Shape.Height() / 2);
  Shape.SetVisible(true);
  Shape.BringToFront();
  Label.SetLeft(x - Label.Width() / 2);
  // Leaves half the label's height free between label and point: a label 20 pixels high starts 30
  // pixels above the point.
  Label.SetTop(y - Round(1.5L * Label.Height()));
  Label.SetVisible(true);
  Label.BringToFront();
}

// Each new picture starts here. The marker and label are controls lying over the image, so
// painting would not remove them; they are hidden first, or they would go on pointing at a value
// of the old graph.
void BeginScreenPicture(ui::Image& Img) {
  if (VORNForm) {
    TVORNForm& f = *VORNForm;
    const struct {
      const ui::Image* Image;
      ui::Shape* Shape;
      ui::Label* Label;
    } readOuts[] = {{f.ChillImage, f.ChillPtShape, f.ChillPtLabel},
                    {f.HotImage, f.HotPtShape, f.HotPtLabel},
                    {f.RValueImage, f.RValuePtShape, f.RValuePtLabel}};
    // The image is matched by its address, so the read-outs of the other screens stay as they are.
    for (const auto& r : readOuts)
      if (r.Image == &Img && r.Shape && r.Label) {
        r.Shape->SetVisible(false);
        r.Label->SetVisible(false);
      }
  }
  DrawScreenBackground(Img);
}
