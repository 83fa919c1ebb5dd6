/*
 * Checks how the surface heat transfer coefficient is formed: with CoefMethod 1 it is the typed
 * value, with CoefMethod 2 the sum of a convection part and a radiation part. The tests set shared
 * engine settings and put wind and emittance as text into Params, then call CalcSurfaceCoef, which
 * picks them up from there. CalcConvCoefC680 and CalcRadCoef take the same quantities as
 * arguments, so they serve to check the sum and are themselves checked against formulas written
 * out here. Cases without a value must give exactly InvalidResult.
 */
#include <cmath>

#include "engine_fixture.h"

class SurfaceCoef : public EngineTest {
 protected:
  // Selects the C680 path. Emittance goes into the edit read under the fixture's starting
  // EmittanceChoice; that choice and SurfaceShape are left alone, so a test that changes them has
  // to do so itself.
  void UseC680(std::uint8_t U, const char* Wind, const char* Emittance) {
    UnitSystem = U;
    CoefMethod = 2;
    Params.Wind = Wind;
    Params.EmNoJacket = Emittance;
  }
};

TEST_F(SurfaceCoef, TypedCoefficientIsReturnedAsTyped) {
  CoefMethod = 1;
  EXPECT_EQ(CalcSurfaceCoef(1.65L, 3.5L, 40.0L, 80.0L), 1.65L);
  // Diameter 0 and equal temperatures would give InvalidResult under method 2; here they must not
  // matter.
  EXPECT_EQ(CalcSurfaceCoef(1.65L, 0.0L, 80.0L, 80.0L), 1.65L);
  // An unknown method gives 0, not InvalidResult.
  CoefMethod = 3;
  EXPECT_EQ(CalcSurfaceCoef(1.65L, 3.5L, 40.0L, 80.0L), 0.0L);
}

TEST_F(SurfaceCoef, WorkedExampleInSI) {
  UseC680(2, "0", "0.9");
  // Horizontal cylinder, D 100 mm, Ts 10 °C, Ta 30 °C, no wind.
  const double Hc = 11.58 * std::pow(100.0, -0.2) * std::pow(37.8, -0.181) * std::pow(20.0, 0.266);
  // Dividing the radiated flux by Ts - Ta turns it into a coefficient that can be added to Hc.
  // Both differences are negative here, so the quotient is positive.
  const double Hr = 5.6697e-8 * 0.9 * (std::pow(283.15, 4) - std::pow(303.15, 4)) / (10.0 - 30.0);
  // Fixed figures guard the reference formulas themselves against a slip: 5.30 + 5.15 = 10.45.
  EXPECT_NEAR(Hc, 5.30, 0.01);
  EXPECT_NEAR(Hr, 5.15, 0.01);
  EXPECT_NEAR(static_cast<double>(CalcConvCoefC680(ShapeCoefC680[0], 100.0L, 20.0L, 10.0L, 30.0L, 0.0L)), Hc, 1e-12);
  EXPECT_NEAR(static_cast<double>(CalcRadCoef(0.9L, 30.0L, 10.0L)), Hr, 1e-12);
  // The typed 123 must be ignored under method 2.
  const long double H = CalcSurfaceCoef(123.0L, 100.0L, 10.0L, 30.0L);
  EXPECT_NEAR(static_cast<double>(H), Hc + Hr, 1e-12);
  EXPECT_NEAR(static_cast<double>(H), 10.45, 0.01);
}

// ASTM C680 (after Heilman) in its inch-pound form: hc in Btu/hr.sqft.°F,
// d in inches, mean temperature in °F, difference in °F, wind in mile/hr,
// shape coefficients 1.016 (horizontal cylinder), 1.235 (longer vertical
// cylinder), 1.394 (vertical plate), 1.79 (warmer plate facing up), 0.89
// (warmer plate facing down). Converted with NIST SP 811's
// 1 Btu/hr.sqft.°F = 5.678263 W/m².K, it must give the SI form within the
// rounding of the SI coefficients (0.1 %).
TEST_F(SurfaceCoef, C680MatchesItsInchPoundForm) {
  // Same order as ShapeCoefC680, since one index picks from both. The SI value follows from the
  // units: 1.016 x 5.678263 x 25.4^0.2 x 1.8^(0.266 - 0.181) = 11.58 for the first shape.
  const double IpCoef[5] = {1.016, 1.235, 1.394, 1.79, 0.89};
  const struct {
    double Dmm, TsC, TaC, Vkmh;
  } Points[] = {{21.3, 5.0, 30.0, 0.0}, {114.3, 60.0, 20.0, 8.0}, {600.0, -5.0, 25.0, 1.5},
                {48.3, 150.0, 15.0, 20.0}};
  for (int Shape = 0; Shape < 5; ++Shape)
    for (const auto& P : Points) {
      const double Din = P.Dmm / 25.4;
      const double TmeanF = ((P.TsC + P.TaC) / 2.0) * 1.8 + 32.0;
      // A difference takes the factor 1.8 without the offset of 32: 5 and 30 °C differ by 45 °F,
      // while their mean of 17.5 °C is 63.5 °F.
      const double DeltaF = std::fabs(P.TsC - P.TaC) * 1.8;
      // In km/hr the wind factor 1.277 becomes 1.277 / 1.609344 = 0.7935.
      const double Vmph = P.Vkmh / 1.609344;
      const double HcIp = IpCoef[Shape] * std::pow(1.0 / Din, 0.2) * std::pow(1.0 / TmeanF, 0.181) *
                          std::pow(DeltaF, 0.266) * std::sqrt(1.0 + 1.277 * Vmph);
      const double Ref = HcIp * 5.678263;
      const long double Si = CalcConvCoefC680(ShapeCoefC680[Shape], P.Dmm, (P.TsC + P.TaC) / 2.0,
                                              P.TsC, P.TaC, P.Vkmh);
      EXPECT_NEAR(static_cast<double>(RelDiff(Si, Ref)), 0.0, 1e-3)
          << "shape " << Shape << " D " << P.Dmm << " Ts " << P.TsC;
    }
}

// The diameter enters convection as D^-0.2, so without a common upper limit 99999 mm would give
// only about 0.37 of the convection at 650 mm.
TEST_F(SurfaceCoef, FlatSurfaceAndLargePipesCountAs600mm) {
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UseC680(U, "5", "0.9");
    const long double D650 = U == 1 ? 650.0L / 25.4L : 650.0L;
    // 50 and 86 °F are 10 and 30 °C, so the three systems describe the same case.
    const long double Ts = U == 1 ? 50.0L : 10.0L, Ta = U == 1 ? 86.0L : 30.0L;
    EXPECT_NEAR(static_cast<double>(CalcSurfaceCoef(0, 99999.0L, Ts, Ta)),
                static_cast<double>(CalcSurfaceCoef(0, D650, Ts, Ta)), 1e-12)
        << "unit system " << +U;
  }
}

TEST_F(SurfaceCoef, ZeroOrUnknownEmittanceGivesConvectionAlone) {
  UseC680(2, "0", "0");
  const long double Hc = CalcConvCoefC680(ShapeCoefC680[0], 100.0L, 20.0L, 10.0L, 30.0L, 0.0L);
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), Hc);
  Params.EmNoJacket = "0.9";
  // Choice 4 leaves radiation out although the edit now holds 0.9.
  EmittanceChoice = 4;
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), Hc);
  // Choices 2 and 3 read their own edits.
  Params.EmJacket = "0.1";
  Params.EmCus = "0.5";
  EmittanceChoice = 2;
  // CalcRadCoef takes the air temperature before the surface temperature, the reverse of
  // CalcSurfaceCoef. Its formula is symmetric in the two, so a swap would not show in the result.
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), Hc + CalcRadCoef(0.1L, 30.0L, 10.0L));
  EmittanceChoice = 3;
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), Hc + CalcRadCoef(0.5L, 30.0L, 10.0L));
}

TEST_F(SurfaceCoef, ParametersAreReadAtEveryCall) {
  UseC680(2, "0", "0.9");
  const long double Calm = CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L);
  Params.Wind = "10";
  const long double Windy = CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L);
  EXPECT_GT(Windy, Calm);
  // Taking the radiation off leaves convection alone, which must match a wind of 10 passed as a
  // number; the wind factor is then sqrt(1 + 0.7935 x 10), about 2.99.
  EXPECT_NEAR(static_cast<double>(Windy - CalcRadCoef(0.9L, 30.0L, 10.0L)),
              static_cast<double>(CalcConvCoefC680(ShapeCoefC680[0], 100.0L, 20.0L, 10.0L, 30.0L, 10.0L)), 1e-12);
  // Disconnected: every edit reads as empty, no wind and no emittance.
  SetParamSource(nullptr);
  // A missing source differs from a connected one with empty texts: the first counts as no wind
  // and no emittance, the second gives InvalidResult.
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L),
            CalcConvCoefC680(ShapeCoefC680[0], 100.0L, 20.0L, 10.0L, 30.0L, 0.0L));
}

// Under ASTM C680 a wind speed or an emittance that is no number gives no coefficient, never
// one computed as if it read 0.
TEST_F(SurfaceCoef, RefusedParameterTextsGiveNoCoefficient) {
  for (const char* text : {"3,5", "", "12abc"}) {
    UseC680(2, text, "0.9");
    EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), InvalidResult) << "wind [" << text << "]";
    // Sets the wind back to 0, so the refusal can come only from the emittance.
    UseC680(2, "0", text);
    EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), InvalidResult) << "emittance [" << text << "]";
  }
}

TEST_F(SurfaceCoef, RadiationIsPositiveForWarmerAndCoolerSurfaces) {
  EXPECT_GT(CalcRadCoef(0.9L, 20.0L, 60.0L), 0.0L);
  EXPECT_GT(CalcRadCoef(0.9L, 20.0L, 5.0L), 0.0L);
  // Equal temperatures would make the quotient 0 / 0.
  EXPECT_EQ(CalcRadCoef(0.9L, 20.0L, 20.0L), InvalidResult);
}

// The formula raises D and Tmean + 17.8 to negative powers and takes the root of 1 + 0.7935 V. A
// zero base divides by zero, a negative one has no real fractional power, and a wind of -2 makes
// the root's argument -0.587; at -0.5 it is still 0.603.
TEST_F(SurfaceCoef, CasesWithoutAValueGiveInvalidResult) {
  const struct {
    const char* Name;
    long double C, D, Tmean, Ts, Ta, V;
  } Cases[] = {
      {"mean at -17.8 °C", 11.58L, 100.0L, -17.8L, -30.0L, -5.6L, 0.0L},
      {"mean below -17.8 °C", 11.58L, 100.0L, -25.0L, -30.0L, -20.0L, 0.0L},
      {"zero diameter", 11.58L, 0.0L, 20.0L, 10.0L, 30.0L, 0.0L},
      {"negative diameter", 11.58L, -5.0L, 20.0L, 10.0L, 30.0L, 0.0L},
      {"wind below -1/0.7935 km/hr", 11.58L, 100.0L, 20.0L, 10.0L, 30.0L, -2.0L},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(CalcConvCoefC680(C.C, C.D, C.Tmean, C.Ts, C.Ta, C.V), InvalidResult) << C.Name;
  // A slightly negative wind still has a value, as it always had.
  EXPECT_TRUE(std::isfinite(CalcConvCoefC680(ShapeCoefC680[0], 100.0L, 20.0L, 10.0L, 30.0L, -0.5L)));
  // With no temperature difference convection is a true 0. The InvalidResult that CalcSurfaceCoef
  // gives for equal temperatures below comes from the radiation part.
  EXPECT_EQ(CalcConvCoefC680(11.58L, 100.0L, 20.0L, 20.0L, 20.0L, 0.0L), 0.0L) << "no difference";

  UseC680(2, "0", "0.9");
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, -40.0L, 0.0L), InvalidResult) << "mean -20 °C";
  EXPECT_EQ(CalcSurfaceCoef(0, 0.0L, 10.0L, 30.0L), InvalidResult) << "diameter 0";
  Params.Wind = "-2";
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), InvalidResult) << "wind -2 km/hr";
  Params.Wind = "0";
  // Equal temperatures: InvalidResult itself in every system, never a
  // converted 99999.
  for (std::uint8_t U = 1; U <= 3; ++U) {
    UnitSystem = U;
    EXPECT_EQ(CalcSurfaceCoef(0, 4.0L, 20.0L, 20.0L), InvalidResult) << "unit system " << +U;
  }
  UnitSystem = 2;
  SurfaceShape = 7;
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), InvalidResult) << "shape 7";
  SurfaceShape = 65535;
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), InvalidResult) << "shape 65535";
  // Shape 6 still has a value, which puts the limit between 6 and 7.
  SurfaceShape = 6;
  EXPECT_TRUE(std::isfinite(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L)));
  // The shape is still the valid 6, so only the unit system can cause the refusal.
  UnitSystem = 4;
  EXPECT_EQ(CalcSurfaceCoef(0, 100.0L, 10.0L, 30.0L), InvalidResult);
}

// The first argument is a radius, in inches or mm, and the second a length: 2 x pi x 0.05 m x 1 m
// = 0.31416 m², and twice that for length 2.
TEST_F(SurfaceCoef, OuterArea) {
  UnitSystem = 1;
  EXPECT_NEAR(static_cast<double>(CalcOuterArea(1.0L, 1.0L)), 2.0 * M_PI / 12.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(CalcOuterArea(1.0L, 1.0L)), 0.5236, 1e-4);
  UnitSystem = 2;
  EXPECT_NEAR(static_cast<double>(CalcOuterArea(50.0L, 1.0L)), 0.31416, 1e-5);
  UnitSystem = 3;
  EXPECT_NEAR(static_cast<double>(CalcOuterArea(50.0L, 2.0L)), 0.62832, 1e-5);
  UnitSystem = 0;
  EXPECT_EQ(CalcOuterArea(50.0L, 1.0L), InvalidResult);
}
