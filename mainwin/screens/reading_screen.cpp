/*
 * Builds the common layout of the reading screens, resets and releases their page images, and
 * turns mouse drags into scrolling. CreateReadingPage comes first, and the pair of pointers it
 * returns is what ResetReadingPage takes to ready the image for another page. A drag runs from
 * ImageDragDown through ImageDragMove to ImageDragUp, with its state kept in shared variables
 * between the calls.
 */
#include "mainwin/screens/reading_screen.h"

#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/vorn_wait_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

TReadingPage CreateReadingPage(ui::Panel& Panel, ui::TabControl& Tabs, const std::string& Prefix,
                               int VertRange) {
  Panel.SetAlign(ui::TAlign::Client);
  Tabs.SetAlign(ui::TAlign::Client);
  TReadingPage page;
  page.ScrollBox = new ui::ScrollBox(&Tabs, Prefix + "ScrollBox");
  page.ScrollBox->SetColor(ui::clWhite);
  page.ScrollBox->SetAlign(ui::TAlign::Client);
  page.ScrollBox->SetVertRange(VertRange);
  page.Image = new ui::Image(page.ScrollBox, Prefix + "Image");
  page.Image->SetAlign(ui::TAlign::Client);
  return page;
}

void ResetReadingPage(const TReadingPage& Page, int VertRange) {
  Page.ScrollBox->SetVertRange(VertRange);
  Page.ScrollBox->SetVertPosition(0);
  Page.ScrollBox->SetHorzPosition(0);
  ClearImage(*Page.Image, ui::clWhite);
}

void ReleaseReadingPages() {
  if (!VORNForm) return;
  for (ui::Image* page : {VORNForm->PRODImage, VORNForm->APDXImage, VORNForm->CONVImage})
    if (page) page->SetBlank(ui::clWhite);
  ui::Application::ReturnFreeMemory();
}

TWaitBoxScope::TWaitBoxScope() {
  // Visibility is not counted, so scopes must not nest: the end of an inner one hides the box
  // while the outer still runs.
  if (VORNWaitDlg) VORNWaitDlg->SetVisible(true);
}

TWaitBoxScope::~TWaitBoxScope() {
  if (VORNWaitDlg) VORNWaitDlg->SetVisible(false);
}

void ImageDragDown(int X, int Y) {
  ImageDragging = true;
  DragOriginX = X;
  DragOriginY = Y;
  ui::Screen::SetCursor(ui::TCursor::HandPoint);
}

void ImageDragMove(ui::ScrollBox& Box, int X, int Y) {
  if (!ImageDragging) return;
  // Dragging up from Y 300 to 280 adds 20 to the position, which brings lower parts of the page
  // into view.
  if (Y != DragOriginY) Box.SetVertPosition(Box.VertPosition() + DragOriginY - Y);
  if (X != DragOriginX) Box.SetHorzPosition(Box.HorzPosition() + DragOriginX - X);
}

void ImageDragUp() {
  ImageDragging = false;
  ui::Screen::SetCursor(ui::TCursor::Default);
}
