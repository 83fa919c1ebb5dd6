#include "surface_coef.h"

#include <cmath>

#include "engine_util.h"
#include "param_source.h"
#include "unit_convert.h"

using engine_detail::AllFinite;
using engine_detail::Checked;
using engine_detail::Power;

namespace {

// Formed as 5.6697 times 10 to the power -8, W/m².K^4.
const long double StefanBoltzmann = 5.6697L * Power(10.0L, -8.0L);

long double ChosenEmittance() {
  switch (EmittanceChoice) {
    case 1: return ParamValue(&TParamSource::EmNoJacketEdit);
    case 2: return ParamValue(&TParamSource::EmJacketEdit);
    case 3: return ParamValue(&TParamSource::EmCusEdit);
    default: return 0.0L;
  }
}

}  // namespace

long double CalcOuterArea(long double R, long double L) {
  switch (UnitSystem) {
    case 1: return Checked(engine_detail::TwoPi * R * L / 12.0L);
    case 2:
    case 3: return Checked(engine_detail::TwoPi * R * L / 1000.0L);
    default: return InvalidResult;
  }
}

long double CalcConvCoefC680(long double C, long double D, long double Tmean, long double Ts,
                             long double Ta, long double V) {
  if (!AllFinite(C, D, Tmean, Ts, Ta, V)) return InvalidResult;
  if (D > 600.0L) D = 600.0L;
  const long double MeanTerm = Tmean + 17.8L;
  const long double WindTerm = 1.0L + 0.7935L * V;
  if (D <= 0.0L || MeanTerm <= 0.0L || WindTerm < 0.0L) return InvalidResult;
  const long double Hc = C * Power(1.0L / D, 0.2L) * Power(1.0L / MeanTerm, 0.181L) *
                         Power(std::fabs(Ts - Ta), 0.266L) * std::sqrt(WindTerm);
  return Checked(Hc);
}

long double CalcRadCoef(long double Eps, long double Ta, long double Ts) {
  if (!AllFinite(Eps, Ta, Ts) || Ts == Ta) return InvalidResult;
  const long double Tsk = Ts + 273.15L;
  const long double Tak = Ta + 273.15L;
  const long double Tsk2 = Tsk * Tsk;
  const long double Tak2 = Tak * Tak;
  return Checked(StefanBoltzmann * Eps * (Tsk2 * Tsk2 - Tak2 * Tak2) / (Ts - Ta));
}

long double CalcSurfaceCoef(long double Ha, long double D, long double Ts, long double Ta) {
  if (CoefMethod == 1) return Checked(Ha);
  if (CoefMethod != 2) return 0.0L;
  if (!engine_detail::IsValidUnitSystem(UnitSystem)) return InvalidResult;
  if (!ShapeCoefC680.InRange(SurfaceShape)) return InvalidResult;
  if (engine_detail::IsUnknown(Ts) || engine_detail::IsUnknown(Ta)) return InvalidResult;
  const long double C = ShapeCoefC680[SurfaceShape];
  const long double Dmm = ConvertUnit(Qty::Thickness, UnitSystem, 2, D);
  const long double TsC = ConvertUnit(Qty::Temperature, UnitSystem, 2, Ts);
  const long double TaC = ConvertUnit(Qty::Temperature, UnitSystem, 2, Ta);
  const long double Tmean = (TsC + TaC) * 0.5L;
  const long double Wind = ParamValue(&TParamSource::WindEdit);
  const long double Eps = ChosenEmittance();
  // A refused wind speed or emittance is no number to compute with.
  if (engine_detail::IsUnknown(Wind) || engine_detail::IsUnknown(Eps)) return InvalidResult;
  const long double V = ConvertUnit(Qty::WindSpeed, UnitSystem, 2, Wind);
  const long double Hc = CalcConvCoefC680(C, Dmm, Tmean, TsC, TaC, V);
  const long double Hr = CalcRadCoef(Eps, TaC, TsC);
  // A part that cannot be computed makes the sum unknown in every unit
  // system, never a converted 99999.
  if (Hc == InvalidResult || Hr == InvalidResult) return InvalidResult;
  return ConvertUnit(Qty::SurfaceCoef, 2, UnitSystem, Hc + Hr);
}
