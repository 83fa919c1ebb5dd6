// The canvas over QPainter, with the Windows canvas's pixel rules.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "base/state_registry.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/gfx_canvas.h"

namespace ui {

bool drawingCopies = true;
VORN_STATE(drawingCopies)

bool DrawingCopies() { return drawingCopies; }

namespace {

// The measures of texts by face, size, style and text, and one font object per face, size
// and style (see TextAdvance, TextInkBounds, MakeQFont). Never destroyed: the fonts' faces
// must not be released after the application has gone.
using TFontKey = std::tuple<std::string, int, unsigned>;
struct TTextCaches {
  std::unordered_map<std::string, int> Widths;
  std::unordered_map<std::string, QRect> Bounds;
  std::unordered_map<std::string, std::pair<int, int>> InkRows;
  std::unordered_map<std::string, int> InkTops;
  std::unordered_map<std::string, int> BoxHeights;
  std::map<TFontKey, QFont> Fonts;
};
TTextCaches& TextCaches = *new TTextCaches;

std::any SaveTextCaches() { return TextCaches; }
void RestoreTextCaches(const std::any& Copy) { TextCaches = std::any_cast<const TTextCaches&>(Copy); }

}  // namespace
VORN_STATE_ENTRY("the canvas's text measures and fonts", SaveTextCaches, RestoreTextCaches)

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long p = static_cast<long long>(number) * numerator;
  long long q = denominator;
  if (q < 0) {
    p = -p;
    q = -q;
  }
  long long r = (std::llabs(p) + q / 2) / q;
  return static_cast<int>(p < 0 ? -r : r);
}

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
TColor FromQColor(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }

namespace {

QFont NewQFont(const std::string& name, int pixelHeight, unsigned style) {
  QFont f(QString::fromStdString(name));
  f.setPixelSize(std::max(1, pixelHeight));
  f.setWeight((style & fsBold) ? QFont::Bold : QFont::Normal);
  f.setStyle((style & fsItalic) ? QFont::StyleItalic : QFont::StyleNormal);
  f.setUnderline((style & fsUnderline) != 0);
  f.setStrikeOut((style & fsStrikeOut) != 0);
  // Whole-pixel advances and no kerning: a text is as wide as the sum of its characters.
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  return f;
}

// The key of a text's measure in the caches below: face, size, style and the text itself.
std::string FaceTextKey(const std::string& name, int pixelHeight, unsigned style, const std::string& text) {
  std::string key = name;
  key += '\0';
  key += std::to_string(pixelHeight);
  key += '\0';
  key += std::to_string(style);
  key += '\0';
  key += text;
  return key;
}

// A text's measure from its cache, keyed by face, size, style and text (FaceTextKey), Make()
// measuring it the first time; a cache grown to 16,384 texts starts again.
template <class TCache, class TMake>
typename TCache::mapped_type CachedMeasure(TCache& Cache, const std::string& name, int pixelHeight, unsigned style,
                                           const std::string& text, TMake&& Make) {
  std::string key = FaceTextKey(name, pixelHeight, style, text);
  if (const auto it = Cache.find(key); it != Cache.end()) return it->second;
  if (Cache.size() >= 16384) Cache.clear();
  const typename TCache::mapped_type measure = Make();
  Cache.emplace(std::move(key), measure);
  return measure;
}

}  // namespace

int TextAdvance(const std::string& name, int pixelHeight, unsigned style, const std::string& text) {
  // Every text is measured two or three times (alignment, cell, pen position; a label's size
  // at each change of font or caption): it is shaped once per face, size and style.
  return CachedMeasure(TextCaches.Widths, name, pixelHeight, style, text, [&] {
    return QFontMetrics(MakeQFont(name, pixelHeight, style)).horizontalAdvance(QString::fromStdString(text));
  });
}

QRect TextInkBounds(const std::string& name, int pixelHeight, unsigned style, const std::string& text) {
  // Texts recur from picture to picture (tick labels, captions): measured once per face.
  return CachedMeasure(TextCaches.Bounds, name, pixelHeight, style, text, [&] {
    return QFontMetrics(MakeQFont(name, pixelHeight, style)).boundingRect(QString::fromStdString(text));
  });
}

// The first row of a drawn text's ink and one past its last; -1, -1 without ink.
static std::pair<int, int> InkedRows(const QImage& Ink) {
  int top = -1, bottom = -1;
  for (int y = 0; y < Ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(Ink.constScanLine(y));
    for (int x = 0; x < Ink.width(); ++x)
      if (qAlpha(line[x]) > 96) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  }
  return {top, top < 0 ? -1 : bottom + 1};
}

std::pair<int, int> TextInkRows(const std::string& name, int pixelHeight, unsigned style, const std::string& text) {
  // A control's caption is measured at each placing of its panel: drawn once per face.
  return CachedMeasure(TextCaches.InkRows, name, pixelHeight, style, text, [&] {
    const QFont qfont = MakeQFont(name, pixelHeight, style);
    const QFontMetrics fm(qfont);
    // Drawn as a control draws it, faces that stand in for missing glyphs included (the metrics
    // of the font alone leave out their marks above and below the line).
    // The line stands where a label puts it, from the top of its box: the faces it takes set it.
    const int pad = fm.height(), advance = TextAdvance(name, pixelHeight, style, text);
    QImage ink(advance + 2 * pad, fm.height() + 3 * pad, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
      QPainter p(&ink);
      p.setFont(qfont);
      p.setPen(Qt::black);
      p.drawText(QRect(pad, pad, advance, fm.height() + pad),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, QString::fromStdString(text));
    }
    const auto [top, end] = InkedRows(ink);
    return top < 0 ? std::pair{0, 0} : std::pair{top - pad, end - pad};
  });
}

int TextInkTop(const std::string& name, int pixelHeight, unsigned style, const std::string& text) {
  return CachedMeasure(TextCaches.InkTops, name, pixelHeight, style, text, [&] {
    // Drawn as TextOut draws it, faces that stand in for missing glyphs included: their marks
    // above the line are in no font's metrics.
    const QFont font = MakeQFont(name, pixelHeight, style);
    const QFontMetrics fm(font);
    const QString s = QString::fromStdString(text);
    const int pad = fm.height();
    QImage ink(std::max(1, fm.horizontalAdvance(s)) + 2 * pad, fm.height() + 2 * pad, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
      QPainter p(&ink);
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(QPoint(pad, pad + fm.ascent()), s);
    }
    const int first = InkedRows(ink).first;
    return first < 0 ? 0 : first - pad;
  });
}

int TextBoxHeight(const std::string& name, int pixelHeight, unsigned style, int Width, int Flags, const QString& text) {
  // A unit switch sets every unit label's caption again: each is laid out once per width.
  const std::string boxed = std::to_string(Width) + '\0' + std::to_string(Flags) + '\0' + text.toStdString();
  return CachedMeasure(TextCaches.BoxHeights, name, pixelHeight, style, boxed, [&] {
    return QFontMetrics(MakeQFont(name, pixelHeight, style)).boundingRect(QRect(0, 0, Width, 100000), Flags, text).height();
  });
}

QFont MakeQFont(const std::string& name, int pixelHeight, unsigned style) {
  // One font object per face, size and style: copies share its resolved face, which Qt would
  // otherwise look up through fontconfig for every new font object.
  auto* fonts = &TextCaches.Fonts;
  TFontKey key{name, std::max(1, pixelHeight), style};
  auto it = fonts->find(key);
  if (it == fonts->end()) {
    if (fonts->size() >= 512) fonts->clear();
    it = fonts->emplace(std::move(key), NewQFont(name, pixelHeight, style)).first;
  }
  return it->second;
}

// ---- CanvasImpl ----

CanvasImpl::CanvasImpl(QPaintDevice* device, int dpiValue) : dpi(dpiValue) {
  fontPixels = MulDiv(fontPoints, dpi, 72);
  BindDevice(device);
}

CanvasImpl::CanvasImpl(QPainter* painter, int dpiValue, int widthDots, int heightDots) : dpi(dpiValue) {
  fontPixels = MulDiv(fontPoints, dpi, 72);
  BindPainter(painter, widthDots, heightDots);
}

CanvasImpl::~CanvasImpl() { EndPainting(); }

void CanvasImpl::BindDevice(QPaintDevice* device) {
  EndPainting();
  external_ = nullptr;
  device_ = device;
  width = device ? device->width() : 0;
  height = device ? device->height() : 0;
}

void CanvasImpl::BindPainter(QPainter* painter, int widthDots, int heightDots) {
  EndPainting();
  device_ = nullptr;
  external_ = painter;
  width = widthDots;
  height = heightDots;
}

void CanvasImpl::Unbind() {
  EndPainting();
  device_ = nullptr;
  external_ = nullptr;
  width = height = 0;
}

void CanvasImpl::EndPainting() {
  if (own_ && own_->isActive()) own_->end();
}

QPainter* CanvasImpl::Painter() {
  if (external_) return external_->isActive() ? external_ : nullptr;
  if (!device_) return nullptr;
  if (!own_) own_ = std::make_unique<QPainter>();
  if (!own_->isActive()) {
    if (!own_->begin(device_)) return nullptr;
    own_->setRenderHint(QPainter::Antialiasing, false);
    own_->setRenderHint(QPainter::TextAntialiasing, true);
    own_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
  return own_.get();
}

QPainter* CanvasImpl::RawPainter() { return Painter(); }

static QPen MakePen(const CanvasImpl& c) {
  if (c.penStyle == TPenStyle::Clear) return QPen(Qt::NoPen);
  QPen pen(ToQColor(c.penColor));
  const int w = std::max(0, c.penWidth);
  pen.setWidth(w);
  if (w <= 1) {
    // Thin pens leave the end point out and are dotted 3 on, 3 off.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (c.penStyle == TPenStyle::Dot) pen.setDashPattern({3, 3});
  } else {
    // Wide pens are always solid and have round ends and joins, so that table frame
    // lines meeting at a corner close it.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

QPainter* CanvasImpl::PainterForLines() {
  QPainter* p = Painter();
  if (!p) return nullptr;
  p->setPen(MakePen(*this));
  p->setBrush(Qt::NoBrush);
  return p;
}

QPainter* CanvasImpl::PainterForFill() {
  QPainter* p = Painter();
  if (!p) return nullptr;
  p->setPen(Qt::NoPen);
  p->setBrush(brushStyle == TBrushStyle::Solid ? QBrush(ToQColor(brushColor)) : QBrush(Qt::NoBrush));
  return p;
}

QPainter* CanvasImpl::PainterForText() {
  QPainter* p = Painter();
  if (!p) return nullptr;
  p->setFont(Font());
  p->setPen(QPen(ToQColor(fontColor)));
  p->setBrush(Qt::NoBrush);
  return p;
}

QFont CanvasImpl::Font() const { return MakeQFont(fontName, fontPixels, fontStyle); }

int CanvasImpl::Ascent() const { return QFontMetrics(Font()).ascent(); }

int CanvasImpl::Advance(const std::string& text) const { return TextAdvance(fontName, fontPixels, fontStyle, text); }

void CanvasImpl::TrackTouched(bool on) {
  tracking_ = on;
  touched_.clear();
}

namespace {

constexpr std::size_t kTouchedRects = 24;

long long Area(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }

// The rectangle that grows least by taking R in.
QRect& ClosestRect(std::vector<QRect>& Rects, const QRect& R) {
  std::size_t best = 0;
  long long least = -1;
  for (std::size_t i = 0; i < Rects.size(); ++i) {
    const long long added = Area(Rects[i].united(R)) - Area(Rects[i]);
    if (least < 0 || added < least) least = added, best = i;
  }
  return Rects[best];
}

}  // namespace

void CanvasImpl::Touch(const QRect& r) {
  if (!tracking_) return;
  const QRect clipped = r.intersected(QRect(0, 0, width, height));
  if (clipped.isEmpty()) return;
  // A picture's drawings mostly fall in the rectangle that took the one before.
  if (lastTouched_ < touched_.size() && touched_[lastTouched_].contains(clipped)) return;
  for (std::size_t i = 0; i < touched_.size(); ++i)
    if (touched_[i].contains(clipped)) {
      lastTouched_ = i;
      return;
    }
  std::erase_if(touched_, [&clipped](const QRect& t) { return clipped.contains(t); });
  if (touched_.size() < kTouchedRects) {
    touched_.push_back(clipped);
    lastTouched_ = touched_.size() - 1;
  } else {
    QRect& grown = ClosestRect(touched_, clipped);
    grown |= clipped;
    lastTouched_ = std::size_t(&grown - touched_.data());
  }
}

QRegion CanvasImpl::TakeTouched() {
  QRegion region;
  for (const QRect& r : touched_) region += r;
  touched_.clear();
  return region;
}

TCanvasTools CanvasImpl::Tools() const { return *this; }

void CanvasImpl::SetTools(const TCanvasTools& t) { static_cast<TCanvasTools&>(*this) = t; }

bool CanvasImpl::DrawsOnPlainImage() {
  QPainter* p = Painter();
  return p && !external_ && device_ && device_->devType() == QInternal::Image && !p->hasClipping() &&
         p->transform().isIdentity() && p->compositionMode() == QPainter::CompositionMode_SourceOver &&
         !p->testRenderHint(QPainter::Antialiasing);
}

// ---- Canvas ----

Canvas::Canvas(std::unique_ptr<CanvasImpl> impl) : impl_(std::move(impl)) {}
Canvas::~Canvas() = default;

void Canvas::SetFontName(const std::string& name) {
  if (!name.empty()) impl_->fontName = name;
}
std::string Canvas::FontName() const { return impl_->fontName; }
void Canvas::SetFontSize(int points) {
  impl_->fontPoints = points;
  impl_->fontPixels = std::abs(MulDiv(points, impl_->dpi, 72));
}
int Canvas::FontSize() const { return impl_->fontPoints; }
void Canvas::SetFontHeight(int pixels) {
  impl_->fontPixels = std::abs(pixels);
  impl_->fontPoints = MulDiv(impl_->fontPixels, 72, impl_->dpi);
}
int Canvas::FontHeight() const { return impl_->fontPixels; }
void Canvas::SetFontColor(TColor color) { impl_->fontColor = color; }
TColor Canvas::FontColor() const { return impl_->fontColor; }
void Canvas::SetFontStyle(TFontStyles style) { impl_->fontStyle = style; }
TFontStyles Canvas::FontStyle() const { return impl_->fontStyle; }
void Canvas::SetFontCharset(int) {}

void Canvas::SetPenColor(TColor color) { impl_->penColor = color; }
TColor Canvas::PenColor() const { return impl_->penColor; }
void Canvas::SetPenStyle(TPenStyle style) { impl_->penStyle = style; }
TPenStyle Canvas::PenStyle() const { return impl_->penStyle; }
void Canvas::SetPenWidth(int width) { impl_->penWidth = std::max(0, width); }
int Canvas::PenWidth() const { return impl_->penWidth; }

void Canvas::SetBrushColor(TColor color) {
  impl_->brushColor = color;
  impl_->brushStyle = TBrushStyle::Solid;
}
TColor Canvas::BrushColor() const { return impl_->brushColor; }
void Canvas::SetBrushStyle(TBrushStyle style) { impl_->brushStyle = style; }
TBrushStyle Canvas::BrushStyle() const { return impl_->brushStyle; }

void Canvas::MoveTo(int x, int y) {
  impl_->penX = x;
  impl_->penY = y;
}

namespace {

// Pixels written straight into the image's rows, for drawings whose pixels are known exactly:
// an opaque colour on a 32-bit image without clip or transform sets the pixel to the colour.
struct TPixelRows {
  uchar* bits = nullptr;
  qsizetype stride = 0;
  quint32 value = 0;
  void Span(int x, int y, int n) const {
    auto* row = reinterpret_cast<quint32*>(bits + y * stride);
    std::fill_n(row + x, n, value);
  }
};

// The image a canvas draws on when its pixels may be written straight: 32 bits a pixel, no
// clip, transform or opacity.
QImage* PlainImage(CanvasImpl& c) {
  if (!c.DrawsOnPlainImage() || c.RawPainter()->opacity() != 1.0) return nullptr;
  auto* image = static_cast<QImage*>(c.Device());
  const QImage::Format f = image->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  return image;
}

bool PixelRowsOf(CanvasImpl& c, TColor colour, TPixelRows& rows) {
  QImage* image = PlainImage(c);
  if (!image) return false;
  // An image being painted is never shared (a copy of it is a deep one), so this does not detach.
  rows.bits = image->bits();
  rows.stride = image->bytesPerLine();
  rows.value = 0xFF000000u | (quint32(RedOf(colour)) << 16) | (quint32(GreenOf(colour)) << 8) | BlueOf(colour);
  return true;
}

// The pixels Qt's thin-line rasteriser gives a horizontal or vertical line that lies wholly
// inside the surface, as spans: the pixels from the lower coordinate up to but not including
// the higher one (one pixel when both ends are the same), the dots 3 on 3 off counted from the
// start point's side. Beyond the surface Qt restarts the dots where it clips the line: such a
// line is left to Qt.
bool PaintAxisLine(CanvasImpl& c, int x0, int y0, int x1, int y1) {
  if (c.penWidth > 1 || (c.penStyle != TPenStyle::Solid && c.penStyle != TPenStyle::Dot)) return false;
  if (x0 != x1 && y0 != y1) return false;
  const auto inside = [&c](int x, int y) { return x >= 0 && y >= 0 && x < c.width && y < c.height; };
  if (!inside(x0, y0) || !inside(x1, y1) || !c.DrawsOnPlainImage()) return false;
  const bool across = y0 == y1;
  const int from = across ? x0 : y0, to = across ? x1 : y1;
  const int length = std::max(1, std::abs(to - from));
  const int step = to < from ? -1 : 1;
  const int first = to < from ? from - 1 : from;  // the pixel next to the start point
  const auto span = [&](int i, int n) {
    // n pixels from the i-th counted from the start point's side.
    const int a = step > 0 ? first + i : first - i - n + 1;
    return across ? QRect(a, y0, n, 1) : QRect(x0, a, 1, n);
  };
  const bool dotted = c.penStyle == TPenStyle::Dot && length > 1;
  if (TPixelRows rows; PixelRowsOf(c, c.penColor, rows)) {
    for (int i = 0; i < length; i += dotted ? 6 : length) {
      const QRect r = span(i, dotted ? std::min(3, length - i) : length);
      for (int y = r.top(); y <= r.bottom(); ++y) rows.Span(r.left(), y, r.width());
    }
    return true;
  }
  QPainter* p = c.RawPainter();
  const QColor colour = ToQColor(c.penColor);
  if (!dotted) {
    p->fillRect(span(0, length), colour);
    return true;
  }
  // The dots in one call: a painter call for each costs more than the stroker's line.
  std::vector<QRect> dots;
  dots.reserve(std::size_t(length / 6 + 1));
  for (int i = 0; i < length; i += 6) dots.push_back(span(i, std::min(3, length - i)));
  p->setPen(Qt::NoPen);
  p->setBrush(colour);
  p->drawRects(dots.data(), int(dots.size()));
  return true;
}

// An area holding every pixel a line may colour: its end points widened by the pen, whose
// wide form has round ends.
QRect LineBounds(int x0, int y0, int x1, int y1, int penWidth) {
  const int m = penWidth / 2 + 2;
  return QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)))
      .adjusted(-m, -m, m, m);
}

// The wide lines (the graphs' curves, reference lines and legend ticks) are stroked with round
// ends, which costs Qt a path, its arcs and a fill for every line. Aliased filling at whole-pixel
// positions gives the same pixels wherever the line lies, so each line's pixels are stroked once
// per run, width and length, as spans from its start point, and copied from there.
struct TLineSpan {
  std::int16_t dy, dx, n;
};
using TLineKey = std::tuple<int, int, int>;  // run, rise, pen width
std::map<TLineKey, std::vector<TLineSpan>> lineSpans;
VORN_STATE(lineSpans)

constexpr int kLineSpanMaxRun = 1024;
constexpr int kLineSpanMaxWidth = 8;

const std::vector<TLineSpan>& WideLineSpans(const CanvasImpl& c, int dx, int dy) {
  const TLineKey key{dx, dy, c.penWidth};
  if (const auto it = lineSpans.find(key); it != lineSpans.end()) return it->second;
  if (lineSpans.size() >= 8192) lineSpans.clear();
  const QRect bounds = LineBounds(0, 0, dx, dy, c.penWidth);
  QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter p(&scratch);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen black = MakePen(c);
    black.setColor(Qt::black);
    p.setPen(black);
    p.setBrush(Qt::NoBrush);
    const QPoint origin = -bounds.topLeft();
    p.drawLine(origin, origin + QPoint(dx, dy));
  }
  std::vector<TLineSpan> spans;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width();) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < scratch.width() && row[x]) ++x;
      spans.push_back({std::int16_t(y + bounds.top()), std::int16_t(start + bounds.left()), std::int16_t(x - start)});
    }
  }
  return lineSpans.emplace(key, std::move(spans)).first->second;
}

bool PaintWideLine(CanvasImpl& c, int x0, int y0, int x1, int y1) {
  if (!drawingCopies || c.penWidth < 2 || c.penWidth > kLineSpanMaxWidth || c.penStyle == TPenStyle::Clear) return false;
  if (std::abs(x1 - x0) > kLineSpanMaxRun || std::abs(y1 - y0) > kLineSpanMaxRun) return false;
  // Beyond the surface Qt clips the outline: such a line is left to it.
  if (!QRect(0, 0, c.width, c.height).contains(LineBounds(x0, y0, x1, y1, c.penWidth))) return false;
  TPixelRows rows;
  if (!PixelRowsOf(c, c.penColor, rows)) return false;
  for (const TLineSpan& s : WideLineSpans(c, x1 - x0, y1 - y0)) rows.Span(x0 + s.dx, y0 + s.dy, s.n);
  return true;
}

}  // namespace

void Canvas::LineTo(int x, int y) {
  const int x0 = impl_->penX, y0 = impl_->penY;
  if (impl_->penStyle != TPenStyle::Clear && !PaintAxisLine(*impl_, x0, y0, x, y) &&
      !PaintWideLine(*impl_, x0, y0, x, y))
    if (QPainter* p = impl_->PainterForLines()) p->drawLine(QPoint(x0, y0), QPoint(x, y));
  impl_->Touch(LineBounds(x0, y0, x, y, impl_->penWidth));
  MoveTo(x, y);
}

static void Normalise(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  if (impl_->brushStyle == TBrushStyle::Solid)
    if (QPainter* p = impl_->PainterForFill()) p->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(impl_->brushColor));
  if (impl_->penStyle != TPenStyle::Clear)
    if (QPainter* p = impl_->PainterForLines()) p->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  const int m = impl_->penWidth / 2 + 2;
  impl_->Touch(QRect(x1, y1, x2 - x1, y2 - y1).adjusted(-m, -m, m, m));
}

namespace {

struct TRoundRectTools {
  double rx, ry;
  bool fill;
  QColor brush;
  bool outline;
  double penWidth;
  QColor pen;
};

// Filled as areas rather than stroked, so that the shape covers x1 .. x2 - 1 and is symmetric
// about its centre (a graph marker is a round dot, not a lopsided one).
void PaintRoundRect(QPainter& p, const QRectF& outer, const TRoundRectTools& t) {
  QPainterPath shape;
  shape.addRoundedRect(outer, t.rx, t.ry);
  if (t.fill) p.fillPath(shape, t.brush);
  if (!t.outline) return;
  const double w = t.penWidth;
  const QRectF inner = outer.adjusted(w, w, -w, -w);
  QPainterPath ring = shape;
  if (inner.width() > 0 && inner.height() > 0) {
    ring.addRoundedRect(inner, std::max(0.0, t.rx - w), std::max(0.0, t.ry - w));
    ring.setFillRule(Qt::OddEvenFill);
  }
  p.fillPath(ring, t.pen);
}

// The graph markers: a few sizes and colours, drawn hundreds of times a graph. Each is
// painted once into a sprite whose pixels are either the shape's or fully transparent, and
// copied from there; aliased filling at whole-pixel positions gives the same pixels wherever
// the shape lies.
constexpr int kSpriteMaxSide = 64;

using TSpriteKey = std::tuple<int, int, double, double, bool, QRgb, bool, double, QRgb>;
std::map<TSpriteKey, QImage> sprites;

const QImage& RoundRectSprite(int w, int h, const TRoundRectTools& t) {
  const TSpriteKey key{w, h, t.rx, t.ry, t.fill, t.brush.rgba(), t.outline, t.penWidth, t.pen.rgba()};
  auto it = sprites.find(key);
  if (it != sprites.end()) return it->second;
  if (sprites.size() >= 256) sprites.clear();
  QImage sprite(w, h, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  {
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing, false);
    PaintRoundRect(p, QRectF(0, 0, w, h), t);
  }
  return sprites.emplace(key, std::move(sprite)).first->second;
}

}  // namespace
VORN_STATE(sprites)

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  QPainter* p = impl_->RawPainter();
  if (!p) return;
  const QRectF outer(x1, y1, x2 - x1, y2 - y1);
  const TRoundRectTools tools{std::min(std::abs(ellipseW) / 2.0, outer.width() / 2.0),
                              std::min(std::abs(ellipseH) / 2.0, outer.height() / 2.0),
                              impl_->brushStyle == TBrushStyle::Solid,
                              ToQColor(impl_->brushColor),
                              impl_->penStyle != TPenStyle::Clear,
                              double(std::max(1, impl_->penWidth)),
                              ToQColor(impl_->penColor)};
  impl_->Touch(QRect(x1, y1, x2 - x1, y2 - y1).adjusted(-1, -1, 1, 1));
  if (drawingCopies && impl_->DrawsOnPlainImage() && x2 - x1 <= kSpriteMaxSide && y2 - y1 <= kSpriteMaxSide) {
    p->drawImage(QPoint(x1, y1), RoundRectSprite(x2 - x1, y2 - y1, tools));
    return;
  }
  PaintRoundRect(*p, outer, tools);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (impl_->brushStyle != TBrushStyle::Solid || x2 == x1 || y2 == y1) return;
  if (QPainter* p = impl_->PainterForFill()) p->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(impl_->brushColor));
  impl_->Touch(QRect(x1, y1, x2 - x1, y2 - y1));
}

TTextWriteObserver TextWriteObserver = nullptr;
VORN_STATE(TextWriteObserver)

namespace {

// The graphs write the same texts in the same places at every keystroke (headers, tick labels,
// legends). A text's pixels depend on nothing but the text, its font and colours and the pixels
// under it (glyphs sit at whole pixels), so each is kept with the ground it was drawn on and
// copied from there while the ground is the same.
struct TKeptText {
  QImage ground, drawn;  // the text's area before and after the text was drawn
};
std::unordered_map<std::string, TKeptText> keptTexts;
long long keptTextPixels = 0;
VORN_STATE(keptTexts, keptTextPixels)

constexpr long long kKeptTextMaxPixels = 1 << 19;  // 2 MB, both images together

bool SamePixels(const QImage& kept, const QImage& image, const QRect& area) {
  if (kept.size() != area.size()) return false;
  for (int y = 0; y < area.height(); ++y)
    if (std::memcmp(kept.constScanLine(y), image.constScanLine(area.top() + y) + 4 * area.left(),
                    std::size_t(area.width()) * 4) != 0)
      return false;
  return true;
}

std::string KeptTextKey(const CanvasImpl& c, const QImage& image, const QRect& area, const std::string& text) {
  std::string key = FaceTextKey(c.fontName, c.fontPixels, c.fontStyle, text);
  const std::int32_t tail[] = {std::int32_t(c.fontColor), std::int32_t(image.format()), area.left(), area.top()};
  key.append(reinterpret_cast<const char*>(tail), sizeof tail);
  return key;
}

void CopyPixels(const QImage& from, QImage& to, QPoint target) {
  for (int y = 0; y < from.height(); ++y)
    std::memcpy(to.scanLine(target.y() + y) + 4 * target.x(), from.constScanLine(y), std::size_t(from.width()) * 4);
}

}  // namespace

void Canvas::TextOut(int x, int y, const std::string& text) {
  if (TextWriteObserver) TextWriteObserver(impl_.get(), x, y, text, impl_->fontName, impl_->fontPixels, impl_->fontStyle);
  const QFontMetrics fm(impl_->Font());
  const int w = impl_->Advance(text);
  const int ascent = fm.ascent(), height = fm.height();
  if (text.empty()) return MoveTo(x + w, y);
  if (impl_->brushStyle == TBrushStyle::Solid)
    if (QPainter* p = impl_->PainterForFill()) p->fillRect(QRect(x, y, w, height), ToQColor(impl_->brushColor));
  const QRect area = QRect(x, y, w, height)
                         .united(TextInkBounds(impl_->fontName, impl_->fontPixels, impl_->fontStyle, text)
                                     .translated(x, y + ascent))
                         .adjusted(-2, -2, 2, 2);
  QImage* image = drawingCopies ? PlainImage(*impl_) : nullptr;
  if (image && !image->rect().contains(area)) image = nullptr;
  std::string key;
  QImage ground;
  if (image) {
    key = KeptTextKey(*impl_, *image, area, text);
    if (const auto it = keptTexts.find(key); it != keptTexts.end() && SamePixels(it->second.ground, *image, area)) {
      CopyPixels(it->second.drawn, *image, area.topLeft());
      impl_->Touch(area);
      return MoveTo(x + w, y);
    }
    ground = image->copy(area);
  }
  if (QPainter* p = impl_->PainterForText()) p->drawText(QPoint(x, y + ascent), QString::fromStdString(text));
  if (image) {
    // A text kept on another ground gives way to this one.
    if (const auto old = keptTexts.find(key); old != keptTexts.end()) {
      keptTextPixels -= 2 * Area(old->second.ground.rect());
      keptTexts.erase(old);
    }
    if (keptTextPixels + 2 * Area(area) > kKeptTextMaxPixels) keptTexts.clear(), keptTextPixels = 0;
    keptTexts[key] = {std::move(ground), image->copy(area)};
    keptTextPixels += 2 * Area(area);
  }
  impl_->Touch(area);
  // As on the Windows canvas, the pen position moves to the end of the text.
  MoveTo(x + w, y);
}

int Canvas::TextWidth(const std::string& text) { return impl_->Advance(text); }

int Canvas::TextHeight(const std::string&) { return QFontMetrics(impl_->Font()).height(); }

int Canvas::TextInkTop(const std::string& text) {
  if (text.empty()) return 0;
  return ::ui::TextInkTop(impl_->fontName, impl_->fontPixels, impl_->fontStyle, text);
}

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const Picture& picture) {
  if (picture.Empty()) return;
  if (QPainter* p = impl_->RawPainter()) DrawPicture(*p, QRect(x1, y1, x2 - x1, y2 - y1), picture);
  impl_->Touch(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                   .adjusted(-1, -1, 1, 1));
}

void Canvas::Draw(int x, int y, const Picture& picture) {
  if (picture.Empty()) return;
  if (QPainter* p = impl_->RawPainter()) DrawPicture(*p, QRect(x, y, picture.Width(), picture.Height()), picture);
  impl_->Touch(QRect(x, y, picture.Width(), picture.Height()).adjusted(-1, -1, 1, 1));
}

int Canvas::Dpi() const { return impl_->dpi; }
int Canvas::Width() const { return impl_->width; }
int Canvas::Height() const { return impl_->height; }

// ---- Qt binding ----

std::unique_ptr<Canvas> MakeCanvas(QPaintDevice* device, int dpi) {
  return std::make_unique<Canvas>(std::make_unique<CanvasImpl>(device, dpi));
}

void EndCanvasPainting(Canvas& canvas) { canvas.Impl().EndPainting(); }

void RebindCanvas(Canvas& canvas, QPaintDevice* device) { canvas.Impl().BindDevice(device); }

std::unique_ptr<Canvas> MakeCanvasOnPainter(QPainter* painter, int dpi, int widthDots, int heightDots) {
  return std::make_unique<Canvas>(std::make_unique<CanvasImpl>(painter, dpi, widthDots, heightDots));
}

}  // namespace ui

namespace ui {

namespace {

// The boundaries of one kind, as UTF-8 byte offsets strictly inside the text.
std::vector<std::size_t> Boundaries(const std::string& text, QTextBoundaryFinder::BoundaryType type) {
  std::vector<std::size_t> out;
  const QString s = QString::fromStdString(text);
  QTextBoundaryFinder finder(type, s);
  std::size_t bytes = 0;
  qsizetype done = 0;
  for (qsizetype pos = finder.toNextBoundary(); pos > 0 && pos < s.size(); pos = finder.toNextBoundary()) {
    bytes += static_cast<std::size_t>(s.mid(done, pos - done).toUtf8().size());
    done = pos;
    out.push_back(bytes);
  }
  return out;
}

}  // namespace

std::vector<std::size_t> LineBreakOffsets(const std::string& text) {
  return Boundaries(text, QTextBoundaryFinder::Line);
}

std::vector<std::size_t> CharacterOffsets(const std::string& text) {
  return Boundaries(text, QTextBoundaryFinder::Grapheme);
}

}  // namespace ui
