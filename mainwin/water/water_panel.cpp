// Panel controls, pipe diameters, parameters-dialog inputs and the energy axis that the
// water-temperature, heat-flow and overall-cost calculations share.
#include "mainwin/water/water_panel.h"

#include <cmath>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/settings_keys.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_record.h"
#include "platform/application.h"
#include "platform/forms.h"

namespace water_panel {

namespace {

// Works on its own copy of the font, so the face and style of the control's current font are kept
// and only size and colour change.
ui::TFontSpec WithHeight(ui::TFontSpec F, int Pixels, ui::TColor Colour) {
  F.height = Pixels;
  F.color = Colour;
  return F;
}

}  // namespace

// Transparent, so that a tall face's line of the lower row does not cover the one above it.
ui::Label* NewLabel(ui::Panel* P, const std::string& Name, int X, int Y, int W, int H) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(true);
  l->SetTransparent(true);
  l->SetBounds(X, Y, W, H);
  return l;
}

// Sets the position only, for callers that have no design size; the width and height are left to
// AutoSize.
ui::Label* NewLabel(ui::Panel* P, const std::string& Name, int X, int Y) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(true);
  l->SetTransparent(true);
  l->SetLeft(X);
  l->SetTop(Y);
  return l;
}

ui::Label* NewUnitLabel(ui::Panel* P, const std::string& Name, int X, int Y, int W, int H) {
  ui::Label* l = NewLabel(P, Name, X, Y, W, H);
  l->SetFont(WithHeight(l->Font(), 13, ui::clBlack));
  return l;
}

// Editable lets a value be typed beside the listed ones; otherwise only a listed item can be
// chosen. The handler is attached last, so none of the set-up calls above it can reach it.
ui::ComboBox* NewList(ui::Panel* P, const std::string& Name, int X, int Y, int W, bool Editable,
                      const ui::TNotifyEvent& OnChange, int H) {
  ui::ComboBox* c = new ui::ComboBox(P, Name);
  c->SetStyle(Editable ? ui::ComboBox::TStyle::DropDown : ui::ComboBox::TStyle::DropDownList);
  c->SetBounds(X, Y, W, H);
  c->SetDropDownCount(10);
  c->SetFont(WithHeight(c->Font(), 14, ui::clBlue));
  c->OnChange = OnChange;
  return c;
}

ui::Edit* NewNumberEdit(ui::Panel* P, const std::string& Name, int X, int Y, int W,
                        const ui::TNotifyEvent& OnChange, int H) {
  ui::Edit* e = new ui::Edit(P, Name);
  e->SetBounds(X, Y, W, H);
  e->SetFont(WithHeight(e->Font(), 14, ui::clBlue));
  e->OnChange = OnChange;
  return e;
}

void NewDivider(ui::Panel* P, const std::string& Name, int X, int Y, int W, int H) {
  ui::Bevel* b = new ui::Bevel(P, Name);
  b->SetBounds(X, Y, W, H);
}

// The handler holds the form by reference, so the form must outlive every control that carries it.
ui::TNotifyEvent ChangeHandler(TVORNForm& F) {
  return [&F](ui::Control* Sender) { F.WaterWhenDataChange(Sender); };
}

// D holds pointers to members of the form, so one function builds this panel for each calculation
// that has these three inputs. The controls are stored in the form's own members, and the prefix
// keeps their names apart.
void CreateSizeKThicknessInputs(TVORNForm& F, const TWaterCalcDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const ui::TNotifyEvent OnChange = ChangeHandler(F);
  F.*D.PpSzLabel = NewLabel(P, pre + "PpSzLabel", 2, 4, 150, 16);
  F.*D.In<TWaterInput::PpSz>() = NewList(P, WaterInputName(D.Id, TWaterInput::PpSz), 175, 2, 55, false, OnChange);
  NewDivider(P, pre + "Bevel1", 228, 0, 6, 50);
  F.*D.kLabel = NewLabel(P, pre + "kLabel", 236, 4, 139, 16);
  F.*D.In<TWaterInput::K>() = NewList(P, WaterInputName(D.Id, TWaterInput::K), 380, 2, 70, true, OnChange);
  F.*D.kUnitLabel = NewUnitLabel(P, pre + "kUnitLabel", 452, 4, 63, 16);
  F.*D.ThLabel = NewLabel(P, pre + "ThLabel", 236, 28, 159, 16);
  F.*D.In<TWaterInput::Th>() = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Th), 400, 26, 41, OnChange);
  F.*D.ThUnitLabel = NewUnitLabel(P, pre + "ThUnitLabel", 448, 28, 72, 16);
}

// Run again after a unit switch, this renews the lists and unit captions. The conductivity goes
// through FillKList because a typed value has to survive, while a pipe size can only be one of the
// list's items.
void FillSizeKThicknessInputs(const TWaterCalcDesc& D) {
  ControlOf(D.PpSzLabel).SetCaption(MessageTexts[Msg::PipeSize] + "(" + PipeSizeUnit() + ")");
  FillTableList(ControlOf(D.In<TWaterInput::PpSz>()), PipeNameCells());
  FillKList(ControlOf(D.In<TWaterInput::K>()), D.Side == TWaterSide::Chill ? KChillCells() : KHotCells());
  ControlOf(D.kUnitLabel).SetCaption(Unit(Qty::Conductivity));
  ControlOf(D.ThUnitLabel).SetCaption(Unit(Qty::Thickness));
}

// Does nothing before the main form exists. The save and the restore enclose the refill, so an
// early return added between them would skip the restore.
void InitSizeKThicknessPanel(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  SavePanelReady(D.Id);
  FillSizeKThicknessInputs(D);
  RestorePanelReady(D.Id);
}

// The first refusal found is returned and the later checks are not run, so the order decides which
// message the user sees. That a size is chosen is asked before the size itself is checked.
TRefusal SizeKThicknessRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = CommonInputsRefusal(D.Side, true)) return r;
  if (TRefusal r = ChosenRefusal(ControlOf(D.In<TWaterInput::PpSz>()), Msg::InputPipeSize)) return r;
  if (TRefusal r = ChosenPipeRefusal(ControlOf(D.In<TWaterInput::PpSz>()), false)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::K>()), Msg::Inputk)) return r;
  return PositiveRefusal(ControlOf(D.In<TWaterInput::Th>()), Msg::InputThickness);
}

// The common course of a curve calculation, with C supplying the parts that differ. When Compute
// fails, the calculation is refused before anything is stored, recorded or drawn. The inputs are
// read once, so that the result, the header and the curve agree.
void RunCurveCalc(const TWaterCalcDesc& D, const TCurveCalc& C) {
  const TWaterScreenForms f = ScreenForms(D.Side);
  if (!f.Image) return;
  const TLocalInputs in = ReadLocalInputs(D.Side);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  // Compute gets the plot's width and height in pixels. The 2 must match the one given to
  // BeginGraphPage below, or the curve would be scaled for another frame.
  GetPlotFrame(2, L, T, R, B);
  if (!C.Compute(in, R - L, B - T)) {
    RefuseWaterCalc(D.Id);
    return;
  }
  C.Store();
  RecordWaterCalc(D.Id);
  ui::Image& img = *f.Image;
  const TGraphPage P = BeginGraphPage(img, 2, MessageTexts[D.Title]);
  DrawGraphHeader(img, P, D, in);
  C.Draw(img, P, in);
}

// X goes into the shared CurveX and CurveXPix, Y into the work arrays the caller names. Each call
// therefore replaces the X of the call before, even where that one's Y arrays are left as they
// were.
void StoreCurve41(const TCurve41& X, const TCurve41Pix& XPix, const TCurve41& Y, const TCurve41Pix& YPix,
                  TCurve41& WorkY, TCurve41Pix& WorkYPix) {
  CurveX = X;
  WorkY = Y;
  CurveXPix = XPix;
  WorkYPix = YPix;
}

namespace {
// Rows count from 1 to 40; any other row gives 0, including the 0 that ListRow returns for no
// item. Callers must take 0 as no diameter and not divide by it.
long double PipeColumn(int Row, int Column) {
  if (Row < 1 || Row > 40) return 0;
  return StrToNum(PipeSizeTable[PipeTableIndex()][UnitSystemForTables()][Row][Column]);
}
}  // namespace

long double PipeOD(int Row) { return PipeColumn(Row, 2); }
long double PipeID(int Row) { return PipeColumn(Row, 3); }

// A parameter of 0.8 gives 0.8 * 0.284 = 0.2272. One that is not plottable gives InvalidResult,
// which callers must test for before calculating with it.
long double ChillerFactor() {
  const long double kWPerTon = ParamValue(&TParamSource::kWTREdit);
  return IsPlottable(kWPerTon) ? kWPerTon * 0.284L : InvalidResult;
}

std::string CurrencyText() { return ParamText(&TParamSource::EconUnComboBox); }

std::string CostUnitText() { return CurrencyText() + "/" + Unit(Qty::PipeLength) + MessageTexts[Msg::PerYear]; }

// S is written only on success, so after false the caller's scale is unchanged. The comparison is
// written as !(Xmax > 0); Top need only be finite here, as the y range is checked once its axis
// has been scaled.
bool MakeEnergyScale(long double Xmax, long double Top, int PW, int PH, TCurveScale& S) {
  if (!std::isfinite(Xmax) || !(Xmax > 0) || !std::isfinite(Top) || PW <= 0 || PH <= 0) return false;
  TCurveScale s;
  s.Xmax = Xmax;
  // The x axis runs exactly from 0 to Xmax: CalcAxisScale gets copies, and only the step is taken
  // from it. With PW = 500 and Xmax = 8000, XScale is 0.0625 pixels per unit.
  long double x0 = 0, x1 = Xmax;
  s.XStep = CalcAxisScale(x0, x1);
  s.XScale = PW / Xmax;
  s.YMin = 0;
  s.YMax = Top;
  // Here the limits themselves are passed, and YScale is worked out afterwards from YMin and YMax
  // as they then stand, so it must not move above this call.
  s.YStep = CalcAxisScale(s.YMin, s.YMax);
  // Negated comparisons also reject NaN, which x <= 0 would let through. A YMax equal to YMin
  // would make the division below one by zero.
  if (!(s.XStep > 0) || !(s.YStep > 0) || !(s.YMax > s.YMin)) return false;
  s.YScale = PH / (s.YMax - s.YMin);
  // A very small Xmax or y range can still overflow the quotient to infinity.
  if (!std::isfinite(s.XScale) || !std::isfinite(s.YScale)) return false;
  S = s;
  return true;
}

// One decimal in unit system 1, whole numbers in any other.
int ThicknessDecimals() { return UnitSystem == 1 ? 1 : 0; }

}  // namespace water_panel
