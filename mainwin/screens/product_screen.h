#pragma once
// The product screen: controls and handlers, a part of the main window.
#include "platform/controls.h"

class TVORNForm;

// The scroll box's design range: the page image is this tall before each page is drawn.
inline constexpr int ProductPageHeight = 3500;
inline constexpr int PrintButtonSize = 34;  // room for the 28-pixel printer picture and the frame

// The print button beside the page's logo, for the page image's width now.
void PlaceProductPrintButton();
// Opens the product screen (menu item 0) on the page of its tab.
void OpenProductScreen();

class TProductScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateProductScreen(TVORNForm& Form);

  void PRODTabControlChange(ui::Control* Sender);
  void PRODPrintBitBtnClick(ui::Control* Sender);
  void PRODImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void PRODImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void PRODImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

  ui::ScrollBox* PRODScrollBox = nullptr;
  ui::Image* PRODImage = nullptr;
  ui::BitBtn* PRODPrintBitBtn = nullptr;
};
