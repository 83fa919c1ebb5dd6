/*
 * Shows the product pages on a scrollable image and prints the chosen one, leaving both the
 * drawing and the printing of a page to routines reached through ReportHooks. The code here
 * supplies the controls, the mouse dragging and the place of the print button. Opening the screen
 * and changing the tab end in the same page hook, which is passed no tab, while the print hook is
 * given the tab index.
 */
#include "mainwin/screens/product_screen.h"

#include "foundation/prn_draw.h"
#include "mainwin/forms.h"
#include "mainwin/screen_open.h"
#include "mainwin/report_hooks.h"
#include "mainwin/start_routines.h"
#include "mainwin/screens/reading_screen.h"
#include "mainwin/vorn_form.h"

void TProductScreen::CreateProductScreen(TVORNForm& Form) {
  const TReadingPage page = CreateReadingPage(*Form.PRODPanel, *Form.PRODTabControl, "PROD", ProductPageHeight);
  PRODScrollBox = page.ScrollBox;
  PRODImage = page.Image;
  PRODPrintBitBtn = new ui::BitBtn(PRODScrollBox, "PRODPrintBitBtn");
  // The left edge of 9 is provisional: PlaceProductPrintButton moves the button to the right and
  // keeps this top.
  PRODPrintBitBtn->SetBounds(9, 14, PrintButtonSize, PrintButtonSize);
  PRODPrintBitBtn->SetShowHint(true);
  // The printer picture of the preview's print button, kept with the window; without it the
  // button says what it does in a letter.
  if (ui::Picture glyph; ui::LoadOptionalPicture(glyph, ProgramFolder() + "forms/PvwPrintBitBtn.bmp"))
    PRODPrintBitBtn->SetGlyph(glyph);
  else
    PRODPrintBitBtn->SetCaption("P");

  Form.PRODTabControl->OnChange = [this](ui::Control* s) { PRODTabControlChange(s); };
  PRODPrintBitBtn->OnClick = [this](ui::Control* s) { PRODPrintBitBtnClick(s); };
  PRODImage->OnMouseDown = [this](ui::Control* s, ui::TMouseButton b, ui::TShiftState k, int x, int y) {
    PRODImageMouseDown(s, b, k, x, y);
  };
  PRODImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState k, int x, int y) { PRODImageMouseMove(s, k, x, y); };
  PRODImage->OnMouseUp = [this](ui::Control* s, ui::TMouseButton b, ui::TShiftState k, int x, int y) {
    PRODImageMouseUp(s, b, k, x, y);
  };
}

namespace {
void ShowPage() {
  // With no hook set, the request does nothing.
  if (ReportHooks().ShowProductPage) ReportHooks().ShowProductPage();
}
}  // namespace

void TProductScreen::PRODTabControlChange(ui::Control* Sender) {
  (void)Sender;
  ShowPage();
}

void TProductScreen::PRODPrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  const auto print = ReportHooks().PrintProductPage;
  if (!VORNForm || !print) return;
  // The tab is read before the print job starts and copied into it, so the job prints the page
  // chosen at the click.
  const int Tab = VORNForm->PRODTabControl->TabIndex();
  RunPrintJob(*VORNForm->PrintDialog, "VORN2000-Product", TPageOrientation::Portrait, [Tab, print] { print(Tab); });
}

void TProductScreen::PRODImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                                        int X, int Y) {
  (void)Sender, (void)Button, (void)Shift;
  ImageDragDown(X, Y);
}

void TProductScreen::PRODImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Shift;
  ImageDragMove(*PRODScrollBox, X, Y);
}

void TProductScreen::PRODImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                                      int X, int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
  ImageDragUp();
}

// Right of the logo at the page's top right, where the page draws nothing: at the top left
// it would cover the start of the page's title.
void PlaceProductPrintButton() {
  if (!VORNForm || !VORNForm->PRODPrintBitBtn) return;
  const int pageWidth = VORNForm->PRODImage->Width();
  // Centres the button in the rightmost 50 pixels of the image: with a width of 800 and a button
  // of 30 it lands at 750 + 10 = 760. The place follows from the image's width at this moment, so
  // a new width needs a new call.
  VORNForm->PRODPrintBitBtn->SetLeft(pageWidth - 50 + (50 - PrintButtonSize) / 2);
}

void OpenProductScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  ShowPage();
}
