#pragma once
// The chilled-water and hot-water screen frame: the openers, the graph area and plot frames,
// the refresh of the shown calculation and the Init routines of the sixteen input panels.
#include <cstdint>

#include "mainwin/water/water_calc_ids.h"

// Menu items 1 and 2: hide the menu, show the main bar, the companion dialog and the screen,
// set up the graph area and refresh.
void OpenChillScreen();
void OpenHotScreen();

// The graph area from the display width (FontSize 8 below 811 pixels, else 10).
void SetupGraphArea();
void SetupGraphAreaForWidth(int W, int Left = 0);
// Plot frame of a screen graph: mode 1 curve families (and the R-value graphs), mode 2 the
// 41-point curves and overall cost; another mode leaves the four values unchanged.
void GetPlotFrame(std::int16_t Mode, std::int32_t& L, std::int32_t& T, std::int32_t& R, std::int32_t& B);

// Only while the screen is visible: the background, every panel's lists refilled for the
// current unit system, then the calculation whose button is down made ready and computed.
void RefreshChillScreen();
void RefreshHotScreen();
void RefreshWaterScreen(TWaterSide S);
// While one is held, the screen refreshes (water and R-value screens) do nothing: the unit
// switch converts several edits, each of which would redraw the shown screen, and redraws it
// once when it is done.
class TScreenRefreshHold {
 public:
  TScreenRefreshHold();
  ~TScreenRefreshHold();
  TScreenRefreshHold(const TScreenRefreshHold&) = delete;
  TScreenRefreshHold& operator=(const TScreenRefreshHold&) = delete;
  static bool Held();
};
// The visible water screen, if any: for dialogs whose values every calculation reads (the
// parameters, the insulation costs).
void RefreshVisibleWaterScreen();

// The eight Init routines of a screen in button order.
void InitChillPanels();
void InitHotPanels();

// The read-out under the mouse at (X, Y) on the screen's image.
void WaterImageMouseMove(TWaterSide S, int X, int Y);
