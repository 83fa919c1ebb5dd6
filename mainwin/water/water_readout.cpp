/*
 * Finds the plotted point nearest to the mouse and shows its marker and label. Points are measured
 * one after another into a TReadOut, whose Best shrinks with each nearer one, and ShowReadOut then
 * places or hides the two controls. BeginScreenPicture hides them again before it draws the
 * background.
 */
#include "mainwin/water/water_readout.h"

#include <cmath>

#include "foundation/engine/numtext.h"
#include "foundation/page_background.h"
#include "mainwin/vorn_form.h"

int PointDistance(int X1, int Y1, int X2, int Y2) {
  const long long dx = X2 - X1, dy = Y2 - Y1;
  return Round(std::sqrt(static_cast<long double>(dx * dx + dy * dy)));
}

void TReadOut::Measure(int Px, int Py, const std::function<std::string()>& Label) {
  const int d = PointDistance(X, Y, Px, Py);
  // Best starts at 10, so a point exactly 10 pixels away is passed over, and of two equally near
  // points the first measured stays.
  if (d >= Best) return;
  Best = d;
  Found = true;
  PX = Px;
  PY = Py;
  Text = Label();
}
void ShowReadOut(ui::Shape& Shape, ui::Label& Label, const ui::Image& Image, const TReadOut& RO) {
  if (!RO.Found || Shape.Width() / 2 < RO.Best) {
    Shape.SetVisible(false);
    Label.SetVisible(false);
    return;
  }
  Label.SetCaption(RO.Text);
  // Image pixels to the pixels of the screen panel the marker and the label lie on.
  const int x = RO.PX + Image.Left(), y = RO.PY + Image.Top();
  Shape.SetLeft(x - Shape.Width() / 2);
  Shape.SetTop(y - Shape.Height() / 2);
  Shape.SetVisible(true);
  Shape.BringToFront();
  Label.SetLeft(x - Label.Width() / 2);
  Label.SetTop(y - Round(1.5L * Label.Height()));
  Label.SetVisible(true);
  Label.BringToFront();
}

void BeginScreenPicture(ui::Image& Img) {
  if (VORNForm) {
    TVORNForm& f = *VORNForm;
    const struct {
      const ui::Image* Image;
      ui::Shape* Shape;
      ui::Label* Label;
    } readOuts[] = {{f.ChillImage, f.ChillPtShape, f.ChillPtLabel},
                    {f.HotImage, f.HotPtShape, f.HotPtLabel},
                    {f.RValueImage, f.RValuePtShape, f.RValuePtLabel}};
    // Matched by the image's address; any other image only gets its background.
    for (const auto& r : readOuts)
      if (r.Image == &Img && r.Shape && r.Label) {
        r.Shape->SetVisible(false);
        r.Label->SetVisible(false);
      }
  }
  DrawScreenBackground(Img);
}
