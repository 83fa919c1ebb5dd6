// Dew point and relative humidity of room air from the saturation pressure
// of water vapour (SatPressureTable, -20 °F to 200 °F, linear interpolation).
#pragma once

#include "engine_types.h"

// Dir 'F': X a temperature in °F, result the saturation pressure in psia.
// Dir 'P': X a pressure in psia, result the saturation temperature in °F.
// Outside the table, NaN or another Dir: InvalidResult.
long double LookupSatPressure(char Dir, long double X);

// Dew point of air at dry bulb Tdb and relative humidity RH (%), both
// temperatures in the units of UnitSystem; InvalidResult (in every unit
// system) when a lookup falls outside the table.
long double CalcDewPoint(long double Tdb, long double RH);

// Relative humidity (%) of air at dry bulb Tdb with dew point Tdp (units of
// UnitSystem); InvalidResult outside the table or for a dew point above the
// dry bulb.
long double CalcRelHumidity(long double Tdb, long double Tdp);
