#include "mainwin/screens/product_screen.h"

#include "foundation/prn_draw.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/reading_screen.h"
#include "mainwin/vorn_form.h"
#include "reports/product_pages.h"

namespace {

constexpr int ProductPageHeight = 3500;  // the scroll box's design range: the tallest page

// The page image fills the scroll box's client width; its drawing surface takes that size
// at the first draw and keeps it.
void FitProductImage(TVORNForm& F) {
  if (F.PRODImage->Height() == ProductPageHeight) return;
  F.PRODImage->SetBounds(0, 0, F.PRODScrollBox->ClientWidth(), ProductPageHeight);
}

}  // namespace

void TProductScreen::CreateProductScreen(TVORNForm& Form) {
  PRODScrollBox = new ui::ScrollBox(Form.PRODTabControl, "PRODScrollBox");
  PRODScrollBox->SetAlign(ui::TAlign::Client);
  PRODScrollBox->SetColor(ui::clWhite);
  PRODScrollBox->SetVertRange(ProductPageHeight);
  PRODImage = new ui::Image(PRODScrollBox, "PRODImage");
  PRODPrintBitBtn = new ui::BitBtn(PRODScrollBox, "PRODPrintBitBtn");
  PRODPrintBitBtn->SetBounds(9, 14, 30, 30);
  PRODPrintBitBtn->SetCaption("P");
  PRODPrintBitBtn->SetShowHint(true);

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

void TProductScreen::PRODTabControlChange(ui::Control* Sender) {
  (void)Sender;
  ShowProductPage();
}

void TProductScreen::PRODPrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (!VORNForm) return;
  const int Tab = VORNForm->PRODTabControl->TabIndex();
  RunPrintJob(*VORNForm->PrintDialog, "VORN2000-Product", TPageOrientation::Portrait,
              [Tab] { PrintProductPage(Tab); });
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

void OpenProductScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->PRODPanel->SetVisible(true);
  FitProductImage(*VORNForm);
  ShowProductPage();
}
