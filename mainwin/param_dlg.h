#pragma once
// The parameters dialog: pipe sizes, the k, RH, R and surface-temperature lists, the
// surface-coefficient method and the economic inputs. Created second; loads the parameter file.
#include "platform/forms.h"

class TParamDlg : public ui::Form {
 public:
  TParamDlg();
  void FormCreate(ui::Control* Sender) override;

  ui::PageControl* ParamPageControl;
  ui::TabSheet* PipeSheet;
  ui::TabSheet* kSheet;
  ui::TabSheet* RHSheet;
  ui::TabSheet* RSheet;
  ui::TabSheet* TsufSheet;
  ui::TabSheet* FactorSheet;
  ui::Label* SelPipeText;
  ui::ComboBox* SelPipeComboBox;
  ui::Panel* ParamPanel;
  ui::BitBtn* OKBitBtn;
  ui::BitBtn* CancelBitBtn;
};

// AppDir + "VORNpara.qul".
std::string ParaFileName();
// The parameter file into PipeSizeTable, KChillTable, KHotTable, RHTable, RValueTable and
// TsufTable, each value line cut to 10 characters. The pipe-size and k tables are emptied
// first; a file that cannot be opened leaves them empty and the other lists as they were.
void LoadParaFile();
