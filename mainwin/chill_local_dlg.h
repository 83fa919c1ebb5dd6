#pragma once
// The chilled-water companion dialog: the inputs all chilled-water calculations share and the
// buttons choosing the calculation shown. Modeless, on top of the main window.
#include "platform/forms.h"

class TChillLocalDlg : public ui::Form {
 public:
  TChillLocalDlg();

  ui::BitBtn* CloseBitBtn;
};
