// The heat gain (chilled water, as chiller power) or heat loss (hot water) per length and its
// yearly cost against the insulation thickness, on both screens: one implementation, four
// descriptions.
#include <algorithm>

#include "foundation/engine/engine.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_panel.h"

using namespace water_panel;

namespace {


// The yearly cost of the heat flow rather than the heat flow itself.
bool Cost(const TWaterCalcDesc& D) { return D.Kind == TWaterKind::HeatFlowCost; }
void InitEnergyPanel(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  SavePanelReady(D.Id);
  FillSizeKThicknessInputs(D);
  RestorePanelReady(D.Id);
}

TRefusal EnergyInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = CommonInputsRefusal(SideOf(D.Id), true)) return r;
  if (TRefusal r = ChosenRefusal(ControlOf(D.In<TWaterInput::PpSz>()), Msg::InputPipeSize)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::K>()), Msg::Inputk)) return r;
  return PositiveRefusal(ControlOf(D.In<TWaterInput::Th>()), Msg::InputThickness);
}

struct TEnergyRun {
  TCurve41 X{}, Energy{};
  TCurve41Pix XPix{}, EnergyY{};
  TCurveScale Scale;
};

// The curve, computed before anything is drawn: false refuses the inputs before a work array
// is touched (a pipe row without a diameter, an energy price that cannot be computed, such
// as gas or oil with an energy content of 0).
bool ComputeEnergy(const TWaterCalcDesc& D, const TLocalInputs& In, int PW, int PH, TEnergyRun& Run) {
  water_steps::TEnergyInputs in;
  in.Chill = IsChill(D);
  in.Air = {In.Tdb, In.Top, In.ha};
  in.OD = PipeOD(ChosenRow(ControlOf(D.In<TWaterInput::PpSz>())));
  if (!(in.OD > 0)) return false;
  in.k = StrToNum(ControlOf(D.In<TWaterInput::K>()).Text());
  in.Th = StrToNum(ControlOf(D.In<TWaterInput::Th>()).Text());
  in.Cost = Cost(D);
  if (in.Cost) {
    in.Price = EnergyUnitCost();
    in.Hours = OperatingHoursPerYear();
    if (!IsPlottable(in.Price) || !IsPlottable(in.Hours)) return false;
  }
  in.Factor = in.Chill ? ChillerFactor() : 1;
  water_steps::TEnergyCurve curve;
  if (!water_steps::EnergyStep(in, curve)) return false;
  Run.X = curve.X;
  Run.Energy = curve.Energy;
  if (!MakeEnergyScale(curve.XMax, 1.1L * curve.Largest, PW, PH, Run.Scale)) return false;
  ScaleCurve41(Run.Scale, Run.X, Run.Energy, Run.XPix, Run.EnergyY);
  return true;
}

std::string EnergyUnit(const TWaterCalcDesc& D) { return Cost(D) ? CostUnitText() : Unit(Qty::HeatPerLength); }

void DrawEnergyHeader(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TLocalInputs& In) {
  HeaderText(Img, P, 2, false,
             MessageTexts[Msg::PipeSize] + ControlOf(D.In<TWaterInput::PpSz>()).Text() + "(" + PipeSizeUnit() + ")");
  HeaderText(Img, P, 3, false, MessageTexts[Msg::RoomTemp] + In.TdbText + Unit(Qty::Temperature));
  HeaderText(Img, P, 3, true, MessageTexts[Msg::OperatingTemp] + In.TopText + Unit(Qty::Temperature));
  HeaderText(Img, P, 4, true,
             QuantityNames[Qty::Conductivity] + " " + ControlOf(D.In<TWaterInput::K>()).Text() + " " + Unit(Qty::Conductivity));
  HeaderText(Img, P, 5, true, SurfaceCoefText(In.haCaption, In.haText));
  XAxisTitle(Img, P, MessageTexts[Msg::InsThickness] + "(" + Unit(Qty::Thickness) + ")");
}

void CalcEnergy(const TWaterCalcDesc& D) {
  const TWaterScreenForms f = ScreenForms(SideOf(D.Id));
  if (!f.Image) return;
  const TLocalInputs in = ReadLocalInputs(SideOf(D.Id));
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  TEnergyRun run;
  if (!ComputeEnergy(D, in, R - L, B - T, run)) {
    RefuseWaterCalc(D.Id);
    return;
  }

  CurveX = run.X;
  CurveEnergy = run.Energy;
  CurveXPix = run.XPix;
  CurveEnergyY = run.EnergyY;
  RecordWaterCalc(D.Id);

  ui::Image& img = *f.Image;
  const TGraphPage P = BeginGraphPage(img, 2, MessageTexts[D.Title]);
  DrawEnergyHeader(img, P, D, in);
  DrawCurveAxes(img, P, run.Scale, ThicknessDecimals(), 1, EnergyUnit(D));
  DrawCurve41(img, P, run.XPix, run.EnergyY);
}

void EnergyChange(const TWaterCalcDesc& D) {
  WaterCalcChange(D.Id, EnergyInputsRefusal(D), [&D] { CalcEnergy(D); });
}

void ReadOutEnergy(const TWaterCalcDesc& D, TReadOut& RO) {
  if (!WaterArraysHold(D.Id)) return;
  const std::string unit = EnergyUnit(D);
  MeasureCurve41(RO, CurveXPix, CurveEnergyY, [&unit](int i) {
    return FmtNum(0, UnitSystem == 1 ? 2 : 0, CurveX[i]) + " " + Unit(Qty::Thickness) + "=" +
           FmtNum(0, 1, CurveEnergy[i]) + " " + unit;
  });
}

}  // namespace

const TWaterKindRoutines EnergyRoutines = {CreateSizeKThicknessInputs, InitEnergyPanel, EnergyChange, ReadOutEnergy};
