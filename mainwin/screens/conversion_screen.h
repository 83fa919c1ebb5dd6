#pragma once
// The unit-conversion screen: eighteen pages of conversion factors and two tables, drawn from
// the conversion page texts; a part of the main window.
#include <cstdint>
#include <string>

#include "mainwin/screens/reading_screen.h"
#include "platform/controls.h"

class TVORNForm;

class TConversionScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateConversionScreen(TVORNForm& Form);

  void CONVTabControlChange(ui::Control* Sender);
  void CONVImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void CONVImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void CONVImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

  ui::ScrollBox* CONVScrollBox = nullptr;
  ui::Image* CONVImage = nullptr;
};

inline constexpr int ConversionDesignRange = 1700;
// The two pages that carry tables: lengths (page 12) and temperatures (page 15), as tab indexes.
inline constexpr int LengthTablePage = 11;
inline constexpr int TemperatureTablePage = 14;

// The opener of the conversion screen (menu item 8).
void OpenConversionScreen();
// The conversion panel shown at the top of the chosen tab's page, and the page drawn.
void ShowConversionPanel();
// Conversion page Tab (0 to 17) on CONVImage; the scroll range ends 20 pixels below the page.
void DrawConversionPage(int Tab);

// The text of a table section: a line holding tab characters is a table row, its fields drawn
// right-aligned in consecutive sub-columns SubW wide from X0 (half a letter O in from the
// right edge), so the numbers stand in their grid cells whatever the edition's font; any other
// line is drawn whole at X. Returns Y0 + lines x Step, as the section readers do.
std::int32_t DrawCnvTableSection(const std::string& Key, ui::Image& Image, int X, int X0, int SubW,
                                 std::int32_t Y0, int Step);
