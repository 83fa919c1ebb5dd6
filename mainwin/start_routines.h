#pragma once
// Routines of the start: the program folder and the menu caption size of the edition.
#include <cstdint>
#include <string>

#include "foundation/vorn_var.h"

// The folder of the program file with its trailing separator (what AppDir becomes).
std::string ProgramFolder();

// The menu caption size: MenuFontSize, 2 points larger for the Chinese edition (E, the
// edition whose words the caption shows).
std::uint16_t MenuButtonFontSize(const TEdition& E = Edition());
