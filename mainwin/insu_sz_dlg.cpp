#include "mainwin/insu_sz_dlg.h"

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"

namespace {

ui::StringGrid* SizeGrid(ui::TabSheet* sheet, const char* name) {
  auto* g = new ui::StringGrid(sheet, name);
  g->SetBounds(4, 30, 676, 360);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetEditing(true);
  return g;
}

}  // namespace

TInsuSzDlg::TInsuSzDlg() : ui::Form("InsuSzDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(692, 477);
  SetCaption("-Insulation Size");

  Panel1 = new ui::Panel(this, "Panel1");
  Panel1->SetAlign(ui::TAlign::Bottom);
  Panel1->SetHeight(48);
  InsuSzREMLabel = new ui::Label(Panel1, "InsuSzREMLabel");
  InsuSzREMLabel->SetBounds(8, 14, 380, 20);
  InsuSzREMLabel->SetFontColor(ui::clRed);
  InsuSzREMLabel->SetCaption("-Please refer to Simbrex Standard");
  OKBitBtn = new ui::BitBtn(Panel1, "OKBitBtn");
  OKBitBtn->SetKind(ui::BitBtn::TKind::OK);
  OKBitBtn->SetBounds(492, 8, 90, 32);
  OKBitBtn->SetCaption("-OK");
  CancelBitBtn = new ui::BitBtn(Panel1, "CancelBitBtn");
  CancelBitBtn->SetKind(ui::BitBtn::TKind::Cancel);
  CancelBitBtn->SetBounds(592, 8, 90, 32);
  CancelBitBtn->SetCaption("-Cancel");

  InsuSzPageControl = new ui::PageControl(this, "InsuSzPageControl");
  InsuSzPageControl->SetAlign(ui::TAlign::Client);
  InsuSzSheetTabSheet = new ui::TabSheet(InsuSzPageControl, "InsuSzSheetTabSheet");
  InsuSzSheetTabSheet->SetCaption("-Sheet");
  InsuSzTubeIDTabSheet = new ui::TabSheet(InsuSzPageControl, "InsuSzTubeIDTabSheet");
  InsuSzTubeIDTabSheet->SetCaption("-ID of Insulation Tube");
  InsuSzTubeActTabSheet = new ui::TabSheet(InsuSzPageControl, "InsuSzTubeActTabSheet");
  InsuSzTubeActTabSheet->SetCaption("-Insulation Tube Actual Thickness");
  InsuSzSheetStrGrd = SizeGrid(InsuSzSheetTabSheet, "InsuSzSheetStrGrd");
  InsuSzTubeIDStrGrd = SizeGrid(InsuSzTubeIDTabSheet, "InsuSzTubeIDStrGrd");
  InsuSzTubeThkActStrGrd = SizeGrid(InsuSzTubeActTabSheet, "InsuSzTubeThkActStrGrd");
}

void TInsuSzDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  LoadInsuSizeFile();
  InsuSzPageControl->SetActivePageIndex(0);
  SetupInsuSzGrids();
}

std::string InsuSizeFileName() { return AppDir + "VORNInsu.qul"; }

void LoadInsuSizeFile() {
  // The file's 1764 lines (per unit system: the sheets, the tube sizes and the actual tube
  // walls, each block after its header) come with the insulation-size editor.
}

void SetupInsuSzGrids() {
  TInsuSzDlg* d = InsuSzDlg;
  if (!d) return;
  d->InsuSzSheetStrGrd->SetColCount(3);
  d->InsuSzSheetStrGrd->SetRowCount(13);
  d->InsuSzTubeIDStrGrd->SetColCount(3);
  d->InsuSzTubeIDStrGrd->SetRowCount(41);
  d->InsuSzTubeThkActStrGrd->SetColCount(41);
  d->InsuSzTubeThkActStrGrd->SetRowCount(13);
}
