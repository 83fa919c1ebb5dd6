#include "tanks_economics.h"

#include <cmath>

#include "engine_util.h"
#include "param_source.h"
#include "unit_convert.h"

using engine_detail::AllFinite;
using engine_detail::Checked;
using engine_detail::Pi;

long double BoxArea(long double A, long double B, long double C) {
  return Checked(2.0L * (A * B + B * C + A * C));
}

long double BoxVolume(long double A, long double B, long double C) { return Checked(A * B * C); }

long double CylinderArea(long double D, long double H) {
  return Checked(Pi * D * (D * 0.5L + H));
}

long double CylinderVolume(long double D, long double H) {
  return Checked(D * D * engine_detail::PiOver4 * H);
}

long double SphereArea(long double D) { return Checked(D * D * Pi); }

long double SphereVolume(long double D) { return Checked(Pi * (D * D * D) / 6.0L); }

long double CalcTankThickness(long double Area, long double Volume, long double Ta,
                              long double Tstart, long double Tend, long double k, long double h,
                              long double Hours) {
  if (!engine_detail::IsValidUnitSystem(UnitSystem)) return 0.0L;
  if (!AllFinite(Area, Volume, Ta, Tstart, Tend, k, h, Hours) || engine_detail::IsUnknown(h))
    return InvalidResult;
  const long double Ratio = (Tstart - Ta) / (Tend - Ta);
  if (!std::isfinite(Ratio) || !(Ratio > 0.0L)) return InvalidResult;
  const long double L = std::log(Ratio);
  long double T;
  switch (UnitSystem) {
    case 1: T = k * (Hours * Area / (62.26L * Volume * 1.0L * L) - 1.0L / h); break;
    // 3.6 kJ per watt-hour, to match the specific heat in kJ/kg.°C.
    case 2: T = 1000.0L * k * (3.6L * Hours * Area / (1000.0L * Volume * 4.186L * L) - 1.0L / h); break;
    default: T = 1000.0L * k * (Hours * Area / (1000.0L * Volume * 1.0L * L) - 1.0L / h); break;
  }
  return Checked(T);
}

long double CalcKAtMeanTemp(long double T) {
  if (!engine_detail::IsValidUnitSystem(UnitSystem)) return InvalidResult;
  const long double Tc = ConvertUnit(Qty::Temperature, UnitSystem, 2, T);
  if (Tc == InvalidResult) return InvalidResult;
  return ConvertUnit(Qty::Conductivity, 2, UnitSystem, 0.00011L * Tc + 0.0354L);
}

namespace {
// A quotient or product of parameters: unknown when either parameter is (a refused text).
long double ParamProduct(long double A, long double B) {
  if (engine_detail::IsUnknown(A) || engine_detail::IsUnknown(B)) return InvalidResult;
  return Checked(A * B);
}
long double ParamQuotient(long double A, long double B) {
  if (engine_detail::IsUnknown(A) || engine_detail::IsUnknown(B)) return InvalidResult;
  return Checked(A / B);
}
}  // namespace

long double OperatingHoursPerYear() {
  return ParamProduct(ParamValue(&TParamSource::EconDpYEdit), ParamValue(&TParamSource::EconHpDEdit));
}

long double EnergyUnitCost() {
  switch (EnergySource) {
    case 1: return ParamValue(&TParamSource::SrcElecCostEdit);
    case 2: return ParamQuotient(ParamValue(&TParamSource::SrcGasCostEdit), ParamValue(&TParamSource::SrcGasEdit));
    case 3: return ParamQuotient(ParamValue(&TParamSource::SrcOilCostEdit), ParamValue(&TParamSource::SrcOilEdit));
    case 4: return ParamValue(&TParamSource::SrcOthCostEdit);
    default: return 0.0L;
  }
}

long double AnnualCapitalCost(long double Price, long double Years, long double RatePercent) {
  if (!AllFinite(Price, Years, RatePercent)) return InvalidResult;
  if (Years <= 0.0L) return 0.0L;
  const long double I = RatePercent / 100.0L;
  // Without interest the payment is the limit of the formula.
  if (I == 0.0L) return Checked(Price / Years);
  const long double P = engine_detail::Power(1.0L + I, Years);
  return Checked(Price * I * P / (P - 1.0L));
}
