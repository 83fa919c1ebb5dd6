// Conversion of one value of a quantity between the three unit systems,
// with a fixed factor for each ordered pair of systems.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine_types.h"

// X in the From system converted to the To system. The same system returns
// X for any quantity; pipe length, time and thermal resistance, codes
// outside 1..12 and systems outside 1..3 give InvalidResult, and so does a
// value that is not finite.
long double ConvertUnit(std::uint8_t Quantity, std::uint8_t FromSys, std::uint8_t ToSys,
                        long double X);

// The text of an edit converted on a unit-system change: read without
// removing commas, converted, 0.0001 added so a value converted forth and
// back returns to its text, written with 3 decimals and trailing zeros cut
// (10 -> "10.0").
std::string ConvertUnitText(std::string_view Text, std::uint8_t Quantity, std::uint8_t FromSys,
                            std::uint8_t ToSys);
