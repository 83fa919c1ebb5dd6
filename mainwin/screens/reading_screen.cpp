#include "mainwin/screens/reading_screen.h"

#include "foundation/vorn_var.h"
#include "platform/application.h"

void ImageDragDown(int X, int Y) {
  ImageDragging = true;
  DragOriginX = X;
  DragOriginY = Y;
  ui::Screen::SetCursor(ui::TCursor::HandPoint);
}

void ImageDragMove(ui::ScrollBox& Box, int X, int Y) {
  if (!ImageDragging) return;
  if (Y != DragOriginY) Box.SetVertPosition(Box.VertPosition() + DragOriginY - Y);
  if (X != DragOriginX) Box.SetHorzPosition(Box.HorzPosition() + DragOriginX - X);
}

void ImageDragUp() {
  ImageDragging = false;
  ui::Screen::SetCursor(ui::TCursor::Default);
}
