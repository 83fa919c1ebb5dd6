#include <cmath>

#include "engine_fixture.h"

namespace {

// Saturation pressure of water vapour, Pa, at T in kelvin: Hyland and
// Wexler (1983) as given in the ASHRAE Handbook of Fundamentals (2009),
// chapter 1, equations 5 (over ice, -100 to 0 °C) and 6 (over liquid water,
// 0 to 200 °C).
double HylandWexlerPa(double Tc) {
  const double T = Tc + 273.15;
  if (Tc < 0.0)
    return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                    2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
  return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                  1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// psi in Pa (NIST SP 811: 1 lbf/in² = 6894.757 Pa).
constexpr double PaPerPsi = 6894.757293168;

double FahrenheitToCelsius(double F) { return (F - 32.0) * 5.0 / 9.0; }

// Dew point from the published equations alone: the temperature at which
// the saturation pressure equals the vapour pressure, found by bisection.
double DewPointReference(double TdbC, double RH) {
  const double Pw = HylandWexlerPa(TdbC) * RH / 100.0;
  double Lo = -60.0, Hi = TdbC + 20.0;
  for (int I = 0; I < 200; ++I) {
    const double Mid = 0.5 * (Lo + Hi);
    (HylandWexlerPa(Mid) < Pw ? Lo : Hi) = Mid;
  }
  return 0.5 * (Lo + Hi);
}

}  // namespace

class Psychrometrics : public EngineTest {};

TEST_F(Psychrometrics, LookupEdges) {
  const struct {
    char Dir;
    long double X, Y;
  } Cases[] = {
      {'F', 32.0L, 0.088611L},     {'F', 100.0L, 0.949854L},     {'F', -20.0L, 0.006182L},
      {'F', 200.0L, 11.529677L},   {'F', 200.5L, InvalidResult}, {'F', -20.5L, InvalidResult},
      {'P', 0.949854L, 100.0L},    {'P', 0.005L, InvalidResult}, {'P', 0.006182L, -20.0L},
      {'P', 11.6L, InvalidResult}, {'X', 50.0L, InvalidResult},  {'F', NAN, InvalidResult},
      {'P', NAN, InvalidResult},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(LookupSatPressure(C.Dir, C.X), C.Y) << C.Dir << " " << static_cast<double>(C.X);
  EXPECT_NEAR(static_cast<double>(LookupSatPressure('F', 50.5L)), (0.178044 + 0.184781) / 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(LookupSatPressure('P', (0.178044L + 0.184781L) / 2)), 50.5, 1e-12);
}

TEST_F(Psychrometrics, TableAgreesWithHylandWexler) {
  for (int F = -20; F <= 200; ++F) {
    const double Ref = HylandWexlerPa(FahrenheitToCelsius(F)) / PaPerPsi;
    EXPECT_NEAR(static_cast<double>(RelDiff(SatPressureTable(F, 2), Ref)), 0.0, 1e-3) << F << " °F";
  }
}

// Each pressure of the table lies on the smooth curve through four rows around it: the cubic
// estimate differs from a smooth table by its rounding to 6 decimals, a few millionths, while
// two digits transposed or two rows swapped stand out by 9 millionths or more. The curve over
// ice ends at 32 °F, where the one over water begins, so no estimate spans that bend; at the
// bend and at the table's ends the four rows lie to one side.
TEST_F(Psychrometrics, TableIsSmoothRowByRow) {
  struct TEstimate {
    int Offset[4];
    long double Weight[4];
  };
  const TEstimate Centred{{-2, -1, 1, 2}, {-1.0L / 6, 4.0L / 6, 4.0L / 6, -1.0L / 6}},
      FromAbove{{1, 2, 3, 4}, {4, -6, 4, -1}}, OneBelow{{-1, 1, 2, 3}, {0.25L, 1.5L, -1, 0.25L}},
      OneAbove{{-3, -2, -1, 1}, {0.25L, -1, 1.5L, 0.25L}}, FromBelow{{-4, -3, -2, -1}, {-1, 4, -6, 4}};
  const auto EstimateOf = [&](int F) -> const TEstimate& {
    if (F == -20 || F == 32) return FromAbove;
    if (F == -19 || F == 33) return OneBelow;
    if (F == 31 || F == 199) return OneAbove;
    if (F == 200) return FromBelow;
    return Centred;
  };
  for (int F = -20; F <= 200; ++F) {
    EXPECT_EQ(SatPressureTable(F, 1), F);
    if (F > -20) {
      EXPECT_GT(SatPressureTable(F, 2), SatPressureTable(F - 1, 2)) << F << " °F";
    }
    const TEstimate& E = EstimateOf(F);
    long double Estimate = 0;
    for (int I = 0; I < 4; ++I) Estimate += E.Weight[I] * SatPressureTable(F + E.Offset[I], 2);
    EXPECT_NEAR(static_cast<double>(SatPressureTable(F, 2) - Estimate), 0.0, 4e-6) << F << " °F";
  }
}

TEST_F(Psychrometrics, DewPointAgreesWithAshrae) {
  UnitSystem = 2;
  // Published: air at 25 °C and 60 % has a dew point of 16.70 °C.
  EXPECT_NEAR(static_cast<double>(CalcDewPoint(25.0L, 60.0L)), 16.70, 0.01);
  for (double Tdb : {0.0, 10.0, 20.0, 30.0, 40.0, 60.0, 80.0})
    for (double RH : {20.0, 40.0, 60.0, 80.0, 95.0}) {
      const double Ref = DewPointReference(Tdb, RH);
      EXPECT_NEAR(static_cast<double>(CalcDewPoint(Tdb, RH)), Ref, 0.02) << Tdb << " °C " << RH << " %";
    }
  // The same air in the other systems.
  UnitSystem = 1;
  EXPECT_NEAR(static_cast<double>(CalcDewPoint(77.0L, 60.0L)), 16.70 * 1.8 + 32.0, 0.02);
  UnitSystem = 3;
  EXPECT_NEAR(static_cast<double>(CalcDewPoint(25.0L, 60.0L)), 16.70, 0.01);
}

TEST_F(Psychrometrics, RelativeHumidityAgreesWithAshrae) {
  UnitSystem = 2;
  for (double Tdb : {5.0, 20.0, 35.0, 70.0})
    for (double Tdp : {-10.0, 0.0, 4.0}) {
      const double Ref = 100.0 * HylandWexlerPa(Tdp) / HylandWexlerPa(Tdb);
      EXPECT_NEAR(static_cast<double>(CalcRelHumidity(Tdb, Tdp)), Ref, 0.1) << Tdb << " / " << Tdp;
    }
}

TEST_F(Psychrometrics, SaturatedAirAndOutOfTableCases) {
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    SCOPED_TRACE(testing::Message() << "unit system " << +U);
    EXPECT_NEAR(static_cast<double>(CalcDewPoint(20.0L, 100.0L)), 20.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(CalcRelHumidity(20.0L, 20.0L)), 100.0, 1e-12);
    EXPECT_EQ(CalcDewPoint(20.0L, 0.0L), InvalidResult) << "RH 0: pressure below the table";
    EXPECT_EQ(CalcDewPoint(U == 1 ? 201.0L : 94.0L, 50.0L), InvalidResult) << "above 200 °F";
    EXPECT_EQ(CalcDewPoint(20.0L, -5.0L), InvalidResult);
    EXPECT_EQ(CalcDewPoint(NAN, 50.0L), InvalidResult);
    EXPECT_EQ(CalcDewPoint(20.0L, NAN), InvalidResult);
    EXPECT_EQ(CalcRelHumidity(20.0L, 25.0L), InvalidResult) << "dew point above the dry bulb";
    EXPECT_EQ(CalcRelHumidity(20.0L, -40.0L), InvalidResult);
    EXPECT_GT(CalcDewPoint(20.0L, 110.0L), 20.0L) << "RH above 100 %";
  }
}

TEST_F(Psychrometrics, AnInvalidFirstLookupIsNeverUsedAsAPressure) {
  // 99999 x 0.01 / 100 would lie inside the table.
  UnitSystem = 2;
  EXPECT_EQ(CalcDewPoint(150.0L, 0.01L), InvalidResult);
}
