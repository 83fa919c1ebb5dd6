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
// The insulation-size file into InsSheetTable, InsTubeIDTable and InsTubeThickTable, each
// value cut to 10 characters. The tables are emptied first; a file that cannot be opened
// leaves them empty.
void LoadInsuFile();
// The grids' shapes and fixed cells for the current unit system: headings, row numbers, and
// the sheet and tube labels around the actual-thickness grid.
void SetupInsuSzGrids();
