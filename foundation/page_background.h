// The common page design of every graph (white page, framed area with a silver drop shadow,
// the brand's small logo in a brick pattern, its large logo in a corner) on the screen graph,
// the preview page and the printed landscape graph page; the background of the printed
// portrait pages; the graph-layout helpers.
#pragma once
#include <array>

#include <cstdint>

#include "foundation/vorn_var.h"
#include "platform/controls.h"

// The screen graph page over GraphLeft..GraphBottom. Leaves the pen silver, 4 px, and the
// brush clear for the graph drawn next. Drawn once per image size, graph area and logos, and
// copied from there while they stay the same.
void DrawScreenBackground(ui::Image& Image);
// Lets go of the page kept for DrawScreenBackground; the next screen graph draws it anew.
void ReleaseScreenBackground();
// The preview page of the result tables over the fixed preview area; a table longer than the
// page grows the page down to PageBottom.
void DrawPreviewBackground(ui::Image& Image, std::int32_t PageBottom = PreviewPageBottom);
// The printed graph page over the logical page (PrintPageWidth x PrintPageHeight, mm), inside
// a running print job. Leaves the pen black, solid, 0.4 mm and the brush clear.
void PrintGraphPageBackground();
// The background of every printed portrait page (result tables, duct and tank sheets): the
// watermark and the corner logo. Called inside an open print job after SetPagePortrait;
// leaves the pen black, solid, 0.4 mm and the brush white, clear.
void PrintPortraitBackground();
// The watermark of every printed page: the logo tile in a brick pattern over the logical page,
// whole tiles only. Leaves the pen black, solid, 0.4 mm and the brush white, clear.
void PrintPageWatermark();

// Plot frame of a printed graph page, mm: Layout 1 families, 2 single curves; any other
// layout leaves the four values unchanged.
void GetPrnGraphArea(std::uint16_t Layout, long double& Left, long double& Top, long double& Right,
                     long double& Bottom);
// Header text positions of a screen graph page, pixels.
void GetScreenTextLayout(std::int32_t& X1, std::int32_t& X2, std::int32_t& Y, std::int32_t& Step);
// Base font size of the product and conversion pages from the screen width.
std::uint16_t ScreenFontSize();
std::uint16_t ScreenFontSizeForWidth(int ScreenWidth);
// The surface-coefficient help: title, unit, and the three guide ranges of HaRanges.
void FillHaHelp(ui::Memo& Memo);

// The logos held by hidden image controls of the main window, which hands them over when it
// is created (and takes them back when it goes): per brand (by its LogoSet: 0 the first,
// 1 the second brand's) the tile, large and preview logo.
enum class TLogo { Tile, Large, Preview };
using TLogoImages = std::array<std::array<ui::Image*, 3>, 2>;
void SetMainWindowLogos(const TLogoImages& Images);
// The logo of the current brand; null when none was handed over or its picture is empty: then
// no logo is drawn.
const ui::Picture* MainWindowLogo(TLogo Which);
