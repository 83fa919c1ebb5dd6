// vorn_launcher_pictures: the disc launcher's background picture (CDImage.jpg, 700 x 480)
// and its window icon (CDIcon.bmp, 32 x 32), drawn at build time into the launcher's forms
// folder.
//
//   vorn_launcher_pictures <forms folder>
//
// The lower band is kept dark and quiet: the launcher's white caption, its three buttons
// and the five language panels lie on it (from y = 358 down).
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artwork/picture_files.h"

namespace {

const QColor kNightTop(9, 24, 44), kNightBottom(22, 56, 92);
const QColor kBand(6, 16, 30);
const QColor kAccent(255, 176, 32);
const QColor kInsulation(150, 196, 214);
const QColor kSteel(124, 132, 142);
const QColor kJacket(206, 212, 218);
const QColor kWater(40, 110, 190);
const QColor kPaleText(200, 214, 230);

constexpr int kWidth = 700, kHeight = 480;
constexpr int kBandTop = 342;  // the control band starts here

QImage NewImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(kNightTop);
  return img;
}

QFont Face(int pixels, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QColor Scaled(const QColor& c, double k) {
  auto ch = [k](int v) { return std::min(255, std::max(0, int(std::lround(v * k)))); };
  return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// A horizontal cylinder shaded as lit from above, from x0 to x1 around the axis cy.
void DrawTube(QPainter& p, double x0, double x1, double cy, double r, const QColor& c) {
  QLinearGradient g(0, cy - r, 0, cy + r);
  g.setColorAt(0.0, Scaled(c, 0.75));
  g.setColorAt(0.25, Scaled(c, 1.15));
  g.setColorAt(0.55, c);
  g.setColorAt(1.0, Scaled(c, 0.45));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(x0, cy - r, x1 - x0, 2 * r));
}

// The end face of a layer, seen a little from the side: an upright ellipse.
void DrawFace(QPainter& p, double x, double cy, double r, const QColor& c) {
  p.setPen(QPen(Scaled(c, 0.6), 1.0));
  p.setBrush(Scaled(c, 1.08));
  p.drawEllipse(QPointF(x, cy), r * 0.3, r);
}

// A pipe run across the picture with its layers stepped back toward the right, so jacket,
// insulation, steel wall and bore all show; heat rings drawn on the insulation's face.
void DrawPipeRun(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double cy = 236;
  struct Layer {
    double radius, end;
    QColor colour;
  } layers[] = {{62, 430, kJacket}, {56, 540, kInsulation}, {26, 620, kSteel}};
  double x = -20;
  for (const Layer& l : layers) {
    DrawTube(p, x, l.end, cy, l.radius, l.colour);
    x = l.end;
  }
  for (const Layer& l : layers) DrawFace(p, l.end, cy, l.radius, l.colour);
  // Heat leaving the steel through the insulation: rings from warm to cool.
  for (int k = 1; k <= 5; ++k) {
    const double t = k / 6.0, r = 26 + (56 - 26) * t;
    const QColor warm(222, 84, 48), cool(90, 160, 215);
    const QColor c(int(warm.red() + (cool.red() - warm.red()) * t),
                   int(warm.green() + (cool.green() - warm.green()) * t),
                   int(warm.blue() + (cool.blue() - warm.blue()) * t));
    QPen pen(c, 1.4);
    pen.setDashPattern({4, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(540, cy), r * 0.3, r);
  }
  QRadialGradient bore(QPointF(620, cy), 21);
  bore.setColorAt(0, Scaled(kWater, 1.35));
  bore.setColorAt(1, Scaled(kWater, 0.7));
  p.setPen(QPen(Scaled(kSteel, 0.5), 1));
  p.setBrush(bore);
  p.drawEllipse(QPointF(620, cy), 21 * 0.3, 21);
  // The thickness the calculator finds, marked on the cut.
  p.setPen(QPen(kAccent, 1.2));
  const double xm = 585;
  p.drawLine(QPointF(548, cy - 56), QPointF(xm + 6, cy - 56));
  p.drawLine(QPointF(628, cy - 26), QPointF(xm - 6, cy - 26));
  p.drawLine(QPointF(xm, cy - 56), QPointF(xm, cy - 26));
  p.setBrush(kAccent);
  p.drawPolygon(QPolygonF({QPointF(xm, cy - 56), QPointF(xm - 3.5, cy - 48), QPointF(xm + 3.5, cy - 48)}));
  p.drawPolygon(QPolygonF({QPointF(xm, cy - 26), QPointF(xm - 3.5, cy - 34), QPointF(xm + 3.5, cy - 34)}));
  p.setFont(Face(13, true));
  p.drawText(QPointF(xm + 8, cy - 37), "t");
  p.restore();
}

// A disc seen from the front, for the band's left corner.
void DrawDisc(QPainter& p, QPointF c, double r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sheen(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
  sheen.setColorAt(0.0, QColor(214, 224, 236));
  sheen.setColorAt(0.35, QColor(150, 190, 222));
  sheen.setColorAt(0.55, QColor(236, 214, 160));
  sheen.setColorAt(0.8, QColor(160, 176, 206));
  sheen.setColorAt(1.0, QColor(110, 128, 156));
  p.setPen(QPen(QColor(60, 80, 108), 1));
  p.setBrush(sheen);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(Qt::NoBrush);
  for (double rr = r * 0.45; rr < r * 0.95; rr += r * 0.12) p.drawEllipse(c, rr, rr);
  p.setPen(QPen(QColor(60, 80, 108), 1));
  p.setBrush(QColor(196, 204, 214));
  p.drawEllipse(c, r * 0.3, r * 0.3);
  p.setBrush(kBand);
  p.drawEllipse(c, r * 0.12, r * 0.12);
  p.restore();
}

QImage DrawBackground() {
  QImage img = NewImage(kWidth, kHeight);
  QPainter p(&img);
  QLinearGradient sky(0, 0, 0, kBandTop);
  sky.setColorAt(0, kNightTop);
  sky.setColorAt(1, kNightBottom);
  p.fillRect(QRect(0, 0, kWidth, kBandTop), sky);
  // A faint drawing grid over the upper part.
  p.setPen(QPen(QColor(255, 255, 255, 16), 1));
  for (int x = 0; x < kWidth; x += 25) p.drawLine(x, 0, x, kBandTop - 1);
  for (int y = 0; y < kBandTop; y += 25) p.drawLine(0, y, kWidth - 1, y);

  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Wordmark and year.
  const QFont word = Face(54, true), year = Face(34, false);
  p.setFont(word);
  p.setPen(QColor(244, 247, 250));
  p.drawText(QPointF(40, 84), "TEVRALON");
  const double wordEnd = 40 + QFontMetricsF(word).horizontalAdvance("TEVRALON");
  p.setFont(year);
  p.setPen(kAccent);
  p.drawText(QPointF(wordEnd + 12, 84), "2001");
  const double yearEnd = wordEnd + 12 + QFontMetricsF(year).horizontalAdvance("2001");
  p.fillRect(QRectF(40, 96, yearEnd - 40, 3), kAccent);
  p.setFont(Face(17, false));
  p.setPen(kPaleText);
  p.drawText(QPointF(42, 126), "Insulation design for chilled-water and hot-water");
  p.drawText(QPointF(42, 148), "pipes, ducts and tanks");

  DrawPipeRun(p);

  // The control band: a plain dark floor under an accent rule.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, kBandTop, kWidth, kHeight - kBandTop), kBand);
  p.fillRect(QRect(0, kBandTop, kWidth, 2), kAccent);
  p.fillRect(QRect(0, kBandTop + 2, kWidth, 1), QColor(120, 80, 10));
  DrawDisc(p, QPointF(104, 400), 44);
  p.setFont(Face(12, false));
  p.setPen(QColor(150, 166, 186));
  p.drawText(QRectF(20, 450, 170, 22), Qt::AlignHCenter | Qt::AlignBottom, "Distribution disc");
  return img;
}

// The icon: a pipe section (steel, insulation, jacket) on a dark tile.
QImage DrawIcon() {
  QImage img = NewImage(32, 32);
  img.fill(kNightTop);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(16, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kJacket);
  p.drawEllipse(c, 14.5, 14.5);
  p.setBrush(kInsulation);
  p.drawEllipse(c, 12.5, 12.5);
  p.setBrush(kSteel);
  p.drawEllipse(c, 6.5, 6.5);
  p.setBrush(kAccent);
  p.drawEllipse(c, 4.5, 4.5);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <forms folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path forms = argv[1];
  std::filesystem::create_directories(forms);
  bool ok = WriteJpeg(DrawBackground(), (forms / "CDImage.jpg").string(), 92);
  ok = WriteBmp(DrawIcon(), (forms / "CDIcon.bmp").string()) && ok;
  if (!ok) std::fprintf(stderr, "cannot write the launcher's pictures into %s\n", argv[1]);
  return ok ? 0 : 1;
}
