#include "mainwin/insu_sz_dlg.h"

#include "foundation/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/field_reader.h"
#include "platform/textfile.h"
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
  LoadInsuFile();
  InsuSzPageControl->SetActivePageIndex(0);
  SetupInsuSzGrids();
}

std::string InsuSizeFileName() { return AppDir + "VORNInsu.qul"; }

void LoadInsuFile() {
  for (int u = 1; u <= 3; ++u) {
    InsSheetTable[u].FillAll(TValueText());
    InsTubeIDTable[u].FillAll(TValueText());
    InsTubeThickTable[u].FillAll(TValueText());
  }
  auto lines = ui::ReadTextLines(ui::ResolvePath(InsuSizeFileName()), ui::CodePageOfLanguage(LanguageNo));
  if (!lines) return;
  TFieldReader in(std::move(*lines));

  // Each section: its title line, then per unit system a header and the values.
  in.SkipHeader();
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    for (int row = 1; row <= 12; ++row) {
      InsSheetTable[u][1][row] = in.Value();
      InsSheetTable[u][2][row] = in.Value();
    }
  }
  in.SkipHeader();
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    for (int row = 1; row <= 40; ++row) {
      InsTubeIDTable[u][1][row] = in.Value();
      InsTubeIDTable[u][2][row] = in.Value();
    }
  }
  in.SkipHeader();
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    for (int s = 1; s <= 12; ++s)
      for (int t = 1; t <= 40; ++t) InsTubeThickTable[u][s][t] = in.Value();
  }
}

void SetupInsuSzGrids() {
  TInsuSzDlg* d = InsuSzDlg;
  if (!d) return;
  const TUnitSystem u = UnitSystemForTables();
  const std::string thickness = MessageTexts[60] + " (" + UnitLabels[u][4] + ")";
  auto listGrid = [&](ui::StringGrid& g, int rows) {
    g.SetColCount(3);
    g.SetRowCount(rows + 1);
    g.SetCell(0, 0, MessageTexts[48]);
    g.SetCell(1, 0, MessageTexts[57]);
    g.SetCell(2, 0, thickness);
    for (int r = 1; r <= rows; ++r) g.SetCell(0, r, FmtNum(5, 0, r));
  };
  listGrid(*d->InsuSzSheetStrGrd, 12);
  listGrid(*d->InsuSzTubeIDStrGrd, 40);
  ui::StringGrid& g = *d->InsuSzTubeThkActStrGrd;
  g.SetColCount(41);
  g.SetRowCount(13);
  g.SetCell(0, 0, MessageTexts[57]);
  for (int s = 1; s <= 12; ++s) g.SetCell(0, s, InsSheetTable[u][1][s]);
  for (int t = 1; t <= 40; ++t) g.SetCell(t, 0, InsTubeIDTable[u][1][t]);
}
