#include "mainwin/dialogs/insu_sz_dlg.h"

#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/number_fields.h"
#include "mainwin/screens/rvalue_screen.h"
#include "platform/application.h"
#include "foundation/message_slots.h"

namespace {

constexpr int kSheetRows = 12, kTubes = 40;

ui::StringGrid* SizeGrid(ui::TabSheet* sheet, const char* name, int cols, int rows) {
  auto* g = new ui::StringGrid(sheet, name);
  g->SetDefaultRowHeight(22);
  g->SetColCount(cols);
  g->SetRowCount(rows);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetEditing(true);
  return g;
}

// A grid of number, label and size: the sheet and the tube-size tabs.
// With a scroll bar when its rows do not fit.
ui::StringGrid* ListGrid(ui::TabSheet* sheet, const char* name, int rows, int top, int height, bool scrolls) {
  auto* g = SizeGrid(sheet, name, 3, rows + 1);
  g->SetColWidth(0, 64);
  g->SetColWidth(1, 180);
  g->SetColWidth(2, 200);
  g->SetBounds(8, top, 64 + 180 + 200 + 4 + (scrolls ? 20 : 0), height);
  return g;
}

ui::StaticText* Heading(ui::TabSheet* sheet, const char* name, int left, int top, int width) {
  auto* s = new ui::StaticText(sheet, name);
  s->SetAutoSize(false);
  s->SetBounds(left, top, width, 20);
  s->SetFontColor(ui::clNavy);
  s->SetFontStyle(ui::fsBold);
  return s;
}

void SetupListGrid(ui::StringGrid& g, int rows, TUnitSystem u) {
  g.SetCell(0, 0, MessageTexts[Msg::RowNumberHead]);
  g.SetCell(1, 0, MessageTexts[Msg::TubeSizeWord1]);
  g.SetCell(2, 0, MessageTexts[Msg::InsSizeThicknessHead] + " (" + UnitLabels[u][Qty::Thickness] + ")");
  for (int r = 1; r <= rows; ++r) g.SetCell(0, r, FmtNum(5, 0, r));
}

// The first cell of the grids whose text the file holds longer than the cell shows.
ui::TFieldRefusal CutCell(const TInsuSzDlg& d) {
  const TUnitSystem u = UnitSystemForTables();
  for (int s = 1; s <= kSheetRows; ++s)
    for (int c = 1; c <= 2; ++c)
      if (InsuCellCut(InsSheetTable[u][c][s])) return CutCellRefusal(*d.InsuSzSheetStrGrd, c, s, Msg::InputNominalThickness);
  for (int t = 1; t <= kTubes; ++t)
    for (int c = 1; c <= 2; ++c)
      if (InsuCellCut(InsTubeIDTable[u][c][t])) return CutCellRefusal(*d.InsuSzTubeIDStrGrd, c, t, Msg::InputTubeSize);
  for (int s = 1; s <= kSheetRows; ++s)
    for (int t = 1; t <= kTubes; ++t)
      if (InsuCellCut(InsTubeThickTable[u][s][t])) return CutCellRefusal(*d.InsuSzTubeThkActStrGrd, t, s, Msg::InputThickness);
  return {};
}

}  // namespace

TInsuSzDlg::TInsuSzDlg() : ui::Form("InsuSzDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetBorderIcons(false);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(692, 477);
  SetCaption("-Insulation Size");

  Panel1 = new ui::Panel(this, "Panel1");
  Panel1->SetAlign(ui::TAlign::Bottom);
  Panel1->SetHeight(48);
  InsuSzREMLabel = new ui::Label(Panel1, "InsuSzREMLabel");
  InsuSzREMLabel->SetBounds(12, 15, 460, 20);
  InsuSzREMLabel->SetFontColor(ui::clRed);
  InsuSzREMLabel->SetCaption("-Please refer to Simbrex Standard");
  // In the note's place while a cell refuses its number, over the note.
  InsuSzRefusalLabel = NewRefusalLabel(Panel1, "InsuSzRefusalLabel", 12, 4, 468, 40);
  InsuSzRefusalLabel->SetTransparent(false);
  OKBitBtn = new ui::BitBtn(Panel1, "OKBitBtn");
  OKBitBtn->SetKind(ui::BitBtn::TKind::OK);
  OKBitBtn->SetBounds(692 - 2 * 96 - 8, 8, 90, 32);
  OKBitBtn->SetCaption("-OK");
  CancelBitBtn = new ui::BitBtn(Panel1, "CancelBitBtn");
  CancelBitBtn->SetKind(ui::BitBtn::TKind::Cancel);
  CancelBitBtn->SetBounds(692 - 96 - 8, 8, 90, 32);
  CancelBitBtn->SetCaption("-Cancel");

  InsuSzPageControl = new ui::PageControl(this, "InsuSzPageControl");
  InsuSzPageControl->SetAlign(ui::TAlign::Client);
  InsuSzSheetTabSheet = new ui::TabSheet(InsuSzPageControl, "InsuSzSheetTabSheet");
  InsuSzSheetTabSheet->SetCaption("-Sheet");
  InsuSzTubeIDTabSheet = new ui::TabSheet(InsuSzPageControl, "InsuSzTubeIDTabSheet");
  InsuSzTubeIDTabSheet->SetCaption("-ID of Insulation Tube");
  InsuSzTubeActTabSheet = new ui::TabSheet(InsuSzPageControl, "InsuSzTubeActTabSheet");
  InsuSzTubeActTabSheet->SetCaption("-Insulation Tube Actual Thickness");

  InsuSzSheetStrGrd = ListGrid(InsuSzSheetTabSheet, "InsuSzSheetStrGrd", kSheetRows, 8, 13 * 22 + 4, false);
  InsuSzHd01StaticText = Heading(InsuSzTubeIDTabSheet, "InsuSzHd01StaticText", 8, 6, 600);
  InsuSzTubeIDStrGrd = ListGrid(InsuSzTubeIDTabSheet, "InsuSzTubeIDStrGrd", kTubes, 30, 340, true);

  InsuSzHd02StaticText = Heading(InsuSzTubeActTabSheet, "InsuSzHd02StaticText", 8, 6, 668);
  InsuSzHd03StaticText = Heading(InsuSzTubeActTabSheet, "InsuSzHd03StaticText", 8, 30, 100);
  InsuSzHd04StaticText = Heading(InsuSzTubeActTabSheet, "InsuSzHd04StaticText", 116, 30, 560);
  InsuSzTubeThkActStrGrd = SizeGrid(InsuSzTubeActTabSheet, "InsuSzTubeThkActStrGrd", kTubes + 1, kSheetRows + 1);
  InsuSzTubeThkActStrGrd->SetColWidth(0, 104);
  InsuSzTubeThkActStrGrd->SetBounds(8, 52, 668, 13 * 22 + 24);

  OnShow = [this](ui::Control* s) { FormShow(s); };
  OnActivate = [this](ui::Control* s) { FormActivate(s); };
  OnClose = [this](ui::Control* s, ui::TCloseAction& a) { FormClose(s, a); };
  InsuSzPageControl->OnChange = [this](ui::Control* s) { InsuSzPageControlChange(s); };
  for (ui::StringGrid* g : {InsuSzSheetStrGrd, InsuSzTubeIDStrGrd, InsuSzTubeThkActStrGrd})
    g->OnKeyUp = [this](ui::Control* s, int& k, ui::TShiftState sh) { StrGrdtoValStrGrdKeyUp(s, k, sh); };
  OKBitBtn->OnClick = [this](ui::Control* s) { OKBitBtnClick(s); };
}

void TInsuSzDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  LoadInsuFile();
  InsuSzPageControl->SetActivePageIndex(0);
  SetupInsuSzGrids();
}

void TInsuSzDlg::FormShow(ui::Control* Sender) {
  (void)Sender;
  shown_ = Tables{InsSheetTable, InsTubeIDTable, InsTubeThickTable};
}

void TInsuSzDlg::FormActivate(ui::Control* Sender) {
  (void)Sender;
  SetupInsuSzGrids();
  ShowInsuSzGrids();
}

void TInsuSzDlg::FormClose(ui::Control* Sender, ui::TCloseAction& Action) {
  (void)Sender, (void)Action;
  if (ModalResult() != ui::TModalResult::OK) RestoreShownTables();
}

void TInsuSzDlg::RestoreShownTables() {
  InsSheetTable = shown_.Sheets;
  InsTubeIDTable = shown_.TubeIDs;
  InsTubeThickTable = shown_.TubeThicks;
}

void TInsuSzDlg::InsuSzPageControlChange(ui::Control* Sender) {
  (void)Sender;
  SetupInsuSzGrids();
}

void TInsuSzDlg::StrGrdtoValStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift) {
  (void)Sender, (void)Key, (void)Shift;
  StoreInsuSzGrids();
}

void TInsuSzDlg::OKBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (InsuFileLeftUnread()) {
    // The grids do not show what the file holds: it stays as it is.
    SetModalResult(ui::TModalResult::None);
    ui::ShowMessage(DataFileLeftUnreadText(InsuFileName()));
    return;
  }
  if (RefusedOnOK(*this)) return;
  StoreInsuSzGrids();
  // A text the file holds longer than its cell shows is kept, as a refused number is: named.
  if (const ui::TFieldRefusal cut = CutCell(*this)) {
    RefuseOnOK(*this, cut);
    return;
  }
  // The open R-value screen recomputes with the sizes now in force, saved or not.
  RefreshRValueScreen();
  std::vector<std::string> unheld;
  if (SaveInsuFile(&unheld)) return;
  // Nothing was saved: say so and keep the dialog open with the edits.
  SetModalResult(ui::TModalResult::None);
  if (unheld.empty()) {
    ui::ShowMessage(DataFileNotSavedText(InsuFileName()));
    return;
  }
  std::string text = ProgramText(Msg::SettingsUnheldTexts, InsuFileName());
  for (const std::string& t : unheld) text += "\n\"" + t + "\"";
  ui::ShowMessage(text);
}

void SetupInsuSzGrids() {
  TInsuSzDlg* d = InsuSzDlg;
  if (!d) return;
  const TUnitSystem u = UnitSystemForTables();
  SetupListGrid(*d->InsuSzSheetStrGrd, kSheetRows, u);
  SetupListGrid(*d->InsuSzTubeIDStrGrd, kTubes, u);
  ui::StringGrid& g = *d->InsuSzTubeThkActStrGrd;
  g.SetCell(0, 0, MessageTexts[Msg::TubeSizeWord1]);
  for (int s = 1; s <= kSheetRows; ++s) g.SetCell(0, s, InsSheetTable[u][1][s]);
  for (int t = 1; t <= kTubes; ++t) g.SetCell(t, 0, InsTubeIDTable[u][1][t]);
}

void ShowInsuSzGrids() {
  TInsuSzDlg* d = InsuSzDlg;
  if (!d) return;
  const TUnitSystem u = UnitSystemForTables();
  for (int s = 1; s <= kSheetRows; ++s)
    for (int c = 1; c <= 2; ++c) d->InsuSzSheetStrGrd->SetCell(c, s, InsSheetTable[u][c][s]);
  for (int t = 1; t <= kTubes; ++t)
    for (int c = 1; c <= 2; ++c) d->InsuSzTubeIDStrGrd->SetCell(c, t, InsTubeIDTable[u][c][t]);
  for (int s = 1; s <= kSheetRows; ++s)
    for (int t = 1; t <= kTubes; ++t) d->InsuSzTubeThkActStrGrd->SetCell(t, s, InsTubeThickTable[u][s][t]);
}

void StoreInsuSzGrids() {
  TInsuSzDlg* d = InsuSzDlg;
  if (!d) return;
  const TUnitSystem u = UnitSystemForTables();
  for (int s = 1; s <= kSheetRows; ++s)
    for (int c = 1; c <= 2; ++c) InsSheetTable[u][c][s] = TakenCell(*d->InsuSzSheetStrGrd, c, s, InsSheetTable[u][c][s]);
  for (int t = 1; t <= kTubes; ++t)
    for (int c = 1; c <= 2; ++c) InsTubeIDTable[u][c][t] = TakenCell(*d->InsuSzTubeIDStrGrd, c, t, InsTubeIDTable[u][c][t]);
  for (int s = 1; s <= kSheetRows; ++s)
    for (int t = 1; t <= kTubes; ++t)
      InsTubeThickTable[u][s][t] = TakenCell(*d->InsuSzTubeThkActStrGrd, t, s, InsTubeThickTable[u][s][t]);
}
