#pragma once
// The picture menu's routines that reach the window through VORNForm: the hit test of the
// button column, the description of each item and the return to the menu. Each screen's opener
// is declared with its screen; what an opener does first is screen_open.h.
#include <cstdint>
#include <string>

// The menu item whose band holds Y (BtnImage pixels): both band edges are outside it, and
// where two bands overlap the higher item wins. NoMenuItem when none.
std::uint16_t MenuItemAt(int Y);

// What the description area draws for a menu item: its section of the menu page texts, the
// y of its first line and the line step, for a display W pixels wide.
struct TMenuDescription {
  const char* Section;
  std::uint16_t FirstLineY;
  std::uint16_t LineStep;
};
TMenuDescription MenuDescription(std::uint16_t Item, int W);

// Hides the splash items and every screen and shows the menu pictures.
void ReturnToMainMenu();

// The text the calculator button shows when no desktop calculator can be started.
std::string NoCalculatorMessage();
