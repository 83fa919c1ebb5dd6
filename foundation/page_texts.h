#pragma once
// Page-text section readers: a page asks for one section of one page-text file of the
// current edition by its "@" tag, and the section's lines are drawn one under the other.
// Each returns the y at which the caller goes on: Y0 + lines drawn x Step (Y0 when the file,
// the key or the section's lines are missing). A file is read once and kept; it is read again
// only when it has changed on the disc.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

// Product pages on screen ("prd.qul"): lines bottom-aligned at each y, the caller's font.
std::int32_t DrawPrdSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step);
// Menu descriptions and the opening notice ("mnu.qul"), as DrawPrdSection but in the menu
// text font FontNames[10] at MenuFontSize, black, set once the file is open; where the first
// line would begin less than 4 pixels below the image's top, every line moves down by as much.
std::int32_t DrawMnuSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step);
// Appendix ("apd.qul") and conversion ("cnv.qul") pages: rich text, top of each line at its y.
std::int32_t DrawApdSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step);
std::int32_t DrawCnvSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step);
// Product pages on paper ("pdp.qul"), millimetres, bottom-aligned on the printer canvas.
long double PrintPdpSection(const std::string& Key, long double X, long double Y0,
                            long double Step);

// The last y at which a section's line (in the image's font now) can still reach the image:
// the readers count the lines below it for the y they return but draw none of them.
std::int32_t LastDrawnLineY(ui::Image& Image, std::uint16_t Step);

// The file of a suffix in the current edition's folder: AppDir + code + "\" + code + "-" +
// suffix; empty when LanguageNo names no edition.
std::string PageTextFileName(const std::string& Suffix);
// The lines of the section Key, decoded; nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadPageSection(const std::string& Suffix,
                                                        const std::string& Key);
