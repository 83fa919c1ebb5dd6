#include "mainwin/hot_local_dlg.h"

THotLocalDlg::THotLocalDlg() : ui::Form("HotLocalDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetClientSize(300, 420);
  SetCaption("-Hot Water Calculation");
  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(300 - 100, 420 - 40, 90, 32);
  CloseBitBtn->SetCaption("Close");
}
