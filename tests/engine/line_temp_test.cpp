#include <cmath>

#include "engine_fixture.h"

namespace {

// Overall transfer of film and insulation per outer area, W/m².K, for an
// equivalent thickness in metres: 1 / (1/h + Rterm/k).
double OverallU(double RtermM, double H, double K) { return 1.0 / (1.0 / H + RtermM / K); }

// Flowing water gains heat as m cp dT/dA = U (Ta - T), so
// T(A) = Ta - (Ta - Ti) exp(-U A / (m cp)).
double FlowingReference(double Ta, double Ti, double U, double A, double MCp) {
  return Ta - (Ta - Ti) * std::exp(-U * A / MCp);
}

// Water standing in a pipe of inside radius ri under an insulation of outer
// radius r2: rho cp pi ri² dT/dt = U 2 pi r2 (Ta - T), so
// T(t) = Ta + (Ti - Ta) exp(-2 U r2 t / (rho cp ri²)).
double StandingReference(double Ta, double Ti, double U, double R2, double Ri, double Seconds,
                         double Rho, double Cp) {
  return Ta + (Ti - Ta) * std::exp(-2.0 * U * R2 * Seconds / (Rho * Cp * Ri * Ri));
}

}  // namespace

class LineTemp : public EngineTest {};

TEST_F(LineTemp, FlowingWaterFollowsTheExponentialSolution) {
  // SI: Rterm 20 mm, h 8, k 0.035, outer radius 45 mm, flow 0.5 cu m/hr.
  UnitSystem = 2;
  const double U = OverallU(0.020, 8.0, 0.035);
  for (double L : {1.0, 50.0, 400.0, 5000.0})
    for (double Ti : {7.0, 80.0}) {
      const long double A = CalcOuterArea(45.0L, L);
      const double Ref = FlowingReference(30.0, Ti, U, static_cast<double>(A), 0.5 * 1000.0 / 3600.0 * 4186.0);
      EXPECT_NEAR(static_cast<double>(CalcLineTempAtLength(20.0L, 8.0L, 30.0L, 0.035L, Ti, A, 0.5L)), Ref, 1e-9)
          << "SI length " << L << " Ti " << Ti;
    }
  // kCal: same line, U in kCal/hr.m².°C and m in kg/hr.
  UnitSystem = 3;
  const double Uk = OverallU(0.020, 6.88, 0.0301);
  const long double A = CalcOuterArea(45.0L, 300.0L);
  EXPECT_NEAR(static_cast<double>(CalcLineTempAtLength(20.0L, 6.88L, 30.0L, 0.0301L, 7.0L, A, 0.5L)),
              FlowingReference(30.0, 7.0, Uk, static_cast<double>(A), 0.5 * 1000.0 * 1.0), 1e-9);
  // Eng: a US gallon is 0.133680556 cu ft (NIST), water 62.26 lb/cu ft;
  // U in Btu/hr.sqft.°F with Rterm in inches and k per inch.
  UnitSystem = 1;
  const double Ue = 1.0 / (1.0 / 1.4 + 0.8 / 0.24);
  const long double Ae = CalcOuterArea(1.75L, 1000.0L);
  const double MCpPerHour = 3.0 * 60.0 * 0.133680556 * 62.26;
  EXPECT_NEAR(static_cast<double>(CalcLineTempAtLength(0.8L, 1.4L, 86.0L, 0.24L, 45.0L, Ae, 3.0L)),
              FlowingReference(86.0, 45.0, Ue, static_cast<double>(Ae), MCpPerHour), 0.01);
}

TEST_F(LineTemp, StandingWaterFollowsTheExponentialSolution) {
  UnitSystem = 2;
  // The worked example: Rterm 20 mm, h 8, k 0.035, Ta 30, Ti 7, R2 45 mm,
  // Ri 25 mm, 10 hours: about 26.1 °C.
  const long double T10 = CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 45.0L, 25.0L, 10.0L);
  EXPECT_NEAR(static_cast<double>(T10), 26.1, 0.05);
  const double U = OverallU(0.020, 8.0, 0.035);
  for (double Hours : {0.5, 10.0, 48.0})
    EXPECT_NEAR(static_cast<double>(CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 45.0L, 25.0L, Hours)),
                StandingReference(30.0, 7.0, U, 0.045, 0.025, Hours * 3600.0, 1000.0, 4186.0), 1e-9)
        << "SI hours " << Hours;
  UnitSystem = 3;
  EXPECT_NEAR(static_cast<double>(CalcLineTempAfterTime(20.0L, 6.88L, 30.0L, 0.0301L, 7.0L, 45.0L, 25.0L, 10.0L)),
              StandingReference(30.0, 7.0, OverallU(0.020, 6.88, 0.0301), 0.045, 0.025, 10.0, 1000.0, 1.0), 1e-9);
  // Eng: radii in inches, density 62.26 lb/cu ft, time in hours.
  UnitSystem = 1;
  const double Ue = 1.0 / (1.0 / 1.4 + 0.8 / 0.24);
  EXPECT_NEAR(static_cast<double>(CalcLineTempAfterTime(0.8L, 1.4L, 86.0L, 0.24L, 45.0L, 1.75L, 1.0L, 10.0L)),
              StandingReference(86.0, 45.0, Ue, 1.75 / 12.0, 1.0 / 12.0, 10.0, 62.26, 1.0), 1e-9);
}

TEST_F(LineTemp, StartsAtTheInletAndApproachesTheAirWithoutCrossing) {
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    SCOPED_TRACE(testing::Message() << "unit system " << +U);
    EXPECT_EQ(CalcLineTempAtLength(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 0.0L, 0.5L), 7.0L);
    EXPECT_EQ(CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 45.0L, 25.0L, 0.0L), 7.0L);
    EXPECT_EQ(CalcLineTempAtLength(20.0L, 8.0L, 30.0L, 0.035L, 30.0L, 5.0L, 0.5L), 30.0L);
    EXPECT_EQ(CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, 30.0L, 45.0L, 25.0L, 5.0L), 30.0L);
    for (long double Ti : {7.0L, 80.0L}) {
      long double Prev = Ti;
      for (long double X : {1.0L, 10.0L, 1e2L, 1e4L, 1e6L, 1e9L}) {
        const long double T1 = CalcLineTempAtLength(20.0L, 8.0L, 30.0L, 0.035L, Ti, X, 0.5L);
        const long double T2 = CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, Ti, 45.0L, 25.0L, X);
        for (long double T : {T1, T2}) {
          EXPECT_TRUE(Ti < 30.0L ? T <= 30.0L : T >= 30.0L) << static_cast<double>(X);
          EXPECT_TRUE(std::isfinite(T));
        }
        EXPECT_TRUE(Ti < 30.0L ? T1 >= Prev : T1 <= Prev);
        Prev = T1;
      }
    }
  }
}

TEST_F(LineTemp, CasesWithoutAValueGiveInvalidResult) {
  UnitSystem = 2;
  EXPECT_EQ(CalcLineTempAtLength(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 1.0L, 0.0L), InvalidResult) << "no flow";
  EXPECT_EQ(CalcLineTempAtLength(20.0L, 0.0L, 30.0L, 0.0L, 7.0L, 1.0L, 0.5L), InvalidResult) << "h, k 0";
  EXPECT_EQ(CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 45.0L, 0.0L, 1.0L), InvalidResult)
      << "inside radius 0";
  EXPECT_EQ(CalcLineTempAfterTime(20.0L, 0.0L, 30.0L, 0.0L, 7.0L, 45.0L, 25.0L, 1.0L), InvalidResult);
  EXPECT_EQ(CalcLineTempAtLength(20.0L, InvalidResult, 30.0L, 0.035L, 7.0L, 1.0L, 0.5L), InvalidResult)
      << "unknown h";
  UnitSystem = 0;
  EXPECT_EQ(CalcLineTempAtLength(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 1.0L, 0.5L), InvalidResult);
  EXPECT_EQ(CalcLineTempAfterTime(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 45.0L, 25.0L, 1.0L), InvalidResult);
}
