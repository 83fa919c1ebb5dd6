#pragma once
// The hot-water companion dialog: the inputs all hot-water calculations share and the buttons
// choosing the calculation shown. Modeless, on top of the main window.
#include "platform/forms.h"

class THotLocalDlg : public ui::Form {
 public:
  THotLocalDlg();

  ui::BitBtn* CloseBitBtn;
};
