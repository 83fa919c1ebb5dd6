#include <cstring>

#include "engine_fixture.h"

TEST(EngineTypes, ArraysKeepTheirIndexBasesAndRefuseOtherIndexes) {
  TCurve41 Curve;
  Curve[0] = 1.0L;
  Curve[40] = 2.0L;
  EXPECT_EQ(Curve[0], 1.0L);
  EXPECT_EQ(Curve[40], 2.0L);
  EXPECT_THROW(Curve[41], std::out_of_range);
  EXPECT_THROW(Curve[-1], std::out_of_range);

  TCurveFamily Family;
  Family[10][40] = 5.0L;
  EXPECT_EQ(Family(10, 40), 5.0L);
  EXPECT_EQ(Family(1, 1), 0.0L) << "tables start at zero";
  EXPECT_THROW(Family(0, 1), std::out_of_range);
  EXPECT_THROW(Family(1, 41), std::out_of_range);

  TInsCostTable Cost;
  EXPECT_NO_THROW(Cost(40, 15));
  EXPECT_THROW(Cost(40, 16), std::out_of_range);
  TTubeRTable Tube;
  EXPECT_NO_THROW(Tube(12, 40));
  EXPECT_THROW(Tube(13, 1), std::out_of_range);
  TCostByThickness ByThickness;
  EXPECT_THROW(ByThickness[0], std::out_of_range);
}

TEST(EngineTypes, InvalidResultHasTheExtendedBitPattern) {
  // sign 0, exponent $400F, significand $C34F800000000000
  unsigned char Bytes[sizeof(long double)] = {};
  const long double V = InvalidResult;
  std::memcpy(Bytes, &V, 10);
  std::uint64_t Significand = 0;
  std::memcpy(&Significand, Bytes, 8);
  const unsigned Exponent = Bytes[8] | (Bytes[9] << 8);
  EXPECT_EQ(Significand, 0xC34F800000000000ull);
  EXPECT_EQ(Exponent, 0x400Fu);
  EXPECT_EQ(InvalidResult, 99999.0L);
}

TEST(EngineTypes, FixedTables) {
  const unsigned Mm[15] = {3, 6, 10, 13, 20, 25, 32, 38, 44, 50, 56, 63, 70, 75, 100};
  for (int I = 1; I <= 15; ++I) {
    EXPECT_EQ(InsThicknessMM[I], Mm[I - 1]) << "thickness " << I;
    EXPECT_EQ(InsThicknessNames[I].size(), 15u) << "name " << I;
    EXPECT_EQ(std::stoi(InsThicknessNames[I].substr(0, 3)), static_cast<int>(Mm[I - 1]));
  }
  EXPECT_EQ(InsThicknessNames[1], "  3 mm.(  1/8\")");
  EXPECT_EQ(InsThicknessNames[15], "100 mm.(    4\")");
  EXPECT_EQ(ShapeCoefC680[0], 11.58);
  EXPECT_EQ(ShapeCoefC680[6], 20.4);
  EXPECT_EQ(HaRanges(2, 5), 96.0L);
  EXPECT_EQ(KAxisScale(3, 1), 0.0241L);
  EXPECT_EQ(TAxisScale(1, 1), -80.0L);
}

TEST(EngineTypes, SaturationTableRisesStrictlyInBothColumns) {
  EXPECT_EQ(SatPressureTable(-20, 1), -20.0L);
  EXPECT_EQ(SatPressureTable(32, 2), 0.088611L);
  EXPECT_EQ(SatPressureTable(200, 2), 11.529677L);
  for (int T = -19; T <= 200; ++T) {
    EXPECT_EQ(SatPressureTable(T, 1), static_cast<long double>(T));
    EXPECT_GT(SatPressureTable(T, 2), SatPressureTable(T - 1, 2)) << "row " << T;
  }
}

TEST(EngineTypes, ValueTextsCountCharactersNotBytes) {
  struct Case {
    const char* In;
    const char* Out;
  } Cases[] = {
      {"", ""},
      {"1234567890", "1234567890"},
      {"12345678901", "1234567890"},
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6",
       "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4"},
      {"\xE0\xB8\x81\xE0\xB8\x82" "123456789", "\xE0\xB8\x81\xE0\xB8\x82" "12345678"},
  };
  for (const Case& C : Cases) EXPECT_EQ(MakeValueText(C.In), C.Out) << C.In;
  EXPECT_EQ(CutToChars("W/m\xC2\xB2.\xC2\xB0" "C", 5), "W/m\xC2\xB2.");
}
