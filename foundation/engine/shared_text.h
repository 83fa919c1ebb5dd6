// The two text helpers the calculator shares with the disc launcher, which compiles this
// source into itself and links nothing else of the calculator.
#pragma once

#include <string>
#include <string_view>

// The part of Path up to and including its last separator ("\" as the data
// files and settings write it, or "/"); empty without one.
std::string ExtractDir(std::string_view Path);

// Copies Text into Buffer followed by a zero character. A text longer than
// 127 bytes is cut to 127 bytes (never inside a UTF-8 character).
void StrToCharBuf(std::string_view Text, char (&Buffer)[128]);
