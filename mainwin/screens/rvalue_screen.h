#pragma once
// The R-value screen: controls and handlers, a part of the main window. The R value of each
// nominal tube and sheet wall (R mode, kConstSpdBtn), or the wall each R value of the list
// needs (thickness mode, RConstSpdBtn), for the k of the R-value dialog.
#include <string>
#include <vector>

#include "mainwin/water/water_checks.h"
#include "platform/controls.h"

class TVORNForm;

class TRValueScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateRValueScreen(TVORNForm& Form);

  void RValueWhenDataChange(ui::Control* Sender);
  void RValueMenuBitBtnClick(ui::Control* Sender);
  void RValueImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);

  ui::Label* RValueLabel;  // title strip
  ui::Shape* RValuePtShape;
  ui::StaticText* RValuePtLabel;
  ui::Panel* Panel1;
  ui::BitBtn* RValueMenuBitBtn;
  ui::BitBtn* RValuePrtGrhBitBtn;
  ui::BitBtn* RValueTblBitBtn;
  // Each list holds the non-empty names of its table; ListRow (water_graph.h) gives the table
  // row an item stands for, ListRowRange the rows of a From .. To range.
  ui::Label *RValueNomIDLbl, *RValueNomIDtoLbl;
  ui::ComboBox *RValueNomIDFrCbBox, *RValueNomIDToCbBox;  // tubes, InsTubeIDTable
  ui::Label *RValueNomThkLbl, *RValueNomThktoLbl;
  ui::ComboBox *RValueNomThFrCbBox, *RValueNomThToCbBox;  // nominal thickness, InsSheetTable
  ui::Label *RValueRValueLbl, *RValueRValuetoLbl;
  ui::ComboBox *RValueRValueFrCbBox, *RValueRValueToCbBox;  // R values, RValueTable
};

// The opener of the R-value screen (menu item 6).
void OpenRValueScreen();
// kValueTmeanLbl := k at the mean temperature of TmeanEdit, 4 decimals. A k of 0 or below
// (a mean temperature outside the insulation's range) shows as it is and is refused by
// RValueInputValid.
void ShowKAtTmean();
// The k of the current choice in the current unit system: the shown k of the mean temperature,
// or the typed k when it is above 0; 0 when there is none. Changes nothing.
long double GetRValueK();
// A usable k source: the mean temperature with a k above 0, or a typed k in 0 < k <= 40
// (inch-pound) or 250 (SI, kCal).
bool RValueInputValid();
// The same, saying which input it refuses and why.
TRefusal RValueInputRefusal();
// The dialog's two edits and the screen's six range lists, whose text turns red when refused.
std::vector<ui::Control*> RValueInputControls();
// The six range lists refilled from the tables of the current unit system, each keeping its
// item index; fires nothing.
void FillRValueLists();
// The two calculations into RValueK, SheetRValues and TubeRValues (rows and tubes as their
// tables number them).
void CalcRValuesByThickness();
void CalcThicknessesByRValue();
// The two graph pages on RValueImage.
void DrawRValueGraph();
void DrawThicknessGraph();
// Only while RValuePanel is visible: the background, then the mode that is down recomputed,
// then the lists refilled.
void RefreshRValueScreen();
int RValuePointDistance(int X1, int Y1, int X2, int Y2);

// The record of what the work arrays hold (WorkRecord, vorn_var.h) for the two modes (RMode:
// R value by nominal thickness, else thickness by R value). Every text and choice the mode's
// calculation reads: the k source of the dialog, the tube range and the mode's curve range.
std::vector<std::string> RValueInputTexts(bool RMode);
// True while RValueK, SheetRValues, TubeRValues and their pixels hold the mode's results for
// the inputs the controls show now.
bool RValueArraysHold(bool RMode);

// The table rows (in list order) of the tube range and of the curve range of the mode that is
// down (nominal thicknesses in the R mode, R values in the thickness mode); empty when the
// range is not chosen or runs backwards.
std::vector<int> RValueTubeRows();
std::vector<int> RValueCurveRows();
