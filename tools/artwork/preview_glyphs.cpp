// The button pictures of the preview window: a printer for Print, a cross for Close.
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <filesystem>

#include "tools/artwork/picture_files.h"

namespace {

const QColor kInk(20, 52, 96);
const QColor kPaper(255, 255, 255);
const QColor kAccent(240, 160, 20);

QImage NewGlyph(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(QColor(240, 240, 240));  // the button face
  return img;
}

// A printer with a sheet coming out of it.
QImage DrawPrintGlyph() {
  QImage img = NewGlyph(28, 28);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(8.5, 2.5, 11, 9));  // the sheet going in
  p.setBrush(QColor(150, 160, 175));
  p.drawRoundedRect(QRectF(2.5, 10.5, 23, 10), 2, 2);  // the body
  p.setBrush(kAccent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(21.5, 13.5), 1.3, 1.3);  // the lamp
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(7.5, 16.5, 13, 9));  // the printed sheet
  for (double y = 19.5; y < 25; y += 2) p.drawLine(QPointF(9.5, y), QPointF(18.5, y));
  return img;
}

// A bold cross.
QImage DrawCloseGlyph() {
  QImage img = NewGlyph(18, 18);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(190, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(14, 14));
  p.drawLine(QPointF(14, 4), QPointF(4, 14));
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
  bool ok = true;
  const struct {
    QImage (*draw)();
    const char* file;
  } glyphs[] = {{DrawPrintGlyph, "PvwPrintBitBtn.bmp"}, {DrawCloseGlyph, "PvwCloseBitBtn.bmp"}};
  for (const auto& g : glyphs)
    if (!WriteBmp(g.draw(), (forms / g.file).string())) {
      std::fprintf(stderr, "cannot write %s\n", g.file);
      ok = false;
    }
  return ok ? 0 : 1;
}
