#pragma once
// Inside the layer only: a plain widget whose painting is done by its control.
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace ui {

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
