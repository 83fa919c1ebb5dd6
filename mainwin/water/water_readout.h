#pragma once
// The read-out under the mouse on the water and R-value screens: the plotted point nearest to
// the mouse, its marker and its label.
#include <functional>
#include <string>

#include "platform/controls.h"

int PointDistance(int X1, int Y1, int X2, int Y2);

struct TReadOut {
  int X = 0, Y = 0;  // the mouse, image pixels
  int Best = 10;
  bool Found = false;
  int PX = 0, PY = 0;
  std::string Text;
  // A point strictly nearer than the best so far becomes the best, and its label is made.
  void Measure(int Px, int Py, const std::function<std::string()>& Label);
};
// The label of a value that the engine could not compute.
inline constexpr const char* NotAvailableText = " N/A";
// The read-out marker centred on the best point of RO and its label above it, or both hidden
// when no plotted point lies within the marker's radius of the mouse.
void ShowReadOut(ui::Shape& Shape, ui::Label& Label, const ui::Image& Image, const TReadOut& RO);
// Every new picture on a screen image starts here: the read-out of that screen is hidden (its
// marker would point at the old picture until the mouse came back onto the image), then the
// background is drawn.
void BeginScreenPicture(ui::Image& Img);
