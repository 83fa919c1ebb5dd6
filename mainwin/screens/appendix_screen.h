#pragma once
// The appendix screen: ten pages of engineering reference drawn from the appendix page texts,
// with the dew-point and relative-humidity calculator above them; a part of the main window.
#include "mainwin/screens/reading_screen.h"
#include "platform/controls.h"

class TVORNForm;

class TAppendixScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateAppendixScreen(TVORNForm& Form);

  void APDXTabControlChange(ui::Control* Sender);
  void APDXApWhenDataChange(ui::Control* Sender);
  void APDXImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void APDXImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void APDXImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

  ui::ScrollBox* APDXScrollBox = nullptr;
  ui::Image* APDXImage = nullptr;
  ui::Label* APDXLabel = nullptr;
  ui::Panel* APDXApPanel = nullptr;
  ui::StaticText* StaticText2 = nullptr;
  ui::Label *APDXApTdbLabel = nullptr, *APDXApTdbUntLabel = nullptr;
  ui::Edit* APDXApTdbEdit = nullptr;
  ui::Bevel *Bevel23 = nullptr, *Bevel25 = nullptr;
  ui::Label *APDXApTdpLabel1 = nullptr, *APDXApTdpUntLabel = nullptr, *APDXApRHLabel1 = nullptr,
            *APDXApRHAnsLabel = nullptr;
  ui::Edit* APDXApTdpEdit = nullptr;
  ui::Label *APDXApRHLabel2 = nullptr, *APDXApRHUntLabel2 = nullptr, *APDXApTdpLabel2 = nullptr,
            *APDXApTdpAnsLabel = nullptr;
  ui::Edit* APDXApRHUntEdit = nullptr;
  // A refused input's line, in the place of each box's answer row.
  ui::Label *APDXApRHRefusalLabel = nullptr, *APDXApTdpRefusalLabel = nullptr;
};

// The appendix scroll box's vertical range as designed; a page sets its own after drawing.
inline constexpr int AppendixDesignRange = 2300;

// The opener of the appendix screen (menu item 7).
void OpenAppendixScreen();
// The appendix panel shown at the top of the chosen tab's page, the calculator's unit labels
// and answers brought up to date, and the page drawn.
void ShowAppendixPanel();
// The calculator's temperature unit labels in the current unit system (also on a unit switch).
void SetAppendixUnitLabels();
// The two answers of the calculator from its three edits: relative humidity from the dew point,
// dew point from the relative humidity, each "N/A" when it cannot be computed.
void CalcAppendixDewPoint();
// Appendix page Tab (0 to 9) on APDXImage; the scroll range ends with the page.
void DrawAppendixPage(int Tab);
