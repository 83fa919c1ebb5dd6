// One minimum-thickness solve with the ASTM C680 coefficient, and a whole
// family of 10 curves over 40 pipe sizes read from their texts as the
// chilled-water screen computes it.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/engine.h"

namespace {

// Outside diameters (mm) of 40 iron-pipe sizes, as the parameter table
// holds them: text cells.
const std::array<std::string, 40> PipeOD = {
    "10.3",  "13.7",  "17.1",  "21.3",  "26.7",  "33.4",  "42.2",  "48.3",  "60.3",  "73.0",
    "88.9",  "101.6", "114.3", "141.3", "168.3", "219.1", "273.0", "323.8", "355.6", "406.4",
    "457.0", "508.0", "559.0", "610.0", "660.0", "711.0", "762.0", "813.0", "864.0", "914.0",
    "965.0", "1016.0", "1067.0", "1118.0", "1168.0", "1219.0", "1321.0", "1422.0", "1524.0", "1626.0"};
const std::array<std::string, 10> RHSlots = {"50", "55", "60", "65", "70", "75", "80", "85", "90", "95"};

struct TC680Setup {
  TParamTexts Params;
  TC680Setup() {
    Params.Wind = "0";
    Params.EmNoJacket = "0.9";
    UnitSystem = 2;
    CoefMethod = 2;
    SurfaceShape = 0;
    EmittanceChoice = 1;
    SetParamSource(&Params);
  }
  ~TC680Setup() { SetParamSource(nullptr); }
};

void BM_MinThicknessC680(benchmark::State& State) {
  TC680Setup Setup;
  const long double Tdb = 30.0L, Top = 7.0L, K = 0.035L;
  long double OD = 60.3L;
  const long double Tdp = CalcDewPoint(Tdb, 80.0L);
  for (auto _ : State) {
    benchmark::DoNotOptimize(OD);
    const long double H = CalcSurfaceCoef(0.0L, OD, Tdp, Tdb);
    long double T = CalcMinThicknessCold(Tdb, Tdp, Top, K, OD * 0.5L, H);
    benchmark::DoNotOptimize(T);
  }
}
BENCHMARK(BM_MinThicknessC680);

void BM_FamilyOf10Curves40Sizes(benchmark::State& State) {
  TC680Setup Setup;
  TCurveFamily Family;
  const long double Tdb = StrToNum("30"), Top = StrToNum("7"), K = StrToNum("0.035");
  const long double Ha = StrToNum("8");
  for (auto _ : State) {
    Family.FillAll(0.0L);
    for (int S = 1; S <= 10; ++S) {
      const long double Tdp = CalcDewPoint(Tdb, StrToNum(RHSlots[static_cast<std::size_t>(S - 1)]));
      for (int C = 1; C <= 40; ++C) {
        const long double OD = StrToNum(PipeOD[static_cast<std::size_t>(C - 1)]);
        const long double H = CalcSurfaceCoef(Ha, OD, Tdp, Tdb);
        Family(S, C) = CalcMinThicknessCold(Tdb, Tdp, Top, K, OD * 0.5L, H);
      }
    }
    benchmark::DoNotOptimize(Family);
  }
}
BENCHMARK(BM_FamilyOf10Curves40Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
