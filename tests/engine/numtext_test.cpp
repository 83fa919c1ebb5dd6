#include <clocale>
#include <cstring>
#include <iterator>
#include <cmath>
#include <limits>
#include <locale>

#include "engine_fixture.h"

namespace {

struct TReadCase {
  const char* Text;
  long double Value;
};

}  // namespace

TEST(StrToNum, ReadsNumbersAndRefusesAnyTextThatIsNotWhollyOne) {
  const TReadCase Cases[] = {
      {"1,250.75", 1250.75L}, {" 12", 12.0L},     {"12 ", 12.0L},    {"1.5 ", 1.5L},
      {"12\r", 12.0L},        {" 7.25\r\n", 7.25L}, {"", 0.0L},      {"   ", 0.0L},
      {"2e3", 2000.0L},       {"-0.5", -0.5L},    {"+4", 4.0L},      {"1e-3", 0.001L},
      {".", 0.0L},            {"5.", 5.0L},       {".5", 0.5L},      {"-.25", -0.25L},
      {"-", 0.0L},            {"0.1", 0.1L},      {"1,5", 0.0L},
      {"-0", 0.0L},           {"1e99999", 0.0L},  {"1e-99999", 0.0L},
      {"0.30000000000000000001", 0.3L},
      // Correctly rounded to the extended format, as the compiler rounds
      // the same literals.
      {"60.3", 60.3L},          {"1234.5678", 1234.5678L}, {"2.5e-10", 2.5e-10L},
      {"0.0000123", 0.0000123L}, {"9999999999999999999", 9999999999999999999.0L},
      {"12345678901234567890123", 12345678901234567890123.0L}, {"1e300", 1e300L},
  };
  for (const TReadCase& C : Cases) {
    const long double V = StrToNum(C.Text);
    EXPECT_EQ(V, C.Value) << "text [" << C.Text << "]";
    EXPECT_FALSE(std::signbit(V) && V == 0.0L) << "negative zero from [" << C.Text << "]";
  }
  // Something after the number: refused as a whole and read as 0 (a German "1,250.5" typed with
  // the comma key is "1.250.5", no 1.25). ReadNumText and the data files keep the leading part.
  const TReadCase Trailing[] = {{"1.250.5", 1.25L}, {"7.5.", 7.5L}, {"12abc", 12.0L}, {"1.2.3", 1.2L},
                                {"-3x", -3.0L},     {"7-", 7.0L},   {"1.5a", 1.5L},   {"1 5", 1.0L},
                                {"2e", 2.0L},       {"2e+", 2.0L},  {"2E-1x", 0.2L},  {"abc", 0.0L},
                                {"1,250x", 1250.0L}, {"12,000.5.", 12000.5L}};
  for (const TReadCase& C : Trailing) {
    EXPECT_FALSE(NumTextAccepted(C.Text)) << "[" << C.Text << "]";
    EXPECT_FALSE(NumTextGiven(C.Text)) << "[" << C.Text << "]";
    EXPECT_EQ(StrToNum(C.Text), 0.0L) << "[" << C.Text << "]";
    EXPECT_EQ(StoredStrToNum(C.Text), C.Value) << "[" << C.Text << "]";
  }
  EXPECT_EQ(StoredStrToNum("1,250.5"), 1250.5L);
  EXPECT_EQ(StoredStrToNum("7,5"), 0.0L) << "a decimal comma stays refused in a file";
}

// A comma groups thousands or the text is refused: it reads as 0, and the input checks refuse
// it as they refuse an empty text (a German "0,035" is no 35).
TEST(StrToNum, ACommaThatCannotGroupThousandsRefusesTheText) {
  const TReadCase Grouped[] = {{"1,250.5", 1250.5L}, {"12,000", 12000.0L},    {"-1,250", -1250.0L},
                               {" 1,000,000 ", 1e6L}, {"999,999.25", 999999.25L},
                               {"+12,345e1", 123450.0L}};
  for (const TReadCase& C : Grouped) {
    EXPECT_TRUE(NumTextAccepted(C.Text)) << "[" << C.Text << "]";
    EXPECT_EQ(StrToNum(C.Text), C.Value) << "[" << C.Text << "]";
  }
  const char* const Refused[] = {"0,035", "7,5",  "1,25",  "12,5",  "1.5,0", "1.250,5", "1,2345", ",5",
                                 "1,",    "1,,000", "10,00", "0,000", "-0,5",  "1e1,000", "abc,5",  "1,000,00"};
  for (const char* T : Refused) {
    EXPECT_FALSE(NumTextAccepted(T)) << "[" << T << "]";
    EXPECT_EQ(StrToNum(T), 0.0L) << "[" << T << "]";
    EXPECT_FALSE(NumTextGiven(T)) << "[" << T << "]";
  }
  EXPECT_TRUE(NumTextAccepted(" -1.5e3 ")) << "blanks around one number";
  EXPECT_TRUE(NumTextGiven("-40"));
  EXPECT_FALSE(NumTextGiven(""));
}

TEST(StrToNum, ReadNumTextEndsTheNumberAtAComma) {
  EXPECT_EQ(ReadNumText("1,5"), 1.0L);
  EXPECT_EQ(ReadNumText("-1,5"), -1.0L);
  EXPECT_EQ(ReadNumText("16.09"), 16.09L);
}

namespace {

struct TFmtCase {
  std::uint16_t Width, Decimals;
  long double Value;
  const char* Text;
};

}  // namespace

TEST(FmtNum, FixedPointRoundedHalfAwayFromZeroOn18Digits) {
  const TFmtCase Cases[] = {
      {8, 2, 3.14159L, "    3.14"},
      {0, 0, 99.5L, "100"},
      {0, 2, 0.125L, "0.13"},
      {0, 2, -0.125L, "-0.13"},
      {0, 0, -2.5L, "-3"},
      {0, 0, 0.5L, "1"},
      {0, 0, 0.4L, "0"},
      {0, 3, 0.0L, "0.000"},
      {5, 1, -1.25L, " -1.3"},
      // 1.005 is a little below in binary; its 18-digit expansion is not.
      {0, 2, 1.005L, "1.01"},
      {0, 2, 99.995L, "100.00"},
      {0, 4, 0.00005L, "0.0001"},
      {0, 4, 0.00001L, "0.0000"},
      {0, 2, 123456789.125L, "123456789.13"},
      {3, 0, 12345.0L, "12345"},
      {15, 5, 0.9L, "        0.90000"},
      {0, 1, 1e20L, "100000000000000000000.0"},
      {0, 3, 2.0L / 3.0L, "0.667"},
      {0, 20, 0.1L, "0.10000000000000000000"},
  };
  for (const TFmtCase& C : Cases)
    EXPECT_EQ(FmtNum(C.Width, C.Decimals, C.Value), C.Text)
        << "width " << C.Width << " decimals " << C.Decimals << " value " << static_cast<double>(C.Value);
  std::string Out = "old";
  FmtNum(0, 1, Out, 2.25L);
  EXPECT_EQ(Out, "2.3");
}

TEST(FmtNum, RoundToDecimalsReadsBackWhatFmtNumWrites) {
  EXPECT_EQ(RoundToDecimals(1, 12.25L), 12.3L);
  EXPECT_EQ(RoundToDecimals(1, -12.25L), -12.3L);
  EXPECT_EQ(RoundToDecimals(2, 0.125L), 0.13L);
  EXPECT_EQ(RoundToDecimals(0, 2.5L), 3.0L);
  EXPECT_EQ(RoundToDecimals(1, std::numeric_limits<long double>::quiet_NaN()), 0.0L);
}

namespace {

// A locale with a decimal comma, as the German and Thai systems may have.
struct TCommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(StrToNum, IgnoresTheLocale) {
  const std::locale Saved = std::locale::global(std::locale(std::locale::classic(), new TCommaPunct));
  const bool HasGerman = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  EXPECT_EQ(StrToNum("1.5"), 1.5L);
  EXPECT_EQ(StrToNum("1,250.75"), 1250.75L);
  EXPECT_EQ(FmtNum(0, 2, 1234.5L), "1234.50");
  EXPECT_EQ(RoundToDecimals(1, 0.25L), 0.3L);
  std::setlocale(LC_ALL, "C");
  std::locale::global(Saved);
  if (!HasGerman) GTEST_LOG_(INFO) << "no de_DE locale installed: only the C++ locale was changed";
}

TEST(NumText, SmallTextHelpers) {
  std::string T = "25.400";
  TrimTrailingZeros(T);
  EXPECT_EQ(T, "25.4");
  T = "25.000";
  TrimTrailingZeros(T);
  EXPECT_EQ(T, "25.0");
  T = "000";
  TrimTrailingZeros(T);
  EXPECT_EQ(T, "");

  T = "a,b,,c";
  DeleteChars(T, ',');
  EXPECT_EQ(T, "abc");

  T = "       15.12345";
  ZeroDigitsFrom(11, T);
  EXPECT_EQ(T, "       15.00000");
  T = "123";
  ZeroDigitsFrom(4, T);
  EXPECT_EQ(T, "123");

  EXPECT_EQ(ExtractDir("C:\\Prog\\calc.exe"), "C:\\Prog\\");
  EXPECT_EQ(ExtractDir("calc.exe"), "");
  EXPECT_EQ(ExtractDir("/opt/vorn/VORN2001"), "/opt/vorn/");
}

TEST(NumText, StrToCharBufCutsLongTextsTo127Bytes) {
  char Buf[128];
  std::memset(Buf, 'x', sizeof Buf);
  StrToCharBuf("Calc.exe", Buf);
  EXPECT_STREQ(Buf, "Calc.exe");

  StrToCharBuf(std::string(200, 'a'), Buf);
  EXPECT_EQ(std::strlen(Buf), 127u);
  EXPECT_EQ(Buf[127], '\0');

  // 126 ASCII bytes and a two-byte character: the character does not fit
  // and is left out whole.
  StrToCharBuf(std::string(126, 'a') + "\xC3\xA9", Buf);
  EXPECT_EQ(std::strlen(Buf), 126u);
  StrToCharBuf(std::string(125, 'a') + "\xC3\xA9", Buf);
  EXPECT_EQ(std::strlen(Buf), 127u);
}

TEST(NumText, RoundIsHalfToEvenAndTruncCutsTowardZero) {
  const struct {
    long double X;
    std::int32_t R, T;
  } Cases[] = {
      {92.5L, 92, 92},   {59.5L, 60, 59},  {-2.5L, -2, -2}, {-3.5L, -4, -3},
      {0.49999L, 0, 0},  {2.9L, 3, 2},     {-2.9L, -3, -2}, {1e20L, INT32_MAX, INT32_MAX},
      {-1e20L, INT32_MIN, INT32_MIN},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Round(C.X), C.R) << static_cast<double>(C.X);
    EXPECT_EQ(Trunc(C.X), C.T) << static_cast<double>(C.X);
  }
  EXPECT_EQ(Round(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(Trunc(std::numeric_limits<long double>::infinity()), INT32_MAX);
}

namespace {

struct TAxisCase {
  long double Min, Max;
  long double Step, NewMin, NewMax;
};

}  // namespace

TEST(CalcAxisScale, StepFromTheSeriesAndEndsOnWholeSteps) {
  const TAxisCase Cases[] = {
      {0.0L, 1.8L, 0.2L, 0.0L, 2.0L},
      // A maximum on a tick gets one more step.
      {0.0L, 100.0L, 10.0L, 0.0L, 110.0L},
      {0.0L, 55.0L, 10.0L, 0.0L, 60.0L},
      {0.0L, 0.0L, 0.0001L, 0.0L, 0.0001L},
      {-5.0L, 5.0L, 1.0L, -5.0L, 6.0L},
      {12.3L, 17.9L, 1.0L, 12.0L, 18.0L},
      {0.0L, 6000000.0L, 1000000.0L, 0.0L, 7000000.0L},
  };
  for (const TAxisCase& C : Cases) {
    long double Min = C.Min, Max = C.Max;
    const long double Step = CalcAxisScale(Min, Max);
    const std::string Name = FmtNum(0, 4, C.Min) + " .. " + FmtNum(0, 4, C.Max);
    EXPECT_EQ(Step, C.Step) << Name;
    EXPECT_NEAR(static_cast<double>(Min), static_cast<double>(C.NewMin), 1e-9) << Name;
    EXPECT_NEAR(static_cast<double>(Max), static_cast<double>(C.NewMax), 1e-9) << Name;
  }
}

// The step table row by row: a range up to a row's limit takes its step, a range just above
// it the next row's; above 5000000 the step stays 1000000.
TEST(CalcAxisScale, EveryRowOfTheStepTableAtItsLimitAndJustAbove) {
  const struct {
    long double Limit, Step;
  } Rows[] = {
      {0.001L, 0.0001L},     {0.002L, 0.0002L},     {0.005L, 0.0005L},     {0.01L, 0.001L},
      {0.02L, 0.002L},       {0.05L, 0.005L},       {0.1L, 0.01L},         {0.2L, 0.02L},
      {0.5L, 0.05L},         {1.0L, 0.1L},          {2.0L, 0.2L},          {5.0L, 0.5L},
      {10.0L, 1.0L},         {20.0L, 2.0L},         {50.0L, 5.0L},         {100.0L, 10.0L},
      {200.0L, 20.0L},       {500.0L, 50.0L},       {1000.0L, 100.0L},     {2000.0L, 200.0L},
      {5000.0L, 500.0L},     {10000.0L, 1000.0L},   {20000.0L, 2000.0L},   {50000.0L, 5000.0L},
      {100000.0L, 10000.0L}, {200000.0L, 20000.0L}, {500000.0L, 50000.0L}, {1000000.0L, 100000.0L},
      {2000000.0L, 200000.0L}, {5000000.0L, 500000.0L},
  };
  constexpr long double Largest = 1000000.0L;
  const auto StepOf = [](long double R) {
    long double Min = 0.0L, Max = R;
    return CalcAxisScale(Min, Max);
  };
  for (std::size_t I = 0; I < std::size(Rows); ++I) {
    const long double Limit = Rows[I].Limit, Above = Limit * 1.0001L;
    const long double Next = I + 1 < std::size(Rows) ? Rows[I + 1].Step : Largest;
    EXPECT_EQ(StepOf(Limit), Rows[I].Step) << "R " << FmtNum(0, 4, Limit);
    EXPECT_EQ(StepOf(Above), Next) << "R just above " << FmtNum(0, 4, Limit);
  }
  EXPECT_EQ(StepOf(5e7L), Largest);
  EXPECT_EQ(StepOf(1e12L), Largest);
}

TEST(CalcAxisScale, EndsForAnyInputWithAFiniteNonEmptyAxis) {
  constexpr long double Inf = std::numeric_limits<long double>::infinity();
  constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
  constexpr long double Big = std::numeric_limits<long double>::max();
  const struct {
    long double Min, Max;
  } Cases[] = {
      {NaN, 1.0L},       {0.0L, NaN},       {0.0L, Inf},        {-Inf, Inf},
      {-Inf, 0.0L},      {1e25L, 1e25L},    {1e30L, 1e30L + 1e14L}, {-1e300L, 1e300L},
      {0.0L, 1e4000L},   {Big * 0.9L, Big}, {-Big, Big},        {1e15L, 1e15L + 1.0L},
      {1e-30L, 2e-30L},  {-123456789.0L, -123456780.0L},
  };
  for (const auto& C : Cases) {
    long double Min = C.Min, Max = C.Max;
    const long double Step = CalcAxisScale(Min, Max);
    const std::string Name = std::to_string(static_cast<double>(C.Min)) + " .. " +
                             std::to_string(static_cast<double>(C.Max));
    ASSERT_TRUE(std::isfinite(Step) && Step > 0.0L) << Name;
    ASSERT_TRUE(std::isfinite(Min) && std::isfinite(Max)) << Name;
    EXPECT_LT(Min, Max) << Name;
    if (std::isfinite(C.Min) && std::isfinite(C.Max) && std::isfinite(C.Max - C.Min) &&
        std::isfinite(C.Min + C.Max)) {
      EXPECT_LE(Min, C.Min) << Name;
      EXPECT_GE(Max, C.Max) << Name;
    }
  }
  // A reversed range keeps the documented behaviour and ends.
  long double Min = 10.0L, Max = 0.0L;
  EXPECT_EQ(CalcAxisScale(Min, Max), 0.0001L);
  EXPECT_TRUE(std::isfinite(Min) && std::isfinite(Max));
}

// Neighbouring ticks never share a label: the decimals grow to what the step needs, and the
// caller's decimals stay where they already suffice.
TEST(TickLabel, TakesTheDecimalsTheStepNeeds) {
  const struct {
    long double V, Step;
    int Decimals;
    const char* Text;
  } Cases[] = {
      {1.5L, 0.5L, 0, "1.5"},       {1.0L, 0.5L, 0, "1.0"},     {2.0L, 0.2L, 0, "2.0"},
      {0.06L, 0.02L, 1, "0.06"},    {0.0003L, 0.0001L, 0, "0.0003"},
      {20.0L, 5.0L, 1, "20.0"},     {35.0L, 5.0L, 0, "35"},     {3.0L, 1.0L, 2, "3.00"},
      {-1.5L, 0.5L, 0, "-1.5"},     {1234567.0L, 100000.0L, 2, "1234567.00"},
      {12345678.0L, 1000000.0L, 4, "12345678.0"},  // cut to 10 characters
      {7.0L, 0.0L, 1, "7.0"},       // no usable step: the caller's decimals
  };
  for (const auto& C : Cases)
    EXPECT_EQ(TickLabel(C.V, C.Decimals, C.Step), C.Text) << FmtNum(0, 6, C.V) << " step " << FmtNum(0, 6, C.Step);
  // Every step of the axis series, over a few ticks from a multiple of the step.
  for (long double Step = 0.0001L; Step < 2e6L; Step *= 10)
    for (long double M : {1.0L, 2.0L, 5.0L}) {
      const long double S = Step * M;
      std::string Previous;
      for (int I = -3; I <= 3; ++I) {
        const std::string Text = TickLabel(17 * S + I * S, 0, S);
        EXPECT_NE(Text, Previous) << "step " << FmtNum(0, 6, S);
        Previous = Text;
      }
    }
}
