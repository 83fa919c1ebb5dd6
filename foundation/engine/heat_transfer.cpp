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

// f(r) = X - r ln(r/R1) as the bisection evaluates it.
long double RadialGap(long double X, long double R, long double R1) {
  return X - R * std::log(R / R1);
}

// For X > 0 the equation has exactly one root r* > R1: f is positive below
// it and negative above. Newton's method finds it in double from the
// closed form r* = X / W(X / R1) with an approximate Lambert W, and one
// extended step takes it to the last digit; 0 when it does not settle.
long double NewtonRoot(long double X, long double R1) {
  const double Xd = static_cast<double>(X), R1d = static_cast<double>(R1);
  if (!(Xd > 0.0) || !(R1d > 0.0) || !std::isfinite(Xd / R1d)) return 0.0L;
  const double L1 = std::log1p(Xd / R1d);
  double R = Xd / (L1 * (1.0 - std::log1p(L1) / (2.0 + L1)));
  if (!(R > 0.0) || !std::isfinite(R)) R = R1d + Xd;
  bool Settled = false;
  for (int I = 0; I < 60 && !Settled; ++I) {
    const double L = std::log(R / R1d);
    const double Next = R + (Xd - R * L) / (L + 1.0);
    if (!(Next > 0.0) || !std::isfinite(Next)) return 0.0L;
    Settled = std::fabs(Next - R) <= 4e-16 * R;
    R = Next;
  }
  if (!Settled) return 0.0L;
  const long double Re = R;
  const long double L = std::log(Re / R1);
  return Re + (X - Re * L) / (L + 1.0L);
}

// The sign of f(r) as the plain evaluation gives it, read from the known
// root wherever r is clearly away from it.
struct TGapSign {
  long double X, R1;
  long double Below = 0.0L, Above = -1.0L;  // no root known: always evaluate
  TGapSign(long double X_, long double R1_, long double Root) : X(X_), R1(R1_) {
    if (Root > 0.0L) {
      Below = Root * (1.0L - 1e-12L);
      Above = Root * (1.0L + 1e-12L);
    }
  }
  int operator()(long double R) const {
    if (R < Below) return 1;
    if (R > Above && Above > 0.0L) return -1;
    const long double F = RadialGap(X, R, R1);
    return F > 0.0L ? 1 : (F < 0.0L ? -1 : 0);
  }
};

// Bisection for the root of f between Lo and Hi, halving until the
// interval is below 0.001 of the thickness unit; returns the last midpoint.
// Only the sign of f steers it, so knowing the root in advance gives the
// very same steps without a logarithm at each of them.
long double Bisect(long double X, long double R1, long double Lo, long double Hi) {
  const TGapSign Sign(X, R1, X > 0.0L && R1 > 0.0L ? NewtonRoot(X, R1) : 0.0L);
  const int SLo = Sign(Lo);
  const int SHi = Sign(Hi);
  if ((SLo > 0 && SHi > 0) || (SLo < 0 && SHi < 0)) return 0.0L;
  // Halving from the widest extended range reaches the last digit in about
  // 16500 steps; the cap only guards the arithmetic.
  constexpr int MaxSteps = 20000;
  // Halving by multiplying with 0.5 is exact, the same as dividing by 2.
  long double Mid = (Lo + Hi) * 0.5L;
  for (int Step = 0; Step < MaxSteps; ++Step) {
    Mid = (Lo + Hi) * 0.5L;
    // At magnitudes where 0.001 is below the last digit the interval
    // cannot shrink further.
    if (Mid == Lo || Mid == Hi) break;
    if (Sign(Mid) < 0)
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
