#include "mainwin/ins_cost_dlg.h"

#include "foundation/ins_cost_file.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"

namespace {

constexpr int kPipeColumns = 40, kThicknessRows = 15;

ui::StringGrid* CostGrid(ui::TabSheet* sheet, const char* name) {
  auto* g = new ui::StringGrid(sheet, name);
  g->SetBounds(4, 28, 560, 400);
  g->SetColCount(kPipeColumns + 1);
  g->SetRowCount(kThicknessRows + 1);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetDefaultColWidth(64);
  g->SetColWidth(0, 172);
  g->SetEditing(true);
  return g;
}

// Column 0 the thickness names, row 0 the nominal pipe sizes of the grid's pipe kind.
void FillFixedCells(ui::StringGrid& g, int pipeType) {
  const TUnitSystem u = UnitSystemForTables();
  g.SetCell(0, 0, MessageTexts[6]);
  for (int r = 1; r <= kThicknessRows; ++r) g.SetCell(0, r, InsThicknessNames[r]);
  for (int c = 1; c <= kPipeColumns; ++c) g.SetCell(c, 0, PipeSizeTable[pipeType][u][c][1]);
}

}  // namespace

TInsCostDlg::TInsCostDlg() : ui::Form("InsCostDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetPosition(ui::TPosition::ScreenCenter);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetClientSize(576, 544);
  SetCaption("-Insulation Cost");

  HdInsCostLabel = new ui::Label(this, "HdInsCostLabel");
  HdInsCostLabel->SetAlign(ui::TAlign::Top);
  HdInsCostLabel->SetAlignment(ui::TAlignment::Center);
  HdInsCostLabel->SetFontColor(ui::clBlue);
  HdInsCostLabel->SetHeight(24);

  ControlPanel = new ui::Panel(this, "ControlPanel");
  ControlPanel->SetAlign(ui::TAlign::Bottom);
  ControlPanel->SetHeight(48);
  RemLabel = new ui::Label(ControlPanel, "RemLabel");
  RemLabel->SetBounds(8, 14, 70, 20);
  RemLabel->SetCaption("-Remark");
  RemEdit = new ui::Edit(ControlPanel, "RemEdit");
  RemEdit->SetBounds(80, 10, 280, 26);
  OKBitBtn = new ui::BitBtn(ControlPanel, "OKBitBtn");
  OKBitBtn->SetKind(ui::BitBtn::TKind::OK);
  OKBitBtn->SetBounds(376, 8, 90, 32);
  OKBitBtn->SetCaption("-OK");
  CancelBitBtn = new ui::BitBtn(ControlPanel, "CancelBitBtn");
  CancelBitBtn->SetKind(ui::BitBtn::TKind::Cancel);
  CancelBitBtn->SetBounds(476, 8, 90, 32);
  CancelBitBtn->SetCaption("-Cancel");

  InsCostPageControl = new ui::PageControl(this, "InsCostPageControl");
  InsCostPageControl->SetAlign(ui::TAlign::Client);
  IPSTabSheet = new ui::TabSheet(InsCostPageControl, "IPSTabSheet");
  IPSTabSheet->SetCaption("-IPS");
  CpTabSheet = new ui::TabSheet(InsCostPageControl, "CpTabSheet");
  CpTabSheet->SetCaption("-Copper Pipe");
  InsCostIPSHeadLabel = new ui::Label(IPSTabSheet, "InsCostIPSHeadLabel");
  InsCostIPSHeadLabel->SetBounds(180, 6, 300, 20);
  InsCostCPHeadLabel = new ui::Label(CpTabSheet, "InsCostCPHeadLabel");
  InsCostCPHeadLabel->SetBounds(180, 6, 300, 20);
  IPSStringGrid = CostGrid(IPSTabSheet, "IPSStringGrid");
  CpStringGrid = CostGrid(CpTabSheet, "CpStringGrid");
}

void TInsCostDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  InsCostPageControl->SetActivePageIndex(0);
  FillInsCostDlg();
}

void FillInsCostDlg() {
  TInsCostDlg* d = InsCostDlg;
  if (!d) return;
  FillFixedCells(*d->IPSStringGrid, 1);
  FillFixedCells(*d->CpStringGrid, 2);
  // The heading's currency comes from the parameters dialog's economic inputs, which arrive
  // with that dialog's factor page; until then it shows the length unit alone.
  d->HdInsCostLabel->SetCaption(MessageTexts[33] + "(/" + UnitLabels[UnitSystemForTables()][7] + ")");
  LoadInsCostFile(*d->RemEdit);
  InsCostToGrids(*d->IPSStringGrid, *d->CpStringGrid);
}
