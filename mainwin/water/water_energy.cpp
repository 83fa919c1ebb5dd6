// The heat gain (chilled water, as chiller power) or heat loss (hot water) per length and its
// yearly cost against the insulation thickness, on both screens: one implementation, four
// descriptions.
#include <algorithm>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_readout.h"
#include "mainwin/water/water_record.h"

using namespace water_panel;

namespace {

// The yearly cost of the heat flow rather than the heat flow itself.
bool Cost(const TWaterCalcDesc& D) { return D.Kind == TWaterKind::HeatFlowCost; }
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
  if (!IsPlottable(in.Factor)) return false;
  water_steps::TEnergyCurve curve;
  if (!water_steps::EnergyStep(in, curve)) return false;
  Run.X = curve.X;
  Run.Energy = curve.Energy;
  if (!MakeEnergyScale(curve.XMax, 1.1L * curve.Largest, PW, PH, Run.Scale)) return false;
  ScaleCurve41(Run.Scale, Run.X, Run.Energy, Run.XPix, Run.EnergyY);
  return true;
}

std::string EnergyUnit(const TWaterCalcDesc& D) { return Cost(D) ? CostUnitText() : Unit(Qty::HeatPerLength); }

void CalcEnergy(const TWaterCalcDesc& D) {
  TEnergyRun run;
  RunCurveCalc(D, {[&](const TLocalInputs& In, int PW, int PH) { return ComputeEnergy(D, In, PW, PH, run); },
                   [&] { StoreCurve41(run.X, run.XPix, run.Energy, run.EnergyY, CurveEnergy, CurveEnergyY); },
                   [&](ui::Image& Img, const TGraphPage& P, const TLocalInputs&) {
                     DrawCurveAxes(Img, P, run.Scale, ThicknessDecimals(), 1, EnergyUnit(D));
                     DrawCurve41(Img, P, run.XPix, run.EnergyY);
                   }});
}

// The panel's inputs, then the parameters the curve reads: the chiller's power per ton
// (chilled water), the energy price and the operating hours (the costs).
TRefusal EnergyRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = SizeKThicknessRefusal(D)) return r;
  if (IsChill(D))
    if (TRefusal r = ParamRefusal(&TParamSource::kWTREdit)) return r;
  return Cost(D) ? EnergyPriceParamRefusal() : TRefusal{};
}

void EnergyChange(const TWaterCalcDesc& D) {
  WaterCalcChange(D.Id, EnergyRefusal(D), [&D] { CalcEnergy(D); });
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

const TWaterKindRoutines EnergyRoutines = {CreateSizeKThicknessInputs, InitSizeKThicknessPanel, EnergyChange, ReadOutEnergy};
