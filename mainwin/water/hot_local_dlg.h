#pragma once
// The hot-water companion dialog: the inputs all hot-water calculations share and the buttons
// choosing the calculation shown. Modeless, on top of the main window.
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_local_dlg.h"

class THotLocalDlg : public TWaterLocalDlg {
 public:
  THotLocalDlg() : TWaterLocalDlg("HotLocalDlg", TWaterSide::Hot) { CreateCalcButtons(); }

  // Made and named by CreateCalcButtons, as the descriptions say.
  ui::SpeedButton *HOT_kConstSpdBtn, *HOT_TConstSpdBtn, *HOT_TsufSpdBtn, *HOT_TlnSpdBtn, *HOT_TtimeSpdBtn,
      *HOT_ElosSpdBtn, *HOT_ElosCstSpdBtn, *HOT_OvallCstSpdBtn;
};
