// Number text and axis scale: reading and writing every number the program
// shows, stores or prints, independent of the locale ("." is always the
// decimal point, "," never is), plus the small text helpers shared with the
// disc launcher and the rounding rules used for pixels and printer dots.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/engine/shared_text.h"

// Removes every occurrence of Ch from Text.
void DeleteChars(std::string& Text, char Ch);

// Removes trailing "0" characters, then appends "0" when the text ends with
// "." (12.500 -> 12.5, 3.000 -> 3.0). Meant for texts that hold a point.
void TrimTrailingZeros(std::string& Text);

// Reads a number typed or stored as text: every "," is removed first, then
// the text is read as ReadNumText does. A text that NumTextAccepted refuses
// reads as 0. Never reports an error.
long double StrToNum(std::string_view Text);

// A line of the program's own data files, read as those files always were:
// only a comma that cannot group thousands refuses the line (0); otherwise
// the commas are removed and the valid leading part is read (ReadNumText),
// so a hand-edited line with something after its number keeps that number.
long double StoredStrToNum(std::string_view Text);

// False for a text that StrToNum refuses: one that is not wholly one number
// (blanks around it aside), or one with a comma that cannot be a thousands
// separator. After the number nothing may follow: "1.250.5", "7.5.",
// "12abc" and "1 5" are refused, not read as 1.25, 7.5, 12 and 1. Commas
// may stand only between the digits before the point, grouping them in
// threes from a first group of 1 to 3 digits that does not start with 0
// ("1,250.5", "12,000"); "0,035", "7,5", "1,2345", ",5", "1," and "1.5,0"
// are refused. A text without a digit ("", "-", ".") is not refused here.
// The input checks refuse such a text as they refuse an empty one, also
// where 0 would be a valid value (a temperature).
bool NumTextAccepted(std::string_view Text);
// Not empty and not refused: what an input check requires of a number that
// may be 0 or negative.
bool NumTextGiven(std::string_view Text);

// Reads a number without removing commas (a comma ends the number): leading
// and trailing blanks, tabs and line ends are skipped; an optional sign,
// digits, an optional "." with digits and an optional exponent follow. For
// malformed text the value is the number its valid leading part spells
// (1.2.3 -> 1.2, -3x -> -3, 7- -> 7); nothing readable gives 0, and so does
// a number beyond the extended range. The result is always finite.
long double ReadNumText(std::string_view Text);

// Text := Value in fixed point with exactly Decimals decimals, "-" for
// negative values, padded on the left with blanks to at least Width
// characters (never cut). The value is expanded to 18 significant digits
// and rounded at the last kept decimal half away from zero.
void FmtNum(std::uint16_t Width, std::uint16_t Decimals, std::string& Text,
            long double Value);
std::string FmtNum(std::uint16_t Width, std::uint16_t Decimals, long double Value);

// Value rounded to Decimals decimals as FmtNum writes it.
long double RoundToDecimals(std::uint16_t Decimals, long double Value);

// From the 1-based position Pos to the end, every character but "."
// becomes "0"; a text shorter than Pos is left as it is.
void ZeroDigitsFrom(std::uint8_t Pos, std::string& Text);

// Tick step of a graph axis from the 1-2-5 series; Min and Max are moved out
// to whole steps around the rounded midpoint. Ends in bounded time for any
// input: an end that is not finite is treated as an empty axis at 0.
long double CalcAxisScale(long double& Min, long double& Max);

// How the ticks of an axis are reached from its first one: From + n * Step, one rounding per
// tick (the printed pages), or Step added to the tick before (the screens). The two differ in
// the last bits, which moves a tick that falls on a half pixel by one pixel.
enum class TTickStepping { Multiplied, Added };
// An axis never has more ticks than this; CalcAxisScale gives about ten.
inline constexpr int MaxAxisTicks = 200;
// Calls Tick for From, From + Step, ... while the value is at most To + 0.00001 (a tick that
// reaches the top only by rounding is drawn), never more than MaxAxisTicks times, and not at
// all for limits or a step that cannot make an axis.
void ForEachTick(long double From, long double To, long double Step,
                 const std::function<void(long double)>& Tick,
                 TTickStepping Stepping = TTickStepping::Multiplied);

// The decimals a tick step needs so that its multiples are written exactly (0.5 -> 1,
// 0.02 -> 2, 5 -> 0); at most 6. A step that is not positive and finite needs none.
int StepDecimals(long double Step);
// The label of the tick at V of an axis ticked every Step: fixed point with Decimals decimals,
// or with more where the step needs them (a step of 0.5 with no decimals would read 0 1 1 2),
// cut to at most 10 characters.
std::string TickLabel(long double V, int Decimals, long double Step);

// Nearest integer, halves to the even neighbour (Round(92.5) = 92,
// Round(59.5) = 60): pixels, printer dots and sizes. Values beyond the
// 32-bit range are held at its ends; NaN gives 0.
std::int32_t Round(long double X);

// Truncation toward zero, with the same limits as Round.
std::int32_t Trunc(long double X);
