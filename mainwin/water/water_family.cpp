// The pipe-size family calculations of both screens: one implementation, four descriptions.
#include "mainwin/water/water_family.h"

#include <algorithm>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_local_dlg.h"

namespace {

struct TFamilyDesc {
  TWaterCalc Id;
  const char* Prefix;
  TFamilyVar SlotVar;   // one curve per list entry of this
  TFamilyVar FixedVar;  // one value for the whole family
  bool PpSzBlank;       // a blank between the pipe-size caption and its unit
  bool LegendDown;      // legend stacked downwards from the plot top
  ui::Label* TVORNForm::*PpSzLabel1;
  ui::Label* TVORNForm::*PpSzLabel2;
  ui::ComboBox* TVORNForm::*PpSzFr;
  ui::ComboBox* TVORNForm::*PpSzTo;
  int PpSzToTop;
  ui::Label* TVORNForm::*SlotLabel1;
  ui::Label* TVORNForm::*SlotLabel2;
  ui::ComboBox* TVORNForm::*SlotFr;
  ui::ComboBox* TVORNForm::*SlotTo;
  ui::Label* TVORNForm::*FixedLabel;
  ui::ComboBox* TVORNForm::*Fixed;
  ui::Label* TVORNForm::*kUnitLabel;  // nullptr: none
};

using F = TVORNForm;
const TFamilyDesc ChillkConst{TWaterCalc::ChillkConst, "ChillkConst", TFamilyVar::RH, TFamilyVar::K, true, false,
                              &F::ChillkConstPpSzLabel1, &F::ChillkConstPpSzLabel2, &F::ChillkConstPpSzFrComboBox,
                              &F::ChillkConstPpSzToComboBox, 2,
                              &F::ChillkConstRHLabel1, &F::ChillkConstRHLabel2,
                              &F::ChillkConstRHFrComboBox, &F::ChillkConstRHToComboBox, &F::ChillkConstkLabel,
                              &F::ChillkConstkComboBox, &F::ChillkConstkUnitLabel};
const TFamilyDesc ChillRHConst{TWaterCalc::ChillRHConst, "ChillRHConst", TFamilyVar::K, TFamilyVar::RH, true, false,
                               &F::ChillRHConstPpSzLabel1, &F::ChillRHConstPpSzLabel2, &F::ChillRHConstPpSzFrComboBox,
                               &F::ChillRHConstPpSzToComboBox, 2,
                               &F::ChillRHConstkLabel1, &F::ChillRHConstkLabel2,
                               &F::ChillRHConstkFrComboBox, &F::ChillRHConstkToComboBox, &F::ChillRHConstRHLabel,
                               &F::ChillRHConstRHComboBox, nullptr};
const TFamilyDesc HotkConst{TWaterCalc::HotkConst, "HotkConst", TFamilyVar::Tsuf, TFamilyVar::K, true, true,
                            &F::HotkConstPpSzLabel1, &F::HotkConstPpSzLabel2, &F::HotkConstPpSzFrComboBox,
                            &F::HotkConstPpSzToComboBox, 2,
                            &F::HotkConstTsufLabel1, &F::HotkConstTsufLabel2,
                            &F::HotkConstTsufFrComboBox, &F::HotkConstTsufToComboBox, &F::HotkConstkLabel,
                            &F::HotkConstkComboBox, &F::HotkConstkUnitLabel};
const TFamilyDesc HotTConst{TWaterCalc::HotTConst, "HotTConst", TFamilyVar::K, TFamilyVar::Tsuf, false, false,
                            &F::HotTConstPpSzLabel1, &F::HotTConstPpSzLabel2, &F::HotTConstPpSzFrComboBox,
                            &F::HotTConstPpSzToComboBox, 4,
                            &F::HotTConstkLabel1, &F::HotTConstkLabel2,
                            &F::HotTConstkFrComboBox, &F::HotTConstkToComboBox, &F::HotTConstTsufLabel,
                            &F::HotTConstTsufComboBox, nullptr};

TWaterSide Side(const TFamilyDesc& D) { return SideOf(D.Id); }
ui::ComboBox& Box(ui::ComboBox* TVORNForm::*M) { return *(VORNForm->*M); }

const char* VarName(TFamilyVar V) {
  switch (V) {
    case TFamilyVar::RH: return "RH";
    case TFamilyVar::K: return "k";
    default: return "Tsuf";
  }
}

TCellList CellsOf(TFamilyVar V, TWaterSide S) {
  switch (V) {
    case TFamilyVar::RH: return RHCells();
    case TFamilyVar::K: return S == TWaterSide::Chill ? KChillCells() : KHotCells();
    default: return TsufCells();
  }
}

// ---------------------------------------------------------------------------------------------
// The panels.

using water_panel::NewLabel;

// A list that runs the change handler of calculation Calc.
ui::ComboBox* NewList(TVORNForm& Form, ui::Panel* P, const std::string& Name, int X, int Y, int W, bool Editable,
                      TWaterCalc Calc) {
  const auto handler = WaterCalcEntries()[std::size_t(Calc)].Change;
  return water_panel::NewList(
      P, Name, X, Y, W, Editable, [&Form, handler](ui::Control* s) { (Form.*handler)(s); }, 22);
}

void CreateFamilyPanel(TVORNForm& Form, const TFamilyDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const std::string slot = VarName(D.SlotVar), fixed = VarName(D.FixedVar);
  Form.*D.PpSzLabel1 = NewLabel(P, pre + "PpSzLabel1", 2, 4);
  Form.*D.PpSzFr = NewList(Form, P, pre + "PpSzFrComboBox", 175, 2, 55, false, D.Id);
  Form.*D.PpSzLabel2 = NewLabel(P, pre + "PpSzLabel2", 234, 4);
  Form.*D.PpSzTo = NewList(Form, P, pre + "PpSzToComboBox", 255, D.PpSzToTop, 55, false, D.Id);
  // A conductivity range takes the right half of the lower row, any other range its left half.
  const bool kRange = D.SlotVar == TFamilyVar::K;
  const int frX = kRange ? 320 : 175, toX = kRange ? 412 : 255, w = kRange ? 70 : 55;
  Form.*D.SlotLabel1 = NewLabel(P, pre + slot + "Label1", kRange ? 320 : 2, kRange ? 4 : 28);
  Form.*D.SlotFr = NewList(Form, P, pre + slot + "FrComboBox", frX, 26, w, false, D.Id);
  Form.*D.SlotLabel2 = NewLabel(P, pre + slot + "Label2", frX + w + 3, 28);
  Form.*D.SlotTo = NewList(Form, P, pre + slot + "ToComboBox", toX, 26, w, false, D.Id);
  Form.*D.FixedLabel = NewLabel(P, pre + fixed + "Label", kRange ? 2 : 320, kRange ? 28 : 4);
  Form.*D.Fixed = NewList(Form, P, pre + fixed + "ComboBox", kRange ? 175 : 320, 26, kRange ? 55 : 70, true, D.Id);
  if (D.kUnitLabel) Form.*D.kUnitLabel = NewLabel(P, pre + "kUnitLabel", 392, 28);
}

void InitFamilyPanel(const TFamilyDesc& D) {
  if (!VORNForm) return;
  SavePanelReady(D.Id);
  const TWaterSide S = Side(D);
  (VORNForm->*D.PpSzLabel1)->SetCaption(MessageTexts[4] + (D.PpSzBlank ? " (" : "(") + Unit(4) + ")");
  FillTableList(Box(D.PpSzFr), PipeNameCells());
  CopyListItems(Box(D.PpSzTo), Box(D.PpSzFr));
  FillTableList(Box(D.SlotFr), CellsOf(D.SlotVar, S));
  CopyListItems(Box(D.SlotTo), Box(D.SlotFr));
  if (D.FixedVar == TFamilyVar::K) FillKList(Box(D.Fixed), CellsOf(D.FixedVar, S));
  else FillTableList(Box(D.Fixed), CellsOf(D.FixedVar, S));
  if (D.kUnitLabel) (VORNForm->*D.kUnitLabel)->SetCaption(Unit(2));
  const std::string tsufCaption = MessageTexts[25] + "," + Unit(1);
  if (D.SlotVar == TFamilyVar::Tsuf) (VORNForm->*D.SlotLabel1)->SetCaption(tsufCaption);
  if (D.FixedVar == TFamilyVar::Tsuf) (VORNForm->*D.FixedLabel)->SetCaption(tsufCaption);
  RestorePanelReady(D.Id);
}

// ---------------------------------------------------------------------------------------------
// The calculation.

bool FamilyInputsValid(const TFamilyDesc& D) {
  return CommonInputsValid(Side(D), false) && RangeChosen(Box(D.PpSzFr), Box(D.PpSzTo)) &&
         RangeChosen(Box(D.SlotFr), Box(D.SlotTo)) && PositiveNumber(Box(D.Fixed).Text());
}

struct TFamilyRun {
  std::vector<int> Slots, Pipes;  // table rows, in list order
  TCurveFamily Family{};
  TArray1<std::int32_t, 1, 40> X{};
  TArray2<std::int32_t, 1, 10, 1, 40> Y{};
  long double Top = 0, Step = 0, YFactor = 0;
};

long double PipeOutsideDiameter(int Row) {
  return StrToNum(PipeSizeTable[PipeType == 2 ? 2 : 1][UnitSystemForTables()][Row][2]);
}

// The minimum thickness of slot s on pipe row c; InvalidResult where the engine finds none or
// the pipe row has no usable diameter.
long double FamilyThickness(const TFamilyDesc& D, const TLocalInputs& In, long double SlotValue,
                            long double FixedValue, int Row) {
  const auto valueOf = [&](TFamilyVar V) { return D.SlotVar == V ? SlotValue : FixedValue; };
  const long double k = valueOf(TFamilyVar::K);
  const bool chill = Side(D) == TWaterSide::Chill;
  const long double Ts = chill ? CalcDewPoint(In.Tdb, valueOf(TFamilyVar::RH)) : valueOf(TFamilyVar::Tsuf);
  const long double OD = PipeOutsideDiameter(Row);
  if (!(OD > 0) || !IsPlottable(Ts)) return InvalidResult;
  const long double h = CalcSurfaceCoef(In.ha, OD, Ts, In.Tdb);
  if (!IsPlottable(h)) return InvalidResult;
  const long double r1 = OD * 0.5L;
  const long double t = chill ? CalcMinThicknessCold(In.Tdb, Ts, In.Top, k, r1, h)
                              : CalcMinThicknessHot(In.Tdb, Ts, In.Top, k, r1, h);
  return IsPlottable(t) ? t : InvalidResult;
}

void ComputeFamily(const TFamilyDesc& D, const TLocalInputs& In, TFamilyRun& Run) {
  const TCellList cells = CellsOf(D.SlotVar, Side(D));
  const long double fixed = StrToNum(Box(D.Fixed).Text());
  for (int s : Run.Slots) {
    const long double slotValue = StrToNum(cells[std::size_t(s - 1)]);
    for (int c : Run.Pipes) Run.Family[s][c] = FamilyThickness(D, In, slotValue, fixed, c);
  }
}

// Pixel positions: the first size on the plot's left edge, the last on its right edge (one
// size alone in the middle); thickness up from 0 to the axis top. A point the engine could
// not compute sits on the top edge, where it is marked as not available.
bool ScaleFamily(TFamilyRun& Run, int W, int H) {
  if (W <= 0 || H <= 0) return false;
  const std::size_t n = Run.Pipes.size();
  for (std::size_t i = 0; i < n; ++i)
    Run.X[Run.Pipes[i]] = n == 1 ? W / 2 : Round(static_cast<long double>(i) * W / static_cast<long double>(n - 1));
  long double m = 0;
  for (int s : Run.Slots)
    for (int c : Run.Pipes)
      if (IsPlottable(Run.Family[s][c])) m = std::max(m, Run.Family[s][c]);
  long double axisMin = 0;
  Run.Top = 1.1L * m;
  Run.Step = CalcAxisScale(axisMin, Run.Top);
  if (!(Run.Top > 0) || !(Run.Step > 0)) return false;
  Run.YFactor = H / Run.Top;
  for (int s : Run.Slots)
    for (int c : Run.Pipes)
      Run.Y[s][c] = IsPlottable(Run.Family[s][c]) ? Trunc(Run.Family[s][c] * Run.YFactor) : H;
  return true;
}

void DrawFamilyHeader(ui::Image& Img, const TGraphPage& P, const TFamilyDesc& D, const TLocalInputs& In) {
  const std::string fixed = Box(D.Fixed).Text();
  HeaderText(Img, P, 2, false, MessageTexts[2] + In.TdbText + Unit(1));
  HeaderText(Img, P, 2, true, MessageTexts[3] + In.TopText + Unit(1));
  switch (D.FixedVar) {
    case TFamilyVar::K: HeaderText(Img, P, 3, true, QuantityNames[2] + " " + fixed + " " + Unit(2)); break;
    case TFamilyVar::RH: HeaderText(Img, P, 3, false, QuantityNames[5] + " " + fixed + Unit(5)); break;
    case TFamilyVar::Tsuf: HeaderText(Img, P, 3, false, MessageTexts[27] + fixed + Unit(1)); break;
  }
  if (D.FixedVar != TFamilyVar::K) HeaderText(Img, P, 3, true, QuantityNames[2] + " " + Unit(2));
  HeaderText(Img, P, 5, true, In.haCaption + " " + In.haText + " " + Unit(3));
  XAxisTitle(Img, P, MessageTexts[4] + "(" + UnitSystemNames[UnitSystemForTables()] + ")");
}

void DrawFamilyAxes(ui::Image& Img, const TGraphPage& P, const TFamilyDesc& D, const TFamilyRun& Run) {
  const int lastY = DrawColumnGrid(Img, P, PipeNameCells(), Run.Pipes, Run.X, Run.Pipes.size() >= 12, Run.Top,
                                   Run.Step, Run.YFactor, UnitSystem == 1 ? 2 : 1);
  DrawImageText(Img, 2, 1, P.L - FontSize, P.B - lastY - 2 * FontSize, "(" + Unit(4) + ")");
  DrawGraphFrame(Img, P);
  DrawImageText(Img, 0, 0, P.R + Round(GraphWidth / 30.0L), P.T, LegendTitle(D.SlotVar));
}

void DrawFamilyCurves(ui::Image& Img, const TGraphPage& P, const TFamilyDesc& D, const TFamilyRun& Run) {
  const TCellList cells = CellsOf(D.SlotVar, Side(D));
  const int d = Round(GraphWidth / 26.0L), Lx = P.R + Round(GraphWidth / 30.0L), tick = Round(GraphWidth / 40.0L);
  const int r = FontSize / 2;
  for (auto it = Run.Slots.rbegin(); it != Run.Slots.rend(); ++it) {
    const int s = *it;
    const auto plotted = [&](int c) { return IsPlottable(Run.Family[s][c]); };
    const auto px = [&](int c) { return P.L + Run.X[c]; };
    const auto py = [&](int c) { return P.B - Run.Y[s][c]; };
    SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
    SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
    for (std::size_t i = 1; i < Run.Pipes.size(); ++i) {
      const int a = Run.Pipes[i - 1], b = Run.Pipes[i];
      if (plotted(a) && plotted(b)) DrawImageLine(Img, px(a), py(a), px(b), py(b), ui::clBlack);
    }
    const int Ly = D.LegendDown ? P.T + s * d : P.B - s * d;
    const int last = Run.Pipes.back();
    if (plotted(last)) DrawImageLine(Img, px(last), py(last), Lx, Ly, ui::clBlack);
    DrawImageLine(Img, Lx, Ly, Lx + tick, Ly, ui::clBlack);
    SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
    DrawImageText(Img, 0, 1, Lx + tick + FontSize, Ly, cells[std::size_t(s - 1)] + LegendUnit(D.SlotVar));
    for (int c : Run.Pipes) {
      if (plotted(c)) {
        SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
        SetImageBrush(Img, ColorOfIndex(s), ui::TBrushStyle::Solid);
      } else {
        SetImagePen(Img, ColorOfIndex(s), ui::TPenStyle::Solid, 1);
        SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Solid);
      }
      DrawImageDot(Img, px(c), py(c), r);
    }
  }
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
}

void CalcFamily(const TFamilyDesc& D) {
  const TWaterScreenForms f = ScreenForms(Side(D));
  if (!f.Image) return;
  TFamilyRun run;
  run.Slots = ListRowRange(Box(D.SlotFr), Box(D.SlotTo));
  run.Pipes = ListRowRange(Box(D.PpSzFr), Box(D.PpSzTo));
  const TLocalInputs in = ReadLocalInputs(Side(D));
  if (!run.Slots.empty() && !run.Pipes.empty()) ComputeFamily(D, in, run);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  if (run.Slots.empty() || run.Pipes.empty() || !ScaleFamily(run, R - L, B - T)) {
    RefuseWaterCalc(D.Id);
    return;
  }

  CurveFamily = run.Family;
  CurveFamilyX = run.X;
  CurveFamilyY = run.Y;
  RecordWaterCalc(D.Id);

  ui::Image& img = *f.Image;
  const TGraphPage P = BeginGraphPage(img, 1, MessageTexts[Side(D) == TWaterSide::Chill ? 1 : 26]);
  DrawFamilyHeader(img, P, D, in);
  DrawFamilyAxes(img, P, D, run);
  DrawFamilyCurves(img, P, D, run);
}

void FamilyWhenDataChange(const TFamilyDesc& D, void (*Calc)()) {
  WaterCalcChange(D.Id, FamilyInputsValid(D), Calc);
}

void ReadOutFamily(const TFamilyDesc& D, TReadOut& RO) {
  if (!VORNForm || !WaterArraysHold(D.Id)) return;
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  const std::vector<int> slots = ListRowRange(Box(D.SlotFr), Box(D.SlotTo));
  const std::vector<int> pipes = ListRowRange(Box(D.PpSzFr), Box(D.PpSzTo));
  for (int s : slots)
    for (int c : pipes)
      RO.Measure(L + CurveFamilyX[c], B - CurveFamilyY[s][c], [&] {
        const long double t = CurveFamily[s][c];
        return IsPlottable(t) ? " " + UnitDecimals(t, 2, 1) + " " + Unit(4) : std::string(NotAvailableText);
      });
}

}  // namespace

std::string LegendUnit(TFamilyVar V) {
  switch (V) {
    case TFamilyVar::RH: return Unit(5);
    case TFamilyVar::Tsuf: return Unit(1);
    default: return "";
  }
}

std::string LegendTitle(TFamilyVar V) {
  if (!ParamDlg) return "";
  switch (V) {
    case TFamilyVar::RH: return ParamDlg->RHSheet->Caption();
    case TFamilyVar::K: return ParamDlg->kSheet->Caption();
    default: return ParamDlg->TsufSheet->Caption();
  }
}

void TVORNForm::CreateFamilyPanels() {
  CreateFamilyPanel(*this, ChillkConst, ChillkConstPanel);
  CreateFamilyPanel(*this, ChillRHConst, ChillRHConstPanel);
  CreateFamilyPanel(*this, HotkConst, HotkConstPanel);
  CreateFamilyPanel(*this, HotTConst, HotTConstPanel);
}

void InitChillkConstPanel() { InitFamilyPanel(ChillkConst); }
void InitChillRHConstPanel() { InitFamilyPanel(ChillRHConst); }
void InitHotkConstPanel() { InitFamilyPanel(HotkConst); }
void InitHotTConstPanel() { InitFamilyPanel(HotTConst); }

void CalcChillkConst() { CalcFamily(ChillkConst); }
void CalcChillRHConst() { CalcFamily(ChillRHConst); }
void CalcHotkConst() { CalcFamily(HotkConst); }
void CalcHotTConst() { CalcFamily(HotTConst); }

void TVORNForm::ChillkConstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  FamilyWhenDataChange(ChillkConst, CalcChillkConst);
}
void TVORNForm::ChillRHConstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  FamilyWhenDataChange(ChillRHConst, CalcChillRHConst);
}
void TVORNForm::HotkConstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  FamilyWhenDataChange(HotkConst, CalcHotkConst);
}
void TVORNForm::HotTConstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  FamilyWhenDataChange(HotTConst, CalcHotTConst);
}

void ReadOutChillkConst(TReadOut& RO) { ReadOutFamily(ChillkConst, RO); }
void ReadOutChillRHConst(TReadOut& RO) { ReadOutFamily(ChillRHConst, RO); }
void ReadOutHotkConst(TReadOut& RO) { ReadOutFamily(HotkConst, RO); }
void ReadOutHotTConst(TReadOut& RO) { ReadOutFamily(HotTConst, RO); }
