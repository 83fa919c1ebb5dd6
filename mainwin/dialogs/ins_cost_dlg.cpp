#include "mainwin/dialogs/ins_cost_dlg.h"

#include "foundation/engine/param_source.h"
#include "foundation/ins_cost_file.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/number_fields.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"

namespace {

constexpr int kPipeColumns = 40, kThicknessRows = 15;
constexpr int kLabelColWidth = 172, kRowHeight = 22;
constexpr int kGridLeft = 6, kGridTop = 30;
constexpr int kFrame = 2;  // the grid's sunken border

ui::StringGrid* CostGrid(ui::TabSheet* sheet, const char* name) {
  auto* g = new ui::StringGrid(sheet, name);
  g->SetDefaultColWidth(64);
  g->SetDefaultRowHeight(kRowHeight);
  g->SetColCount(kPipeColumns + 1);
  g->SetRowCount(kThicknessRows + 1);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetColWidth(0, kLabelColWidth);
  g->SetEditing(true);
  g->SetBounds(kGridLeft, kGridTop, 556, (kThicknessRows + 1) * kRowHeight + 2 * kFrame + 18);
  return g;
}

// The navy rules under the grid's header row and beside its label column, 3 pixels thick.
void GridRules(ui::TabSheet* sheet, const std::string& prefix, const ui::StringGrid& g) {
  auto* row = new ui::Panel(sheet, prefix + "HeadRule");
  row->SetBevelWidth(0);
  row->SetColor(ui::clNavy);
  row->SetBounds(g.Left() + kFrame, g.Top() + kFrame + kRowHeight - 3, g.Width() - 2 * kFrame - 18, 3);
  auto* col = new ui::Panel(sheet, prefix + "LabelRule");
  col->SetBevelWidth(0);
  col->SetColor(ui::clNavy);
  col->SetBounds(g.Left() + kFrame + kLabelColWidth - 3, g.Top() + kFrame, 3,
                 (kThicknessRows + 1) * kRowHeight);
}

// Column 0 the thickness names, row 0 the nominal pipe sizes of the grid's pipe kind.
void FillFixedCells(ui::StringGrid& g, int pipeType, TUnitSystem u) {
  g.SetCell(0, 0, MessageTexts[Msg::InsThickness]);
  for (int r = 1; r <= kThicknessRows; ++r) g.SetCell(0, r, InsThicknessNames[r]);
  for (int c = 1; c <= kPipeColumns; ++c) g.SetCell(c, 0, PipeSizeTable[pipeType][u][c][1]);
}

}  // namespace

TInsCostDlg::TInsCostDlg() : ui::Form("InsCostDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetBorderIcons(false);
  SetPosition(ui::TPosition::ScreenCenter);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetClientSize(576, 544);
  SetCaption("-Insulation Cost");

  HdInsCostLabel = new ui::Label(this, "HdInsCostLabel");
  HdInsCostLabel->SetAlign(ui::TAlign::Top);
  HdInsCostLabel->SetAlignment(ui::TAlignment::Center);
  HdInsCostLabel->SetFontColor(ui::clBlue);
  HdInsCostLabel->SetFontSize(10);
  HdInsCostLabel->SetFontStyle(ui::fsBold);
  HdInsCostLabel->SetHeight(28);

  ControlPanel = new ui::Panel(this, "ControlPanel");
  ControlPanel->SetAlign(ui::TAlign::Bottom);
  // The remark on a row of its own, wide enough for a sentence; the buttons below it.
  ControlPanel->SetHeight(82);
  RemLabel = new ui::Label(ControlPanel, "RemLabel");
  RemLabel->SetBounds(10, 12, 64, 20);
  RemLabel->SetCaption("-Remark");
  RemEdit = new ui::Edit(ControlPanel, "RemEdit");
  RemEdit->SetBounds(78, 8, 488, 26);
  OKBitBtn = new ui::BitBtn(ControlPanel, "OKBitBtn");
  OKBitBtn->SetKind(ui::BitBtn::TKind::OK);
  OKBitBtn->SetBounds(380, 42, 90, 32);
  OKBitBtn->SetCaption("-OK");
  CancelBitBtn = new ui::BitBtn(ControlPanel, "CancelBitBtn");
  CancelBitBtn->SetKind(ui::BitBtn::TKind::Cancel);
  CancelBitBtn->SetBounds(476, 42, 90, 32);
  CancelBitBtn->SetCaption("-Cancel");
  // Beside the buttons, the line of the first refused cell.
  InsCostRefusalLabel = NewRefusalLabel(ControlPanel, "InsCostRefusalLabel", 10, 40, 362, 40);

  InsCostPageControl = new ui::PageControl(this, "InsCostPageControl");
  InsCostPageControl->SetAlign(ui::TAlign::Client);
  IPSTabSheet = new ui::TabSheet(InsCostPageControl, "IPSTabSheet");
  IPSTabSheet->SetCaption("-IPS");
  CpTabSheet = new ui::TabSheet(InsCostPageControl, "CpTabSheet");
  CpTabSheet->SetCaption("-Copper Pipe");
  InsCostIPSHeadLabel = new ui::Label(IPSTabSheet, "InsCostIPSHeadLabel");
  InsCostIPSHeadLabel->SetBounds(kGridLeft + kLabelColWidth + 8, 8, 370, 20);
  InsCostIPSHeadLabel->SetFontColor(ui::clNavy);
  InsCostCPHeadLabel = new ui::Label(CpTabSheet, "InsCostCPHeadLabel");
  InsCostCPHeadLabel->SetBounds(kGridLeft + kLabelColWidth + 8, 8, 370, 20);
  InsCostCPHeadLabel->SetFontColor(ui::clNavy);
  IPSStringGrid = CostGrid(IPSTabSheet, "IPSStringGrid");
  CpStringGrid = CostGrid(CpTabSheet, "CpStringGrid");
  GridRules(IPSTabSheet, "IPS", *IPSStringGrid);
  GridRules(CpTabSheet, "Cp", *CpStringGrid);

  OnActivate = [this](ui::Control* s) { FormActivate(s); };
  OKBitBtn->OnClick = [this](ui::Control* s) { OKBitBtnClick(s); };
}

void TInsCostDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  InsCostPageControl->SetActivePageIndex(0);
  FillInsCostDlg();
}

void TInsCostDlg::FormActivate(ui::Control* Sender) {
  (void)Sender;
  FillInsCostDlg();
}

void TInsCostDlg::OKBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (InsCostFileLeftUnread()) {
    // The grids do not show what the file holds: it stays as it is.
    SetModalResult(ui::TModalResult::None);
    ui::ShowMessage(DataFileLeftUnreadText(InsCostFileName()));
    return;
  }
  if (RefusedOnOK(*this)) return;
  // A remark longer than the edit takes is kept, as a refused number is: named.
  if (InsCostRemarkCut(*RemEdit)) {
    RefuseOnOK(*this, {RemEdit, 0, 0, ProgramText(Msg::RefusedTooLong, RemLabel->Caption())});
    return;
  }
  GridsToInsCost(*IPSStringGrid, *CpStringGrid);
  // The open water screen recomputes with the prices now in force, saved or not.
  RefreshVisibleWaterScreen();
  std::string unheldRemark;
  if (SaveInsCostFile(*RemEdit, &unheldRemark)) return;
  // The typed prices stay in use for this run, but the user must know what the file lacks.
  SetModalResult(ui::TModalResult::None);
  if (unheldRemark.empty()) ui::ShowMessage(DataFileNotSavedText(InsCostFileName()));
  else
    ui::ShowMessage(ProgramText(Msg::RemarkUnheld, InsCostFileName()) + "\n\"" + unheldRemark + "\"");
}

std::string CurrencyText() { return ParamText(&TParamSource::EconUnComboBox); }

void FillInsCostDlg() {
  TInsCostDlg* d = InsCostDlg;
  if (!d) return;
  const TUnitSystem u = UnitSystemForTables();
  FillFixedCells(*d->IPSStringGrid, 1, u);
  FillFixedCells(*d->CpStringGrid, 2, u);
  d->HdInsCostLabel->SetCaption(MessageTexts[Msg::InsCostHeading] + "(" + CurrencyText() + "/" +
                                UnitLabels[u][Qty::PipeLength] + ")");
  LoadInsCostFile(*d->RemEdit);
  InsCostToGrids(*d->IPSStringGrid, *d->CpStringGrid);
}
