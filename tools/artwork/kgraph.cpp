// The k-value calculator's graph, 550 x 264 pixels. The dialog writes the axis numbers onto
// it (temperatures centred on x 72 + 60 i with their bottom at y 254, k values ending at x 58
// with their bottom at y 232 - 24 i) and slides a 16-pixel point along the k line, so the
// grid and the line are drawn from those very positions:
//  - vertical grid lines at x 72 + 60 i (i = 0..7), one per temperature label;
//  - horizontal grid lines through the middle of each k label, y 224 - 24 i (i = 0..8);
//  - the k line through the point's centre. The dialog puts the point's top at
//    Round(252 - 160 L / 324) for its left edge L in panel coordinates, and the picture lies
//    4 pixels in from the panel's corner, so the centre is at picture
//    (L + 4, Round(252 - 160 L / 324) + 4).
#include "tools/artwork/kgraph.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int kWidth = 550, kHeight = 264;
constexpr int kInset = 4, kHalfPoint = 8;
constexpr int kLeft = 72, kRight = 72 + 60 * 7, kBottom = 224, kTop = 224 - 24 * 8;

// Round half to even, as the dialog rounds its pixel positions.
int RoundEven(double x) { return int(std::nearbyint(x)); }

int PointTop(int panelLeft) { return RoundEven(252.0 - 160.0 * panelLeft / 324.0); }

// The line's y in picture pixels at picture x.
int LineY(int x) {
  const int panelLeft = x + kInset - kHalfPoint;
  return PointTop(panelLeft) + kHalfPoint - kInset;
}

QImage DrawKGraph() {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(QColor(18, 34, 70));
  QPainter p(&img);
  QPen grid(QColor(58, 84, 132), 1);
  grid.setCapStyle(Qt::FlatCap);
  p.setPen(grid);
  for (int i = 1; i < 7; ++i) p.drawLine(kLeft + 60 * i, kTop, kLeft + 60 * i, kBottom + 1);
  for (int i = 1; i < 8; ++i) p.drawLine(kLeft, kBottom - 24 * i, kRight + 1, kBottom - 24 * i);
  // The frame, with short ticks out towards the labels.
  QPen frame(QColor(176, 192, 222), 1);
  frame.setCapStyle(Qt::FlatCap);
  p.setPen(frame);
  p.drawRect(kLeft, kTop, kRight - kLeft, kBottom - kTop);
  for (int i = 0; i <= 7; ++i) p.drawLine(kLeft + 60 * i, kBottom + 1, kLeft + 60 * i, kBottom + 5);
  for (int i = 0; i <= 8; ++i) p.drawLine(kLeft - 5, kBottom - 24 * i, kLeft, kBottom - 24 * i);
  p.end();

  // The k line, 3 pixels thick, column by column so that every column's middle pixel is
  // exactly where the point's centre goes; it ends where it leaves the frame.
  const QRgb line = qRgb(255, 196, 40);
  for (int x = kLeft + 1; x < kRight; ++x) {
    const int y = LineY(x);
    if (y - 1 <= kTop) break;
    const int next = LineY(x + 1);
    for (int yy = std::min(y, next) - 1; yy <= std::max(y, next) + 1 && yy < kBottom; ++yy)
      if (yy > kTop) img.setPixel(x, yy, line);
  }
  return img;
}

}  // namespace

bool WriteKGraphPicture(const std::string& pictureFolder) {
  const std::string path = (std::filesystem::path(pictureFolder) / "kGrh.bmp").string();
  return DrawKGraph().convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP");
}
