#pragma once
// The storage-tank screen: controls and handlers, a part of the main window. The thickness
// that keeps a chilled or hot tank (box, cylinder or sphere) within its temperature band for
// a standing time.
#include "mainwin/water/water_checks.h"
#include "platform/controls.h"

class TVORNForm;

class TStorageScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateStorageScreen(TVORNForm& Form);

  void StorageWhenDataChange(ui::Control* Sender);
  void StoragePrintBitBtnClick(ui::Control* Sender);

  ui::Panel* StorageText;
  ui::ComboBox* StorageComboBox;  // TankShapeNames: 0 square, 1 cylinder, 2 sphere
  ui::RadioButton *ChillRadio, *HotRadio;
  ui::Label *StorSqLabel01, *StorSqLabel02, *StorSqLabel03;
  ui::Edit *StorSqWidEdit, *StorSqHghEdit, *StorSqLenEdit;
  ui::Label *StorSqUntLabel01, *StorSqUntLabel02, *StorSqUntLabel03;
  ui::Label *StorCylLabel01, *StorCylLabel02;
  ui::Edit *StorCylDiaEdit, *StorCylLenEdit;
  ui::Label *StorCylUntLabel01, *StorCylUntLabel02;
  ui::Label* StorSphLabel;
  ui::Edit* StorSphDiaEdit;
  ui::Label* StorSphUntLabel;
  ui::Label *StorLabel01, *StorLabel02, *StorLabel03, *StorLabel04, *StorLabel05, *StorLabel06, *StorLabel07;
  ui::Edit *StorTdbEdit, *StorTstEdit, *StorhaEdit, *StorTendEdit, *StorTimeEdit, *StorPercEdit;
  ui::ComboBox* StorKComboBox;
  ui::Label *StorUntLabel01, *StorUntLabel02, *StorUntLabel03, *StorUntLabel04, *StorUntLabel05,
      *StorUntLabel06, *StorUntLabel07;
  ui::Label* StorC680Label;
  ui::Label *StorAnsLabel01, *StorAnsLabel02, *StorAnsUntLabel;
  // A refused input's line in the answer's place, or one still to be typed beside it.
  ui::Label* StorRefusalLabel;
  ui::Memo* StorhaHelp;
  ui::BitBtn *StorRetBitBtn, *StoragePrintBitBtn;
};

// The opener of the storage-tank screen (menu item 4).
void OpenStorageScreen();
// Selects the first shape when none is chosen, shows the panel, prepares and calculates.
void ShowStoragePanel();
// Unit labels, the shape panel of the chosen shape, the conductivity list of the chilled or
// hot table (keeping its item index; fires nothing).
void PrepareStorageInputs();
bool SquareTankInputValid();
bool CylinderTankInputValid();
bool SphereTankInputValid();
bool StorageInputValid();
// The first input of the screen that is refused, and why: a size of the shape in use, an input
// below them, or a band the stored water does not keep to.
TRefusal StorageRefusal();
// The answers, or the refused input's line in their place, or "N/A" with the line of the
// input still to be typed beside it (whether or not the screen is visible).
void CalcStorage();
// The portrait sheet, inside an open print job.
void PrintStorageData();
