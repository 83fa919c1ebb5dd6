#include "mainwin/screens/rvalue_dlg.h"

TRValueDlg::TRValueDlg() : ui::Form("RValueDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetClientSize(300, 200);
  SetCaption("-R Value Calculation");
  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(300 - 100, 200 - 40, 90, 32);
  CloseBitBtn->SetCaption("-Close");
}
