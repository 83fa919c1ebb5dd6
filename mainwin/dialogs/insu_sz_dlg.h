#pragma once
// The insulation-size dialog: sheet thicknesses, tube sizes and the tubes' actual walls of
// the current unit system. Created eighth; loads the insulation-size file; shown modally.
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/insu_file.h"
#include "platform/forms.h"

class TInsuSzDlg : public ui::Form {
 public:
  TInsuSzDlg();
  void FormCreate(ui::Control* Sender) override;
  void FormShow(ui::Control* Sender);
  void FormActivate(ui::Control* Sender);
  void FormClose(ui::Control* Sender, ui::TCloseAction& Action);
  void InsuSzPageControlChange(ui::Control* Sender);
  void StrGrdtoValStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift);
  void OKBitBtnClick(ui::Control* Sender);

  ui::PageControl* InsuSzPageControl;
  ui::TabSheet* InsuSzSheetTabSheet;
  ui::TabSheet* InsuSzTubeIDTabSheet;
  ui::TabSheet* InsuSzTubeActTabSheet;
  ui::StringGrid* InsuSzSheetStrGrd;
  ui::StringGrid* InsuSzTubeIDStrGrd;
  ui::StringGrid* InsuSzTubeThkActStrGrd;
  ui::StaticText* InsuSzHd01StaticText;
  ui::StaticText* InsuSzHd02StaticText;
  ui::StaticText* InsuSzHd03StaticText;
  ui::StaticText* InsuSzHd04StaticText;
  ui::Panel* Panel1;
  ui::Label* InsuSzREMLabel;
  ui::Label* InsuSzRefusalLabel;  // the line of the first refused cell
  ui::BitBtn* OKBitBtn;
  ui::BitBtn* CancelBitBtn;

 private:
  // The tables as they were when the dialog was shown: Cancel puts them back, so edits the
  // key releases stored do not outlive a cancelled dialog.
  struct Tables {
    TInsSheetTable Sheets;
    TInsTubeIDTable TubeIDs;
    TInsTubeThickTable TubeThicks;
  };
  Tables shown_;
  void RestoreShownTables();
};

// Headings, number columns and the thickness grid's labels of the current unit system.
void SetupInsuSzGrids();
// The data cells of the three grids from the tables of the current unit system.
void ShowInsuSzGrids();
// The data cells of the three grids into the tables of the current unit system, each cut to
// 10 characters.
void StoreInsuSzGrids();
