#pragma once
// The wait box shown before a long page drawing. Created last: its creation loads the
// language texts, when every other form exists.
#include "platform/forms.h"

class TVORNWaitDlg : public ui::Form {
 public:
  TVORNWaitDlg();
  void FormCreate(ui::Control* Sender) override;
  void FormActivate(ui::Control* Sender);

  ui::Panel* WaitPanel;
};
