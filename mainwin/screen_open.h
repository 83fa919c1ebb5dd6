#pragma once
// What opening a screen does to the main window, shared by the menu and every screen: the
// menu pictures hidden, the arrow cursor, the main bar shown; and the hide routines of the
// screens' input panels. They reach the window through VORNForm.

// What a screen stands on: a ground of its own that covers the window, or the menu's
// background picture around a panel of fixed size.
enum class TScreenGround { Own, MenuPicture };

// What every screen opener does first: the menu hidden, the arrow cursor, the main bar shown.
// The menu's background picture is let go for a screen on its own ground, and kept (read
// again if it was let go) for one that stands on it.
void BeginScreenOpen(TScreenGround Ground = TScreenGround::Own);

// Hides the menu pictures: the background, the description and the button column.
void HideMainMenu();
// Hides the input panels of the chilled-water, hot-water and R-value screens.
void HideChillSubPanels();
void HideHotSubPanels();
void HideRValueSubPanels();
