// The steps of the chilled-water and hot-water calculations, given the values of their panels,
// against values worked out by hand from the physics, with the surface coefficient typed:
//  - the heat flow per length through the insulation and the surface film in series,
//    q = (Ta - Ti) / (ln(r2/r1) / (2 pi k) + 1 / (2 pi r2 h)): SI with r in m, W/m; inch-pound
//    with k in Btu.in/hr.ft².°F, so the layer's resistance is 12 ln(r2/r1) / (2 pi k), Btu/hr.ft;
//  - the surface temperature Ts = Ta - q / (2 pi r2 h);
//  - the least thickness from the same balance at the surface, k (Ts - Ti) / (r2 ln(r2/r1)) =
//    h (Ta - Ts), r2 found by Newton's method;
//  - the water along a flowing line and in a standing one approaching the air exponentially,
//    T = Ta + (Ti - Ta) exp(-U x / C): U = q / (Ta - Ti), C the flow's heat capacity per hour
//    (4186 J/kg.°C, 1000 kg/cu m; 1 Btu/lb.°F, 62.26 lb/cu ft, 448.8 GPM per cu ft/s) or the
//    standing water's per length (pi ri² of it);
//  - the dew point from the saturation table: 30 °C = 86 °F at 0.615572 psia; RH 60, 70, 80 %
//    give 0.369343, 0.430900, 0.492458 psia, saturated at 21.385, 23.927, 26.167 °C; at 86 °F
//    and RH 70 %, 75.068 °F (Magnus' formula agrees within 0.002 °C);
//  - the yearly cost at price per kWh over hours a year, per metre, or per foot from the heat
//    flow in W/m (the program's 1.039368 Btu/hr.ft per W/m) times 0.3048; the insulation repaid
//    as P i (1 + i)^n / ((1 + i)^n - 1).
#include <cmath>
#include <string>
#include <vector>

#include "engine/water_steps.h"
#include "engine_fixture.h"

using namespace water_steps;

namespace {

class WaterSteps : public EngineTest {};

// Outside diameters: DN50 60.3 mm (inside 52.5 mm), DN20 26.7 mm, DN300 323.9 mm, DN100
// 114.3 mm; 2" 2.375 in. (inside 2.067 in.), 4" 4.5 in.
constexpr long double NoValue = InvalidResult;

bool IsNoValue(long double V) { return V == InvalidResult; }

// ---------------------------------------------------------------------------------------------

struct FamilyPoint {
  int slot, row;
  long double thickness;  // NoValue: none reaches the surface target
};

struct FamilyCase {
  const char* name;
  TUnitSystem unit;
  bool chill;
  TAirWater air;
  bool slotIsK;
  long double fixed;
  std::vector<std::pair<int, long double>> slots, pipes;
  std::vector<FamilyPoint> hand;
  long double tolerance;  // the solver stops within 0.001 of the thickness unit
};

const FamilyCase FamilyCases[] = {
    // k 0.035 held, the RH ranging; RH 100 % puts the dew point at the air: no thickness.
    {"ChillSIRHSlots", 2, true, {30, 7, 8}, false, 0.035L,
     {{3, 60}, {6, 80}, {9, 100}}, {{5, 26.7L}, {18, 323.9L}},
     {{3, 5, 6.08957L}, {3, 18, 7.14973L}, {6, 5, 15.3012L}, {6, 18, 20.6200L}, {9, 5, NoValue}, {9, 18, NoValue}},
     0.0015L},
    // RH 70 % held, k ranging, 2" pipe.
    {"ChillIPkSlots", 1, true, {86, 45, 1.4L}, true, 70, {{2, 0.20L}, {4, 0.30L}}, {{7, 2.375L}},
     {{2, 7, 0.346644L}, {4, 7, 0.497341L}}, 0.0015L},
    // Surface 45 °C held, k ranging; a pipe row without a diameter gives none.
    {"HotSIkSlots", 2, false, {30, 80, 8}, true, 45, {{1, 0.040L}, {5, 0.055L}}, {{9, 60.3L}, {10, 0}},
     {{1, 9, 10.1290L}, {5, 9, 13.4199L}, {1, 10, NoValue}}, 0.0015L},
    // k 0.040 held; a limit above the water needs no insulation at all.
    {"HotSINoneNeeded", 2, false, {30, 80, 8}, false, 0.040L, {{2, 45}, {3, 85}}, {{9, 60.3L}},
     {{2, 9, 10.1290L}, {3, 9, 0}}, 0.0015L},
};

TEST_F(WaterSteps, FamilyGivesTheLeastThicknessOfEverySlotOnEveryPipe) {
  for (const FamilyCase& c : FamilyCases) {
    UnitSystem = c.unit;
    TFamilyInputs in;
    in.Chill = c.chill;
    in.Air = c.air;
    in.SlotIsK = c.slotIsK;
    in.Fixed = c.fixed;
    in.Slots = c.slots;
    in.Pipes = c.pipes;
    const TCurveFamily f = FamilyStep(in);
    for (const FamilyPoint& p : c.hand) {
      if (IsNoValue(p.thickness))
        EXPECT_TRUE(IsNoValue(f[p.slot][p.row])) << c.name << " slot " << p.slot << " row " << p.row;
      else
        EXPECT_NEAR(f[p.slot][p.row], p.thickness, c.tolerance) << c.name << " slot " << p.slot << " row " << p.row;
    }
    // Rows and slots outside the ranges hold nothing.
    EXPECT_EQ(f[10][40], 0) << c.name;
    EXPECT_EQ(f[c.slots.front().first][1], 0) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------

struct TsufPoint {
  int i;
  long double x, temp;
};

struct TsufCase {
  const char* name;
  TUnitSystem unit;
  bool chill;
  TAirWater air;
  long double od, second, k, th;
  long double reference;
  std::vector<TsufPoint> hand;
};

const TsufCase TsufCases[] = {
    // RH 70 %: dew point 23.927 °C; 20 and 40 mm on DN50.
    {"ChillSI", 2, true, {30, 7, 8}, 60.3L, 70, 0.035L, 40, 23.9267L, {{0, 0, 7}, {20, 20, 26.6338L}, {40, 40, 28.4182L}}},
    {"ChillIP", 1, true, {86, 45, 1.4L}, 2.375L, 70, 0.25L, 2, 75.0681L, {{20, 1, 81.1672L}, {40, 2, 83.7986L}}},
    // The limit surface temperature itself is the reference; 12.5 and 50 mm.
    {"HotSI", 2, false, {30, 80, 8}, 60.3L, 50, 0.040L, 50, 50, {{0, 0, 80}, {10, 12.5L, 42.6308L}, {40, 50, 32.9989L}}},
    // No thickness: every point is the bare pipe at the water temperature.
    {"HotSIBare", 2, false, {30, 80, 8}, 60.3L, 50, 0.040L, 0, 50, {{1, 0, 80}, {40, 0, 80}}},
    // A room beyond the saturation table (above 200 °F): no dew point, and the typed
    // coefficient needs none; 20 and 40 mm on DN50, 1 and 2 in. on 2".
    {"ChillSIHotRoom", 2, true, {95, 7, 8}, 60.3L, 70, 0.035L, 40, NoValue, {{0, 0, 7}, {20, 20, 82.1207L}, {40, 40, 88.9478L}}},
    {"ChillIPHotRoom", 1, true, {210, 45, 1.4L}, 2.375L, 70, 0.25L, 2, NoValue, {{20, 1, 190.5508L}, {40, 2, 201.1409L}}},
};

TEST_F(WaterSteps, SurfaceTemperatureFollowsTheThickness) {
  for (const TsufCase& c : TsufCases) {
    UnitSystem = c.unit;
    TTsufInputs in{c.chill, c.air, c.od, c.second, c.k, c.th};
    TTsufCurve out;
    ASSERT_TRUE(TsufStep(in, out)) << c.name;
    EXPECT_NEAR(out.Reference, c.reference, 1e-3L) << c.name;
    EXPECT_NEAR(out.XMax, c.th, 1e-12L) << c.name;
    for (const TsufPoint& p : c.hand) {
      EXPECT_NEAR(out.X[p.i], p.x, 1e-12L) << c.name << " point " << p.i;
      EXPECT_NEAR(out.Temp[p.i], p.temp, 1e-3L) << c.name << " point " << p.i;
    }
  }
}

TEST_F(WaterSteps, SurfaceTemperatureRefusesWhatItCannotCompute) {
  UnitSystem = 2;
  TTsufCurve out;
  // A pipe row without a diameter; a dew point outside the saturation table (RH 0 %, a room of
  // 95 °C) with the coefficient computed by ASTM C680, which has none for a surface at it.
  EXPECT_FALSE(TsufStep({true, {30, 7, 8}, 0, 70, 0.035L, 40}, out));
  CoefMethod = 2;
  EXPECT_FALSE(TsufStep({true, {30, 7, 8}, 60.3L, 0, 0.035L, 40}, out));
  EXPECT_FALSE(TsufStep({true, {95, 7, 8}, 60.3L, 70, 0.035L, 40}, out));
  CoefMethod = 1;
  // No coefficient: the typed ha is 0.
  EXPECT_FALSE(TsufStep({false, {30, 80, 0}, 60.3L, 50, 0.040L, 40}, out));
}

// ---------------------------------------------------------------------------------------------

struct LineCase {
  const char* name;
  TUnitSystem unit;
  TLineInputs in;
  long double xMax;
  std::vector<TsufPoint> hand;  // point, length or hours, water temperature
};

TLineInputs ByLength(TAirWater Air, long double OD, long double k, long double Th, long double Length,
                     long double Flow) {
  TLineInputs in;
  in.Air = Air;
  in.OD = OD;
  in.k = k;
  in.Th = Th;
  in.Length = Length;
  in.Flow = Flow;
  return in;
}

TLineInputs ByTime(TAirWater Air, long double OD, long double ID, long double k, long double Th, long double Hours) {
  TLineInputs in = ByLength(Air, OD, k, Th, 0, 0);
  in.ID = ID;
  in.ByTime = true;
  in.Hours = Hours;
  return in;
}

const LineCase LineCases[] = {
    // DN50 with 25 mm, k 0.035, 1 cu m/hr over 100 m.
    {"ChillSILength", 2, ByLength({30, 7, 8}, 60.3L, 0.035L, 25, 100, 1), 100,
     {{0, 0, 7}, {20, 50, 7.31615L}, {40, 100, 7.62796L}}},
    // 2" with 1.5 in., k 0.3, 2 GPM over 300 ft.
    {"HotIPLength", 1, ByLength({70, 180, 1.6L}, 2.375L, 0.3L, 1.5L, 300, 2), 300,
     {{0, 0, 180}, {20, 150, 177.112L}, {40, 300, 174.299L}}},
    {"ChillSITime", 2, ByTime({30, 7, 8}, 60.3L, 52.5L, 0.035L, 25, 8), 8,
     {{0, 0, 7}, {20, 4, 16.2094L}, {40, 8, 21.7313L}}},
    {"HotIPTime", 1, ByTime({70, 180, 1.6L}, 2.375L, 2.067L, 0.3L, 1.5L, 10), 10,
     {{0, 0, 180}, {20, 5, 129.731L}, {40, 10, 102.434L}}},
};

TEST_F(WaterSteps, LineTemperatureApproachesTheAir) {
  for (const LineCase& c : LineCases) {
    UnitSystem = c.unit;
    TLineCurve out;
    ASSERT_TRUE(LineStep(c.in, out)) << c.name;
    EXPECT_NEAR(out.XMax, c.xMax, 1e-12L) << c.name;
    for (const TsufPoint& p : c.hand) {
      EXPECT_NEAR(out.X[p.i], p.x, 1e-12L) << c.name << " point " << p.i;
      EXPECT_NEAR(out.Temp[p.i], p.temp, 2e-3L) << c.name << " point " << p.i;
    }
  }
}

TEST_F(WaterSteps, LineTemperatureWithoutFlowOrWaterVolume) {
  UnitSystem = 2;
  TLineCurve out;
  // No flow: only the inlet has a temperature.
  ASSERT_TRUE(LineStep(ByLength({30, 7, 8}, 60.3L, 0.035L, 25, 100, 0), out));
  EXPECT_EQ(out.Temp[0], 7);
  for (int i = 1; i <= 40; ++i) EXPECT_TRUE(IsNoValue(out.Temp[i])) << "point " << i;
  // A pipe without an inside diameter holds no water to cool; one without an outside diameter
  // has no line at all.
  EXPECT_FALSE(LineStep(ByTime({30, 7, 8}, 60.3L, 0, 0.035L, 25, 8), out));
  EXPECT_FALSE(LineStep(ByLength({30, 7, 8}, 0, 0.035L, 25, 100, 1), out));
}

// ---------------------------------------------------------------------------------------------

struct EnergyPoint {
  int i;
  long double value;
};

struct EnergyCase {
  const char* name;
  TUnitSystem unit;
  TEnergyInputs in;
  std::vector<EnergyPoint> hand;
  long double largest;
};

TEnergyInputs Energy(bool Chill, TAirWater Air, long double OD, long double k, long double Th, long double Factor,
                     bool Cost = false, long double Price = 0, long double Hours = 0) {
  return {Chill, Air, OD, k, Th, Factor, Cost, Price, Hours};
}

// Chiller factor 0.8 kW/TR x 0.284.
constexpr long double Chiller = 0.8L * 0.284L;

const EnergyCase EnergyCases[] = {
    // DN50 to 40 mm, k 0.035: the bare pipe gains 34.857 W/m, 7.9194 as chiller power.
    {"ChillSIPower", 2, Energy(true, {30, 7, 8}, 60.3L, 0.035L, 40, Chiller),
     {{0, 7.91942L}, {20, 1.92790L}, {40, 1.26726L}}, 7.91942L},
    {"HotSILoss", 2, Energy(false, {30, 80, 8}, 60.3L, 0.040L, 50, 1),
     {{0, 75.7752L}, {20, 18.0932L}, {40, 12.0819L}}, 75.7752L},
    // 0.12 per kWh, 4000 hours: per metre.
    {"ChillSICost", 2, Energy(true, {30, 7, 8}, 60.3L, 0.035L, 40, Chiller, true, 0.12L, 4000),
     {{0, 3.80132L}, {20, 0.925394L}, {40, 0.608283L}}, 3.80132L},
    // 2" to 2 in., 0.1 per kWh all year: 109.432, 24.8036, 16.5156 Btu/hr.ft, priced per foot.
    {"HotIPCost", 1, Energy(false, {70, 180, 1.6L}, 2.375L, 0.3L, 2, 1, true, 0.1L, 8760),
     {{0, 28.1122L}, {20, 6.37183L}, {40, 4.24271L}}, 28.1122L},
};

TEST_F(WaterSteps, HeatFlowAndItsCostFallWithTheThickness) {
  for (const EnergyCase& c : EnergyCases) {
    UnitSystem = c.unit;
    TEnergyCurve out;
    ASSERT_TRUE(EnergyStep(c.in, out)) << c.name;
    EXPECT_NEAR(out.XMax, c.in.Th, 1e-12L) << c.name;
    for (const EnergyPoint& p : c.hand) {
      EXPECT_NEAR(out.X[p.i], c.in.Th * p.i / 40, 1e-12L) << c.name << " point " << p.i;
      EXPECT_NEAR(RelDiff(out.Energy[p.i], p.value), 0, 2e-5L) << c.name << " point " << p.i;
    }
    EXPECT_NEAR(RelDiff(out.Largest, c.largest), 0, 2e-5L) << c.name;
  }
  TEnergyCurve out;
  EXPECT_FALSE(EnergyStep(Energy(false, {30, 80, 8}, 0, 0.040L, 50, 1), out)) << "a pipe without a diameter";
}

// The computed coefficient (CoefMethod 2, shape 0, still air, emittance 0.9) by hand: the
// convection 11.58 (1/D)^0.2 (1/(Tmean + 17.8))^0.181 |Ts - Ta|^0.266 with D the pipe's outside
// diameter in mm, plus the radiation 5.6697e-8 eps (Ts^4 - Ta^4) / (Ts - Ta) in kelvin. The
// surface temperature curve takes it once: at the dew point on a chilled line (23.927 °C:
// 9.65984), halfway between water and air on a hot one (55 °C: 12.1475). The heat flow takes it
// at a surface at Top (80 °C: 13.8997), then at the surface temperature that gives (25 mm:
// 33.977 °C, 9.42955; 50 mm: 31.771 °C, 8.67580).
TEST_F(WaterSteps, ComputedCoefficientIsTakenWhereEachStepTakesIt) {
  UnitSystem = 2;
  CoefMethod = 2;
  Params.Wind = "0";
  Params.EmNoJacket = "0.9";
  const struct {
    const char* name;
    bool chill;
    TAirWater air;
    long double second, k, th;
    int i;
    long double temp;
  } tsuf[] = {
      {"ChillTsuf", true, {30, 7, 0}, 70, 0.035L, 40, 40, 28.6743L},
      {"HotTsuf", false, {30, 80, 0}, 50, 0.040L, 50, 10, 39.1035L},
      {"HotTsuf", false, {30, 80, 0}, 50, 0.040L, 50, 40, 32.0163L},
  };
  for (const auto& c : tsuf) {
    TTsufCurve out;
    ASSERT_TRUE(TsufStep({c.chill, c.air, 60.3L, c.second, c.k, c.th}, out)) << c.name;
    EXPECT_NEAR(out.Temp[c.i], c.temp, 1e-3L) << c.name << " point " << c.i;
  }
  TEnergyCurve out;
  ASSERT_TRUE(EnergyStep(Energy(false, {30, 80, 0}, 60.3L, 0.040L, 50, 1), out));
  const EnergyPoint loss[] = {{0, 131.657L}, {20, 18.4585L}, {40, 12.1386L}};
  for (const EnergyPoint& p : loss) EXPECT_NEAR(RelDiff(out.Energy[p.i], p.value), 0, 2e-5L) << "point " << p.i;
}

// ---------------------------------------------------------------------------------------------

struct CostRow {
  int j;
  long double thickness, energy, ins, total;
};

struct CostCase {
  const char* name;
  TUnitSystem unit;
  TEnergyInputs energy;
  long double priceBase, pricePerMM;  // the installed price of thickness j: base + per mm x mm
  long double years, rate;
  std::vector<long double> marks;     // the mark list's slots; NoValue an empty one
  std::vector<long double> handMarks;
  std::vector<CostRow> hand;
  int optimum;
};

const CostCase CostCases[] = {
    // DN100 at 150 °C in 20 °C air, ha 10, k 0.04, 0.08 per kWh for 8000 hours; the insulation
    // at 20 + 4 per mm, over 10 years at 8 %. 38 and 44 mm both total 63.5: the thinner wins.
    // A limit of 160 °C lies above the water: no insulation.
    {"HotSI", 2, Energy(false, {20, 150, 10}, 114.3L, 0.040L, 100, 1, true, 0.08L, 8000), 20, 4, 10, 8,
     {40, 50, 160, NoValue}, {19.1110L, 12.1288L, 0, NoValue},
     {{1, 3, 177.715L, 4.76894L, 182.5L}, {8, 38, 37.8940L, 25.6331L, 63.5L}, {9, 44, 34.2530L, 29.2098L, 63.5L},
      {15, 100, 20.1649L, 62.5924L, 82.8L}},
     8},
    // 4" at 40 °F in 86 °F air, ha 1.4, k 0.25, chiller 0.9 kW/TR, 0.1 per kWh for 6000 hours;
    // the insulation at 2 + 0.08 per mm a foot, over 15 years at 6 %. The totals of 25 to 50 mm
    // all round to 1.0: the first of them is the economic thickness.
    {"ChillIP", 1, Energy(true, {86, 40, 1.4L}, 4.5L, 0.25L, 4, 0.9L * 0.284L, true, 0.1L, 6000), 2, 0.08L, 15, 6,
     {50, 70, NoValue}, {0.207088L, 0.517436L, NoValue},
     {{1, 3 / 25.4L, 2.13958L, 0.230637L, 2.3L}, {6, 25 / 25.4L, 0.647731L, 0.411851L, 1.0L},
      {15, 100 / 25.4L, 0.260292L, 1.02963L, 1.3L}},
     6},
};

TEST_F(WaterSteps, OverallCostAtTheStandardThicknesses) {
  for (const CostCase& c : CostCases) {
    UnitSystem = c.unit;
    TCostInputs in;
    in.Energy = c.energy;
    for (int j = 1; j <= 15; ++j) in.InsPrice[j] = c.priceBase + c.pricePerMM * InsThicknessMM[j];
    in.Years = c.years;
    in.Rate = c.rate;
    in.MarkSlots.Fill(NoValue);
    for (std::size_t s = 0; s < c.marks.size(); ++s) in.MarkSlots[int(s) + 1] = c.marks[s];
    TCostResult out;
    ASSERT_TRUE(CostStep(in, out)) << c.name;
    for (const CostRow& r : c.hand) {
      EXPECT_NEAR(out.Thickness[r.j], r.thickness, 1e-12L) << c.name << " thickness " << r.j;
      EXPECT_NEAR(RelDiff(out.EnergyCost[r.j], r.energy), 0, 2e-5L) << c.name << " energy cost " << r.j;
      EXPECT_NEAR(RelDiff(out.Ins[r.j], r.ins), 0, 2e-5L) << c.name << " insulation cost " << r.j;
      EXPECT_NEAR(out.Total[r.j], r.total, 1e-9L) << c.name << " total " << r.j;
    }
    EXPECT_EQ(out.Optimum, c.optimum) << c.name;
    for (std::size_t s = 0; s < c.handMarks.size(); ++s) {
      const int slot = int(s) + 1;
      if (IsNoValue(c.handMarks[s]))
        EXPECT_TRUE(IsNoValue(out.Marks[slot])) << c.name << " mark " << slot;
      else
        EXPECT_NEAR(out.Marks[slot], c.handMarks[s], 0.0015L) << c.name << " mark " << slot;
    }
    // The curve is the yearly energy cost over the typed range.
    EXPECT_NEAR(out.Curve.XMax, c.energy.Th, 1e-12L) << c.name;
    EXPECT_NEAR(RelDiff(out.Curve.Largest, out.Curve.Energy[0]), 0, 1e-15L) << c.name;
  }
}

TEST_F(WaterSteps, OverallCostWithoutDepreciationPicksTheThickest) {
  // Years 0: the insulation costs nothing a year, so the least energy cost wins.
  UnitSystem = 2;
  TCostInputs in;
  in.Energy = Energy(false, {20, 150, 10}, 114.3L, 0.040L, 100, 1, false, 0.08L, 8000);
  for (int j = 1; j <= 15; ++j) in.InsPrice[j] = 20 + 4 * InsThicknessMM[j];
  in.Years = 0;
  in.Rate = 8;
  in.MarkSlots.Fill(NoValue);
  TCostResult out;
  ASSERT_TRUE(CostStep(in, out));
  EXPECT_EQ(out.Ins[15], 0);
  EXPECT_NEAR(out.Total[15], 20.2L, 1e-9L);
  EXPECT_EQ(out.Optimum, 15);
  // The curve is the cost even where the inputs ask for the heat flow: the bare pipe loses
  // 466.809 W/m, 298.758 a metre a year.
  EXPECT_NEAR(RelDiff(out.Curve.Energy[0], 298.758L), 0, 2e-5L);
}

}  // namespace
