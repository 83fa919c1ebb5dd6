// Draws the illustrations of the product pages at build time: the product line, its
// applications, the hot-water and chilled-water pictures, ten installations in service, the
// distribution map, the second brand's variants, and the three logo metafiles the pages use.
//
//   vorn_product_pictures <picture folder>
//
// Everything is drawn from simple geometry here; no outside picture is read.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/wmf_writer.h"
#include "tools/artwork/picture_files.h"

namespace {

// One brand's colours on the pictures.
struct Palette {
  QColor Foam;      // the insulation
  QColor FoamDark;  // its shaded side
  QColor Band;      // the printed band on the tubes
  QColor Sky, Ground;
};

const Palette Tevralon{QColor(40, 44, 52), QColor(18, 20, 26), QColor(240, 160, 20), QColor(196, 220, 238),
                       QColor(186, 190, 178)};
const Palette Simbrex{QColor(46, 74, 54), QColor(22, 40, 28), QColor(232, 124, 30), QColor(214, 230, 210),
                      QColor(190, 186, 168)};

QImage NewImage(int w, int h, const QColor& fill = Qt::white) {
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(fill);
  return img;
}

void Backdrop(QPainter& p, const QRect& r, const Palette& c, double horizon = 0.7) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, c.Sky.lighter(112));
  g.setColorAt(horizon, c.Sky);
  g.setColorAt(horizon + 0.001, c.Ground);
  g.setColorAt(1, c.Ground.darker(115));
  p.fillRect(r, g);
}

// A horizontal run of insulated pipe from x1 to x2 at height y, outer diameter d.
void PipeRun(QPainter& p, double x1, double x2, double y, double d, const Palette& c, bool band = true) {
  QLinearGradient g(0, y - d / 2, 0, y + d / 2);
  g.setColorAt(0, c.Foam.lighter(170));
  g.setColorAt(0.35, c.Foam);
  g.setColorAt(1, c.FoamDark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(x1, y - d / 2, x2 - x1, d), d / 6, d / 6);
  if (band)
    for (double x = x1 + d; x + d * 0.3 < x2; x += d * 3) {
      p.setBrush(c.Band);
      p.drawRect(QRectF(x, y - d / 2, d * 0.18, d));
    }
}

// A vertical run from y1 to y2 at x.
void PipeRise(QPainter& p, double x, double y1, double y2, double d, const Palette& c) {
  QLinearGradient g(x - d / 2, 0, x + d / 2, 0);
  g.setColorAt(0, c.Foam.lighter(170));
  g.setColorAt(0.35, c.Foam);
  g.setColorAt(1, c.FoamDark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(x - d / 2, y1, d, y2 - y1), d / 6, d / 6);
}

// The open end of a tube seen head on: insulation ring, pipe wall, bore.
void TubeEnd(QPainter& p, QPointF at, double r, const Palette& c, const QColor& bore = QColor(90, 96, 104)) {
  p.setPen(QPen(c.FoamDark, 1));
  p.setBrush(c.Foam.lighter(130));
  p.drawEllipse(at, r, r);
  p.setBrush(QColor(176, 120, 70));
  p.drawEllipse(at, r * 0.46, r * 0.46);
  p.setBrush(bore);
  p.drawEllipse(at, r * 0.38, r * 0.38);
}

void Building(QPainter& p, QRectF r, const QColor& wall, int rows, int cols) {
  p.setPen(QPen(wall.darker(140), 1));
  p.setBrush(wall);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 160, 196));
  const double cw = r.width() / cols, rh = r.height() / rows;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      p.drawRect(QRectF(r.left() + j * cw + cw * 0.22, r.top() + i * rh + rh * 0.25, cw * 0.56, rh * 0.5));
}

void Tank(QPainter& p, QRectF r, const Palette& c) {
  QLinearGradient g(r.left(), 0, r.right(), 0);
  g.setColorAt(0, c.Foam.lighter(160));
  g.setColorAt(0.4, c.Foam);
  g.setColorAt(1, c.FoamDark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, r.width() / 3, r.width() / 6);
  p.setBrush(c.Band);
  p.drawRect(QRectF(r.left(), r.center().y() - 4, r.width(), 8));
}

void Machine(QPainter& p, QRectF r, const QColor& body) {
  p.setPen(QPen(body.darker(150), 2));
  p.setBrush(body);
  p.drawRoundedRect(r, 6, 6);
  p.setPen(QPen(body.darker(130), 1));
  for (double x = r.left() + 10; x < r.right() - 6; x += 8) p.drawLine(QPointF(x, r.top() + 8), QPointF(x, r.top() + r.height() * 0.4));
}

void Droplet(QPainter& p, QPointF at, double s, const QColor& c) {
  QPainterPath d;
  d.moveTo(at.x(), at.y() - s);
  d.cubicTo(at.x() + s * 0.8, at.y() - s * 0.1, at.x() + s * 0.6, at.y() + s * 0.7, at.x(), at.y() + s * 0.7);
  d.cubicTo(at.x() - s * 0.6, at.y() + s * 0.7, at.x() - s * 0.8, at.y() - s * 0.1, at.x(), at.y() - s);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(d);
}

// ---------------------------------------------------------------------------------------------
// The pictures.

QImage ProductLine(const Palette& c) {  // C1_1: tubes of several sizes, a sheet and a roll
  QImage img = NewImage(420, 300);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.62);
  // the roll of sheet
  p.setPen(Qt::NoPen);
  p.setBrush(c.FoamDark);
  p.drawRect(QRectF(250, 120, 130, 110));
  p.setBrush(c.Foam);
  p.drawEllipse(QRectF(215, 120, 70, 110));
  p.setPen(QPen(c.Foam.lighter(180), 2));
  p.setBrush(Qt::NoBrush);
  for (int k = 1; k <= 4; ++k) p.drawEllipse(QPointF(250, 175), 35.0 - 7 * k, 55.0 - 11 * k);
  // the tubes, stacked
  const double ds[] = {52, 40, 30, 22};
  double y = 250;
  for (int i = 0; i < 4; ++i) {
    PipeRun(p, 30 + 12 * i, 260 - 6 * i, y, ds[i], c);
    TubeEnd(p, QPointF(30 + 12 * i, y), ds[i] / 2, c, Qt::white);
    y -= ds[i] * 0.5 + ds[i + 1 < 4 ? i + 1 : i] * 0.5 + 4;
  }
  return img;
}

QImage Application(int n, const Palette& c) {  // C2_1 .. C2_6
  QImage img = NewImage(300, 280);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.78);
  switch (n) {
    case 1:  // chilled-water mains under a ceiling
      p.fillRect(QRect(0, 0, 300, 40), QColor(210, 210, 204));
      for (int k = 0; k < 3; ++k) PipeRun(p, -10, 310, 80 + 52 * k, 38 - 6 * k, c);
      for (int x : {60, 230}) p.fillRect(QRect(x, 40, 4, 140), QColor(120, 120, 120));
      break;
    case 2:  // hot-water branch from a boiler
      Machine(p, QRectF(20, 70, 100, 150), QColor(200, 70, 50));
      PipeRun(p, 120, 290, 100, 30, c);
      PipeRun(p, 120, 290, 170, 30, c);
      PipeRise(p, 250, 100, 260, 26, c);
      break;
    case 3:  // air duct with sheet insulation
      p.setPen(Qt::NoPen);
      p.setBrush(c.Foam);
      p.drawRect(QRectF(0, 70, 300, 90));
      p.setBrush(c.FoamDark);
      p.drawRect(QRectF(0, 160, 300, 18));
      p.setBrush(QColor(190, 196, 204));
      p.drawPolygon(QPolygonF({QPointF(200, 70), QPointF(260, 30), QPointF(300, 30), QPointF(300, 70)}));
      p.setBrush(c.Band);
      for (int x = 30; x < 300; x += 90) p.drawRect(QRectF(x, 70, 10, 90));
      break;
    case 4:  // refrigerant copper pair
      PipeRun(p, -5, 305, 110, 30, c);
      PipeRun(p, -5, 305, 160, 22, c);
      Machine(p, QRectF(190, 180, 100, 70), QColor(210, 214, 220));
      TubeEnd(p, QPointF(30, 110), 15, c);
      TubeEnd(p, QPointF(30, 160), 11, c);
      break;
    case 5:  // storage tank
      Tank(p, QRectF(80, 30, 140, 200), c);
      PipeRun(p, 0, 84, 190, 22, c);
      PipeRun(p, 216, 300, 80, 22, c);
      break;
    default:  // roof-top solar heating line
      p.setPen(QPen(QColor(60, 70, 90), 2));
      p.setBrush(QColor(40, 70, 130));
      p.drawPolygon(QPolygonF({QPointF(30, 170), QPointF(150, 170), QPointF(190, 80), QPointF(70, 80)}));
      p.setPen(QPen(QColor(150, 180, 230), 1));
      for (int k = 1; k < 4; ++k) p.drawLine(QPointF(30 + 30 * k + 10 * k * 0, 170), QPointF(70 + 30 * k, 80));
      PipeRun(p, 150, 300, 150, 24, c);
      PipeRise(p, 270, 150, 280, 24, c);
      break;
  }
  return img;
}

QImage ClosedCells() {  // C3_1: the closed cells of the foam, magnified
  QImage img = NewImage(420, 300, QColor(34, 38, 46));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  unsigned seed = 7;
  auto rnd = [&] { seed = seed * 1103515245u + 12345u; return double((seed >> 8) % 1000) / 1000.0; };
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 13; ++i) {
      const double x = 16 + i * 31 + (j % 2) * 15 + rnd() * 6, y = 16 + j * 33 + rnd() * 6;
      const double r = 13 + rnd() * 4;
      QRadialGradient g(QPointF(x - r / 3, y - r / 3), r * 1.3);
      g.setColorAt(0, QColor(120, 130, 146));
      g.setColorAt(1, QColor(56, 62, 74));
      p.setPen(QPen(QColor(18, 20, 24), 3));
      p.setBrush(g);
      p.drawEllipse(QPointF(x, y), r, r * 0.92);
    }
  return img;
}

QImage DryPipe(const Palette& c) {  // C3_2: droplets run off the jacket, the pipe stays dry
  QImage img = NewImage(260, 180);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.85);
  PipeRun(p, 10, 250, 90, 56, c);
  for (int k = 0; k < 5; ++k) Droplet(p, QPointF(40 + 45 * k, 30 + (k % 2) * 12), 10, QColor(70, 140, 220));
  p.setPen(QPen(QColor(70, 140, 220), 2, Qt::DashLine));
  for (int k = 0; k < 5; ++k) p.drawLine(QPointF(40 + 45 * k, 44 + (k % 2) * 12), QPointF(52 + 45 * k, 58));
  return img;
}

QImage BoilerRoom(const Palette& c) {  // C5_1
  QImage img = NewImage(420, 300);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.8);
  Machine(p, QRectF(30, 90, 120, 150), QColor(196, 60, 44));
  Machine(p, QRectF(170, 110, 100, 130), QColor(196, 60, 44));
  PipeRise(p, 90, 20, 90, 26, c);
  PipeRise(p, 220, 20, 110, 26, c);
  PipeRun(p, 60, 410, 34, 30, c);
  PipeRun(p, 250, 410, 180, 30, c);
  Tank(p, QRectF(320, 70, 70, 150), c);
  return img;
}

QImage HotRiser(const Palette& c) {  // C5_2: risers in a building shaft
  QImage img = NewImage(380, 300);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.9);
  for (int k = 0; k < 4; ++k) p.fillRect(QRect(0, 20 + 70 * k, 380, 6), QColor(150, 150, 146));
  PipeRise(p, 120, 0, 300, 34, c);
  PipeRise(p, 190, 0, 300, 28, c);
  for (int k = 0; k < 4; ++k) PipeRun(p, 190, 360, 55 + 70 * k, 20, c, false);
  return img;
}

QImage Chiller(int n, const Palette& c) {  // C6_1 chiller plant, C6_2 fan-coil unit
  QImage img = NewImage(400, 260);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.8);
  if (n == 1) {
    Machine(p, QRectF(30, 80, 210, 120), QColor(120, 150, 176));
    for (int k = 0; k < 2; ++k) TubeEnd(p, QPointF(90 + 90 * k, 80), 24, c);
    PipeRun(p, 240, 400, 110, 34, c);
    PipeRun(p, 240, 400, 170, 34, c);
  } else {
    p.fillRect(QRect(0, 0, 400, 50), QColor(214, 214, 208));
    Machine(p, QRectF(120, 60, 170, 70), QColor(226, 228, 232));
    PipeRun(p, 0, 124, 82, 22, c);
    PipeRun(p, 0, 124, 112, 22, c);
    PipeRise(p, 260, 130, 230, 16, c);
    p.setPen(QPen(QColor(120, 170, 230), 3));
    for (int k = 0; k < 4; ++k) p.drawLine(QPointF(150 + 30 * k, 140), QPointF(140 + 30 * k, 200));
  }
  return img;
}

QImage Condensation(const Palette& c) {  // C6_3: bare pipe dripping beside the insulated one
  QImage img = NewImage(340, 300);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.86);
  QLinearGradient g(0, 60, 0, 100);
  g.setColorAt(0, QColor(210, 214, 220));
  g.setColorAt(1, QColor(120, 126, 136));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(0, 64, 340, 32));
  for (int k = 0; k < 7; ++k) Droplet(p, QPointF(25 + 48 * k, 112 + (k % 3) * 16), 7, QColor(60, 130, 220));
  PipeRun(p, -5, 345, 200, 60, c);
  return img;
}

// C6_4: temperatures across an insulated chilled-water pipe in four colour bands, the
// colours of the page's swatches: pipe blue, insulation yellow, jacket fuchsia, room red.
QImage Isotherms() {
  QImage img = NewImage(380, 300, QColor(255, 40, 40));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(190, 150);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 255));
  p.drawEllipse(c, 128, 128);
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(c, 116, 116);
  p.setBrush(QColor(0, 0, 255));
  p.drawEllipse(c, 52, 52);
  p.setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  for (int r = 62; r < 116; r += 12) p.drawEllipse(c, r, r);
  return img;
}

// Ten installations in service.
QImage Installation(int n, const Palette& c) {
  const bool tall = n == 3 || n == 5 || n == 9;
  const bool wide = n == 4;
  QImage img = NewImage(tall ? 240 : (wide ? 480 : 300), tall ? 330 : (wide ? 180 : 240));
  const int W = img.width(), H = img.height();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Backdrop(p, img.rect(), c, 0.82);
  const QColor walls[] = {QColor(206, 196, 176), QColor(176, 186, 196), QColor(220, 214, 204), QColor(160, 150, 140)};
  const double ground = H * 0.82;
  switch (n) {
    case 1:  // airport terminal
      p.setPen(Qt::NoPen);
      p.setBrush(walls[1]);
      p.drawChord(QRectF(20, ground - 120, 260, 200), 0, 180 * 16);
      PipeRun(p, 0, W, ground - 14, 20, c);
      break;
    case 2:  // hospital
      Building(p, QRectF(40, ground - 150, 220, 150), walls[2], 5, 7);
      p.fillRect(QRectF(138, ground - 140, 24, 8), Qt::red);
      p.fillRect(QRectF(146, ground - 148, 8, 24), Qt::red);
      break;
    case 3:  // office tower with its riser
      Building(p, QRectF(50, 30, 110, ground - 30), walls[1], 12, 4);
      PipeRise(p, 190, 20, ground, 22, c);
      break;
    case 4:  // factory hall with a long pipe bridge
      Building(p, QRectF(20, ground - 90, 200, 90), walls[3], 2, 6);
      Building(p, QRectF(300, ground - 110, 160, 110), walls[0], 3, 5);
      PipeRun(p, 0, W, ground - 120, 22, c);
      PipeRun(p, 0, W, ground - 94, 16, c);
      break;
    case 5:  // hotel
      Building(p, QRectF(40, 60, 160, ground - 60), walls[0], 10, 5);
      break;
    case 6:  // stadium
      p.setPen(Qt::NoPen);
      p.setBrush(walls[2]);
      p.drawEllipse(QRectF(20, ground - 100, 260, 110));
      p.setBrush(QColor(60, 150, 70));
      p.drawEllipse(QRectF(70, ground - 80, 160, 60));
      break;
    case 7:  // ship's engine room
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 80, 140));
      p.drawRect(QRectF(0, ground, W, H - ground));
      p.setBrush(walls[3]);
      p.drawPolygon(QPolygonF({QPointF(20, ground - 30), QPointF(280, ground - 30), QPointF(250, ground + 20), QPointF(50, ground + 20)}));
      PipeRun(p, 60, 240, ground - 60, 18, c);
      break;
    case 8:  // data centre with chilled-water loop
      Building(p, QRectF(30, ground - 110, 240, 110), walls[1], 2, 8);
      PipeRun(p, 0, W, ground - 128, 22, c);
      break;
    case 9:  // district heating column
      Tank(p, QRectF(60, 40, 90, ground - 40), c);
      PipeRun(p, 150, W, ground - 60, 20, c);
      break;
    default:  // shopping centre
      Building(p, QRectF(20, ground - 80, 260, 80), walls[0], 2, 9);
      PipeRun(p, 20, 280, ground - 92, 16, c);
      break;
  }
  return img;
}

// The distribution map: continents as simple shapes, hubs as dots.
QImage DistributionMap() {
  QImage img = NewImage(600, 300, QColor(206, 228, 246));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  auto land = [&](std::initializer_list<QPointF> pts) {
    QPainterPath path;
    std::vector<QPointF> v(pts);
    path.moveTo(v[0]);
    for (std::size_t i = 1; i < v.size(); ++i) {
      const QPointF a = v[i - 1], b = v[i];
      path.quadTo(a, (a + b) / 2);
    }
    path.quadTo(v.back(), v[0]);
    p.setPen(QPen(QColor(120, 140, 110), 1));
    p.setBrush(QColor(196, 210, 170));
    p.drawPath(path);
  };
  land({{60, 50}, {170, 40}, {200, 80}, {160, 120}, {120, 150}, {90, 120}, {50, 90}});       // north-west
  land({{140, 160}, {190, 170}, {200, 220}, {170, 270}, {150, 240}});                       // south-west
  land({{270, 50}, {330, 40}, {340, 80}, {300, 100}, {270, 90}});                           // north-centre
  land({{280, 110}, {350, 110}, {360, 170}, {320, 240}, {300, 180}});                       // south-centre
  land({{350, 40}, {520, 40}, {560, 90}, {500, 140}, {430, 150}, {370, 110}});              // north-east
  land({{480, 200}, {550, 200}, {560, 240}, {500, 250}});                                   // south-east
  p.setPen(QPen(QColor(230, 120, 20), 2, Qt::DashLine));
  const QPointF hubs[] = {{110, 90}, {170, 210}, {300, 70}, {320, 150}, {450, 90}, {520, 225}};
  for (const QPointF& h : hubs) p.drawLine(QPointF(300, 70), h);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(200, 40, 30));
  for (const QPointF& h : hubs) p.drawEllipse(h, 7, 7);
  return img;
}

// ---------------------------------------------------------------------------------------------
// Metafiles.

std::vector<std::vector<ui::WmfPoint>> Outline(const QString& word, QRectF box, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(200);
  f.setBold(bold);
  QPainterPath path;
  path.addText(0, 0, f, word);
  const QRectF r = path.boundingRect();
  const double s = std::min(box.width() / r.width(), box.height() / r.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-r.center().x(), -r.center().y());
  std::vector<std::vector<ui::WmfPoint>> polys;
  for (const QPolygonF& poly : path.toSubpathPolygons(t)) {
    std::vector<ui::WmfPoint> pts;
    for (const QPointF& q : poly) pts.push_back({int(std::lround(q.x())), int(std::lround(q.y()))});
    if (pts.size() >= 3) polys.push_back(std::move(pts));
  }
  return polys;
}

// The brand logo of the product pages, 6 : 1: the tube end beside the wordmark.
ui::WmfWriter BrandLogo(const QString& word, ui::TColor ink, ui::TColor foam, ui::TColor accent) {
  ui::WmfWriter w(1200, 200, 480);
  w.SetPen(ink, 0, ui::TPenStyle::Clear);
  w.SetBrush(foam);
  w.Ellipse(10, 10, 190, 190);
  w.SetBrush(accent);
  w.Ellipse(62, 62, 138, 138);
  w.SetBrush(ui::clWhite);
  w.Ellipse(76, 76, 124, 124);
  w.SetBrush(ink);
  w.PolyPolygon(Outline(word, QRectF(215, 45, 760, 110), true));
  return w;
}

// The program's own badge at the top right of every page, 3 : 1.
ui::WmfWriter Badge() {
  ui::WmfWriter w(600, 200, 480);
  w.SetPen(ui::RGBColor(20, 52, 96), 6);
  w.SetBrush(ui::clWhite);
  w.RoundRect(4, 4, 596, 196, 60, 60);
  w.SetPen(ui::RGBColor(20, 52, 96), 0, ui::TPenStyle::Clear);
  w.SetBrush(ui::RGBColor(240, 160, 20));
  w.Rectangle(40, 150, 560, 162);
  w.SetBrush(ui::RGBColor(20, 52, 96));
  w.PolyPolygon(Outline("VORN 2001", QRectF(40, 36, 520, 100), true));
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorn_product_pictures <picture folder>\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  bool ok = true;
  auto jpeg = [&](const QImage& img, const std::string& name) {
    ok = WriteJpeg(img, (dir / name).string(), 88) && ok;
  };
  for (const auto& [pal, suffix] : {std::pair{&Tevralon, ""}, std::pair{&Simbrex, "C"}}) {
    const std::string s = suffix;
    jpeg(ProductLine(*pal), "C1_1" + s + ".jpg");
    for (int n = 1; n <= 6; ++n) jpeg(Application(n, *pal), "C2_" + std::to_string(n) + s + ".jpg");
    jpeg(HotRiser(*pal), "C5_2" + s + ".jpg");
  }
  jpeg(ClosedCells(), "C3_1.jpg");
  jpeg(DryPipe(Tevralon), "C3_2.jpg");
  jpeg(BoilerRoom(Tevralon), "C5_1.jpg");
  jpeg(Chiller(1, Tevralon), "C6_1.jpg");
  jpeg(Chiller(2, Tevralon), "C6_2.jpg");
  jpeg(Condensation(Tevralon), "C6_3.jpg");
  jpeg(Isotherms(), "C6_4.jpg");
  for (int n = 1; n <= 10; ++n) jpeg(Installation(n, Tevralon), "WW_B" + std::to_string(n) + ".jpg");
  jpeg(DistributionMap(), "C_Map.jpg");

  auto wmf = [&](const ui::WmfWriter& w, const char* name) { ok = w.SaveToFile((dir / name).string()) && ok; };
  wmf(Badge(), "QULB.WMF");
  wmf(BrandLogo("TEVRALON", ui::RGBColor(20, 52, 96), ui::RGBColor(40, 44, 52), ui::RGBColor(240, 160, 20)),
      "TEVRALON.WMF");
  wmf(BrandLogo("SIMBREX", ui::RGBColor(26, 64, 42), ui::RGBColor(46, 74, 54), ui::RGBColor(232, 124, 30)),
      "SIMBREX.WMF");
  if (!ok) std::fprintf(stderr, "vorn_product_pictures: a picture could not be written\n");
  return ok ? 0 : 1;
}
