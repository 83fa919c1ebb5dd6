// Shared types, fixed engineering tables and the user choices that the
// calculation engine reads. Pure standard library: no platform header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "quantity.h"

// Every physical value is computed in the 80-bit x87 extended format; the
// engine's constants and results are given to that precision.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type (64-bit mantissa)");

// ---------------------------------------------------------------------------
// Arrays with the index bases the program uses (1-based tables, 0-based
// curves). An index outside the bounds throws std::out_of_range instead of
// reading or writing beside the array; the form library turns an escaping
// exception into the standard error box.
template <class T, int Lo, int Hi>
struct TArray1 {
  static_assert(Hi >= Lo, "empty index range");
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

  std::array<T, Count> Items{};

  static constexpr bool InRange(int I) { return I >= Lo && I <= Hi; }

  constexpr T& operator[](int I) { return Items[Slot(I)]; }
  constexpr const T& operator[](int I) const { return Items[Slot(I)]; }

  constexpr void Fill(const T& Value) { Items.fill(Value); }
  constexpr auto begin() { return Items.begin(); }
  constexpr auto end() { return Items.end(); }
  constexpr auto begin() const { return Items.begin(); }
  constexpr auto end() const { return Items.end(); }

  friend constexpr bool operator==(const TArray1&, const TArray1&) = default;

 private:
  static constexpr std::size_t Slot(int I) {
    if (!InRange(I)) throw std::out_of_range("array index out of bounds");
    return static_cast<std::size_t>(I - Lo);
  }
};

// Two dimensions as rows of rows, so both A[i][j] and A(i, j) work and
// each index is checked.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct TArray2 : TArray1<TArray1<T, Lo2, Hi2>, Lo1, Hi1> {
  using Row = TArray1<T, Lo2, Hi2>;
  constexpr T& operator()(int I, int J) { return (*this)[I][J]; }
  constexpr const T& operator()(int I, int J) const { return (*this)[I][J]; }
  constexpr void FillAll(const T& Value) {
    for (Row& R : *this) R.Fill(Value);
  }
};

// ---------------------------------------------------------------------------
// Shared types.

// 1 inch-pound ("Eng"), 2 SI, 3 metric kilocalorie ("kCal").
using TUnitSystem = std::uint8_t;

// A table cell as typed: a number or a short name of at most 10 characters
// (UTF-8 here; the limit counts characters, not bytes).
using TValueText = std::string;
inline constexpr std::size_t ValueTextCapacity = 10;

// The first MaxChars characters of a UTF-8 text (a short text's capacity).
std::string CutToChars(std::string_view Text, std::size_t MaxChars);
// Cuts a text to the capacity of a TValueText cell.
TValueText MakeValueText(std::string_view Text);

using TCurve41 = TArray1<long double, 0, 40>;       // point 0: no insulation
using TCurve41Pix = TArray1<std::int32_t, 0, 40>;   // screen pixels of a curve
using TCurveFamily = TArray2<long double, 1, 10, 1, 40>;  // [slot][pipe row]
using TCostByThickness = TArray1<long double, 1, 15>;      // per InsThicknessMM
using TInsCostTable = TArray2<long double, 1, 40, 1, 15>;  // [pipe row][thickness]
using TTubeRTable = TArray2<long double, 1, 12, 1, 40>;    // [wall row][tube column]

// The value every engine routine returns when a calculation cannot be
// carried out (sign 0, exponent $400F, significand $C34F800000000000).
inline constexpr long double InvalidResult = 99999.0L;

// ---------------------------------------------------------------------------
// Fixed engineering tables.

// Standard insulation thicknesses, millimetres.
inline constexpr TArray1<std::uint16_t, 1, 15> InsThicknessMM{
    {3, 6, 10, 13, 20, 25, 32, 38, 44, 50, 56, 63, 70, 75, 100}};

// Display names of InsThicknessMM: millimetres right-aligned, inch size in
// brackets (short texts of 20).
extern const TArray1<std::string, 1, 15> InsThicknessNames;

// Shape coefficient C of the ASTM C680 convection formula in its SI form, by
// SurfaceShape (0-based). Kept as 64-bit reals: the formula takes them so.
inline constexpr TArray1<double, 0, 6> ShapeCoefC680{
    {11.58, 14.08, 15.89, 20.4, 10.15, 10.15, 20.4}};

// Saturation pressure of water vapour: row t = -20..200 holds column 1 = t
// (dry bulb, °F) and column 2 = the pressure in psia (over ice below 32 °F).
using TSatPressureTable = TArray2<long double, -20, 200, 1, 2>;
extern const TSatPressureTable SatPressureTable;

// Guide values of the surface coefficient by unit system, shown as the
// ranges 1-2, 2-3 and 4-5.
inline constexpr TArray2<long double, 1, 3, 1, 5> HaRanges{{{{
    {{{1.0L, 1.4L, 1.6L, 2.0L, 17.0L}}},
    {{{6.0L, 8.0L, 9.0L, 12.0L, 96.0L}}},
    {{{5.0L, 6.8L, 7.7L, 10.0L, 80.0L}}},
}}}};

// Start and step of the k axis and of the temperature axis of the k-value
// graph, by unit system.
inline constexpr TArray2<long double, 1, 3, 1, 2> KAxisScale{{{{
    {{{0.195L, 0.015L}}},
    {{{0.028L, 0.002L}}},
    {{{0.0241L, 0.0018L}}},
}}}};
inline constexpr TArray2<long double, 1, 3, 1, 2> TAxisScale{{{{
    {{{-80.0L, 40.0L}}},
    {{{-60.0L, 20.0L}}},
    {{{-60.0L, 20.0L}}},
}}}};

// ---------------------------------------------------------------------------
// User choices (program-wide; set by the settings file and the parameters
// dialog, read by the engine at every call).

extern TUnitSystem UnitSystem;       // 1..3, initially 1
extern std::uint8_t PipeType;        // 1 iron pipe (IPS), 2 copper; initially 1
extern std::uint16_t CoefMethod;     // 1 typed, 2 ASTM C680; initially 1
extern std::uint16_t SurfaceShape;   // 0..6 into ShapeCoefC680; initially 0
extern std::uint16_t EmittanceChoice;  // 1 no jacket, 2 jacket, 3 customised
extern std::uint16_t EnergySource;   // 1 electricity, 2 gas, 3 oil, 4 other
