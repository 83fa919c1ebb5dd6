#pragma once
// The hot-water companion dialog: the inputs all hot-water calculations share and the buttons
// choosing the calculation shown. Modeless, on top of the main window.
#include "mainwin/water/water_local_dlg.h"

class THotLocalDlg : public TWaterLocalDlg {
 public:
  THotLocalDlg();

  ui::SpeedButton* HOT_kConstSpdBtn;
  ui::SpeedButton* HOT_TConstSpdBtn;
  ui::SpeedButton* HOT_TsufSpdBtn;
  ui::SpeedButton* HOT_TlnSpdBtn;
  ui::SpeedButton* HOT_TtimeSpdBtn;
  ui::SpeedButton* HOT_ElosSpdBtn;
  ui::SpeedButton* HOT_ElosCstSpdBtn;
  ui::SpeedButton* HOT_OvallCstSpdBtn;

  void HOTlocalEditChange(ui::Control* Sender);
  void HOT_CalcSpdBtnClick(ui::Control* Sender);

 protected:
  void LocalEditChange(ui::Control* Sender) override { HOTlocalEditChange(Sender); }
  void CalcSpdBtnClick(ui::Control* Sender) override { HOT_CalcSpdBtnClick(Sender); }
};
