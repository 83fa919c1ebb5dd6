#pragma once
// The insulation-cost dialog: the price of insulation per length for every pipe size and
// standard thickness, for iron and copper pipe. Created fifth; loads the cost file.
#include "platform/forms.h"

class TInsCostDlg : public ui::Form {
 public:
  TInsCostDlg();
  void FormCreate(ui::Control* Sender) override;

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
  ui::BitBtn* CancelBitBtn;
};

// The grids' fixed cells, then the cost file into the remark and the grids.
void FillInsCostDlg();
