#pragma once
// The insulation-size dialog: sheet thicknesses, tube sizes and the tubes' actual walls.
// Created eighth; loads the insulation-size file.
#include "platform/forms.h"

class TInsuSzDlg : public ui::Form {
 public:
  TInsuSzDlg();
  void FormCreate(ui::Control* Sender) override;

  ui::PageControl* InsuSzPageControl;
  ui::TabSheet* InsuSzSheetTabSheet;
  ui::TabSheet* InsuSzTubeIDTabSheet;
  ui::TabSheet* InsuSzTubeActTabSheet;
  ui::StringGrid* InsuSzSheetStrGrd;
  ui::StringGrid* InsuSzTubeIDStrGrd;
  ui::StringGrid* InsuSzTubeThkActStrGrd;
  ui::Panel* Panel1;
  ui::Label* InsuSzREMLabel;
  ui::BitBtn* OKBitBtn;
  ui::BitBtn* CancelBitBtn;
};

// AppDir + "VORNInsu.qul".
std::string InsuSizeFileName();
// The insulation-size file into InsSheetTable, InsTubeIDTable and InsTubeThickTable.
void LoadInsuSizeFile();
// The three grids' shapes: fixed row and column, 12 sheets, 40 tubes.
void SetupInsuSzGrids();
