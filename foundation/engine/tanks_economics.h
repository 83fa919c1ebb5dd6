// Storage-tank shapes and insulation, conductivity against mean
// temperature, and the economics of the energy and overall-cost
// calculations (which read the parameters dialog at every call).
#pragma once

#include "engine_types.h"

long double BoxArea(long double A, long double B, long double C);
long double BoxVolume(long double A, long double B, long double C);
// Mantle and both ends.
long double CylinderArea(long double D, long double H);
long double CylinderVolume(long double D, long double H);
long double SphereArea(long double D);
long double SphereVolume(long double D);

// Insulation thickness (in. or mm) of a tank of outer surface Area and
// water volume Volume (sq ft, cu ft in Eng; sq m, cu m otherwise) whose
// content starts at Tstart and may reach Tend after Hours in air at Ta.
// Not clamped: a negative value means no insulation is needed. 0 for a unit
// system outside 1..3; InvalidResult where it cannot be computed (no
// volume, Tend at Ta, h of 0, a band not between start and air).
long double CalcTankThickness(long double Area, long double Volume, long double Ta,
                              long double Tstart, long double Tend, long double k, long double h,
                              long double Hours);

// Conductivity of the insulation at the mean temperature T, both in the
// units of UnitSystem (k = 0.0354 + 0.00011 T in W/m.°C, T in °C).
long double CalcKAtMeanTemp(long double T);

// Working days per year times working hours per day (parameters dialog);
// InvalidResult when the source refuses either.
long double OperatingHoursPerYear();

// Price of one kWh of the chosen EnergySource; 0 for a source outside 1..4,
// InvalidResult for a gas or oil energy content of 0 and for a price or
// energy content the source refuses.
long double EnergyUnitCost();

// Yearly payment that repays Price over Years at RatePercent per year
// (capital recovery); 0 for Years at or below 0, Price / Years at 0 %.
long double AnnualCapitalCost(long double Price, long double Years, long double RatePercent);
