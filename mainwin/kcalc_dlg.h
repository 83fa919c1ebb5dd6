#pragma once
// The k-value calculator: conductivity of the insulation against its mean temperature.
// Modeless, on top of the main window.
#include "platform/forms.h"

class TkCalcDlg : public ui::Form {
 public:
  TkCalcDlg();

  ui::BitBtn* CloseBitBtn;
};
