/*
 * Shows a result table as a scrollable page image and sends the same table to the printer. Two
 * request flags, PreviewChillHotTable and PreviewRValueTable, choose the table: they must be set
 * before the window is activated, and both the drawing and the print job read them. The first
 * activation of an opening draws the page, and the drawing code gets a callback that fits the
 * scroll range to the page's height. Closing clears the flags, the drag state and the drawn mark,
 * so the next opening starts afresh.
 */
#include "reports/preview_dlg.h"

#include <algorithm>

#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "reports/table_pages.h"

TPreviewDlg* PreviewDlg = nullptr;

namespace {
constexpr int StandardPageWidth = 600, StandardPageHeight = 850;  // the fixed scroll ranges

// The picture is optional: if it does not load, the button keeps its plain look and nothing is
// reported.
void LoadGlyph(ui::BitBtn& B, const std::string& File) {
  ui::Picture glyph;
  if (ui::LoadOptionalPicture(glyph, ProgramFolder() + "forms/" + File)) B.SetGlyph(glyph);
}
}  // namespace

TPreviewDlg::TPreviewDlg() : ui::Form("PreviewDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetPosition(ui::TPosition::ScreenCenter);
  SetColor(ui::clWhite);
  SetClientSize(640, 600);

  CtrlPanel = new ui::Panel(this, "CtrlPanel");
  CtrlPanel->SetAlign(ui::TAlign::Bottom);
  CtrlPanel->SetHeight(40);
  CtrlPanel->SetBevelOuter(false);
  CloseBitBtn = new ui::BitBtn(CtrlPanel, "CloseBitBtn");
  CloseBitBtn->SetBounds(510, 5, 115, 34);
  CloseBitBtn->SetCaption("Close");
  PrintBitBtn = new ui::BitBtn(CtrlPanel, "PrintBitBtn");
  PrintBitBtn->SetBounds(4, 3, 34, 34);
  PrintBitBtn->SetHint("Print data");
  PrintBitBtn->SetShowHint(true);

  PvwScrollBox = new ui::ScrollBox(this, "PvwScrollBox");
  PvwScrollBox->SetAlign(ui::TAlign::Client);
  PvwScrollBox->SetColor(ui::clWhite);
  PvwScrollBox->SetHorzRange(StandardPageWidth);
  PvwScrollBox->SetVertRange(StandardPageHeight);
  PvwImage = new ui::Image(PvwScrollBox, "PvwImage");
  PvwImage->SetAlign(ui::TAlign::Client);

  OnActivate = [this](ui::Control* s) { FormActivate(s); };
  OnClose = [this](ui::Control* s, ui::TCloseAction& a) { FormClose(s, a); };
  CloseBitBtn->OnClick = [this](ui::Control* s) { CloseBitBtnClick(s); };
  PrintBitBtn->OnClick = [this](ui::Control* s) { PrintBitBtnClick(s); };
  PvwImage->OnMouseDown = [this](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    PvwImageMouseDown(s, b, sh, x, y);
  };
  PvwImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) { PvwImageMouseMove(s, sh, x, y); };
  PvwImage->OnMouseUp = [this](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    PvwImageMouseUp(s, b, sh, x, y);
  };
}

void TPreviewDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  SetWidth(640);
  // Leaves 100 px of the display free, up to a limit of 900: a display 768 high gives 668, one
  // 1080 high gives 900.
  SetHeight(std::min(ui::Screen::Height() - 100, 900));
  SetCaption("");
  LoadGlyph(*CloseBitBtn, "PvwCloseBitBtn.bmp");
  LoadGlyph(*PrintBitBtn, "PvwPrintBitBtn.bmp");
  CloseBitBtn->SetFocus();
}

// The standard height is the lower limit: a page of 700 still scrolls over 850, one of 1200 over
// 1200.
void TPreviewDlg::SizePage(int Height) { PvwScrollBox->SetVertRange(std::max(StandardPageHeight, Height)); }

// Once per opening: coming back from the print dialog or another window leaves the page as
// it is.
void TPreviewDlg::FormActivate(ui::Control* Sender) {
  (void)Sender;
  if (pageDrawn_) return;
  // Set before the drawing, so that an activation arriving while the page is being drawn returns
  // at the test above.
  pageDrawn_ = true;
  CloseBitBtn->SetFocus();
  const auto sizePage = [this](int Height) { SizePage(Height); };
  if (PreviewChillHotTable) DrawChillHotTablePreview(*PvwImage, sizePage);
  if (PreviewRValueTable) DrawRValueTablePreview(*PvwImage, sizePage);
}

void TPreviewDlg::PvwImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                                    int Y) {
  (void)Sender, (void)Button, (void)Shift;
  PreviewDragging = true;
  PreviewDragX = X;
  PreviewDragY = Y;
  ui::Screen::SetCursor(ui::TCursor::HandPoint);
}

// The grabbed point follows the mouse: the press point is never moved.
void TPreviewDlg::PvwImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Shift;
  if (!PreviewDragging) return;
  // Pressed at Y 300 and moved to 280, the position grows by 20 and the page goes up with the
  // mouse. X works the same way.
  if (PreviewDragY != Y) PvwScrollBox->SetVertPosition(PvwScrollBox->VertPosition() + PreviewDragY - Y);
  if (PreviewDragX != X) PvwScrollBox->SetHorzPosition(PvwScrollBox->HorzPosition() + PreviewDragX - X);
}

void TPreviewDlg::PvwImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
  PreviewDragging = false;
  ui::Screen::SetCursor(ui::TCursor::Default);
}

void TPreviewDlg::PrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (!VORNForm || !VORNForm->PrintDialog) return;
  // The job calls PrintPreviewReport, which reads the request flags then, so they must stay set
  // until printing is done.
  RunPrintJob(*VORNForm->PrintDialog, "VORN2000-Table", TPageOrientation::Portrait, PrintPreviewReport);
}

void TPreviewDlg::CloseBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  Close();
}

// Every way the window closes comes here: the requests end with it.
void TPreviewDlg::FormClose(ui::Control* Sender, ui::TCloseAction& Action) {
  (void)Sender;
  // Hiding keeps the form object for the next opening, which is why the state below has to be
  // reset by hand.
  Action = ui::TCloseAction::Hide;
  PreviewChillHotTable = false;
  PreviewRValueTable = false;
  // A drag cut short by closing may get no mouse-up, so its flag and the hand cursor are reset
  // here too.
  PreviewDragging = false;
  pageDrawn_ = false;
  ui::Screen::SetCursor(ui::TCursor::Default);
}

// Tests the flags in the same order as FormActivate; with neither set it prints nothing.
void PrintPreviewReport() {
  if (PreviewChillHotTable) PrintChillHotTable();
  if (PreviewRValueTable) PrintRValueTable();
}
