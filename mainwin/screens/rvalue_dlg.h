#pragma once
// The R-value companion dialog: the conductivity of the R-value screen, typed or from a mean
// temperature, and the buttons choosing its mode. Modeless, on top of the main window.
#include "platform/forms.h"

class TRValueDlg : public ui::Form {
 public:
  TRValueDlg();

  ui::BitBtn* CloseBitBtn;
};
