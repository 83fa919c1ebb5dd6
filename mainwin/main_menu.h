#pragma once
// The picture menu's routines that reach the window through VORNForm: the hit test of the
// button column, the description of each item, the return to the menu and the hide routines,
// what every screen opener does first and the shared numeric key filter. Each screen's opener
// is declared with its screen.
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

// The numeric key filter of the number edits: Backspace, "-", "." and the digits pass;
// every other character becomes 0, so the edit ignores it.
void FilterNumKey(char32_t& Key);

// What a screen stands on: a ground of its own that covers the window, or the menu's
// background picture around a panel of fixed size.
enum class TScreenGround { Own, MenuPicture };

// What every screen opener does first: the menu hidden, the arrow cursor, the main bar shown.
// The menu's background picture is let go for a screen on its own ground, and kept (read
// again if it was let go) for one that stands on it.
void BeginScreenOpen(TScreenGround Ground = TScreenGround::Own);

// Hides the splash items and every screen and shows the menu pictures.
void ReturnToMainMenu();
void HideMainMenu();
// Hides the input panels of the chilled-water, hot-water and R-value screens.
void HideChillSubPanels();
void HideHotSubPanels();
void HideRValueSubPanels();

// The text the calculator button shows when no desktop calculator can be started.
std::string NoCalculatorMessage();
