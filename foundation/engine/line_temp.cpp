#include "line_temp.h"

#include <cmath>

#include "engine_util.h"

using engine_detail::AllFinite;
using engine_detail::Checked;
using engine_detail::IsUnknown;

long double CalcLineTempAtLength(long double Rterm, long double h, long double Ta, long double k,
                                 long double Ti, long double A, long double F) {
  if (!AllFinite(Rterm, h, Ta, k, Ti, A, F) || IsUnknown(h)) return InvalidResult;
  long double Cp, M, D;
  switch (UnitSystem) {
    case 1:  // lb/s from GPM; the film term carries the hours-to-seconds factor
      Cp = 1.0L;
      M = F / 448.8L * 62.26L;
      D = (Rterm * h + k) * 3600.0L;
      break;
    case 2:  // kg/s from cu m/hr, J/kg.°C
      Cp = 4186.0L;
      M = F * 1000.0L / 3600.0L;
      D = 0.001L * Rterm * h + k;
      break;
    case 3:  // kg/hr from cu m/hr, kCal/kg.°C
      Cp = 1.0L;
      M = F * 1000.0L;
      D = 0.001L * Rterm * h + k;
      break;
    default: return InvalidResult;
  }
  // No flow or no film-and-insulation term divides by zero.
  const long double Exponent = -(A * k * h) / (M * Cp * D);
  if (!std::isfinite(Exponent)) return InvalidResult;
  const long double E = std::exp(Exponent);
  return Checked(Ti + (Ta - Ti) * (1.0L - E));
}

long double CalcLineTempAfterTime(long double Rterm, long double h, long double Ta, long double k,
                                  long double Ti, long double R2, long double Ri,
                                  long double Hours) {
  if (!AllFinite(Rterm, h, Ta, k, Ti, R2, Ri, Hours) || IsUnknown(h)) return InvalidResult;
  // G holds twice the surface-to-volume ratio's length scaling and the
  // hours-to-time-unit factor of each system.
  long double G, Rho, Cp, D;
  switch (UnitSystem) {
    case 1:
      G = 24.0L, Rho = 62.26L, Cp = 1.0L;
      D = Rterm * h + k;
      break;
    case 2:
      G = 7200000.0L, Rho = 1000.0L, Cp = 4186.0L;
      D = 0.001L * Rterm * h + k;
      break;
    case 3:
      G = 2000.0L, Rho = 1000.0L, Cp = 1.0L;
      D = 0.001L * Rterm * h + k;
      break;
    default: return InvalidResult;
  }
  const long double Y = G * R2 * Hours * k * h / (Ri * Ri * Rho * Cp * D);
  // A zero inside radius or film-and-insulation term divides by zero; a Y
  // too large for exp means the water has reached the air temperature.
  if (!std::isfinite(Y)) return InvalidResult;
  return Checked(Ta + (Ti - Ta) / std::exp(Y));
}
