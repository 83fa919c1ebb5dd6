#pragma once
// The chilled-water companion dialog: the inputs all chilled-water calculations share and the
// buttons choosing the calculation shown. Modeless, on top of the main window.
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_local_dlg.h"

class TChillLocalDlg : public TWaterLocalDlg {
 public:
  TChillLocalDlg() : TWaterLocalDlg("ChillLocalDlg", TWaterSide::Chill) { CreateCalcButtons(); }

  // Made and named by CreateCalcButtons, as the descriptions say.
  ui::SpeedButton *CH_kConstSpdBtn, *CH_RHConstSpdBtn, *CH_TsurfSpdBtn, *CH_TlenSpdBtn, *CH_TtimeSpdBtn,
      *CH_EInsThSpdBtn, *CH_ECsInsThSpdBtn, *CH_OvallCstSpdBtn;
};
