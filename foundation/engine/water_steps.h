// The calculation steps of the chilled-water and hot-water calculations, as functions of the
// values their panels and companion dialogs hold: the screens read those values, call a step
// and keep what it returns in the work arrays. Temperatures, diameters, thicknesses, k and ha
// in the units of UnitSystem; the surface coefficient as CalcSurfaceCoef gives it (the typed ha
// or the computed one, as CoefMethod says). A step that cannot be carried out says so (false,
// or InvalidResult for a point) and leaves the screen to refuse the inputs.
#pragma once

#include <utility>
#include <vector>

#include "engine_types.h"

namespace water_steps {

// The room air and the water of a screen's companion dialog.
struct TAirWater {
  long double Tdb = 0, Top = 0, ha = 0;
};

// ---------------------------------------------------------------------------------------------
// Helpers shared by the steps.

// The surface coefficient refined once: first taken at a surface at Top, then at the surface
// temperature that gives. False when the engine cannot give one.
bool RefinedSurfaceCoef(long double ha, long double OD, long double Rterm, long double Tdb, long double k,
                        long double Top, long double& h);

// The heat flow per length into the line through the insulation of outer radius R2 (the
// chiller power for chilled water, F the chiller factor; the heat loss, positive, for hot
// water), in the heat-flow-per-length unit of the unit system. InvalidResult where the engine
// cannot give it.
long double LineHeatFlow(bool Chill, long double ha, long double OD, long double R1, long double R2,
                         long double Tdb, long double k, long double Top, long double F);
// The yearly cost of a heat flow per length Q: currency per foot (inch-pound) or per metre.
long double YearlyEnergyCost(long double Q, long double Price, long double Hours);

// The least thickness on a pipe of outside diameter OD that keeps the surface at Target: above
// it on a chilled line (Target the dew point), below it on a hot one. InvalidResult where no
// thickness reaches it or the engine cannot give one.
long double MinThickness(bool Chill, const TAirWater& In, long double Target, long double OD, long double k);

// ---------------------------------------------------------------------------------------------
// The minimum thickness over a range of pipe sizes, one curve per entry of a list.

struct TFamilyInputs {
  bool Chill = true;
  TAirWater Air;
  bool SlotIsK = false;  // the curves range over k; else over the RH (chilled) or surface temperature (hot)
  long double Fixed = 0;                              // the list held fixed: the other of the two
  std::vector<std::pair<int, long double>> Slots;     // curve slot (table row) and its value
  std::vector<std::pair<int, long double>> Pipes;     // pipe row and its outside diameter
};
// The thickness of every slot on every pipe row; InvalidResult where there is none, 0 at the
// rows outside the ranges.
TCurveFamily FamilyStep(const TFamilyInputs& In);

// ---------------------------------------------------------------------------------------------
// The surface temperature against the thickness, 40 steps up to Th.

struct TTsufInputs {
  bool Chill = true;
  TAirWater Air;
  long double OD = 0;      // pipe outside diameter
  long double Second = 0;  // RH % (chilled) or the limit surface temperature (hot)
  long double k = 0, Th = 0;
};
struct TTsufCurve {
  TCurve41 X{}, Temp{};
  long double XMax = 0;       // 40 steps
  long double Reference = 0;  // the dew point (chilled) or the limit surface temperature (hot)
};
// False for a pipe without a diameter or a coefficient the engine cannot give. A dew point it
// cannot give stands as InvalidResult in Reference (and gives no computed coefficient).
bool TsufStep(const TTsufInputs& In, TTsufCurve& Out);

// ---------------------------------------------------------------------------------------------
// The water temperature along a flowing line (by length) or in a standing one (by time).

struct TLineInputs {
  TAirWater Air;
  long double OD = 0, ID = 0;  // pipe outside and inside diameter
  long double k = 0, Th = 0;
  bool ByTime = false;
  long double Length = 0, Flow = 0;  // by length: ft and GPM, or m and cu m/hr
  long double Hours = 0;             // by time
};
struct TLineCurve {
  TCurve41 X{}, Temp{};
  long double XMax = 0;  // 40 steps, as the axis runs
};
// False for a pipe without a diameter (or, by time, without an inside diameter) or a
// coefficient the engine cannot give. A point the engine cannot give is InvalidResult.
bool LineStep(const TLineInputs& In, TLineCurve& Out);

// ---------------------------------------------------------------------------------------------
// The heat flow per length, or its yearly cost, against the thickness, 40 steps up to Th.

struct TEnergyInputs {
  bool Chill = true;
  TAirWater Air;
  long double OD = 0, k = 0, Th = 0;
  long double Factor = 1;  // chilled: the chiller factor
  bool Cost = false;       // the yearly cost at Price per kWh over Hours a year
  long double Price = 0, Hours = 0;
};
struct TEnergyCurve {
  TCurve41 X{}, Energy{};
  long double XMax = 0;     // 40 steps
  long double Largest = 0;  // the largest point the engine gave, 0 for none above
};
// False for a pipe without a diameter.
bool EnergyStep(const TEnergyInputs& In, TEnergyCurve& Out);

// ---------------------------------------------------------------------------------------------
// The overall cost: the yearly energy cost over the thickness range, the yearly energy,
// insulation and total costs at the standard thicknesses, the economic thickness, and the
// thickness that meets each slot of the mark list.

struct TCostInputs {
  TEnergyInputs Energy;  // its Cost flag aside: the curve is the yearly cost
  TCostByThickness InsPrice{};  // installed insulation price per length at each standard thickness
  long double Years = 0, Rate = 0;  // depreciation, interest % a year
  // The mark list: RH % (chilled) or surface temperatures (hot); InvalidResult for an empty slot.
  TArray1<long double, 1, 10> MarkSlots{};
};
struct TCostResult {
  TEnergyCurve Curve;
  TArray1<long double, 1, 10> Marks{};
  TCostByThickness Thickness{}, Ins{}, EnergyCost{}, Total{};
  int Optimum = 0;  // the standard thickness of the lowest total (1 .. 15), 0 for none
};
// False for a pipe without a diameter.
bool CostStep(const TCostInputs& In, TCostResult& Out);

}  // namespace water_steps
