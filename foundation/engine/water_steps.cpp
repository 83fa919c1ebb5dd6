#include "water_steps.h"

#include <algorithm>
#include <cmath>

#include "engine_util.h"
#include "heat_transfer.h"
#include "psychrometrics.h"
#include "surface_coef.h"
#include "line_temp.h"
#include "tanks_economics.h"
#include "unit_convert.h"
#include "numtext.h"

namespace water_steps {

namespace {

bool Known(long double V) { return !engine_detail::IsUnknown(V); }

}  // namespace

bool RefinedSurfaceCoef(long double ha, long double OD, long double Rterm, long double Tdb, long double k,
                        long double Top, long double& h) {
  const long double h0 = CalcSurfaceCoef(ha, OD, Top, Tdb);
  if (!Known(h0)) return false;
  const long double Ts = CalcSurfaceTemp(Rterm, h0, Tdb, k, Top);
  if (!Known(Ts)) return false;
  h = CalcSurfaceCoef(ha, OD, Ts, Tdb);
  return Known(h);
}

long double LineHeatFlow(bool Chill, long double ha, long double OD, long double R1, long double R2,
                         long double Tdb, long double k, long double Top, long double F) {
  const long double Rterm = -RadialTerm(0, R2, R1);
  long double h = 0;
  if (!Known(Rterm) || !RefinedSurfaceCoef(ha, OD, Rterm, Tdb, k, Top, h)) return InvalidResult;
  const long double A = CalcOuterArea(R2, 1);
  if (!Known(A)) return InvalidResult;
  const long double Q = CalcHeatFlow(Rterm, h, Tdb, k, Top, A);
  if (!Known(Q)) return InvalidResult;
  return Chill ? Q * F : -Q;
}

long double YearlyEnergyCost(long double Q, long double Price, long double Hours) {
  if (!Known(Q)) return InvalidResult;
  const long double qSI = ConvertUnit(Qty::HeatPerLength, UnitSystem, 2, Q);  // W/m
  if (!Known(qSI)) return InvalidResult;
  // Per foot in inch-pound units, per metre otherwise; W to kW.
  const long double perLength = UnitSystem == 1 ? 0.3048L : 1.0L;
  const long double cost = Price * Hours * qSI * perLength / 1000;
  return std::isfinite(cost) ? cost : InvalidResult;
}

long double MinThickness(bool Chill, const TAirWater& In, long double Target, long double OD, long double k) {
  if (!Known(Target)) return InvalidResult;
  const long double h = CalcSurfaceCoef(In.ha, OD, Target, In.Tdb);
  if (!Known(h)) return InvalidResult;
  const long double r1 = OD * 0.5L;
  const long double t = Chill ? CalcMinThicknessCold(In.Tdb, Target, In.Top, k, r1, h)
                              : CalcMinThicknessHot(In.Tdb, Target, In.Top, k, r1, h);
  return Known(t) ? t : InvalidResult;
}

TCurveFamily FamilyStep(const TFamilyInputs& In) {
  TCurveFamily f{};
  for (const auto& [slot, value] : In.Slots) {
    const long double k = In.SlotIsK ? value : In.Fixed;
    const long double second = In.SlotIsK ? In.Fixed : value;
    const long double target = In.Chill ? CalcDewPoint(In.Air.Tdb, second) : second;
    for (const auto& [row, OD] : In.Pipes)
      f[slot][row] = OD > 0 ? MinThickness(In.Chill, In.Air, target, OD, k) : InvalidResult;
  }
  return f;
}

bool TsufStep(const TTsufInputs& In, TTsufCurve& Out) {
  const TAirWater& a = In.Air;
  const long double dx = In.Th / 40;
  if (!(In.OD > 0)) return false;
  const long double r1 = 0.5L * In.OD;
  Out.Reference = In.Chill ? CalcDewPoint(a.Tdb, In.Second) : In.Second;
  // The chilled surface's coefficient is taken at the dew point, the hot one's halfway between
  // the water and the air. A dew point beyond the saturation table (a room from 94 C up) stays
  // as it comes back, to be drawn far above the frame: a typed coefficient does not depend on
  // it, and ASTM C680 gives none for a surface at it.
  const long double h = CalcSurfaceCoef(a.ha, In.OD, In.Chill ? Out.Reference : (a.Top + a.Tdb) / 2, a.Tdb);
  if (!Known(h) || !(h > 0)) return false;
  Out.Temp[0] = a.Top;
  Out.X[0] = 0;
  long double x = 0;
  for (int i = 1; i <= 40; ++i) {
    x += dx;
    const long double Rterm = -RadialTerm(0, r1 + x, r1);
    const long double t = Known(Rterm) ? CalcSurfaceTemp(Rterm, h, a.Tdb, In.k, a.Top) : InvalidResult;
    Out.Temp[i] = Known(t) ? t : InvalidResult;
    Out.X[i] = x;
  }
  Out.XMax = 40 * dx;
  return true;
}

bool LineStep(const TLineInputs& In, TLineCurve& Out) {
  const TAirWater& a = In.Air;
  if (!(In.OD > 0)) return false;
  const long double r1 = 0.5L * In.OD, r2 = r1 + In.Th;
  const long double Rterm = -RadialTerm(0, r2, r1);
  long double h = 0;
  if (!Known(Rterm) || !RefinedSurfaceCoef(a.ha, In.OD, Rterm, a.Tdb, In.k, a.Top, h)) return false;
  if (In.ByTime) {
    if (!(In.ID > 0)) return false;  // no water volume to cool or warm
    const long double ri = 0.5L * In.ID;
    const long double dt = In.Hours / 40;
    Out.XMax = 40 * dt;
    long double tm = 0;
    for (int i = 0; i <= 40; ++i) {
      Out.Temp[i] = CalcLineTempAfterTime(Rterm, h, a.Tdb, In.k, a.Top, r2, ri, tm);
      Out.X[i] = tm;
      tm += dt;
    }
  } else {
    // The inlet is Top itself; point i the outlet of the line of length x_i.
    const long double dx = In.Length / 40;
    Out.XMax = 40 * dx;
    Out.Temp[0] = a.Top;
    Out.X[0] = 0;
    long double x = 0;
    for (int i = 1; i <= 40; ++i) {
      x += dx;
      const long double A = CalcOuterArea(r2, x);
      Out.Temp[i] = Known(A) ? CalcLineTempAtLength(Rterm, h, a.Tdb, In.k, a.Top, A, In.Flow) : InvalidResult;
      Out.X[i] = x;
    }
  }
  for (long double& t : Out.Temp)
    if (!Known(t)) t = InvalidResult;
  return true;
}

bool EnergyStep(const TEnergyInputs& In, TEnergyCurve& Out) {
  const TAirWater& a = In.Air;
  if (!(In.OD > 0)) return false;
  const long double dx = In.Th / 40;
  const long double r1 = 0.5L * In.OD;
  long double t = 0, top = 0;
  for (int i = 0; i <= 40; ++i) {
    Out.X[i] = t;
    const long double q = LineHeatFlow(In.Chill, a.ha, In.OD, r1, r1 + t, a.Tdb, In.k, a.Top, In.Factor);
    const long double v = In.Cost ? YearlyEnergyCost(q, In.Price, In.Hours) : q;
    Out.Energy[i] = Known(v) ? v : InvalidResult;
    if (Known(v)) top = std::max(top, v);
    t += dx;
  }
  Out.XMax = 40 * dx;
  Out.Largest = top;
  return true;
}

namespace {

// The three yearly costs at the standard thicknesses and the first thickness with the lowest
// total. The total adds the two costs each rounded to 1 decimal, so that costs that differ
// only below that compare as equal; a tie keeps the thinner thickness.
void StandardThicknessCosts(const TCostInputs& In, TCostResult& Out) {
  const TEnergyInputs& e = In.Energy;
  const long double r1 = 0.5L * e.OD;
  long double minimum = 0;
  for (int j = 1; j <= 15; ++j) {
    Out.Ins[j] = AnnualCapitalCost(In.InsPrice[j], In.Years, In.Rate);
    Out.Thickness[j] = ConvertUnit(Qty::Thickness, 2, UnitSystem, InsThicknessMM[j]);
    const long double q =
        LineHeatFlow(e.Chill, e.Air.ha, e.OD, r1, r1 + Out.Thickness[j], e.Air.Tdb, e.k, e.Air.Top, e.Factor);
    Out.EnergyCost[j] = YearlyEnergyCost(q, e.Price, e.Hours);
    const bool known = Known(Out.EnergyCost[j]) && Known(Out.Ins[j]);
    Out.Total[j] = known ? RoundToDecimals(1, Out.EnergyCost[j]) + RoundToDecimals(1, Out.Ins[j]) : InvalidResult;
    if (known && (Out.Optimum == 0 || Out.Total[j] < minimum)) {
      minimum = Out.Total[j];
      Out.Optimum = j;
    }
  }
}

}  // namespace

bool CostStep(const TCostInputs& In, TCostResult& Out) {
  TEnergyInputs e = In.Energy;
  e.Cost = true;
  if (!EnergyStep(e, Out.Curve)) return false;
  for (int s = 1; s <= 10; ++s) {
    const long double slot = In.MarkSlots[s];
    const long double target = !Known(slot) ? InvalidResult : e.Chill ? CalcDewPoint(e.Air.Tdb, slot) : slot;
    Out.Marks[s] = MinThickness(e.Chill, e.Air, target, e.OD, e.k);
  }
  StandardThicknessCosts(In, Out);
  return true;
}

}  // namespace water_steps
