#pragma once
// The R-value companion dialog: the conductivity of the R-value screen, typed or from a mean
// temperature, and the buttons choosing its mode. Modeless, on top of the main window.
#include "platform/forms.h"

class TRValueDlg : public ui::Form {
 public:
  TRValueDlg();

  // The two modes; both may be up. The one down is the only record of the mode.
  ui::SpeedButton* kConstSpdBtn;  // R value by nominal thickness
  ui::SpeedButton* RConstSpdBtn;  // thickness by R value
  ui::Label* RValueMenuLabel;
  // k from a mean temperature.
  ui::RadioButton* TmeanRdoBtn;
  ui::Label* TmeanLbl;
  ui::Edit* TmeanEdit;
  ui::Label* TmeanUnitLbl;
  ui::Label* kValueTmeanLbl;  // that k, 4 decimals
  // k typed; kEdit lies over kValueTmeanLbl.
  ui::RadioButton* kRdoBtn;
  ui::Label* kLbl;
  ui::Edit* kEdit;
  ui::Label* kUnitLbl;
  ui::BitBtn* CloseBitBtn;

  void RValueSpdBtnClick(ui::Control* Sender);
  void TmeanEditChange(ui::Control* Sender);
  void kEditChange(ui::Control* Sender);
  void SelRdoBtnClick(ui::Control* Sender);
  void TmeanLblClick(ui::Control* Sender);
  void kLblClick(ui::Control* Sender);
  void CloseBitBtnClick(ui::Control* Sender);
};
