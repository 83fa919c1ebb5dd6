// vorn_main_bar_pictures: the menu's quit picture (QULgraph/QUL.WMF) and the pictures of the
// main bar's dialog and calculator buttons (the forms folder), drawn at build time.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/wmf_writer.h"

namespace {

const QColor kInk(20, 52, 96);
const QColor kAccent(240, 160, 20);
const QColor kInsulation(150, 196, 214);
const QColor kSteel(112, 118, 126);

// The quit picture: a run of insulated pipe that ends at an open door with an arrow leaving
// through it, 10 : 1 as the description area draws it. No words: every edition shows it.
bool WriteQuitPicture(const std::string& path) {
  ui::WmfWriter w(600, 60);
  const ui::TColor ink = ui::RGBColor(20, 52, 96), steel = ui::RGBColor(112, 118, 126),
                   insulation = ui::RGBColor(150, 196, 214), jacket = ui::RGBColor(210, 214, 218),
                   accent = ui::RGBColor(240, 160, 20), water = ui::RGBColor(40, 110, 190);
  w.SetPen(ui::clWhite, 0, ui::TPenStyle::Clear);
  w.SetBrush(ui::clWhite);
  w.Rectangle(0, 0, 600, 60);
  // The pipe run: jacket, insulation, steel wall and the water core, cut back in steps.
  struct Layer {
    int halfHeight, end;
    ui::TColor colour;
  } layers[] = {{20, 360, jacket}, {17, 420, insulation}, {9, 470, steel}, {6, 490, water}};
  for (const Layer& l : layers) {
    w.SetPen(ink, 0);
    w.SetBrush(l.colour);
    w.Rectangle(10, 30 - l.halfHeight, l.end, 30 + l.halfHeight);
  }
  // Its end face: the section rings.
  for (const Layer& l : layers) {
    w.SetBrush(l.colour);
    w.Ellipse(l.end - 8, 30 - l.halfHeight, l.end + 8, 30 + l.halfHeight);
  }
  w.SetPen(accent, 2);
  for (int x = 40; x < 340; x += 60) {
    w.MoveTo(x, 12);
    w.LineTo(x, 48);
  }
  // The door and the way out.
  w.SetPen(ink, 0);
  w.SetBrush(ui::RGBColor(226, 232, 239));
  w.Rectangle(540, 4, 580, 56);
  w.SetBrush(ink);
  w.Polygon({{540, 4}, {556, 10}, {556, 60}, {540, 56}});
  w.SetPen(accent, 0);
  w.SetBrush(accent);
  w.Polygon({{500, 26}, {560, 26}, {560, 18}, {576, 30}, {560, 42}, {560, 34}, {500, 34}});
  return w.SaveToFile(path);
}

QImage NewGlyph(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(QColor(240, 240, 240));
  return img;
}

QPainter& Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  return p;
}

// Parameters: a table with a pencil.
QImage DrawConfigGlyph() {
  QImage img = NewGlyph(32, 32);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(3, 4, 20, 24);
  for (int y = 10; y < 28; y += 6) p.drawLine(3, y, 23, y);
  p.drawLine(10, 4, 10, 28);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawPolygon(QPolygonF{QPointF(28, 8), QPointF(31, 11), QPointF(18, 24), QPointF(15, 21)});
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF{QPointF(15, 21), QPointF(18, 24), QPointF(13, 26)});
  return img;
}

// k value: a rising conductivity line over a temperature axis.
QImage DrawKGlyph() {
  QImage img = NewGlyph(32, 32);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(5, 4, 5, 27);
  p.drawLine(5, 27, 29, 27);
  p.setPen(QPen(QColor(200, 40, 40), 2));
  p.drawLine(7, 23, 28, 9);
  p.setPen(QPen(kInk, 1));
  QFont f("Times New Roman");
  f.setPixelSize(14);
  f.setItalic(true);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(8, 2, 14, 14), Qt::AlignCenter, "k");
  return img;
}

// Insulation sizes: a pipe section with its insulation ring and a dimension arrow.
QImage DrawSizeGlyph() {
  QImage img = NewGlyph(32, 32);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kInsulation);
  p.drawEllipse(QPointF(14, 16), 12, 12);
  p.setBrush(kSteel);
  p.drawEllipse(QPointF(14, 16), 6, 6);
  p.setPen(QPen(kAccent, 2));
  p.drawLine(QPointF(20, 16), QPointF(30, 16));
  p.setBrush(kAccent);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF{QPointF(20, 16), QPointF(24, 13), QPointF(24, 19)});
  p.drawPolygon(QPolygonF{QPointF(30, 16), QPointF(26, 13), QPointF(26, 19)});
  return img;
}

// Insulation cost: a pipe length with a price tag.
QImage DrawCostGlyph() {
  QImage img = NewGlyph(32, 32);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kInsulation);
  p.drawRect(2, 18, 26, 10);
  p.setBrush(kAccent);
  p.drawPolygon(QPolygonF{QPointF(10, 3), QPointF(26, 3), QPointF(26, 15), QPointF(10, 15), QPointF(5, 9)});
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(9, 9), 1.5, 1.5);
  QFont f("Liberation Sans");
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRect(11, 3, 15, 12), Qt::AlignCenter, "$");
  return img;
}

// The system calculator: keys under a display.
QImage DrawCalculatorGlyph() {
  QImage img = NewGlyph(32, 32);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(190, 196, 204));
  p.drawRoundedRect(QRectF(6, 2, 20, 28), 2, 2);
  p.setBrush(QColor(200, 230, 200));
  p.drawRect(9, 5, 14, 6);
  p.setBrush(Qt::white);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(9 + c * 5, 14 + r * 5, 3, 3);
  return img;
}

bool WriteBmp(const QImage& image, const std::filesystem::path& path) {
  return image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path.string()), "BMP");
}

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
  bool ok = WriteQuitPicture((pictures / "QUL.WMF").string());
  const struct {
    QImage (*draw)();
    const char* file;
  } glyphs[] = {{DrawConfigGlyph, "ConfigBitBtn.bmp"},   {DrawKGlyph, "kCalcBitBtn.bmp"},
                {DrawSizeGlyph, "InsuSizeBitBtn.bmp"},   {DrawCostGlyph, "InsCostBitBtn.bmp"},
                {DrawCalculatorGlyph, "CalcBitBtn.bmp"}};
  for (const auto& g : glyphs)
    if (!WriteBmp(g.draw(), forms / g.file)) {
      std::fprintf(stderr, "cannot write %s\n", g.file);
      ok = false;
    }
  return ok ? 0 : 1;
}
