// The heat gain (chilled water, as chiller power) or heat loss (hot water) per length and its
// yearly cost against the insulation thickness, on both screens: one implementation, four
// descriptions.
#include <algorithm>

#include "foundation/engine/engine.h"
#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_panel.h"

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
  const bool chill = IsChill(D);
  const long double OD = PipeOD(ChosenRow(ControlOf(D.PpSz)));
  if (!(OD > 0)) return false;
  const long double k = StrToNum(ControlOf(D.K).Text());
  const long double dx = StrToNum(ControlOf(D.Th).Text()) / 40;
  long double price = 0, hours = 0;
  if (Cost(D)) {
    price = EnergyUnitCost();
    hours = OperatingHoursPerYear();
    if (!IsPlottable(price) || !IsPlottable(hours)) return false;
  }
  const long double factor = chill ? ChillerFactor() : 1;
  const long double r1 = 0.5L * OD;
  long double t = 0, top = 0;
  for (int i = 0; i <= 40; ++i) {
    Run.X[i] = t;
    const long double q = LineHeatFlow(chill, In.ha, OD, r1, r1 + t, In.Tdb, k, In.Top, factor);
    const long double v = Cost(D) ? YearlyEnergyCost(q, price, hours) : q;
    Run.Energy[i] = IsPlottable(v) ? v : InvalidResult;
    if (IsPlottable(v)) top = std::max(top, v);
    t += dx;
  }
  if (!MakeEnergyScale(40 * dx, 1.1L * top, PW, PH, Run.Scale)) return false;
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

void EnergyChange(const TWaterCalcDesc& D) {
  WaterCalcChange(D.Id, SizeKThicknessRefusal(D), [&D] { CalcEnergy(D); });
}

void ReadOutEnergy(const TWaterCalcDesc& D, TReadOut& RO) {
  if (!WaterArraysHold(D.Id)) return;
  const std::string unit = EnergyUnit(D);
  MeasureCurve41(RO, CurveXPix, CurveEnergyY, [&unit](int i) {
    return FmtNum(0, UnitSystem == 1 ? 2 : 0, CurveX[i]) + " " + Unit(Qty::Thickness) + "=" +
           FmtNum(0, 1, CurveEnergy[i]) + " " + unit;
  });
}

const TWaterCalcDesc& ChillEInsTh = WaterCalcDesc(TWaterCalc::ChillEInsTh);
const TWaterCalcDesc& ChillECsInsTh = WaterCalcDesc(TWaterCalc::ChillECsInsTh);
const TWaterCalcDesc& HotElos = WaterCalcDesc(TWaterCalc::HotElos);
const TWaterCalcDesc& HotElosCst = WaterCalcDesc(TWaterCalc::HotElosCst);

}  // namespace

void TVORNForm::CreateEnergyPanels() {
  CreateSizeKThicknessInputs(*this, ChillEInsTh, ChillEInsThPanel);
  CreateSizeKThicknessInputs(*this, ChillECsInsTh, ChillECsInsThPanel);
  CreateSizeKThicknessInputs(*this, HotElos, HotElosPanel);
  CreateSizeKThicknessInputs(*this, HotElosCst, HotElosCstPanel);
}

void InitChillEInsThPanel() { InitSizeKThicknessPanel(ChillEInsTh); }
void InitChillECsInsThPanel() { InitSizeKThicknessPanel(ChillECsInsTh); }
void InitHotElosPanel() { InitSizeKThicknessPanel(HotElos); }
void InitHotElosCstPanel() { InitSizeKThicknessPanel(HotElosCst); }

void CalcChillEInsTh() { CalcEnergy(ChillEInsTh); }
void CalcChillECsInsTh() { CalcEnergy(ChillECsInsTh); }
void CalcHotElos() { CalcEnergy(HotElos); }
void CalcHotElosCst() { CalcEnergy(HotElosCst); }

void TVORNForm::ChillEInsThWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  EnergyChange(ChillEInsTh);
}
void TVORNForm::ChillECsInsThWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  EnergyChange(ChillECsInsTh);
}
void TVORNForm::HotElosWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  EnergyChange(HotElos);
}
void TVORNForm::HotElosCstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  EnergyChange(HotElosCst);
}

void ReadOutChillEInsTh(TReadOut& RO) { ReadOutEnergy(ChillEInsTh, RO); }
void ReadOutChillECsInsTh(TReadOut& RO) { ReadOutEnergy(ChillECsInsTh, RO); }
void ReadOutHotElos(TReadOut& RO) { ReadOutEnergy(HotElos, RO); }
void ReadOutHotElosCst(TReadOut& RO) { ReadOutEnergy(HotElosCst, RO); }
