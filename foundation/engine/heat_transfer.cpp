#include "heat_transfer.h"

#include <cmath>

#include "engine_util.h"

using engine_detail::AllFinite;
using engine_detail::Checked;
using engine_detail::IsUnknown;

long double RadialTerm(long double A, long double R2, long double R1) {
  return Checked(A - R2 * std::log(R2 / R1));
}

namespace {

struct TBracket {
  long double Lo;
  long double Hi;
};

TBracket RadiusBracket(long double R1) {
  switch (UnitSystem) {
    case 1: return {0.00001L, 1000.0L * R1};
    case 2:
    case 3: return {0.001L, 10000.0L * R1};
    default: return {0.00001L, 100.0L * R1};
  }
}

// Root of X - r ln(r/R1) between Lo and Hi: f falls as r grows.
long double Bisect(long double X, long double R1, long double Lo, long double Hi) {
  auto F = [&](long double R) { return X - R * std::log(R / R1); };
  const long double FLo = F(Lo);
  const long double FHi = F(Hi);
  if ((FLo > 0.0L && FHi > 0.0L) || (FLo < 0.0L && FHi < 0.0L)) return 0.0L;
  // Halving from the widest extended range reaches the last digit in about
  // 16500 steps; the cap only guards the arithmetic.
  constexpr int MaxSteps = 20000;
  long double Mid = (Lo + Hi) / 2.0L;
  for (int Step = 0; Step < MaxSteps; ++Step) {
    Mid = (Lo + Hi) / 2.0L;
    // At magnitudes where 0.001 is below the last digit the interval
    // cannot shrink further.
    if (Mid == Lo || Mid == Hi) break;
    if (F(Mid) < 0.0L)
      Hi = Mid;
    else
      Lo = Mid;
    if (Hi - Lo < 0.001L) break;
  }
  return Mid;
}

enum class TLine { Cold, Hot };

// The equivalent thickness that puts the surface at Ts, in the thickness
// unit, or a reason why there is none. A line is "cold" when it takes heat
// from the air, so its surface must stay at or above Ts; a hot line must
// stay at or below Ts.
struct TTarget {
  bool NoneNeeded = false;
  bool Reachable = false;
  long double Rterm = 0.0L;
};

TTarget TargetTerm(TLine Line, long double Ta, long double Ts, long double Ti, long double k,
                   long double h) {
  TTarget T;
  const bool Cold = Line == TLine::Cold;
  // Without insulation the surface is at the water temperature.
  if (Cold ? Ti >= Ts : Ti <= Ts) {
    T.NoneNeeded = true;
    return T;
  }
  // The surface lies between the water and the air temperature and reaches
  // the air only at an infinite thickness.
  if (Cold ? Ts >= Ta : Ts <= Ta) return T;
  if (!(h > 0.0L) || k < 0.0L) return T;
  long double X = (Ts - Ti) * k / ((Ta - Ts) * h);
  if (UnitSystem == 2 || UnitSystem == 3) X = X * 1000.0L;  // metres to millimetres
  if (!std::isfinite(X)) return T;
  T.Reachable = true;
  T.Rterm = X;
  return T;
}

long double PipeThickness(TLine Line, long double Ta, long double Ts, long double Ti,
                          long double k, long double R1, long double h) {
  if (!AllFinite(Ta, Ts, Ti, k, R1, h) || IsUnknown(h) || IsUnknown(Ts)) return InvalidResult;
  const TTarget T = TargetTerm(Line, Ta, Ts, Ti, k, h);
  if (T.NoneNeeded) return 0.0L;
  if (!T.Reachable || !(R1 > 0.0L)) return InvalidResult;
  const long double R2 = SolveOuterRadius(T.Rterm, R1);
  if (R2 == 0.0L) return InvalidResult;
  // Within the solver's tolerance of a bare pipe.
  const long double Thickness = R2 - R1;
  return Thickness < 0.0L ? 0.0L : Thickness;
}

}  // namespace

long double SolveOuterRadius(long double X, long double R1) {
  if (!AllFinite(X, R1) || !(R1 > 0.0L)) return 0.0L;
  const TBracket B = RadiusBracket(R1);
  if (!std::isfinite(B.Hi)) return 0.0L;
  return Bisect(X, R1, B.Lo, B.Hi);
}

long double CalcMinThicknessCold(long double Ta, long double Ts, long double Ti, long double k,
                                 long double R1, long double h) {
  return PipeThickness(TLine::Cold, Ta, Ts, Ti, k, R1, h);
}

long double CalcMinThicknessHot(long double Ta, long double Ts, long double Ti, long double k,
                                long double R1, long double h) {
  return PipeThickness(TLine::Hot, Ta, Ts, Ti, k, R1, h);
}

long double CalcMinThicknessFlat(long double Ta, long double Ti, long double Ts, long double k,
                                 long double h) {
  if (!AllFinite(Ta, Ti, Ts, k, h) || IsUnknown(h) || IsUnknown(Ts)) return InvalidResult;
  const TTarget T = TargetTerm(TLine::Cold, Ta, Ts, Ti, k, h);
  if (T.NoneNeeded) return 0.0L;
  if (!T.Reachable) return InvalidResult;
  return T.Rterm < 0.0L ? 0.0L : T.Rterm;
}

long double CalcSurfaceTemp(long double Rterm, long double h, long double Ta, long double k,
                            long double Ti) {
  if (!engine_detail::IsValidUnitSystem(UnitSystem)) return 0.0L;
  if (!AllFinite(Rterm, h, Ta, k, Ti) || IsUnknown(h)) return InvalidResult;
  if (UnitSystem != 1) Rterm = Rterm / 1000.0L;
  return Checked((Rterm * h * Ta + k * Ti) / (Rterm * h + k));
}

long double CalcHeatFlow(long double Rterm, long double h, long double Ta, long double k,
                         long double Ti, long double A) {
  if (!engine_detail::IsValidUnitSystem(UnitSystem)) return InvalidResult;
  if (!AllFinite(Rterm, h, Ta, k, Ti, A) || IsUnknown(h)) return InvalidResult;
  const long double Film = UnitSystem == 1 ? Rterm * h + k : 0.001L * Rterm * h + k;
  return Checked((Ta - Ti) * A * k * h / Film);
}
