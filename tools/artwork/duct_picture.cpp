// vorn_duct_picture draws the duct screen's picture: a section through an insulated
// rectangular duct, the cold air inside its sheet-metal wall, the insulation around it, the
// room air outside and the insulation thickness t dimensioned on the right.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/artwork/picture_files.h"

namespace {

constexpr int kWidth = 480, kHeight = 360;
const QRect kInsulation(70, 56, 320, 248);
constexpr int kWall = 6, kLayer = 40;

void DrawArrow(QPainter& p, QPointF from, QPointF to, double head) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  if (len <= 0) return;
  const QPointF u = d / len, n(-u.y(), u.x());
  QPainterPath tip;
  tip.moveTo(to);
  tip.lineTo(to - u * head + n * head * 0.45);
  tip.lineTo(to - u * head - n * head * 0.45);
  tip.closeSubpath();
  p.fillPath(tip, p.pen().color());
}

// Air coming towards the viewer: a ring with a dot.
void DrawFlowMark(QPainter& p, QPointF c) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 11, 11);
  p.setBrush(p.pen().color());
  p.drawEllipse(c, 3, 3);
}

QImage DrawDuct() {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // The warm, humid room.
  QLinearGradient room(0, 0, 0, kHeight);
  room.setColorAt(0, QColor(255, 244, 226));
  room.setColorAt(1, QColor(246, 222, 196));
  p.fillRect(img.rect(), room);

  // Insulation: closed-cell foam, dark with lighter cells.
  p.setPen(QPen(QColor(30, 40, 36), 2));
  p.setBrush(QColor(58, 72, 66));
  p.drawRoundedRect(kInsulation, 14, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(82, 100, 92));
  for (int y = kInsulation.top() + 8; y < kInsulation.bottom() - 4; y += 11)
    for (int x = kInsulation.left() + 8 + (y / 11 % 2) * 5; x < kInsulation.right() - 4; x += 10)
      p.drawEllipse(QPointF(x, y), 2.2, 1.8);

  // The sheet-metal wall and the cold air inside it.
  const QRect metal = kInsulation.adjusted(kLayer, kLayer, -kLayer, -kLayer);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 156, 164));
  p.drawRect(metal);
  const QRect air = metal.adjusted(kWall, kWall, -kWall, -kWall);
  QLinearGradient cold(air.topLeft(), air.bottomRight());
  cold.setColorAt(0, QColor(196, 228, 250));
  cold.setColorAt(1, QColor(130, 190, 236));
  p.setBrush(cold);
  p.drawRect(air);
  p.setPen(QPen(QColor(30, 80, 150), 2.5));
  for (int i = 0; i < 3; ++i) DrawFlowMark(p, QPointF(air.left() + air.width() * (i + 1) / 4.0, air.center().y()));

  // The room air moving along the outer surface.
  p.setPen(QPen(QColor(196, 96, 40), 2.5));
  for (int i = 0; i < 3; ++i) {
    const double y = 110 + 70 * i;
    DrawArrow(p, QPointF(12, y), QPointF(56, y), 10);
  }

  // The thickness t across the insulation on the right.
  const int y = metal.top() + metal.height() / 3;
  p.setPen(QPen(QColor(250, 250, 250), 2));
  DrawArrow(p, QPointF(metal.right() + 20, y), QPointF(metal.right() + 3, y), 8);
  DrawArrow(p, QPointF(metal.right() + 20, y), QPointF(kInsulation.right() - 2, y), 8);
  p.setPen(QPen(QColor(20, 20, 20), 1.5));
  p.drawLine(kInsulation.right() + 2, y, kInsulation.right() + 40, y);
  QFont f("DejaVu Sans");
  f.setPixelSize(26);
  f.setItalic(true);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(kInsulation.right() + 8, y - 40, 60, 36), Qt::AlignCenter, "t");

  // Dew on the outer surface would form below this line: a cold droplet mark.
  QPainterPath drop;
  const QPointF d(kInsulation.right() + 30, kInsulation.bottom() - 34);
  drop.moveTo(d + QPointF(0, -14));
  drop.cubicTo(d + QPointF(9, -2), d + QPointF(9, 9), d);
  drop.cubicTo(d + QPointF(-9, 9), d + QPointF(-9, -2), d + QPointF(0, -14));
  p.setPen(QPen(QColor(30, 90, 170), 1.5));
  p.setBrush(QColor(150, 200, 245));
  p.drawPath(drop);
  p.end();
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <picture folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path pictures = argv[1];
  std::filesystem::create_directories(pictures);
  if (!WriteJpeg(DrawDuct(), (pictures / "Duct.jpg").string(), 90)) {
    std::fprintf(stderr, "cannot write Duct.jpg\n");
    return 1;
  }
  return 0;
}
