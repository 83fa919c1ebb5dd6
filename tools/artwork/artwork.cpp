// Draws the calculator's own artwork at build time: the two splash pictures, the two menu
// backgrounds and the menu button face into the picture folder, and the start button, the two
// brands' corner marks of the main bar and the six logo metafiles that the main window loads
// from the forms folder.
//
//   vorn_artwork <picture folder> <forms folder>
//
// Everything is drawn from geometry here (pipes with their insulation layers, isotherms, the
// two wordmarks); no outside picture is read.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>


#include "tools/artwork/kgraph.h"
#include "tools/artwork/picture_files.h"
#include "tools/artwork/logos.h"

namespace {

// One edition's palette.
struct Brand {
  QString Name;      // the wordmark
  QColor DeepTop, DeepBottom;  // dark background
  QColor Accent;     // the "2001" and highlights
  QColor Insulation; // the insulation layer
  QColor Light;      // the light menu background
  QColor Grid;       // faint grid lines on the light background
};

const Brand Tevralon{"TEVRALON", QColor(9, 24, 44), QColor(20, 52, 86), QColor(255, 176, 32),
                     QColor(150, 196, 214), QColor(232, 238, 243), QColor(210, 221, 231)};
const Brand Simbrex{"SIMBREX", QColor(14, 24, 18), QColor(30, 54, 40), QColor(242, 140, 40),
                    QColor(196, 214, 150), QColor(238, 240, 233), QColor(220, 225, 212)};

QImage NewImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(Qt::white);
  return img;
}

QFont WordFont(int pixels, bool bold = true) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setLetterSpacing(QFont::PercentageSpacing, 104);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void FillGradientBackground(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void DrawGrid(QPainter& p, const QRect& r, int step, const QColor& c) {
  p.save();
  p.setPen(QPen(c, 1));
  for (int x = r.left(); x <= r.right(); x += step) p.drawLine(x, r.top(), x, r.bottom());
  for (int y = r.top(); y <= r.bottom(); y += step) p.drawLine(r.left(), y, r.right(), y);
  p.restore();
}

// The emblem beside the wordmark: a pipe cross-section (bore, wall, insulation, jacket).
void DrawEmblem(QPainter& p, QPointF c, double r, const Brand& b, bool onDark) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(onDark ? QColor(230, 234, 238) : QColor(120, 128, 138));
  p.drawEllipse(c, r, r);
  p.setBrush(b.Insulation);
  p.drawEllipse(c, r * 0.9, r * 0.9);
  p.setBrush(QColor(110, 116, 124));
  p.drawEllipse(c, r * 0.5, r * 0.5);
  p.setBrush(b.Accent);
  p.drawEllipse(c, r * 0.38, r * 0.38);
  p.restore();
}

// Wordmark with the year; returns the right end of the drawn text.
double DrawWordmark(QPainter& p, QPointF baseLeft, int px, const Brand& b, const QColor& word,
                    bool withYear) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f = WordFont(px);
  p.setFont(f);
  p.setPen(word);
  p.drawText(baseLeft, b.Name);
  double x = baseLeft.x() + QFontMetricsF(f).horizontalAdvance(b.Name);
  if (withYear) {
    QFont y = WordFont(int(px * 0.62), false);
    p.setFont(y);
    p.setPen(b.Accent);
    p.drawText(QPointF(x + px * 0.22, baseLeft.y()), "2001");
    x += px * 0.22 + QFontMetricsF(y).horizontalAdvance("2001");
  }
  p.restore();
  return x;
}

QColor Shade(const QColor& c, double factor) {
  return QColor(std::clamp(int(c.red() * factor), 0, 255), std::clamp(int(c.green() * factor), 0, 255),
                std::clamp(int(c.blue() * factor), 0, 255));
}

// Isotherm colour from the pipe (hot, t = 0) to the outer surface (cool, t = 1).
QColor IsothermColour(double t) {
  const QColor hot(214, 62, 40), mid(246, 190, 60), cool(70, 150, 210);
  auto mix = [](const QColor& a, const QColor& b, double s) {
    return QColor(int(a.red() + (b.red() - a.red()) * s), int(a.green() + (b.green() - a.green()) * s),
                  int(a.blue() + (b.blue() - a.blue()) * s));
  };
  return t < 0.5 ? mix(hot, mid, t * 2) : mix(mid, cool, (t - 0.5) * 2);
}

// One layer of a cut-away pipe seen obliquely from the right: the silhouette of a cylinder
// from xs to xe (the hull of its two end ellipses), shaded, and its cut face at xe.
struct Layer {
  double Radius;
  double End;      // x of the cut face
  QColor Colour;
  bool Isotherms;  // draw temperature rings on the cut face
};

constexpr double kEllipse = 0.34;  // horizontal half-axis of an end face per radius

void DrawCylinderBody(QPainter& p, double xs, double xe, double cy, double r, const QColor& c) {
  QPainterPath body;
  body.addRect(QRectF(xs, cy - r, xe - xs, 2 * r));
  body.addEllipse(QPointF(xs, cy), r * kEllipse, r);
  body.setFillRule(Qt::WindingFill);
  QLinearGradient g(0, cy - r, 0, cy + r);
  g.setColorAt(0.0, Shade(c, 0.70));
  g.setColorAt(0.28, Shade(c, 1.18));
  g.setColorAt(0.45, c);
  g.setColorAt(1.0, Shade(c, 0.42));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(body.simplified());
}

void DrawCutAwayPipe(QPainter& p, double x0, double cy, const std::vector<Layer>& layers,
                     const QColor& water) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  double xs = x0;
  for (size_t i = 0; i < layers.size(); ++i) {
    const Layer& L = layers[i];
    DrawCylinderBody(p, xs, L.End, cy, L.Radius, L.Colour);
    // The cut face: an ellipse in a lighter, flat tone of the material.
    p.setPen(QPen(Shade(L.Colour, 0.55), 1.2));
    p.setBrush(Shade(L.Colour, 1.12));
    p.drawEllipse(QPointF(L.End, cy), L.Radius * kEllipse, L.Radius);
    double inner = i + 1 < layers.size() ? layers[i + 1].Radius : L.Radius * 0.8;
    if (L.Isotherms) {
      const int rings = 6;
      for (int k = 1; k <= rings; ++k) {
        double t = double(k) / (rings + 1);
        double rr = inner + (L.Radius - inner) * t;
        QPen pen(IsothermColour(t), 1.6);
        pen.setDashPattern({5, 3});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(L.End, cy), rr * kEllipse, rr);
      }
    }
    xs = L.End;
  }
  // The bore: water seen at the pipe's open end.
  const Layer& last = layers.back();
  double bore = last.Radius * 0.8;
  QRadialGradient g(QPointF(last.End, cy), bore);
  g.setColorAt(0, Shade(water, 1.3));
  g.setColorAt(1, Shade(water, 0.7));
  p.setPen(QPen(Shade(last.Colour, 0.5), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(last.End, cy), bore * kEllipse, bore);
  p.restore();
}

// A dimension line with arrow heads and a label, as on an engineering drawing.
void DrawDimension(QPainter& p, QPointF a, QPointF b, const QString& label, const QColor& c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(c, 1.2));
  p.drawLine(a, b);
  QPointF d = b - a;
  double len = std::hypot(d.x(), d.y());
  if (len > 0) {
    QPointF u = d / len, n(-u.y(), u.x());
    auto head = [&](QPointF tip, QPointF dir) {
      QPolygonF tri{tip, tip - dir * 9 + n * 3.5, tip - dir * 9 - n * 3.5};
      p.setBrush(c);
      p.drawPolygon(tri);
    };
    head(b, u);
    head(a, -u);
  }
  QFont f = WordFont(15, false);
  f.setItalic(true);
  p.setFont(f);
  p.drawText((a + b) / 2 + QPointF(8, 5), label);
  p.restore();
}

// A small temperature profile through the wall: flat in the water and the steel, falling
// logarithmically through the insulation, a thin step at the jacket.
void DrawProfileGraph(QPainter& p, const QRectF& r, const Brand& b, const QColor& ink) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Shade(ink, 0.7), 1));
  DrawGrid(p, r.toRect(), 20, QColor(ink.red(), ink.green(), ink.blue(), 40));
  p.setPen(QPen(ink, 1.4));
  p.drawLine(r.bottomLeft(), r.topLeft());
  p.drawLine(r.bottomLeft(), r.bottomRight());
  QPainterPath curve;
  const double ri = 0.22, ro = 0.86;
  for (int i = 0; i <= 100; ++i) {
    double x = i / 100.0;
    double t;
    if (x < ri) t = 0.92;
    else if (x < ro) t = 0.92 - 0.74 * std::log(x / ri) / std::log(ro / ri);
    else t = 0.18 - 0.04 * (x - ro) / (1 - ro);
    QPointF pt(r.left() + x * r.width(), r.bottom() - t * r.height());
    if (i == 0) curve.moveTo(pt); else curve.lineTo(pt);
  }
  p.setPen(QPen(b.Accent, 2.6));
  p.drawPath(curve);
  QPen dash(Shade(ink, 0.8), 1);
  dash.setDashPattern({4, 4});
  p.setPen(dash);
  for (double x : {ri, ro})
    p.drawLine(QPointF(r.left() + x * r.width(), r.top()), QPointF(r.left() + x * r.width(), r.bottom()));
  QFont f = WordFont(14, false);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(QPointF(r.left() - 14, r.top() + 4), "T");
  p.drawText(QPointF(r.right() - 6, r.bottom() + 18), "r");
  p.restore();
}

// Faint concentric isotherms spreading from a point, for the light backgrounds.
void DrawIsothermField(QPainter& p, QPointF c, double r0, double step, int n, const QColor& col) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < n; ++i) {
    QColor k = col;
    k.setAlpha(std::max(10, 90 - i * 8));
    QPen pen(k, 1.4);
    pen.setDashPattern({8, 5});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    double r = r0 + i * step;
    p.drawEllipse(c, r, r);
  }
  p.restore();
}

// ---------------------------------------------------------------------------------------------
// The pictures.

QImage DrawTevralonSplash() {
  const Brand& b = Tevralon;
  QImage img = NewImage(1024, 768);
  QPainter p(&img);
  FillGradientBackground(p, img.rect(), b.DeepTop, b.DeepBottom);
  DrawGrid(p, img.rect(), 32, QColor(255, 255, 255, 14));
  QRadialGradient glow(QPointF(430, 460), 420);
  glow.setColorAt(0, QColor(80, 150, 210, 70));
  glow.setColorAt(1, QColor(80, 150, 210, 0));
  p.fillRect(img.rect(), glow);

  DrawEmblem(p, QPointF(104, 132), 42, b, true);
  double right = DrawWordmark(p, QPointF(166, 166), 92, b, QColor(244, 247, 250), true);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(166, 186, right - 166, 3), b.Accent);
  // The tagline below the rule is the program's, in the edition's language.

  std::vector<Layer> layers{
      {132, 330, QColor(196, 202, 208), false},  // aluminium jacket
      {122, 500, b.Insulation, true},            // insulation
      {58, 640, QColor(128, 134, 142), false},   // steel pipe
  };
  DrawCutAwayPipe(p, -60, 470, layers, QColor(40, 110, 190));
  // Insulation thickness, with extension lines from the cut face.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 220, 140, 160), 1));
  p.drawLine(QPointF(520, 470 - 122), QPointF(586, 470 - 122));
  p.drawLine(QPointF(600, 470 - 58), QPointF(586, 470 - 58));
  DrawDimension(p, QPointF(580, 470 - 58), QPointF(580, 470 - 122), "t", QColor(255, 220, 140));
  DrawDimension(p, QPointF(700, 470 - 58), QPointF(700, 470 + 58), "D", QColor(220, 230, 240));
  DrawProfileGraph(p, QRectF(780, 330, 200, 150), b, QColor(200, 214, 230));
  return img;
}

QImage DrawSimbrexSplash() {
  const Brand& b = Simbrex;
  QImage img = NewImage(1024, 768);
  QPainter p(&img);
  FillGradientBackground(p, img.rect(), b.DeepTop, b.DeepBottom);
  DrawGrid(p, img.rect(), 24, QColor(255, 255, 255, 12));
  p.setRenderHint(QPainter::Antialiasing);

  // A large cross-section with the heat field around it.
  const QPointF c(690, 450);
  for (int i = 0; i < 9; ++i) {
    QPen pen(QColor(120, 190, 150, 150 - i * 15), 1.3);
    pen.setDashPattern({6, 4});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    double r = 200 + i * 26;
    p.drawEllipse(c, r, r);
  }
  p.setPen(Qt::NoPen);
  QRadialGradient jacket(c - QPointF(50, 60), 260);
  jacket.setColorAt(0, QColor(236, 238, 240));
  jacket.setColorAt(1, QColor(120, 126, 132));
  p.setBrush(jacket);
  p.drawEllipse(c, 188, 188);
  p.setBrush(b.Insulation);
  p.drawEllipse(c, 178, 178);
  for (int k = 1; k <= 7; ++k) {
    double t = k / 8.0;
    double r = 86 + (178 - 86) * t;
    QPen pen(IsothermColour(t), 2);
    pen.setDashPattern({5, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(118, 124, 132));
  p.drawEllipse(c, 86, 86);
  QRadialGradient water(c, 72);
  water.setColorAt(0, QColor(90, 170, 230));
  water.setColorAt(1, QColor(30, 90, 160));
  p.setBrush(water);
  p.drawEllipse(c, 72, 72);
  // Radial heat-flow arrows.
  p.setPen(QPen(b.Accent, 2.4));
  for (int a = 0; a < 8; ++a) {
    double ang = a * M_PI / 4 + M_PI / 8;
    QPointF u(std::cos(ang), std::sin(ang));
    QPointF s = c + u * 200, e = c + u * 250;
    p.drawLine(s, e);
    QPointF n(-u.y(), u.x());
    p.setBrush(b.Accent);
    p.drawPolygon(QPolygonF{e + u * 8, e + n * 5, e - n * 5});
  }

  // The wordmark where the first brand's stands, so that the program's tagline below the rule
  // stands in the same place on both.
  DrawEmblem(p, QPointF(104, 132), 40, b, true);
  double right = DrawWordmark(p, QPointF(166, 166), 92, b, QColor(244, 246, 240), true);
  p.fillRect(QRectF(166, 186, right - 166, 3), b.Accent);
  DrawDimension(p, QPointF(c.x() - 86, c.y()), QPointF(c.x() - 178, c.y()), "t",
                QColor(255, 226, 170));
  return img;
}

QImage DrawMenuBackground(const Brand& b) {
  QImage img = NewImage(1024, 768);
  QPainter p(&img);
  const int header = 140;
  p.fillRect(img.rect(), b.Light);
  DrawGrid(p, QRect(0, header, 1024, 768 - header), 16, b.Grid);
  DrawGrid(p, QRect(0, header, 1024, 768 - header), 80, Shade(b.Grid, 0.93));
  DrawIsothermField(p, QPointF(1010, 760), 60, 46, 14, Shade(b.DeepBottom, 1.6));
  FillGradientBackground(p, QRect(0, 0, 1024, header), b.DeepTop, b.DeepBottom);
  DrawGrid(p, QRect(0, 0, 1024, header), 20, QColor(255, 255, 255, 12));
  p.fillRect(QRect(0, header, 1024, 4), b.Accent);
  DrawEmblem(p, QPointF(62, 70), 36, b, true);
  DrawWordmark(p, QPointF(116, 96), 64, b, QColor(244, 247, 250), true);
  // A thin pipe run along the bottom edge, below the description area.
  std::vector<Layer> layers{{16, 700, QColor(196, 202, 208), false},
                            {14, 860, b.Insulation, true},
                            {7, 960, QColor(128, 134, 142), false}};
  DrawCutAwayPipe(p, 600, 742, layers, QColor(40, 110, 190));
  return img;
}

// The face of one menu button: a bevelled bar, captions are drawn over it in white and red.
QImage DrawButtonFace() {
  QImage img = NewImage(160, 40);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 40);
  g.setColorAt(0, QColor(74, 124, 178));
  g.setColorAt(0.5, QColor(40, 84, 136));
  g.setColorAt(1, QColor(22, 52, 90));
  p.fillRect(img.rect(), g);
  p.setPen(QColor(150, 190, 230));
  p.drawLine(0, 0, 159, 0);
  p.drawLine(0, 0, 0, 39);
  p.setPen(QColor(10, 26, 48));
  p.drawLine(0, 39, 159, 39);
  p.drawLine(159, 0, 159, 39);
  p.fillRect(QRect(4, 34, 152, 2), QColor(255, 176, 32, 150));
  return img;
}

// The start button: a pipe section with a start arrow, on a key colour that the image
// control makes transparent (its bottom-left pixel). Drawn without smoothing so no edge pixel
// mixes with the key colour.
QImage DrawStartButton() {
  const QColor key(255, 0, 255);
  QImage img = NewImage(64, 64);
  img.fill(key);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  auto disc = [&](int r, const QColor& c) {
    p.setBrush(c);
    p.drawEllipse(QRect(32 - r, 32 - r, 2 * r, 2 * r));
  };
  disc(30, QColor(210, 214, 218));
  disc(27, QColor(255, 176, 32));
  disc(19, QColor(112, 118, 126));
  disc(16, QColor(30, 110, 60));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon{QPoint(27, 22), QPoint(27, 42), QPoint(43, 32)});
  return img;
}

// The picture at the right end of the main bar: the brand's emblem and the year on a dark
// ground of the brand's hue.
QImage DrawBarCorner(const Brand& b, const QColor& top, const QColor& bottom) {
  QImage img = NewImage(96, 40);
  QPainter p(&img);
  FillGradientBackground(p, img.rect(), top, bottom);
  DrawEmblem(p, QPointF(20, 20), 15, b, true);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(WordFont(20, true));
  p.setPen(QColor(236, 240, 244));
  p.drawText(QPointF(42, 28), "2001");
  return img;
}

// ---------------------------------------------------------------------------------------------
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <picture folder> <forms folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path pictures = argv[1], forms = argv[2];
  std::filesystem::create_directories(pictures);
  std::filesystem::create_directories(forms);

  bool ok = true;
  auto jpeg = [&](const QImage& img, const char* name) {
    if (!WriteJpeg(img, (pictures / name).string(), 90)) {
      std::fprintf(stderr, "cannot write %s\n", name);
      ok = false;
    }
  };
  jpeg(DrawTevralonSplash(), "SplashQX1.jpg");
  jpeg(DrawSimbrexSplash(), "SplashC.jpg");
  jpeg(DrawMenuBackground(Tevralon), "MainMenu.jpg");
  jpeg(DrawMenuBackground(Simbrex), "MainMenuC.jpg");
  if (!WriteBmp(DrawButtonFace(), (pictures / "Btn.bmp").string())) ok = false;
  if (!WriteBmp(DrawStartButton(), (forms / "StartImage.bmp").string())) ok = false;
  if (!WriteBmp(DrawBarCorner(Tevralon, QColor(40, 48, 58), QColor(16, 20, 26)), (forms / "ConnerImage.bmp").string()))
    ok = false;
  if (!WriteBmp(DrawBarCorner(Simbrex, QColor(40, 58, 46), QColor(16, 26, 20)), (forms / "ConnerImageC.bmp").string()))
    ok = false;
  if (!WriteLogoMetafiles(forms.string())) ok = false;
  if (!WriteKGraphPicture(pictures.string())) ok = false;
  return ok ? 0 : 1;
}
