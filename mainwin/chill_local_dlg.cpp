#include "mainwin/chill_local_dlg.h"

TChillLocalDlg::TChillLocalDlg() : ui::Form("ChillLocalDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetClientSize(300, 420);
  SetCaption("-Chilled Water Calculation");
  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(300 - 100, 420 - 40, 90, 32);
  CloseBitBtn->SetCaption("Close");
}
