#include "psychrometrics.h"

#include <cmath>

#include "engine_util.h"
#include "unit_convert.h"

long double LookupSatPressure(char Dir, long double X) {
  if (Dir != 'F' && Dir != 'P') return InvalidResult;
  if (std::isnan(X)) return InvalidResult;
  const int Key = Dir == 'F' ? 1 : 2;
  const int Val = Dir == 'F' ? 2 : 1;
  const TSatPressureTable& T = SatPressureTable;
  if (X < T(-20, Key) || X > T(200, Key)) return InvalidResult;
  if (X == T(-20, Key)) return T(-20, Val);
  // The first row whose key is at least X; the keys rise strictly, so a
  // binary search finds the same row as a scan from the top.
  int Below = -20, I = 200;
  while (I - Below > 1) {
    const int Mid = (Below + I) / 2;
    if (T(Mid, Key) < X)
      Below = Mid;
    else
      I = Mid;
  }
  return T(I - 1, Val) +
         (T(I, Val) - T(I - 1, Val)) * (X - T(I - 1, Key)) / (T(I, Key) - T(I - 1, Key));
}

long double CalcDewPoint(long double Tdb, long double RH) {
  const long double Tf = ConvertUnit(Qty::Temperature, UnitSystem, 1, Tdb);
  if (Tf == InvalidResult) return InvalidResult;
  const long double Psat = LookupSatPressure('F', Tf);
  if (Psat == InvalidResult) return InvalidResult;
  const long double Td = LookupSatPressure('P', Psat * RH / 100.0L);
  if (Td == InvalidResult) return InvalidResult;
  return ConvertUnit(Qty::Temperature, 1, UnitSystem, Td);
}

long double CalcRelHumidity(long double Tdb, long double Tdp) {
  const long double Fdb = ConvertUnit(Qty::Temperature, UnitSystem, 1, Tdb);
  const long double Fdp = ConvertUnit(Qty::Temperature, UnitSystem, 1, Tdp);
  if (Fdb == InvalidResult || Fdp == InvalidResult) return InvalidResult;
  const long double Pdb = LookupSatPressure('F', Fdb);
  const long double Pdp = LookupSatPressure('F', Fdp);
  if (Pdb == InvalidResult || Pdp == InvalidResult || Pdb < Pdp) return InvalidResult;
  return engine_detail::Checked(100.0L * Pdp / Pdb);
}
