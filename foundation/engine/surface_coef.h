// Outer surface coefficient (convection plus radiation) and the outer
// surface area of a length of pipe.
#pragma once

#include "engine_types.h"

// Lateral surface of a pipe of radius R (in. or mm) and length L (ft or m):
// sq ft in Eng, sq m in SI and kCal; InvalidResult for another unit system.
long double CalcOuterArea(long double R, long double L);

// ASTM C680 convection coefficient in its SI form, W/m².°C: C the shape
// coefficient, D the outer diameter in mm (above 600 mm counts as 600),
// Tmean, Ts, Ta in °C, V the wind in km/hr. InvalidResult where the formula
// has no value: D at or below 0, Tmean at or below -17.8 °C, or a wind so
// negative that the root has no value.
long double CalcConvCoefC680(long double C, long double D, long double Tmean, long double Ts,
                             long double Ta, long double V);

// Radiation coefficient, W/m².°C, of a surface of emittance Eps at Ts in
// air at Ta (°C); InvalidResult for equal temperatures.
long double CalcRadCoef(long double Eps, long double Ta, long double Ts);

// The outer surface coefficient in the units of UnitSystem: the typed Ha
// (CoefMethod 1) or ASTM C680 convection plus radiation (CoefMethod 2) for
// outer diameter D (in. or mm; 99999 for a flat surface), surface Ts and
// air Ta, with the wind and emittance read from the parameters dialog at
// this call. 0 for another method; InvalidResult when it cannot be
// computed (a shape outside 0..6, no C680 value, equal temperatures).
long double CalcSurfaceCoef(long double Ha, long double D, long double Ts, long double Ta);
