#pragma once
// Routines of the start: the program folder and the menu caption size of the edition.
#include <cstdint>
#include <string>

// The folder of the program file with its trailing separator (what AppDir becomes).
std::string ProgramFolder();

// The menu caption size: MenuFontSize, 2 points larger for the Chinese edition.
std::uint16_t MenuButtonFontSize();
