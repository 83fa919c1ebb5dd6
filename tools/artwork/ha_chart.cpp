// The appendix's chart of the outer surface coefficient of air, QULgraph/ha.jpg: h against the
// temperature difference between surface and air for the seven surface shapes of the ASTM C680
// convection formula, and the radiation part for a painted surface. Every point comes from the
// engine's own routines, so the chart and the calculation agree.
//
//   vorn_ha_chart <picture folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/engine/engine.h"
#include "tools/artwork/picture_files.h"

namespace {

constexpr int kWidth = 780, kHeight = 520;
constexpr int kLeft = 80, kTop = 30, kRight = 600, kBottom = 450;
constexpr double kMaxDeltaT = 60.0, kMaxH = 12.0;
// Surfaces colder than the air are drawn to 30 K below it (-10 °C), as far as chilled lines go.
constexpr double kMaxCoolerDeltaT = 30.0;
constexpr double kAirC = 20.0, kPipeMM = 100.0, kEmittance = 0.9;

int X(double dT) { return kLeft + int(std::lround((kRight - kLeft) * dT / kMaxDeltaT)); }
int Y(double h) { return kBottom - int(std::lround((kBottom - kTop) * h / kMaxH)); }

// Convection alone, in W/m².K: the surface coefficient with an emittance of 0. The first
// three shapes are read on a pipe of 100 mm, the plates as a flat surface.
double Convection(int Shape, double dT) {
  TParamTexts params;
  params.Wind = "0";
  params.EmNoJacket = "0";
  SetParamSource(&params);
  UnitSystem = 2;
  CoefMethod = 2;
  EmittanceChoice = 1;
  SurfaceShape = std::uint16_t(Shape);
  const bool cooler = Shape == 5 || Shape == 6;
  const long double D = Shape <= 1 ? kPipeMM : 99999.0L;
  const long double Ts = cooler ? kAirC - dT : kAirC + dT;
  const long double h = CalcSurfaceCoef(0.0L, D, Ts, kAirC);
  SetParamSource(nullptr);
  return double(h);
}

double Radiation(double dT) { return double(CalcRadCoef(kEmittance, kAirC, kAirC + dT)); }

const QColor kShapeColours[7] = {QColor(0, 0, 200),   QColor(0, 140, 0),   QColor(200, 0, 0),  QColor(150, 0, 150),
                                 QColor(0, 140, 150), QColor(200, 110, 0), QColor(90, 90, 90)};

QImage DrawChart() {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  p.setFont(font);

  QPen grid(QColor(215, 215, 215), 1);
  p.setPen(grid);
  for (int t = 0; t <= 60; t += 5) p.drawLine(X(t), kTop, X(t), kBottom);
  for (int h = 0; h <= 12; ++h) p.drawLine(kLeft, Y(h), kRight, Y(h));
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(kLeft, kTop, kRight - kLeft, kBottom - kTop);
  p.setPen(Qt::black);
  for (int t = 0; t <= 60; t += 10)
    p.drawText(QRect(X(t) - 20, kBottom + 4, 40, 18), Qt::AlignCenter, QString::number(t));
  for (int h = 0; h <= 12; h += 2)
    p.drawText(QRect(kLeft - 44, Y(h) - 9, 38, 18), Qt::AlignRight | Qt::AlignVCenter, QString::number(h));
  p.drawText(QRect(kLeft, kBottom + 24, kRight - kLeft, 20), Qt::AlignCenter,
             QString::fromUtf8("\u0394T = |Ts \u2212 Ta|, K"));
  p.save();
  p.translate(20, (kTop + kBottom) / 2);
  p.rotate(-90);
  p.drawText(QRect(-150, -10, 300, 20), Qt::AlignCenter, QString::fromUtf8("h, W/(m\u00b2\u00b7K)"));
  p.restore();

  auto curve = [&](auto value, const QPen& pen, double maxDeltaT) {
    QPainterPath path;
    for (int i = 0; i <= 120; ++i) {
      const double dT = 0.5 + (maxDeltaT - 0.5) * i / 120.0;
      const QPointF pt(kLeft + (kRight - kLeft) * dT / kMaxDeltaT, kBottom - (kBottom - kTop) * value(dT) / kMaxH);
      if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    p.setPen(pen);
    p.drawPath(path);
  };
  for (int s = 0; s <= 6; ++s) {
    const double maxDeltaT = s == 5 || s == 6 ? kMaxCoolerDeltaT : kMaxDeltaT;
    curve([s](double dT) { return Convection(s, dT); }, QPen(kShapeColours[s], 2.5), maxDeltaT);
  }
  QPen dashed(Qt::black, 2.5, Qt::DashLine);
  curve(Radiation, dashed, kMaxDeltaT);

  // The key: the shape numbers the page text explains, and the radiation line.
  const int keyX = kRight + 24;
  for (int s = 0; s <= 6; ++s) {
    const int y = kTop + 20 + 30 * s;
    p.setPen(QPen(kShapeColours[s], 3));
    p.drawLine(keyX, y, keyX + 40, y);
    p.setPen(Qt::black);
    p.drawText(keyX + 50, y + 5, QString::number(s + 1));
  }
  const int ry = kTop + 20 + 30 * 7;
  p.setPen(dashed);
  p.drawLine(keyX, ry, keyX + 40, ry);
  p.setPen(Qt::black);
  p.drawText(keyX + 50, ry + 5, "R");
  p.drawText(keyX, ry + 40, QString::fromUtf8("Ta = 20 \u00b0C"));
  p.drawText(keyX, ry + 60, "V = 0");
  p.drawText(keyX, ry + 80, "D = 100 mm (1, 2)");
  p.drawText(keyX, ry + 100, QString::fromUtf8("R: \u03b5 = 0.9"));
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorn_ha_chart <picture folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  std::filesystem::create_directories(argv[1]);
  const std::string path = (std::filesystem::path(argv[1]) / "ha.jpg").string();
  if (!WriteJpeg(DrawChart(), path, 92)) {
    std::fprintf(stderr, "vorn_ha_chart: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
