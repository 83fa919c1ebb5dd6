// No engine routine may return a value that is not finite, whatever it is
// given: every argument of every routine is replaced in turn by a value
// that breaks the arithmetic, in every unit system and with either
// coefficient method.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine_fixture.h"

namespace {

using TArgs = std::array<long double, 8>;

// One engine routine behind a uniform call: Call unpacks its arguments from a fixed array, so
// routines of one to eight arguments can run through the same loop.
struct TRoutine {
  const char* Name;
  // Number of leading entries in Base that get replaced. It has to match the arguments Call reads:
  // a smaller number leaves some untested, and one above 8 would index past the end of TArgs.
  int Arity;
  // Ordinary arguments whose result has to be finite in all the unit systems, methods and shapes
  // tried. Entries not listed are zero.
  TArgs Base;
  std::function<long double(const TArgs&)> Call;
};

// The lambdas capture nothing and take only numbers, so settings such as UnitSystem and CoefMethod
// take effect at the time of the call. One table therefore serves all the combinations the test
// sets.
std::vector<TRoutine> Routines() {
  return {
      {"ConvertUnit", 1, {37.0L}, [](const TArgs& A) { return ConvertUnit(Qty::Temperature, 1, 2, A[0]); }},
      {"LookupSatPressure", 1, {50.0L}, [](const TArgs& A) { return LookupSatPressure('F', A[0]); }},
      {"CalcDewPoint", 2, {25.0L, 60.0L}, [](const TArgs& A) { return CalcDewPoint(A[0], A[1]); }},
      {"CalcRelHumidity", 2, {25.0L, 10.0L}, [](const TArgs& A) { return CalcRelHumidity(A[0], A[1]); }},
      {"CalcOuterArea", 2, {30.0L, 1.0L}, [](const TArgs& A) { return CalcOuterArea(A[0], A[1]); }},
      {"CalcConvCoefC680", 6, {11.58L, 100.0L, 20.0L, 10.0L, 30.0L, 5.0L},
       [](const TArgs& A) { return CalcConvCoefC680(A[0], A[1], A[2], A[3], A[4], A[5]); }},
      {"CalcRadCoef", 3, {0.9L, 30.0L, 10.0L}, [](const TArgs& A) { return CalcRadCoef(A[0], A[1], A[2]); }},
      {"CalcSurfaceCoef", 4, {8.0L, 60.0L, 16.0L, 30.0L},
       [](const TArgs& A) { return CalcSurfaceCoef(A[0], A[1], A[2], A[3]); }},
      {"RadialTerm", 3, {0.0L, 46.0L, 30.0L}, [](const TArgs& A) { return RadialTerm(A[0], A[1], A[2]); }},
      {"SolveOuterRadius", 2, {20.0L, 30.0L}, [](const TArgs& A) { return SolveOuterRadius(A[0], A[1]); }},
      {"CalcMinThicknessCold", 6, {30.0L, 26.0L, 7.0L, 0.035L, 30.0L, 8.0L},
       [](const TArgs& A) { return CalcMinThicknessCold(A[0], A[1], A[2], A[3], A[4], A[5]); }},
      {"CalcMinThicknessHot", 6, {20.0L, 50.0L, 80.0L, 0.04L, 30.0L, 8.0L},
       [](const TArgs& A) { return CalcMinThicknessHot(A[0], A[1], A[2], A[3], A[4], A[5]); }},
      {"CalcMinThicknessFlat", 5, {30.0L, 7.0L, 26.0L, 0.035L, 8.0L},
       [](const TArgs& A) { return CalcMinThicknessFlat(A[0], A[1], A[2], A[3], A[4]); }},
      {"CalcSurfaceTemp", 5, {20.0L, 8.0L, 30.0L, 0.035L, 7.0L},
       [](const TArgs& A) { return CalcSurfaceTemp(A[0], A[1], A[2], A[3], A[4]); }},
      {"CalcHeatFlow", 6, {20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 0.3L},
       [](const TArgs& A) { return CalcHeatFlow(A[0], A[1], A[2], A[3], A[4], A[5]); }},
      {"CalcLineTempAtLength", 7, {20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 5.0L, 0.5L},
       [](const TArgs& A) { return CalcLineTempAtLength(A[0], A[1], A[2], A[3], A[4], A[5], A[6]); }},
      {"CalcLineTempAfterTime", 8, {20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 45.0L, 25.0L, 10.0L},
       [](const TArgs& A) { return CalcLineTempAfterTime(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7]); }},
      {"BoxArea", 3, {1.0L, 2.0L, 3.0L}, [](const TArgs& A) { return BoxArea(A[0], A[1], A[2]); }},
      {"BoxVolume", 3, {1.0L, 2.0L, 3.0L}, [](const TArgs& A) { return BoxVolume(A[0], A[1], A[2]); }},
      {"CylinderArea", 2, {2.0L, 3.0L}, [](const TArgs& A) { return CylinderArea(A[0], A[1]); }},
      {"CylinderVolume", 2, {2.0L, 3.0L}, [](const TArgs& A) { return CylinderVolume(A[0], A[1]); }},
      {"SphereArea", 1, {2.0L}, [](const TArgs& A) { return SphereArea(A[0]); }},
      {"SphereVolume", 1, {2.0L}, [](const TArgs& A) { return SphereVolume(A[0]); }},
      {"CalcTankThickness", 8, {20.0L, 4.0L, 30.0L, 5.0L, 12.0L, 0.035L, 8.0L, 48.0L},
       [](const TArgs& A) { return CalcTankThickness(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7]); }},
      {"CalcKAtMeanTemp", 1, {24.0L}, [](const TArgs& A) { return CalcKAtMeanTemp(A[0]); }},
      {"AnnualCapitalCost", 3, {1000.0L, 10.0L, 5.0L},
       [](const TArgs& A) { return AnnualCapitalCost(A[0], A[1], A[2]); }},
      {"RoundToDecimals", 1, {2.25L}, [](const TArgs& A) { return RoundToDecimals(1, A[0]); }},
      {"StrToNum(FmtNum)", 1, {2.25L}, [](const TArgs& A) { return StrToNum(FmtNum(0, 3, A[0])); }},
  };
}

// Values chosen for different ways to fail. NaN makes ordered comparisons false, so it slips past
// range checks written as x < limit. 1e4000 is finite in an extended long double but overflows
// when squared, while 1e-4000 squared becomes 0 and the reciprocal of the smallest denormal is
// infinite. -17.8 and -273.15 sit at the zero of a temperature term, and InvalidResult shows what
// happens when one routine's failure is passed on to another.
constexpr long double Breakers[] = {
    std::numeric_limits<long double>::quiet_NaN(),
    std::numeric_limits<long double>::infinity(),
    -std::numeric_limits<long double>::infinity(),
    0.0L, -0.0L, -1.0L, -17.8L, -273.15L, 1e4000L, -1e4000L, 1e-4000L,
    std::numeric_limits<long double>::max(), std::numeric_limits<long double>::denorm_min(),
    InvalidResult, -InvalidResult,
};

}  // namespace

class Robustness : public EngineTest {};

// Only finiteness is checked, so InvalidResult, itself a finite number, passes as an answer. Unit
// systems 0 and 4 and shape 7 are included because settings outside the valid range must not lead
// to a NaN or an infinity either.
TEST_F(Robustness, NoRoutineReturnsANonFiniteValue) {
  // These texts reach the routines that read wind and emittance under method 2, so even the calls
  // with base arguments run with extreme parameters.
  Params.Wind = "1e4000";
  Params.EmNoJacket = "-1e4000";
  const std::vector<TRoutine> All = Routines();
  for (std::uint8_t U = 0; U <= 4; ++U)
    for (std::uint16_t Method = 1; Method <= 2; ++Method)
      for (std::uint16_t Shape : {0, 7}) {
        UnitSystem = U;
        CoefMethod = Method;
        SurfaceShape = Shape;
        for (const TRoutine& R : All) {
          // A base that already fails would make the results below meaningless, so ASSERT leaves
          // the whole test here instead of going on.
          ASSERT_TRUE(std::isfinite(R.Call(R.Base))) << R.Name << " at its base values";
          for (int Arg = 0; Arg < R.Arity; ++Arg)
            for (long double B : Breakers) {
              // A fresh copy keeps one argument broken at a time. For CalcOuterArea with base 30
              // and 1, the second round calls it with 30 and NaN, not with two broken values where
              // one could hide the other.
              TArgs A = R.Base;
              A[Arg] = B;
              const long double V = R.Call(A);
              // The cast in the message narrows to double, so 1e4000 prints as inf and 1e-4000 as
              // 0; go by the position in Breakers to tell them apart.
              EXPECT_TRUE(std::isfinite(V))
                  << R.Name << " argument " << Arg + 1 << " = " << static_cast<double>(B) << " unit system "
                  << +U << " method " << Method << " shape " << Shape;
            }
        }
      }
}

TEST_F(Robustness, ParameterTextsThatBreakTheArithmetic) {
  const char* Texts[] = {"", "-", "0", "-0", "1e4000", "-1e4000", "99999", "abc", "1e-4000"};
  // Method 1 returns the typed coefficient without looking at wind or emittance, so these texts
  // matter to CalcSurfaceCoef only under method 2.
  CoefMethod = 2;
  UnitSystem = 2;
  for (const char* T : Texts)
    for (std::uint16_t Choice = 1; Choice <= 4; ++Choice) {
      Params = TParamTexts{};
      // All three emittance edits get the text because EmittanceChoice decides which of them is
      // read.
      Params.Wind = Params.EmNoJacket = Params.EmJacket = Params.EmCus = T;
      Params.EconDpY = Params.EconHpD = T;
      // Price and energy content share the text, so sources 2 and 3, which divide one by the
      // other, meet 0 / 0 with the text 0.
      Params.SrcElecCost = Params.SrcGasCost = Params.SrcGas = T;
      Params.SrcOilCost = Params.SrcOil = Params.SrcOthCost = T;
      // One counter drives both selectors: 1 to 4 covers the emittance choices, including 4, which
      // adds no radiation, and the four energy sources that have a price.
      EmittanceChoice = Choice;
      EnergySource = Choice;
      EXPECT_TRUE(std::isfinite(CalcSurfaceCoef(8.0L, 60.0L, 16.0L, 30.0L))) << "[" << T << "] " << Choice;
      EXPECT_TRUE(std::isfinite(OperatingHoursPerYear())) << "[" << T << "]";
      EXPECT_TRUE(std::isfinite(EnergyUnitCost())) << "[" << T << "] " << Choice;
    }
}
