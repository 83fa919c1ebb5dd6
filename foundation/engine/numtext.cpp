#include "foundation/engine/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

void DeleteChars(std::string& Text, char Ch) {
  Text.erase(std::remove(Text.begin(), Text.end(), Ch), Text.end());
}

void TrimTrailingZeros(std::string& Text) {
  while (!Text.empty() && Text.back() == '0') Text.pop_back();
  if (!Text.empty() && Text.back() == '.') Text.push_back('0');
}

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

std::string_view TrimBlanks(std::string_view Text) {
  while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
  return Text;
}

std::size_t SkipDigits(std::string_view Text, std::size_t Pos) {
  while (Pos < Text.size() && IsDigit(Text[Pos])) ++Pos;
  return Pos;
}

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr std::array<long double, 28> ExactPowersOf10 = [] {
  std::array<long double, 28> P{};
  long double V = 1.0L;
  for (long double& E : P) {
    E = V;
    V *= 10.0L;
  }
  return P;
}();

// The common case read without a library call: at most 19 significant
// digits and a power of ten that is exact, so one multiplication or
// division gives the correctly rounded value, as from_chars does.
bool ExactDecimal(std::string_view IntDigits, std::string_view FracDigits, std::string_view Exponent,
                  long double& Value) {
  std::uint64_t Digits = 0;
  int Significant = 0;
  auto Take = [&](std::string_view Part) {
    for (char C : Part) {
      if (Significant == 0 && C == '0') continue;
      if (++Significant > 19) return false;
      Digits = Digits * 10u + static_cast<unsigned>(C - '0');
    }
    return true;
  };
  if (!Take(IntDigits) || !Take(FracDigits)) return false;
  int Exp = 0;
  if (!Exponent.empty()) {
    const char* First = Exponent.data() + (Exponent[0] == '+' ? 1 : 0);
    const auto R = std::from_chars(First, Exponent.data() + Exponent.size(), Exp);
    if (R.ec != std::errc() || Exp > 100000 || Exp < -100000) return false;
  }
  Exp -= static_cast<int>(FracDigits.size());
  if (Digits == 0) {
    Value = 0.0L;
    return true;
  }
  if (Exp < -27 || Exp > 27) return false;
  const long double Mantissa = static_cast<long double>(Digits);
  Value = Exp >= 0 ? Mantissa * ExactPowersOf10[static_cast<std::size_t>(Exp)]
                   : Mantissa / ExactPowersOf10[static_cast<std::size_t>(-Exp)];
  return true;
}

}  // namespace

long double ReadNumText(std::string_view Text) {
  Text = TrimBlanks(Text);
  std::size_t Pos = 0;
  bool Negative = false;
  if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) {
    Negative = Text[Pos] == '-';
    ++Pos;
  }
  const std::size_t IntStart = Pos;
  Pos = SkipDigits(Text, Pos);
  std::string_view IntDigits = Text.substr(IntStart, Pos - IntStart);
  std::string_view FracDigits;
  if (Pos < Text.size() && Text[Pos] == '.') {
    const std::size_t FracStart = Pos + 1;
    Pos = SkipDigits(Text, FracStart);
    FracDigits = Text.substr(FracStart, Pos - FracStart);
  }
  // An exponent counts only when at least one digit follows it.
  std::string_view Exponent;
  if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
    std::size_t ExpPos = Pos + 1;
    if (ExpPos < Text.size() && (Text[ExpPos] == '+' || Text[ExpPos] == '-')) ++ExpPos;
    const std::size_t ExpEnd = SkipDigits(Text, ExpPos);
    if (ExpEnd > ExpPos) Exponent = Text.substr(Pos + 1, ExpEnd - Pos - 1);
  }
  if (IntDigits.empty() && FracDigits.empty()) return 0.0L;

  long double Fast;
  if (ExactDecimal(IntDigits, FracDigits, Exponent, Fast)) return (Negative ? -Fast : Fast) + 0.0L;

  // Normalised for from_chars, which reads in the "C" form whatever the
  // locale is.
  std::string Plain;
  Plain.reserve(IntDigits.size() + FracDigits.size() + Exponent.size() + 4);
  Plain.append(IntDigits.empty() ? std::string_view("0") : IntDigits);
  if (!FracDigits.empty()) {
    Plain.push_back('.');
    Plain.append(FracDigits);
  }
  if (!Exponent.empty()) {
    Plain.push_back('e');
    Plain.append(Exponent[0] == '+' ? Exponent.substr(1) : Exponent);
  }
  long double Value = 0.0L;
  const auto Result = std::from_chars(Plain.data(), Plain.data() + Plain.size(), Value);
  if (Result.ec != std::errc() || !std::isfinite(Value)) return 0.0L;
  // Adding 0 turns a negative zero into zero.
  return (Negative ? -Value : Value) + 0.0L;
}

namespace {

bool CommasGroupThousands(std::string_view Text) {
  const std::size_t first = Text.find(',');
  if (first == std::string_view::npos) return true;
  // The run of digits and commas that holds the first comma, after the blanks and the sign.
  std::size_t start = 0;
  while (start < Text.size() && IsBlank(Text[start])) ++start;
  if (start < Text.size() && (Text[start] == '+' || Text[start] == '-')) ++start;
  std::size_t end = start;
  while (end < Text.size() && (IsDigit(Text[end]) || Text[end] == ',')) ++end;
  if (first >= end || Text.find(',', end) != std::string_view::npos) return false;
  // 1 to 3 digits not starting with 0, then groups of exactly 3.
  const std::string_view run = Text.substr(start, end - start);
  const std::size_t lead = run.find(',');
  if (lead == 0 || lead > 3 || run[0] == '0') return false;
  for (std::size_t pos = lead; pos < run.size(); pos += 4) {
    if (run[pos] != ',' || pos + 4 > run.size()) return false;
    for (std::size_t i = pos + 1; i < pos + 4; ++i)
      if (!IsDigit(run[i])) return false;
  }
  return true;
}

// True when ReadNumText reads all of Text (commas removed, blanks around it aside): a second
// point or a letter after the number would otherwise be dropped in silence.
bool WhollyOneNumber(std::string_view Text) {
  Text = TrimBlanks(Text);
  std::size_t Pos = 0;
  if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) ++Pos;
  Pos = SkipDigits(Text, Pos);
  if (Pos < Text.size() && Text[Pos] == '.') Pos = SkipDigits(Text, Pos + 1);
  if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
    std::size_t ExpPos = Pos + 1;
    if (ExpPos < Text.size() && (Text[ExpPos] == '+' || Text[ExpPos] == '-')) ++ExpPos;
    const std::size_t ExpEnd = SkipDigits(Text, ExpPos);
    if (ExpEnd > ExpPos) Pos = ExpEnd;
  }
  return Pos == Text.size();
}

std::string WithoutCommas(std::string_view Text) {
  std::string Copy(Text);
  DeleteChars(Copy, ',');
  return Copy;
}

}  // namespace

bool NumTextAccepted(std::string_view Text) {
  return CommasGroupThousands(Text) && WhollyOneNumber(WithoutCommas(Text));
}

bool NumTextGiven(std::string_view Text) { return !Text.empty() && NumTextAccepted(Text); }

long double StrToNum(std::string_view Text) {
  return NumTextAccepted(Text) ? ReadNumText(WithoutCommas(Text)) : 0.0L;
}

long double StoredStrToNum(std::string_view Text) {
  // A text without commas (every line of a data file the program wrote) is read as it stands.
  if (Text.find(',') == std::string_view::npos) return ReadNumText(Text);
  return CommasGroupThousands(Text) ? ReadNumText(WithoutCommas(Text)) : 0.0L;
}

namespace {

// Value expanded to 18 significant decimal digits: Digits[0] is the digit of
// 10^Exp10.
struct TDecimalExpansion {
  std::array<char, 18> Digits{};
  int Exp10 = 0;
};

TDecimalExpansion Expand18(long double Magnitude) {
  TDecimalExpansion E;
  char Buf[64];
  const auto Res = std::to_chars(Buf, Buf + sizeof Buf, Magnitude,
                                 std::chars_format::scientific, 17);
  // Form d.ddddddddddddddddde[+-]x
  const char* P = Buf;
  std::size_t N = 0;
  for (; P < Res.ptr && *P != 'e'; ++P) {
    if (IsDigit(*P) && N < E.Digits.size()) E.Digits[N++] = *P;
  }
  int Exp = 0;
  if (P < Res.ptr) std::from_chars(*(P + 1) == '+' ? P + 2 : P + 1, Res.ptr, Exp);
  E.Exp10 = Exp;
  return E;
}

}  // namespace

void FmtNum(std::uint16_t Width, std::uint16_t Decimals, std::string& Text,
            long double Value) {
  Text.clear();
  if (std::isnan(Value)) {
    Text = "NAN";
  } else if (std::isinf(Value)) {
    Text = Value < 0 ? "-INF" : "INF";
  } else {
    const bool Negative = Value < 0;
    const TDecimalExpansion E = Expand18(std::fabs(Value));
    // Digit position p stands for 10^p; keep positions down to -Decimals.
    // Digits[i] stands for 10^(Exp10 - i).
    const int Lowest = -static_cast<int>(Decimals);
    const int Highest = std::max(E.Exp10, 0);
    // Kept digits from 10^Highest down to 10^Lowest, plus one carry place.
    std::string Kept(static_cast<std::size_t>(Highest - Lowest + 2), '0');
    auto DigitAt = [&](int P) -> int {
      const int I = E.Exp10 - P;
      if (I < 0 || I >= static_cast<int>(E.Digits.size())) return 0;
      return E.Digits[static_cast<std::size_t>(I)] - '0';
    };
    for (int P = Highest; P >= Lowest; --P)
      Kept[static_cast<std::size_t>(Highest - P + 1)] = static_cast<char>('0' + DigitAt(P));
    if (DigitAt(Lowest - 1) >= 5) {
      std::size_t I = Kept.size() - 1;
      while (Kept[I] == '9') Kept[I--] = '0';
      ++Kept[I];
    }
    // Kept[0] is the carry place; the integer part ends at 10^0.
    const std::size_t IntEnd = static_cast<std::size_t>(Highest + 2);
    std::size_t First = 0;
    while (First + 1 < IntEnd && Kept[First] == '0') ++First;
    if (Negative) Text.push_back('-');
    Text.append(Kept, First, IntEnd - First);
    if (Decimals > 0) {
      Text.push_back('.');
      Text.append(Kept, IntEnd, std::string::npos);
    }
  }
  if (Text.size() < Width) Text.insert(0, Width - Text.size(), ' ');
}

std::string FmtNum(std::uint16_t Width, std::uint16_t Decimals, long double Value) {
  std::string Text;
  FmtNum(Width, Decimals, Text, Value);
  return Text;
}

long double RoundToDecimals(std::uint16_t Decimals, long double Value) {
  if (!std::isfinite(Value)) return 0.0L;
  return ReadNumText(FmtNum(0, Decimals, Value));
}

void ZeroDigitsFrom(std::uint8_t Pos, std::string& Text) {
  if (Pos == 0 || Text.size() < Pos) return;
  for (std::size_t I = Pos - 1u; I < Text.size(); ++I)
    if (Text[I] != '.') Text[I] = '0';
}

namespace {

struct TStepLimit {
  long double Limit;
  long double Step;
};

constexpr std::array<TStepLimit, 31> AxisSteps{{
    {0.001L, 0.0001L},   {0.002L, 0.0002L},   {0.005L, 0.0005L},
    {0.01L, 0.001L},     {0.02L, 0.002L},     {0.05L, 0.005L},
    {0.1L, 0.01L},       {0.2L, 0.02L},       {0.5L, 0.05L},
    {1.0L, 0.1L},        {2.0L, 0.2L},        {5.0L, 0.5L},
    {10.0L, 1.0L},       {20.0L, 2.0L},       {50.0L, 5.0L},
    {100.0L, 10.0L},     {200.0L, 20.0L},     {500.0L, 50.0L},
    {1000.0L, 100.0L},   {2000.0L, 200.0L},   {5000.0L, 500.0L},
    {10000.0L, 1000.0L}, {20000.0L, 2000.0L}, {50000.0L, 5000.0L},
    {100000.0L, 10000.0L},   {200000.0L, 20000.0L},   {500000.0L, 50000.0L},
    {1000000.0L, 100000.0L}, {2000000.0L, 200000.0L}, {5000000.0L, 500000.0L},
    {std::numeric_limits<long double>::infinity(), 1000000.0L},
}};

// Position from which the midpoint text is zeroed, by range: cuts the
// midpoint to the decade below the range.
std::uint8_t CutPosition(long double R) {
  constexpr std::array<TStepLimit, 11> Cuts{{
      {0.001L, 15}, {0.01L, 14}, {0.1L, 13}, {1.0L, 12}, {10.0L, 11}, {100.0L, 9},
      {1000.0L, 8}, {10000.0L, 7}, {100000.0L, 6}, {1000000.0L, 5}, {10000000.0L, 4}}};
  for (const TStepLimit& C : Cuts)
    if (R < C.Limit) return static_cast<std::uint8_t>(C.Step);
  return 3;
}

// The plain loops need a few dozen steps; far more only happens for ends
// that are huge against the step, where the remaining distance is covered
// at once.
constexpr int MaxPlainSteps = 10000;

void LowerToTick(long double& Min, long double Min0, long double Step) {
  const long double Target = Min0 + 0.00001L;
  for (int I = 0; I < MaxPlainSteps && Min > Target; ++I) Min -= Step;
  if (Min > Target) {
    Min -= std::ceil((Min - Target) / Step) * Step;
    if (!(Min <= Target)) Min = std::min(Min0, Target);
  }
}

void RaiseToTick(long double& Max, long double Max0, long double Step) {
  const long double Target = Max0 + 0.00001L;
  for (int I = 0; I < MaxPlainSteps && Max < Target; ++I) Max += Step;
  if (Max < Target) {
    Max += std::ceil((Target - Max) / Step) * Step;
    if (!(Max >= Target)) Max = std::max(Max0, Target);
  }
}

}  // namespace

long double CalcAxisScale(long double& Min, long double& Max) {
  const long double R = Max - Min;
  const long double MidValue = (Min + Max) * 0.5L;
  if (!std::isfinite(Min) || !std::isfinite(Max) || !std::isfinite(R) ||
      !std::isfinite(MidValue)) {
    Min = 0.0L;
    Max = AxisSteps[0].Step;
    return AxisSteps[0].Step;
  }
  long double Step = AxisSteps.back().Step;
  for (const TStepLimit& S : AxisSteps)
    if (R <= S.Limit) {
      Step = S.Step;
      break;
    }

  std::string MidText = FmtNum(15, 5, MidValue);
  ZeroDigitsFrom(CutPosition(R), MidText);
  const long double Mid = ReadNumText(MidText);

  const long double Min0 = Min;
  const long double Max0 = Max;
  Min = Mid;
  Max = Mid;
  LowerToTick(Min, Min0, Step);
  RaiseToTick(Max, Max0, Step);
  // At magnitudes where the step vanishes in the last digit the ends can
  // meet; keep the axis from being empty.
  if (Min0 <= Max0 && !(Max > Min)) Max = std::nextafter(Min, std::numeric_limits<long double>::infinity());
  return Step;
}

void ForEachTick(long double From, long double To, long double Step,
                 const std::function<void(long double)>& Tick, TTickStepping Stepping) {
  if (!std::isfinite(From) || !std::isfinite(To) || !std::isfinite(Step) || !(Step > 0)) return;
  const long double Last = To + 0.00001L;
  long double V = From;
  for (int N = 0; V <= Last && N < MaxAxisTicks;) {
    Tick(V);
    ++N;
    V = Stepping == TTickStepping::Added ? V + Step : From + N * Step;
  }
}

int StepDecimals(long double Step) {
  constexpr int MaxStepDecimals = 6;
  if (!std::isfinite(Step) || !(Step > 0)) return 0;
  long double Scaled = Step;
  for (int N = 0; N < MaxStepDecimals; ++N, Scaled *= 10.0L)
    if (std::fabs(Scaled - std::round(Scaled)) <= 1e-6L * Scaled) return N;
  return MaxStepDecimals;
}

std::string TickLabel(long double V, int Decimals, long double Step) {
  const int N = std::max(Decimals, StepDecimals(Step));
  return FmtNum(0, static_cast<std::uint16_t>(N), V).substr(0, 10);
}

namespace {

std::int32_t ClampToInt32(long double X) {
  if (std::isnan(X)) return 0;
  constexpr long double Lo = static_cast<long double>(std::numeric_limits<std::int32_t>::min());
  constexpr long double Hi = static_cast<long double>(std::numeric_limits<std::int32_t>::max());
  if (X <= Lo) return std::numeric_limits<std::int32_t>::min();
  if (X >= Hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(X);
}

// Nearest, ties to even, without depending on the current rounding mode.
long double RoundHalfEven(long double X) {
  const long double Floor = std::floor(X);
  const long double Diff = X - Floor;
  if (Diff > 0.5L) return Floor + 1.0L;
  if (Diff < 0.5L) return Floor;
  return std::fmod(Floor, 2.0L) == 0.0L ? Floor : Floor + 1.0L;
}

}  // namespace

std::int32_t Round(long double X) {
  if (!std::isfinite(X)) return ClampToInt32(X);
  return ClampToInt32(RoundHalfEven(X));
}

std::int32_t Trunc(long double X) { return ClampToInt32(std::trunc(X)); }
