#pragma once
// What the sixteen chilled-water and hot-water calculations share: their identities and ready
// flags, the list set-up that remembers which table row each item came from, the silent input
// checks, the graph page with its header, the 41-point curve graph and the mouse read-out.
//
// How a calculation plugs into the frame (water_frame.cpp):
//  1. Its entry of WaterCalcDescs() (water_inputs.cpp) names its side, kind, title, input
//     panel, ready flag, speed button and the form members of its panel's controls. The
//     speed button, the input panel and the ready flag are found through it; its position is
//     the button order of the companion dialog.
//  2. Its kind names the routines that serve it (TWaterKindRoutines, water_calcs.h), each
//     taking the description: Create makes the panel (TVORNForm::CreateWaterPanels), and the
//     OnChange of every input is TVORNForm::WaterWhenDataChange, which runs the kind's Change
//     for the calculation whose panel holds the input.
//  3. Init: SavePanelReady, the captions, FillTableList / CopyListItems, RestorePanelReady.
//  4. Change: WaterCalcChange with the first refusal of its inputs: CommonInputsRefusal, then
//     the panel's own (ChosenRefusal, RangeRefusal, PositiveRefusal) and the parameters it reads
//     (ParamRefusal, EnergyPriceParamRefusal). Nothing while not ready, the bare background with
//     the refusal's line for refused inputs, else the calculation.
//  5. The calculation: read the inputs (ReadLocalInputs, ChosenRow, ListRowRange) into the value record of
//     its step (foundation/engine/water_steps.h), call the step and scale what it returns
//     (TemperatureRange, MakeCurveScale, ScaleCurve41); what cannot be computed is refused
//     (RefuseWaterCalc) before a work array is touched. Then copy the work arrays,
//     RecordWaterCalc, and draw: BeginGraphPage, HeaderText, XAxisTitle, DrawCurveAxes,
//     DrawReferenceLine, DrawCurve41.
//  6. Read-out: return unless WaterArraysHold(calc); then for each plotted
//     point TReadOut::Measure (or MeasureCurve41) with the point's image pixel and a function
//     composing its label, called only for a point nearer than the best so far.
// The calculations of one kind share one implementation driven by their descriptions: see
// water_tsuf.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/engine/engine_types.h"
#include "foundation/engine/numtext.h"
#include "foundation/message_slots.h"
#include "foundation/vorn_var.h"
#include "platform/controls.h"

class TVORNForm;
class TWaterLocalDlg;
struct TParamSource;

// The sixteen calculations in the order of the companion dialogs' speed buttons: the first
// members of TWorkCalc (vorn_var.h), whose None stands for no calculation.
using TWaterCalc = TWorkCalc;
inline constexpr int WaterCalcCount = 16;
inline constexpr int CalcsPerScreen = 8;

// One of the sixteen water calculations, checked when it is made: a TWaterCalc that names none
// of them (None, the R-value entries) cannot become one (std::out_of_range; in a constant
// expression it does not compile). The tables of the sixteen take only this index.
class TWaterCalcIndex {
 public:
  constexpr TWaterCalcIndex(TWaterCalc C) : i_(Checked(C)) {}
  constexpr operator TWaterCalc() const { return TWaterCalc(i_); }
  constexpr std::size_t Index() const { return i_; }
  static constexpr bool IsWater(TWaterCalc C) { return int(C) >= 0 && int(C) < WaterCalcCount; }

 private:
  static constexpr std::size_t Checked(TWaterCalc C) {
    if (!IsWater(C)) throw std::out_of_range("not a water calculation");
    return std::size_t(C);
  }
  std::size_t i_;
};

// An array of one T per water calculation, in button order.
template <class T>
struct TWaterCalcArray {
  std::array<T, WaterCalcCount> Items{};
  constexpr T& operator[](TWaterCalcIndex C) { return Items[C.Index()]; }
  constexpr const T& operator[](TWaterCalcIndex C) const { return Items[C.Index()]; }
  constexpr auto begin() const { return Items.begin(); }
  constexpr auto end() const { return Items.end(); }
};

enum class TWaterSide { Chill, Hot };
inline constexpr TWaterSide SideOf(TWaterCalc C) { return int(C) < CalcsPerScreen ? TWaterSide::Chill : TWaterSide::Hot; }
inline constexpr int ButtonIndexOf(TWaterCalc C) { return int(C) % CalcsPerScreen; }
inline constexpr TWaterCalc CalcOf(TWaterSide S, int Button) {
  return TWaterCalc(Button + (S == TWaterSide::Hot ? CalcsPerScreen : 0));
}

// The program-wide ready flag of a calculation (ChillkConstReady ...), as its description names it.
bool& ReadyFlag(TWaterCalcIndex C);
// An Init routine keeps its flag in SavedChillReady / SavedHotReady while it refills its lists.
void SavePanelReady(TWaterCalc C);
void RestorePanelReady(TWaterCalc C);

// The forms of one screen.
struct TWaterScreenForms {
  ui::Panel* Panel;
  ui::Image* Image;
  TWaterLocalDlg* Dlg;
};
TWaterScreenForms ScreenForms(TWaterSide S);

// The record of what the work arrays hold (WorkRecord, vorn_var.h) for the water calculations.
// Every text and choice calculation C reads, in a fixed order: the companion dialog's three
// edits, the inputs of its panel (lists by text and item, edits, the hours bar) in the order of
// TWaterInput, then the choices and factors of the parameters dialog.
std::vector<std::string> WaterInputTexts(TWaterCalc C);
// The work arrays now hold C's results for the inputs its controls show.
void RecordWaterCalc(TWaterCalc C);
// True while the work arrays hold C's results for the inputs its controls show now.
bool WaterArraysHold(TWaterCalc C);
// The first input a calculation refuses and the rule it breaks, as the line the screen shows;
// an empty Line accepts the inputs.
struct TRefusal {
  ui::Control* Input = nullptr;  // its text turns red; null where no one input is at fault
  std::string Line;
  explicit operator bool() const { return !Line.empty(); }
};
// A refusal with the line "no result follows from these inputs": each input is accepted, but
// the calculation cannot be carried out with them.
TRefusal NoResultRefusal();
// C's inputs were refused: the record is cleared, the refusal kept (WorkRefusal), the refused
// input's text red, and C's screen shows the bare background with the refusal's line.
void RefuseWaterCalc(TWaterCalc C, const TRefusal& Why = NoResultRefusal());
// The end of every change handler: nothing while C is not ready (its lists are being
// refilled); refused inputs as RefuseWaterCalc; else C's Calc routine, which refuses by itself
// what it cannot compute.
void WaterCalcChange(TWaterCalc C, const TRefusal& Why, const std::function<void()>& Calc);

// The colour of every input's text, the edits and lists of the screens and their dialogs.
inline constexpr ui::TColor InputTextColour = ui::clBlue;
// Among a calculation's inputs the refused one's text is red, every other one's in
// InputTextColour (all of them for a null Refused).
void MarkRefusedInput(const std::vector<ui::Control*>& Inputs, const ui::Control* Refused);
// Every input calculation C reads: the companion dialog's three edits, then its panel's.
std::vector<ui::Control*> WaterInputControls(TWaterCalc C);
// The refusal's line on a screen image that shows the bare background, centred over the plot
// frame on the title's line (clear of the companion dialogs), in red, smaller where the
// edition's words would not fit the frame's width.
void DrawRefusalLine(ui::Image& Img, const std::string& Line);

// ---------------------------------------------------------------------------------------------
// Lists built from the parameter tables. Empty cells are left out of a list, and each list
// remembers which table row every item came from, so that an item stands for the row it names
// even where an empty row lies before it.

using TCellList = std::vector<std::string>;  // entry r - 1 is the cell of table row r
TCellList PipeNameCells();  // column 1 of PipeSizeTable[PipeType][UnitSystem]
TCellList RHCells();
TCellList KChillCells();  // of the current unit system
TCellList KHotCells();
TCellList TsufCells();
// A number of those tables that a calculation reads, refused as the parameters dialog's cell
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

// The list as if cleared (an editable one loses its typed text) and refilled with the non-empty
// cells in table order, the remembered item index selected again; a list that already holds
// those items is not refilled. Fires nothing.
void FillTableList(ui::ComboBox& Box, const TCellList& Cells);
// An editable conductivity list: as FillTableList, but a value typed instead of chosen stays,
// as typed, so that it survives a unit switch and the settings file keeps it.
void FillKList(ui::ComboBox& Box, const TCellList& Cells);
// The "To" list of a range: the same items (and rows) as its "From" list, its index kept.
void CopyListItems(ui::ComboBox& To, const ui::ComboBox& From);
// The table row of an item; 0 for no item. A list not filled here maps item i to row i + 1.
int ListRow(const ui::ComboBox& Box, int ItemIndex);
int ChosenRow(const ui::ComboBox& Box);
// The rows of the items From.ItemIndex .. To.ItemIndex (empty when either is unchosen or
// From lies after To).
std::vector<int> ListRowRange(const ui::ComboBox& From, const ui::ComboBox& To);

// ---------------------------------------------------------------------------------------------
// Input checks of the change handlers: each says which input it refuses and why; Name is the
// input's message slot.

// TdbEdit and TopEdit given (NumTextGiven); with CompareTemperatures the line on the right side of the
// room air (chilled: Tdb > Top, hot: Tdb < Top); unless CoefMethod is 2, ha > 0.
TRefusal CommonInputsRefusal(TWaterSide S, bool CompareTemperatures);
// The text reads as a number above 0 (the test of PositiveRefusal, which names the rule).
bool PositiveNumber(const std::string& Text);
TRefusal RangeRefusal(ui::ComboBox& From, ui::ComboBox& To, Msg::TSlot Name);
TRefusal ChosenRefusal(ui::ComboBox& Box, Msg::TSlot Name);
// A number that must be above 0, read from the input's text (edit or list); first what the
// input's own field refuses.
TRefusal PositiveRefusal(ui::Control& Input, Msg::TSlot Name);
// What a number field refuses of its own text (number_fields.h): no number, one that does not
// fit its field, one beyond the range of its quantity.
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
// A value the engine returned that can be drawn (finite and not InvalidResult).
bool IsPlottable(long double V);

// Tdb, Top and ha of a screen's companion dialog, read now.
struct TLocalInputs {
  long double Tdb, Top, ha;
  std::string TdbText, TopText, haText, haCaption;
};
TLocalInputs ReadLocalInputs(TWaterSide S);

// ---------------------------------------------------------------------------------------------
// The graph page.

struct TGraphPage {
  std::int32_t X1, X2, Y, S;  // header columns, first line, line step
  std::int32_t L, T, R, B;    // plot frame
};
// Background, text layout and plot frame (mode 1 families, 2 curves), pen black 2, brush
// clear, the title in FontNames[1] at FontSize + 2; leaves FontNames[2] at FontSize, blue.
TGraphPage BeginGraphPage(ui::Image& Img, std::int16_t Mode, const std::string& Title);
// Header line k (1 the title's line) in the left or the right column.
void HeaderText(ui::Image& Img, const TGraphPage& P, int Line, bool RightColumn, const std::string& Text);
void XAxisTitle(ui::Image& Img, const TGraphPage& P, const std::string& Text);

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

// ---------------------------------------------------------------------------------------------
// The 41-point curve graph.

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
// Dotted grid with tick labels, the y unit "(" + unit + ")", the black frame.
void DrawCurveAxes(ui::Image& Img, const TGraphPage& P, const TCurveScale& S, int XDecimals, int YDecimals,
                   const std::string& YUnit);
// A red line across the plot at offset YOff with its label at X2, above or below the line.
// The scale of a graph over table columns (pipe or tube sizes), on a screen or on paper: the
// columns of the range spread from the plot's left edge to its right edge (a single one in the
// middle), the values up from 0 to 110 % of the largest one plotted, widened to the tick grid.
struct TColumnScale {
  std::vector<long double> X;                 // offset of each column, in range order
  long double Top = 0, Step = 0, Factor = 0;  // axis top, tick step, offset per unit
  // A value's offset up from the bottom, truncated to whole pixels or millimetres.
  std::int32_t Height(long double V) const { return Trunc(V * Factor); }
};
// Point(curve, column, value) gives a point's value, false for one that is not plotted.
using TColumnPoint = std::function<bool(int, int, long double&)>;
// The columns are placed in any case, on whole pixels where WholePixels (a single column at
// half the width, truncated); false where the plot is empty or no axis follows from the
// plotted values.
bool ScaleColumnGraph(const std::vector<int>& Curves, const std::vector<int>& Columns, long double W, long double H,
                      bool WholePixels, const TColumnPoint& Point, TColumnScale& S);
// Such a graph on a screen, in whole pixels: the columns' offsets by table row into X, each
// point's height into Y[curve][column], Missing for a point that is not plotted. False for no
// column at all (an axis would still follow from no value).
template <class TY>
bool ScaleScreenColumns(const std::vector<int>& Curves, const std::vector<int>& Columns, int W, int H,
                        const TColumnPoint& Point, std::int32_t Missing, TArray1<std::int32_t, 1, 40>& X, TY& Y,
                        TColumnScale& S) {
  if (Columns.empty() || !ScaleColumnGraph(Curves, Columns, W, H, true, Point, S)) return false;
  for (std::size_t i = 0; i < Columns.size(); ++i) X[Columns[i]] = std::int32_t(S.X[i]);
  long double v = 0;
  for (int s : Curves)
    for (int c : Columns) Y[s][c] = Point(s, c, v) ? S.Height(v) : Missing;
  return true;
}
// The grid of a graph over table columns (pipe or tube sizes): each column's name under the
// axis (on two alternating lines when TwoLines) with a dotted line up from it, and a dotted,
// labelled line at each y tick from 0 to Top. Returns the height of the last tick.
int DrawColumnGrid(ui::Image& Img, const TGraphPage& P, const TCellList& Names, const std::vector<int>& Columns,
                   const TArray1<std::int32_t, 1, 40>& X, bool TwoLines, long double Top, long double Step,
                   long double YFactor, int Decimals);
// The black frame round the plot area.
void DrawGraphFrame(ui::Image& Img, const TGraphPage& P);
void DrawReferenceLine(ui::Image& Img, const TGraphPage& P, std::int32_t YOff, const std::string& Label,
                       bool LabelAbove);
// The black curve through the plotted points and their aqua markers.
void DrawCurve41(ui::Image& Img, const TGraphPage& P, const TCurve41Pix& XPix, const TCurve41Pix& YPix);

// ---------------------------------------------------------------------------------------------
// The read-out under the mouse.

int PointDistance(int X1, int Y1, int X2, int Y2);

struct TReadOut {
  int X = 0, Y = 0;  // the mouse, image pixels
  int Best = 10;
  bool Found = false;
  int PX = 0, PY = 0;
  std::string Text;
  // A point strictly nearer than the best so far becomes the best, and its label is made.
  void Measure(int Px, int Py, const std::function<std::string()>& Label);
};
// The label of a value that the engine could not compute.
inline constexpr const char* NotAvailableText = " N/A";
// The read-out marker centred on the best point of RO and its label above it, or both hidden
// when no plotted point lies within the marker's radius of the mouse.
void ShowReadOut(ui::Shape& Shape, ui::Label& Label, const ui::Image& Image, const TReadOut& RO);
// Every new picture on a screen image starts here: the read-out of that screen is hidden (its
// marker would point at the old picture until the mouse came back onto the image), then the
// background is drawn.
void BeginScreenPicture(ui::Image& Img);

// The 41-point read-out: the plotted points (L + XPix[i], B - YPix[i]) of the mode-2 frame.
void MeasureCurve41(TReadOut& RO, const TCurve41Pix& XPix, const TCurve41Pix& YPix,
                    const std::function<std::string(int)>& Label);
