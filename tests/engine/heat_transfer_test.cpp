#include <cmath>

#include "engine_fixture.h"

namespace {

// Principal branch of the Lambert W function (w e^w = z, z >= 0) by
// Newton's iteration.
double LambertW0(double Z) {
  double W = Z < 1.0 ? Z : std::log(Z) - std::log(std::log(Z) + 1.0);
  for (int I = 0; I < 100; ++I) {
    const double E = std::exp(W);
    const double Step = (W * E - Z) / (E * (W + 1.0));
    W -= Step;
    if (std::fabs(Step) < 1e-15 * (1.0 + std::fabs(W))) break;
  }
  return W;
}

// r ln(r / r1) = X  <=>  (X / r) e^(X / r) = X / r1, so r = X / W0(X / r1).
double OuterRadiusReference(double X, double R1) { return X / LambertW0(X / R1); }

}  // namespace

class HeatTransfer : public EngineTest {};

TEST_F(HeatTransfer, SolveOuterRadiusAgreesWithLambertW) {
  const struct {
    std::uint8_t U;
    double X, R1;
  } Cases[] = {
      {2, 20.78125, 30.0}, {2, 5.0, 10.7}, {2, 500.0, 84.15}, {2, 0.5, 300.0},
      {1, 1.2, 0.42},      {1, 8.0, 2.25}, {3, 60.0, 57.15},  {1, 0.01, 6.3},
  };
  for (const auto& C : Cases) {
    UnitSystem = C.U;
    EXPECT_NEAR(static_cast<double>(SolveOuterRadius(C.X, C.R1)), OuterRadiusReference(C.X, C.R1), 1e-3)
        << "X " << C.X << " R1 " << C.R1 << " unit system " << +C.U;
  }
}

// The bisection written out as the program has always done it: bracket by
// unit system, halve on the sign of X - r ln(r/R1) until the interval is
// below 0.001, return the last midpoint. The solver must take exactly the
// same steps and so return the very same number.
TEST_F(HeatTransfer, SolveOuterRadiusTakesThePlainBisectionSteps) {
  auto Plain = [](long double X, long double R1) -> long double {
    long double Lo = UnitSystem == 1 ? 0.00001L : 0.001L;
    long double Hi = (UnitSystem == 1 ? 1000.0L : 10000.0L) * R1;
    auto F = [&](long double R) { return X - R * std::log(R / R1); };
    if (F(Lo) * F(Hi) > 0.0L) return 0.0L;
    long double Mid;
    do {
      Mid = (Lo + Hi) / 2.0L;
      if (F(Mid) < 0.0L) Hi = Mid;
      else Lo = Mid;
    } while (!(Hi - Lo < 0.001L));
    return Mid;
  };
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    for (long double X : {0.0L, 0.01L, 0.5L, 5.0L, 20.78125L, 104.3L, 500.0L, 5000.0L, 1e5L})
      for (long double R1 : {0.21L, 3.0L, 10.7L, 30.15L, 84.15L, 300.0L, 812.8L}) {
        EXPECT_EQ(SolveOuterRadius(X, R1), Plain(X, R1))
            << "X " << static_cast<double>(X) << " R1 " << static_cast<double>(R1) << " unit system " << +U;
      }
  }
}

TEST_F(HeatTransfer, WorkedExampleInSI) {
  UnitSystem = 2;
  // k 0.035, h 8, Ta 30, Ts 26, Ti 7, R1 30 mm: X = 20.78 mm, R2 about 46.78.
  const long double T = CalcMinThicknessCold(30.0L, 26.0L, 7.0L, 0.035L, 30.0L, 8.0L);
  EXPECT_NEAR(static_cast<double>(T), 16.78, 0.01);
  const double X = 19.0 * 0.035 / (4.0 * 8.0) * 1000.0;
  EXPECT_NEAR(static_cast<double>(T) + 30.0, OuterRadiusReference(X, 30.0), 1e-3);
  // At that thickness the surface is at the target temperature.
  const long double Rterm = -RadialTerm(0.0L, 30.0L + T, 30.0L);
  EXPECT_NEAR(static_cast<double>(CalcSurfaceTemp(Rterm, 8.0L, 30.0L, 0.035L, 7.0L)), 26.0, 1e-3);
}

TEST_F(HeatTransfer, HotLineAndFlatWall) {
  UnitSystem = 1;
  // Hot line, Eng: Ta 70 °F, surface at most 110 °F, water 180 °F.
  const long double T = CalcMinThicknessHot(70.0L, 110.0L, 180.0L, 0.25L, 1.0L, 1.65L);
  const double X = (110.0 - 180.0) * 0.25 / ((70.0 - 110.0) * 1.65);
  EXPECT_NEAR(static_cast<double>(T) + 1.0, OuterRadiusReference(X, 1.0), 1e-3);
  const long double Rterm = -RadialTerm(0.0L, 1.0L + T, 1.0L);
  // 0.0005 in. of radius moves this surface by up to about 0.06 °F.
  EXPECT_NEAR(static_cast<double>(CalcSurfaceTemp(Rterm, 1.65L, 70.0L, 0.25L, 180.0L)), 110.0, 0.06);

  UnitSystem = 2;
  const long double Wall = CalcMinThicknessFlat(30.0L, 7.0L, 26.0L, 0.035L, 8.0L);
  EXPECT_NEAR(static_cast<double>(Wall), 19.0 * 0.035 / (4.0 * 8.0) * 1000.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(CalcSurfaceTemp(Wall, 8.0L, 30.0L, 0.035L, 7.0L)), 26.0, 1e-12);
}

// 0 means "no insulation needed", InvalidResult "no thickness reaches the
// target" or "cannot be computed".
TEST_F(HeatTransfer, NoneNeededAndUnreachableAreDifferentAnswers) {
  UnitSystem = 2;
  const struct {
    const char* Name;
    char Kind;  // C cold pipe, H hot pipe, F flat wall
    long double Ta, Ts, Ti, k, R1, h, Want;
  } Cases[] = {
      {"cold: water at the target", 'C', 30, 20, 20, 0.035L, 30, 8, 0},
      {"cold: water above the target", 'C', 30, 20, 24, 0.035L, 30, 8, 0},
      {"cold: water above air and target", 'C', 20, 20, 25, 0.035L, 30, 8, 0},
      {"cold: target at the air (100 %)", 'C', 30, 30, 7, 0.035L, 30, 8, InvalidResult},
      {"cold: target above the air", 'C', 30, 32, 7, 0.035L, 30, 8, InvalidResult},
      {"cold: dew point unknown", 'C', 30, InvalidResult, 7, 0.035L, 30, 8, InvalidResult},
      {"cold: h unknown", 'C', 30, 26, 7, 0.035L, 30, InvalidResult, InvalidResult},
      {"cold: h 0", 'C', 30, 26, 7, 0.035L, 30, 0, InvalidResult},
      {"cold: radius 0", 'C', 30, 26, 7, 0.035L, 0, 8, InvalidResult},
      {"cold: radius negative", 'C', 30, 26, 7, 0.035L, -5, 8, InvalidResult},
      {"cold: beyond the search range", 'C', 30, 29.999L, 7, 0.035L, 0.5L, 8, InvalidResult},
      {"cold: k 0 needs nothing more", 'C', 30, 26, 7, 0, 30, 8, 0},
      {"hot: water at the limit", 'H', 20, 60, 60, 0.04L, 30, 8, 0},
      {"hot: water below the limit", 'H', 20, 60, 45, 0.04L, 30, 8, 0},
      {"hot: limit at the air", 'H', 20, 20, 80, 0.04L, 30, 8, InvalidResult},
      {"hot: limit below the air", 'H', 20, 15, 80, 0.04L, 30, 8, InvalidResult},
      {"flat: water above the target", 'F', 30, 20, 24, 0.035L, 0, 8, 0},
      {"flat: target at the air", 'F', 30, 30, 7, 0.035L, 0, 8, InvalidResult},
      {"flat: h 0", 'F', 30, 26, 7, 0.035L, 0, 0, InvalidResult},
  };
  for (const auto& C : Cases) {
    long double Got;
    if (C.Kind == 'C') Got = CalcMinThicknessCold(C.Ta, C.Ts, C.Ti, C.k, C.R1, C.h);
    else if (C.Kind == 'H') Got = CalcMinThicknessHot(C.Ta, C.Ts, C.Ti, C.k, C.R1, C.h);
    else Got = CalcMinThicknessFlat(C.Ta, C.Ti, C.Ts, C.k, C.h);
    if (C.Want == 0) {
      EXPECT_GE(Got, 0.0L) << C.Name;
      EXPECT_LT(Got, 0.001L) << C.Name;
    } else {
      EXPECT_EQ(Got, C.Want) << C.Name;
    }
  }
}

TEST_F(HeatTransfer, EveryUnitSystemSolvesTheSameLine) {
  // One chilled line in all three systems: the thickness agrees after
  // conversion within the solver tolerance and the conversion factors (the
  // k and h factors to kCal differ by 0.2 %, which moves k/h and so the
  // thickness by about 0.03 mm here).
  const long double KSi = 0.035L, HSi = 8.0L;
  long double ThickMm[4] = {};
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    const long double Ta = ConvertUnit(Qty::Temperature, 2, U, 30.0L), Ts = ConvertUnit(Qty::Temperature, 2, U, 26.0L);
    const long double Ti = ConvertUnit(Qty::Temperature, 2, U, 7.0L);
    const long double R1 = ConvertUnit(Qty::Thickness, 2, U, 30.0L);
    const long double T = CalcMinThicknessCold(Ta, Ts, Ti, ConvertUnit(Qty::Conductivity, 2, U, KSi), R1,
                                               ConvertUnit(Qty::SurfaceCoef, 2, U, HSi));
    ThickMm[U] = ConvertUnit(Qty::Thickness, U, 2, T);
  }
  EXPECT_NEAR(static_cast<double>(ThickMm[1]), static_cast<double>(ThickMm[2]), 0.05);
  EXPECT_NEAR(static_cast<double>(ThickMm[3]), static_cast<double>(ThickMm[2]), 0.05);
}

TEST_F(HeatTransfer, SurfaceTemperatureAndHeatFlow) {
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    SCOPED_TRACE(testing::Message() << "unit system " << +U);
    EXPECT_EQ(CalcSurfaceTemp(0.0L, 8.0L, 30.0L, 0.035L, 7.0L), 7.0L);
    EXPECT_NEAR(static_cast<double>(CalcSurfaceTemp(1e9L, 8.0L, 30.0L, 0.035L, 7.0L)), 30.0, 1e-3);
    EXPECT_GT(CalcHeatFlow(20.0L, 8.0L, 30.0L, 0.035L, 7.0L, 1.0L), 0.0L) << "chilled line gains";
    EXPECT_LT(CalcHeatFlow(20.0L, 8.0L, 20.0L, 0.035L, 80.0L, 1.0L), 0.0L) << "hot line loses";
    EXPECT_EQ(CalcSurfaceTemp(10.0L, 0.0L, 30.0L, 0.0L, 7.0L), InvalidResult) << "h and k 0";
    EXPECT_EQ(CalcHeatFlow(10.0L, 0.0L, 30.0L, 0.0L, 7.0L, 1.0L), InvalidResult) << "h and k 0";
  }
  // Flat wall per square metre: Q = dT / (1/h + t/k).
  UnitSystem = 2;
  EXPECT_NEAR(static_cast<double>(CalcHeatFlow(25.0L, 8.0L, 30.0L, 0.035L, 7.0L, 1.0L)),
              23.0 / (1.0 / 8.0 + 0.025 / 0.035), 1e-12);
  UnitSystem = 4;
  EXPECT_EQ(CalcSurfaceTemp(25.0L, 8.0L, 30.0L, 0.035L, 7.0L), 0.0L);
  EXPECT_EQ(CalcHeatFlow(25.0L, 8.0L, 30.0L, 0.035L, 7.0L, 1.0L), InvalidResult);
}

// The heat flow and the surface temperature by their formulas, with the factor 0.001 that
// turns the equivalent thickness in millimetres into metres exactly as written: a test within
// a tolerance lets a mistyped factor through.
TEST_F(HeatTransfer, HeatFlowAndSurfaceTemperatureByTheirFormulas) {
  const long double Rterm = 33.304L, h = 8.0L, Ta = 30.0L, k = 0.035L, Ti = 7.0L, A = 0.2199L;
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    const long double R = U == 1 ? Rterm : Rterm / 1000.0L;
    const long double Film = U == 1 ? Rterm * h + k : 0.001L * Rterm * h + k;
    EXPECT_EQ(CalcHeatFlow(Rterm, h, Ta, k, Ti, A), (Ta - Ti) * A * k * h / Film) << "unit system " << +U;
    EXPECT_EQ(CalcSurfaceTemp(Rterm, h, Ta, k, Ti), (R * h * Ta + k * Ti) / (R * h + k)) << "unit system " << +U;
  }
}

TEST_F(HeatTransfer, SolverEndsAndStaysFiniteForAnyInput) {
  const long double Big = std::numeric_limits<long double>::max();
  const struct {
    long double X, R1;
  } Cases[] = {
      {1e30L, 1e-30L}, {1e4000L, 1e4000L}, {NAN, 1.0L}, {1.0L, NAN},   {1.0L, -1.0L},
      {1.0L, 0.0L},    {-1e10L, 5.0L},     {5.0L, Big}, {INFINITY, 1}, {1e18L, 1e17L},
      {1.0L, 1e-9L},
  };
  for (std::uint8_t U = 0; U <= 3; ++U) {
    UnitSystem = U;
    for (const auto& C : Cases)
      EXPECT_TRUE(std::isfinite(SolveOuterRadius(C.X, C.R1)))
          << static_cast<double>(C.X) << " " << static_cast<double>(C.R1) << " unit system " << +U;
  }
  UnitSystem = 2;
  EXPECT_EQ(SolveOuterRadius(1e12L, 1.0L), 0.0L) << "no root in the bracket";
  EXPECT_EQ(RadialTerm(0.0L, 1.0L, 0.0L), InvalidResult);
  EXPECT_EQ(RadialTerm(0.0L, -1.0L, 1.0L), InvalidResult);
}
