// The logo metafiles: the wordmark as filled glyph outlines (so a page draws it the same
// with any fonts installed) beside the pipe-section emblem.
#include "tools/artwork/logos.h"

#include <QFont>
#include <QPainterPath>
#include <QTransform>

#include <filesystem>
#include <vector>

#include "platform/wmf_writer.h"

namespace {

struct LogoBrand {
  const char* Name;
  ui::TColor Word;        // the wordmark on white paper
  ui::TColor Insulation;  // the emblem's insulation ring
  ui::TColor Accent;      // the emblem's core and the underline
  ui::TColor Watermark;   // the tile: light enough to sit behind a graph
};

constexpr LogoBrand kTevralon{"TEVRALON", ui::RGBColor(20, 52, 96), ui::RGBColor(150, 196, 214),
                              ui::RGBColor(240, 160, 20), ui::RGBColor(226, 232, 239)};
constexpr LogoBrand kSimbrex{"SIMBREX", ui::RGBColor(26, 64, 42), ui::RGBColor(180, 204, 130),
                             ui::RGBColor(232, 124, 30), ui::RGBColor(228, 234, 224)};

// The wordmark's outline fitted into the box (x, y, w, h), optionally turned to read upwards.
std::vector<std::vector<ui::WmfPoint>> WordOutline(const char* word, QRectF box, bool upright) {
  QFont f("Liberation Sans");
  f.setPixelSize(200);
  f.setBold(true);
  f.setLetterSpacing(QFont::PercentageSpacing, 104);
  QPainterPath path;
  path.addText(0, 0, f, QString::fromLatin1(word));
  QTransform turn;
  if (upright) turn.rotate(-90);
  path = turn.map(path);
  const QRectF r = path.boundingRect();
  const double scale = std::min(box.width() / r.width(), box.height() / r.height());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-r.center().x(), -r.center().y());
  std::vector<std::vector<ui::WmfPoint>> polygons;
  for (const QPolygonF& poly : path.toSubpathPolygons(fit)) {
    std::vector<ui::WmfPoint> pts;
    for (const QPointF& p : poly) pts.push_back({int(std::lround(p.x())), int(std::lround(p.y()))});
    if (pts.size() >= 3) polygons.push_back(std::move(pts));
  }
  return polygons;
}

void Disc(ui::WmfWriter& w, int cx, int cy, int r, ui::TColor c) {
  w.SetPen(c, 0, ui::TPenStyle::Clear);
  w.SetBrush(c);
  w.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

// Jacket, insulation, pipe wall and core, as on the splash pictures.
void Emblem(ui::WmfWriter& w, int cx, int cy, int r, const LogoBrand& b, bool faint) {
  if (faint) {
    Disc(w, cx, cy, r, b.Watermark);
    Disc(w, cx, cy, r * 70 / 100, ui::clWhite);
    Disc(w, cx, cy, r * 40 / 100, b.Watermark);
    return;
  }
  Disc(w, cx, cy, r, ui::RGBColor(150, 158, 168));
  Disc(w, cx, cy, r * 90 / 100, b.Insulation);
  Disc(w, cx, cy, r * 50 / 100, ui::RGBColor(100, 106, 116));
  Disc(w, cx, cy, r * 38 / 100, b.Accent);
}

void Word(ui::WmfWriter& w, const LogoBrand& b, QRectF box, bool upright, ui::TColor c) {
  w.SetPen(c, 0, ui::TPenStyle::Clear);
  w.SetBrush(c);
  w.PolyPolygon(WordOutline(b.Name, box, upright));
}

// Watermark tile, 5 : 1.
ui::WmfWriter Tile(const LogoBrand& b) {
  ui::WmfWriter w(1000, 200, 480);
  Emblem(w, 100, 100, 70, b, true);
  Word(w, b, QRectF(200, 40, 760, 120), false, b.Watermark);
  return w;
}

// Corner logo of the portrait and preview pages, about 6.7 : 1.
ui::WmfWriter Corner(const LogoBrand& b) {
  ui::WmfWriter w(1000, 150, 480);
  Emblem(w, 75, 75, 66, b, false);
  Word(w, b, QRectF(165, 22, 800, 92), false, b.Word);
  w.SetPen(b.Accent, 0, ui::TPenStyle::Clear);
  w.SetBrush(b.Accent);
  w.Rectangle(165, 126, 965, 136);
  return w;
}

// Upright strip of the landscape pages, 1 : 8, reading from the bottom up.
ui::WmfWriter Strip(const LogoBrand& b) {
  ui::WmfWriter w(150, 1200, 480);
  Emblem(w, 75, 1120, 62, b, false);
  Word(w, b, QRectF(25, 30, 100, 1000), true, b.Word);
  return w;
}

}  // namespace

bool WriteLogoMetafiles(const std::string& folder) {
  const std::filesystem::path dir(folder);
  bool ok = true;
  auto save = [&](const ui::WmfWriter& w, const char* name) {
    ok = w.SaveToFile((dir / name).string()) && ok;
  };
  save(Tile(kTevralon), "LogoBgdImage.wmf");
  save(Corner(kTevralon), "LogopImage.wmf");
  save(Strip(kTevralon), "LogoImage.wmf");
  save(Tile(kSimbrex), "Logo2BgdImage.wmf");
  save(Corner(kSimbrex), "Logop2Image.wmf");
  save(Strip(kSimbrex), "Logo2Image.wmf");
  return ok;
}
