#pragma once
// The chilled-water companion dialog: the inputs all chilled-water calculations share and the
// buttons choosing the calculation shown. Modeless, on top of the main window.
#include "mainwin/water/water_local_dlg.h"

class TChillLocalDlg : public TWaterLocalDlg {
 public:
  TChillLocalDlg();

  ui::SpeedButton* CH_kConstSpdBtn;
  ui::SpeedButton* CH_RHConstSpdBtn;
  ui::SpeedButton* CH_TsurfSpdBtn;
  ui::SpeedButton* CH_TlenSpdBtn;
  ui::SpeedButton* CH_TtimeSpdBtn;
  ui::SpeedButton* CH_EInsThSpdBtn;
  ui::SpeedButton* CH_ECsInsThSpdBtn;
  ui::SpeedButton* CH_OvallCstSpdBtn;

  void CHLocalEditChange(ui::Control* Sender);
  void CH_CalcSpdBtnClick(ui::Control* Sender);

 protected:
  void LocalEditChange(ui::Control* Sender) override { CHLocalEditChange(Sender); }
  void CalcSpdBtnClick(ui::Control* Sender) override { CH_CalcSpdBtnClick(Sender); }
};
