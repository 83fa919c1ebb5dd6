#include "mainwin/kcalc_dlg.h"

TkCalcDlg::TkCalcDlg() : ui::Form("kCalcDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetClientSize(520, 400);
  SetCaption("-TEVRALON k Value");
  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(520 - 100, 400 - 40, 90, 32);
  CloseBitBtn->SetCaption("-Close");
}
