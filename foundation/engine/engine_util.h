// Helpers shared by the engine's source files (not part of its interface).
#pragma once

#include <cmath>

#include "engine_types.h"

namespace engine_detail {

// A finite result as it is; anything else (a division by zero, a logarithm
// of zero, an overflow) becomes InvalidResult.
inline long double Checked(long double X) { return std::isfinite(X) ? X : InvalidResult; }

inline bool AllFinite() { return true; }
template <class... Rest>
bool AllFinite(long double X, Rest... R) {
  return std::isfinite(X) && AllFinite(R...);
}

inline bool IsValidUnitSystem(unsigned U) { return U >= 1 && U <= 3; }

// A value an earlier engine routine could not compute.
inline bool IsUnknown(long double X) { return !std::isfinite(X) || X == InvalidResult; }

// x^y as exp(y ln x) with x^0 = 1 and 0^y = 0 for y > 0; no value (NaN)
// for a negative base or 0 to a negative power.
inline long double Power(long double X, long double Y) {
  if (Y == 0.0L) return 1.0L;
  if (X == 0.0L) return Y > 0.0L ? 0.0L : NAN;
  if (X < 0.0L) return NAN;
  return std::exp(Y * std::log(X));
}

inline constexpr long double Pi = 3.14159265358979323846L;
inline constexpr long double TwoPi = 6.283185307179586477L;
inline constexpr long double PiOver4 = 0.7853981633974483096L;

}  // namespace engine_detail
