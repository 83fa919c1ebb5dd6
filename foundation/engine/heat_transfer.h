// Steady heat balance through an insulation layer and the outer surface
// film, for a pipe (cylindrical layer) and a flat wall. Temperatures in the
// units of UnitSystem; k, h, radii and thicknesses in its units (in. or mm).
#pragma once

#include "engine_types.h"

// A - R2 ln(R2/R1); minus RadialTerm(0, R2, R1) is the equivalent thickness
// Rterm of a cylindrical layer. InvalidResult where the logarithm has no
// value.
long double RadialTerm(long double A, long double R2, long double R1);

// The outer radius R2 with R2 ln(R2/R1) = X, by bisection to 0.001 of the
// thickness unit within a bracket set by UnitSystem; 0 when the bracket
// holds no root or the arguments are unusable. Always ends.
long double SolveOuterRadius(long double X, long double R1);

// Insulation thickness on a pipe of outer radius R1 that brings the surface
// of a line colder than the air (Ta) to Ts; Ti the water temperature.
// 0 when no insulation is needed (the bare line is already at or above Ts);
// InvalidResult when no thickness reaches Ts (Ts at or above the air
// temperature, or a radius outside the search range) or the arguments
// cannot be used (h not above 0, k below 0, R1 not above 0).
long double CalcMinThicknessCold(long double Ta, long double Ts, long double Ti, long double k,
                                 long double R1, long double h);

// The same for a line warmer than the air: Ts is the highest surface
// temperature allowed.
long double CalcMinThicknessHot(long double Ta, long double Ts, long double Ti, long double k,
                                long double R1, long double h);

// The same for a flat wall colder than the air (note the order: Ti before
// Ts).
long double CalcMinThicknessFlat(long double Ta, long double Ti, long double Ts, long double k,
                                 long double h);

// Outer surface temperature for the equivalent thickness Rterm; 0 for a
// unit system outside 1..3, InvalidResult where it cannot be computed.
long double CalcSurfaceTemp(long double Rterm, long double h, long double Ta, long double k,
                            long double Ti);

// Heat flow from the air into the line through the area A (negative when
// the line is warmer than the air): Btu/hr, W or kCal/hr.
long double CalcHeatFlow(long double Rterm, long double h, long double Ta, long double k,
                         long double Ti, long double A);
