#include <cmath>

#include "engine_fixture.h"

namespace {

struct TConvCase {
  std::uint8_t Q, From, To;
  long double X, Y;
};

}  // namespace

TEST(ConvertUnit, TableEdgesAndInvalidPairs) {
  const TConvCase Cases[] = {
      {1, 1, 2, 212.0L, 100.0L},        {1, 2, 1, -40.0L, -40.0L},
      {1, 2, 3, 25.0L, 25.0L},          {1, 3, 1, 100.0L, 212.0L},
      {7, 1, 2, 100.0L, InvalidResult}, {7, 1, 1, 100.0L, 100.0L},
      {12, 2, 3, 1.5L, InvalidResult},  {10, 3, 1, 2.0L, InvalidResult},
      {5, 1, 3, 60.0L, 60.0L},          {2, 4, 1, 1.0L, InvalidResult},
      {0, 2, 2, 5.0L, 5.0L},            {0, 1, 2, 5.0L, InvalidResult},
      {13, 1, 2, 5.0L, InvalidResult},  {1, 0, 0, 5.0L, InvalidResult},
      {4, 1, 2, 2.0L, 50.8L},           {4, 3, 2, 50.0L, 50.0L},
      {6, 3, 2, 10.0L, 10.0L},          {8, 2, 3, 3.0L, 3.0L},
  };
  for (const TConvCase& C : Cases) {
    const long double Got = ConvertUnit(C.Q, C.From, C.To, C.X);
    const std::string Name = "quantity " + std::to_string(C.Q) + " from " + std::to_string(C.From) +
                             " to " + std::to_string(C.To);
    if (C.Y == InvalidResult)
      EXPECT_EQ(Got, InvalidResult) << Name;
    else
      EXPECT_NEAR(static_cast<double>(Got), static_cast<double>(C.Y), 1e-15 * std::fabs(static_cast<double>(C.Y)))
          << Name;
  }
}

TEST(ConvertUnit, EveryPairIsUndoneByItsReversePair) {
  const std::uint8_t Quantities[] = {1, 2, 3, 4, 5, 6, 8, 9, 11};
  for (std::uint8_t Q : Quantities)
    for (std::uint8_t A = 1; A <= 3; ++A)
      for (std::uint8_t B = 1; B <= 3; ++B) {
        const long double X = 37.25L;
        const long double Back = ConvertUnit(Q, B, A, ConvertUnit(Q, A, B, X));
        EXPECT_NEAR(static_cast<double>(Back), 37.25, 1e-12)
            << "quantity " << +Q << " " << +A << " -> " << +B << " -> " << +A;
      }
}

TEST(ConvertUnit, HeatFlowPerAreaViaKcalDiffersByTheTwoFactors) {
  const long double Direct = ConvertUnit(Qty::HeatPerArea, 1, 2, 100.0L);
  const long double Via = ConvertUnit(Qty::HeatPerArea, 3, 2, ConvertUnit(Qty::HeatPerArea, 1, 3, 100.0L));
  EXPECT_NEAR(static_cast<double>(Via / Direct), static_cast<double>(3.152774L / 3.152744L), 1e-15);
}

TEST(ConvertUnit, NotFiniteValuesGiveInvalidResult) {
  EXPECT_EQ(ConvertUnit(Qty::Temperature, 1, 1, NAN), InvalidResult);
  EXPECT_EQ(ConvertUnit(Qty::Conductivity, 1, 2, INFINITY), InvalidResult);
  EXPECT_EQ(ConvertUnit(Qty::Thickness, 1, 2, 1e4931L), InvalidResult) << "overflow";
}

// The factors against the exact unit definitions of NIST SP 811 (Appendix B):
// Btu(IT) = 1055.05585262 J, kcal(IT) = 4186.8 J, ft = 0.3048 m,
// in = 0.0254 m, mile = 1609.344 m, US gallon = 3.785411784 L, and a
// Fahrenheit degree 5/9 of a kelvin. Several factors of the table are older,
// shorter values; each row's tolerance is just above the deviation of the
// factor it checks.
TEST(ConvertUnit, FactorsAgreeWithNistDefinitions) {
  constexpr long double Btu = 1055.05585262L, Kcal = 4186.8L, Hour = 3600.0L;
  constexpr long double Ft = 0.3048L, In = 0.0254L, DegF = 5.0L / 9.0L;
  const struct {
    std::uint8_t Q, From, To;
    long double Exact;  // value of 1 unit of From in units of To
    double Tol;         // relative
    const char* Name;
  } Rows[] = {
      {2, 1, 2, Btu * In / (Hour * Ft * Ft * DegF), 1.7e-3, "k Btu.in/hr.sqft.F -> W/m.C"},
      {2, 1, 3, Btu * In / (Kcal * Ft * Ft * DegF), 2e-4, "k Btu.in/hr.sqft.F -> kCal/hr.m.C"},
      {2, 2, 3, Hour / Kcal, 1.6e-3, "k W/m.C -> kCal/hr.m.C"},
      {3, 1, 2, Btu / (Hour * Ft * Ft * DegF), 8e-4, "h Btu/hr.sqft.F -> W/m2.C"},
      {3, 1, 3, Btu / (Kcal * Ft * Ft * DegF), 1.6e-3, "h Btu/hr.sqft.F -> kCal/hr.m2.C"},
      {3, 2, 3, Hour / Kcal, 8e-4, "h W/m2.C -> kCal/hr.m2.C"},
      {4, 1, 2, 25.4L, 1e-15, "in -> mm"},
      {6, 1, 2, 1.609344L, 2.5e-4, "mile/hr -> km/hr"},
      {8, 1, 2, 3.785411784L * 60.0L / 1000.0L, 1.2e-4, "GPM -> cu m/hr"},
      {9, 1, 2, Btu / (Hour * Ft), 7e-4, "Btu/hr.ft -> W/m"},
      {9, 1, 3, Btu / (Kcal * Ft), 5e-5, "Btu/hr.ft -> kCal/hr.m"},
      {9, 2, 3, Hour / Kcal, 7e-4, "W/m -> kCal/hr.m"},
      {11, 1, 2, Btu / (Hour * Ft * Ft), 6e-4, "Btu/hr.sqft -> W/m2"},
      {11, 1, 3, Btu / (Kcal * Ft * Ft), 5e-4, "Btu/hr.sqft -> kCal/hr.m2"},
      {11, 2, 3, Hour / Kcal, 2e-4, "W/m2 -> kCal/hr.m2"},
  };
  for (const auto& R : Rows)
    EXPECT_NEAR(static_cast<double>(RelDiff(ConvertUnit(R.Q, R.From, R.To, 1.0L), R.Exact)), 0.0, R.Tol)
        << R.Name;
  // Temperatures are exact: 0 °C = 32 °F, 100 °C = 212 °F, -40 is common.
  for (long double F : {32.0L, 212.0L, -40.0L, 98.6L})
    EXPECT_NEAR(static_cast<double>(ConvertUnit(Qty::Temperature, 1, 2, F)), static_cast<double>((F - 32.0L) * DegF),
                1e-15);
}

// Every conversion of the table with its factors exactly as the table gives them, formed in
// extended precision in the order written: the agreement with the unit definitions above
// allows each factor the deviation of its shorter value, and a mistyped digit within it.
TEST(ConvertUnit, EachPairWithTheTablesOwnFactors) {
  using F = long double (*)(long double);
  constexpr long double FiveNinths = 0.5555555555555555556L;
  const struct {
    std::uint8_t Q;
    F Pair[6];  // Eng to SI, Eng to kCal, SI to Eng, SI to kCal, kCal to Eng, kCal to SI
  } Rows[] = {
      {1, {[](long double X) { return (X - 32.0L) * FiveNinths; }, [](long double X) { return (X - 32.0L) * FiveNinths; },
           [](long double X) { return 1.8L * X + 32.0L; }, [](long double X) { return X; },
           [](long double X) { return 1.8L * X + 32.0L; }, [](long double X) { return X; }}},
      {2, {[](long double X) { return X * 0.144L; }, [](long double X) { return X * 0.124L; },
           [](long double X) { return X / 0.144L; }, [](long double X) { return X * 0.8611111111111111111L; },
           [](long double X) { return X / 0.124L; }, [](long double X) { return X * 1.1612903225806451613L; }}},
      {3, {[](long double X) { return X * 5.674L; }, [](long double X) { return X * 4.875L; },
           [](long double X) { return X / 5.674L; }, [](long double X) { return X * 0.8591822347550229115L; },
           [](long double X) { return X / 4.875L; }, [](long double X) { return X * 1.1638974358974358974L; }}},
      {4, {[](long double X) { return X * 25.4L; }, [](long double X) { return X * 25.4L; },
           [](long double X) { return X / 25.4L; }, [](long double X) { return X; },
           [](long double X) { return X / 25.4L; }, [](long double X) { return X; }}},
      {5, {[](long double X) { return X; }, [](long double X) { return X; }, [](long double X) { return X; },
           [](long double X) { return X; }, [](long double X) { return X; }, [](long double X) { return X; }}},
      {6, {[](long double X) { return X * 1.609L; }, [](long double X) { return X * 1.609L; },
           [](long double X) { return X / 1.609L; }, [](long double X) { return X; },
           [](long double X) { return X / 1.609L; }, [](long double X) { return X; }}},
      {8, {[](long double X) { return X * 0.2271L; }, [](long double X) { return X * 0.2271L; },
           [](long double X) { return X / 0.2271L; }, [](long double X) { return X; },
           [](long double X) { return X / 0.2271L; }, [](long double X) { return X; }}},
      {9, {[](long double X) { return X / 1.039368L; }, [](long double X) { return X * 0.82677L; },
           [](long double X) { return X * 1.039368L; }, [](long double X) { return X * 1.039368L * 0.82677L; },
           [](long double X) { return X / 0.82677L; }, [](long double X) { return X / 0.85931828136L; }}},
      {11, {[](long double X) { return X * 3.152744L; }, [](long double X) { return X * 2.711352L; },
            [](long double X) { return X / 3.152744L; }, [](long double X) { return X * 2.711352L / 3.152774L; },
            [](long double X) { return X / 2.711352L; }, [](long double X) { return X * 3.152774L / 2.711352L; }}},
  };
  const std::uint8_t Pairs[6][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
  for (const auto& R : Rows)
    for (int P = 0; P < 6; ++P)
      for (long double X : {1.0L, 37.25L, -12.5L}) {
        const std::uint8_t From = Pairs[P][0], To = Pairs[P][1];
        EXPECT_EQ(ConvertUnit(R.Q, From, To, X), R.Pair[P](X))
            << "quantity " << +R.Q << " from " << +From << " to " << +To << " of " << static_cast<double>(X);
      }
}

TEST(ConvertUnitText, NormalisedThreeDecimalText) {
  const struct {
    const char* Text;
    std::uint8_t Q, From, To;
    const char* Out;
  } Cases[] = {
      {"10", 6, 1, 2, "16.09"},    {"16.09", 6, 2, 1, "10.0"},  {"1.6", 3, 1, 2, "9.079"},
      {"1.6", 3, 2, 2, "1.6"},     {"10", 6, 1, 1, "10.0"},     {"100", 7, 1, 2, "99999.0"},
      {"10 ", 6, 1, 2, "16.09"},   {"1,5", 6, 1, 2, "1.609"},   {"", 6, 1, 2, "0.0"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(ConvertUnitText(C.Text, C.Q, C.From, C.To), C.Out) << "[" << C.Text << "]";
}
