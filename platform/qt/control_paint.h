#pragma once
// Inside the layer only: a plain widget whose painting is done by its control, and the
// bevelled frame that panels, bevels, page controls and speed buttons draw.
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/types.h"

namespace ui {

// Width one-pixel rings inside r, each lit along its top and left edge and shaded along its
// bottom and right edge; a ring is drawn only while the rectangle left is wider and taller
// than one pixel.
void DrawFrame3D(QPainter& p, QRect r, TColor topLeft, TColor bottomRight, int width);

class PaintWidget : public QWidget {
 public:
  explicit PaintWidget(QWidget* parent) : QWidget(parent) {}
  std::function<void(QPainter&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!paint) return;
    QPainter p(this);
    paint(p);
  }
};

}  // namespace ui
