#pragma once
// The insulation-cost dialog: the price of insulation per length for every pipe size and
// standard thickness, for iron and copper pipe. Created fifth; loads the cost file, and
// reads it again at every showing; shown modally.
#include "platform/forms.h"

class TInsCostDlg : public ui::Form {
 public:
  TInsCostDlg();
  void FormCreate(ui::Control* Sender) override;
  void FormActivate(ui::Control* Sender);
  void OKBitBtnClick(ui::Control* Sender);

  ui::Label* HdInsCostLabel;
  ui::PageControl* InsCostPageControl;
  ui::TabSheet* IPSTabSheet;
  ui::TabSheet* CpTabSheet;
  ui::Label* InsCostIPSHeadLabel;
  ui::Label* InsCostCPHeadLabel;
  ui::StringGrid* IPSStringGrid;
  ui::StringGrid* CpStringGrid;
  ui::Panel* ControlPanel;
  ui::Label* RemLabel;
  ui::Edit* RemEdit;
  ui::BitBtn* OKBitBtn;
  ui::Label* InsCostRefusalLabel;  // the line of the first refused cell
  ui::BitBtn* CancelBitBtn;
};

// The grids' fixed cells and the unit heading of the current unit system, then the cost
// file into the remark and the grids.
void FillInsCostDlg();
// The currency typed or chosen in the parameters dialog; empty before that dialog exists.
std::string CurrencyText();
