// Water temperature in an insulated line: along the line while it flows and
// over time while it stands. The pipe wall has no resistance and the water
// is well mixed, so the temperature approaches the air exponentially.
#pragma once

#include "engine_types.h"

// Water temperature after the length of line whose outer surface is A
// (CalcOuterArea(R2, L)), entering at Ti with the flow rate F (GPM or
// cu m/hr). InvalidResult for a unit system outside 1..3 or where it cannot
// be computed (no flow, h and k both 0).
long double CalcLineTempAtLength(long double Rterm, long double h, long double Ta, long double k,
                                 long double Ti, long double A, long double F);

// Temperature of water standing in the line after Hours, starting at Ti;
// R2 the outer radius of the insulation, Ri the inside radius of the pipe.
long double CalcLineTempAfterTime(long double Rterm, long double h, long double Ta, long double k,
                                  long double Ti, long double R2, long double Ri,
                                  long double Hours);
