// Placeable Windows metafiles: a reader and a player of the records the program's artwork
// uses. Records the player does not know are skipped.
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/qt/canvas_qt.h"
#include "platform/qt/gfx_canvas.h"
#include "platform/qt/gfx_picture.h"
#include "platform/qt/gfx_wmf_records.h"
#include "platform/textfile.h"

namespace ui {
namespace {

std::uint16_t Word(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}
std::uint32_t DWord(const std::string& b, std::size_t at) { return Word(b, at) | (std::uint32_t(Word(b, at + 2)) << 16); }

}  // namespace

// The program's artwork holds under a hundred records, a few dozen points and characters in one
// or two fonts, and touches each pixel of its frame a few times. One play of a file far beyond
// that would freeze every screen that shows it, and a page plays its background tile many times
// over: a file whose play costs more than its share of a page is refused.
constexpr std::size_t kMaxMetafileRecords = 20000;
// The pixels a play touches, per pixel of its target (plus a few tiles' worth for frames of a
// few pixels): this part of the work grows with the target, as a bitmap's does.
constexpr double kMaxMetafileWorkPerPixel = 64;
constexpr double kMetafilePixelAllowance = 4096;
// The rest does not shrink with the target: what the player, the rasterizer and the PDF writer
// spend on each record, point, character and font look-up (a face fontconfig has to search for
// takes a millisecond and more), and on each scan line an edge of a fill crosses, in nanoseconds
// of a play, measured with some room on this kind of machine. Crossings are counted as the
// tile shows on a screen page, stretched to 64 scan lines (61 at 1920 x 1080), where the
// rasterizer visits each edge on each line it spans: an outline that zigzags over the frame
// costs that many times a plain shape of its points.
constexpr double kNsPerRecord = 300, kNsPerPoint = 600, kNsPerCharacter = 600, kNsPerFontLookup = 2e6,
                 kNsPerCrossing = 700;
constexpr double kTileScanLines = 64;
// A page plays its tile up to 35 times (17 on a screen page, 35 on a printed one) and stays
// below half a second: each play may take its share.
constexpr double kTilePlaysPerPage = 35;
constexpr double kMaxPageOfTilesNs = 420e6;
constexpr double kMaxMetafilePlayNs = kMaxPageOfTilesNs / kTilePlaysPerPage;

double MetafileWork::FixedNs() const {
  return kNsPerRecord * Records + kNsPerPoint * Points + kNsPerCharacter * Characters +
         kNsPerFontLookup * double(FontLookups) + kNsPerCrossing * Crossings;
}

bool MetafileWork::Allowed(int frameWidth, int frameHeight) const {
  return Pixels <= kMaxMetafileWorkPerPixel * frameWidth * frameHeight + kMetafilePixelAllowance &&
         FixedNs() <= kMaxMetafilePlayNs;
}

std::shared_ptr<const Metafile> ParseMetafile(const std::string& bytes, const std::string& fileName) {
  const auto fail = [&](const char* why) { return EPictureError(std::string("Not a readable metafile (") + why + "): " + fileName); };
  if (bytes.size() < wmf::kPlaceableHeaderBytes + 18) throw fail("too short");
  if (DWord(bytes, 0) != wmf::kPlaceableKey) throw fail("no placeable header");
  auto mf = std::make_shared<Metafile>();
  mf->left = static_cast<std::int16_t>(Word(bytes, 6));
  mf->top = static_cast<std::int16_t>(Word(bytes, 8));
  mf->right = static_cast<std::int16_t>(Word(bytes, 10));
  mf->bottom = static_cast<std::int16_t>(Word(bytes, 12));
  mf->unitsPerInch = Word(bytes, 14);
  if (mf->unitsPerInch == 0 || mf->right <= mf->left || mf->bottom <= mf->top) throw fail("empty frame");
  if (!PictureSizeAllowed(mf->WidthAt96(), mf->HeightAt96())) throw PictureRefused(fileName);

  std::size_t at = wmf::kPlaceableHeaderBytes;
  const std::size_t headerWords = Word(bytes, at + 2);
  if (headerWords < 9) throw fail("bad header");
  at += headerWords * 2;
  bool sawEnd = false;
  while (at + 6 <= bytes.size()) {
    if (mf->records.size() >= kMaxMetafileRecords) throw PictureRefused(fileName);
    const std::uint32_t words = DWord(bytes, at);
    const std::uint16_t function = Word(bytes, at + 4);
    if (words < 3 || at + std::size_t(words) * 2 > bytes.size()) throw fail("truncated record");
    if (function == wmf::META_EOF) {
      sawEnd = true;
      break;
    }
    Metafile::Record rec;
    rec.function = function;
    rec.params.reserve(words - 3);
    for (std::uint32_t i = 3; i < words; ++i) rec.params.push_back(Word(bytes, at + i * 2));
    mf->records.push_back(std::move(rec));
    at += std::size_t(words) * 2;
  }
  if (!sawEnd) throw fail("no end record");
  if (!MetafilePlayWork(*mf).Allowed(mf->WidthAt96(), mf->HeightAt96())) throw PictureRefused(fileName);
  return mf;
}

namespace {

struct PenObj {
  int style = 0;  // PS_* with end cap and join bits
  int width = 0;
  TColor color = clBlack;
};
struct BrushObj {
  int style = 0;  // BS_SOLID 0, BS_NULL 1, BS_HATCHED 2
  TColor color = clWhite;
};
struct FontObj {
  int height = 12;
  int weight = 400;
  bool italic = false, underline = false, strikeOut = false;
  int charset = 0;
  std::string face = "Arial";
};
using Object = std::variant<std::monostate, PenObj, BrushObj, FontObj>;

std::int16_t S(const Metafile::Record& r, std::size_t i) {
  return i < r.params.size() ? static_cast<std::int16_t>(r.params[i]) : 0;
}
std::uint16_t U(const Metafile::Record& r, std::size_t i) { return i < r.params.size() ? r.params[i] : 0; }
TColor ColorRef(const Metafile::Record& r, std::size_t i) { return (TColor(U(r, i)) | (TColor(U(r, i + 1)) << 16)) & 0xFFFFFF; }
// Bytes stored from parameter word `i` on.
std::string Bytes(const Metafile::Record& r, std::size_t i, std::size_t count) {
  std::string s;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t w = i + k / 2;
    if (w >= r.params.size()) break;
    s.push_back(static_cast<char>(k % 2 == 0 ? (r.params[w] & 0xFF) : (r.params[w] >> 8)));
  }
  return s;
}

CodePage CodePageOfCharset(int charset) {
  switch (charset) {
    case 134: return CodePage::CP936;  // GB2312
    case 128: return CodePage::CP932;  // Shift-JIS
    case 222: return CodePage::CP874;  // Thai
    case 255: return CodePage::CP437;  // OEM
    default: return CodePage::CP1252;
  }
}

// Clips the segment a-b to `clip` (Liang-Barsky); false when nothing of it lies inside. t0 and
// t1 are the fractions of the segment where the kept part starts and ends.
bool ClipSegment(const QPointF& a, const QPointF& b, const QRectF& clip, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - clip.left(), clip.right() - a.x(), a.y() - clip.top(), clip.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

class Player {
 public:
  // With `work` the records are not drawn: their drawing work is added up instead.
  Player(QPainter& p, const QRectF& target, const Metafile& mf, MetafileWork* work = nullptr)
      : p_(p), target_(target), mf_(mf), work_(work) {
    orgX_ = mf.left;
    orgY_ = mf.top;
    extX_ = mf.right - mf.left;
    extY_ = mf.bottom - mf.top;
  }

  void Play() {
    p_.save();
    base_ = p_.transform();
    // Aliased, as the Windows canvas plays metafiles: no blended edges against the
    // transparent colour of an image.
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setClipRect(target_, Qt::IntersectClip);
    ApplyTransform();
    for (const auto& r : mf_.records) Do(r);
    p_.restore();
    if (work_) {
      work_->Records = double(mf_.records.size());
      work_->FontLookups = fontsUsed_.size();
    }
  }

 private:
  void ApplyTransform() {
    QTransform t;
    t.translate(target_.left(), target_.top());
    t.scale(extX_ ? target_.width() / extX_ : 1.0, extY_ ? target_.height() / extY_ : 1.0);
    t.translate(-orgX_, -orgY_);
    p_.setTransform(t * base_);
  }

  QPen Pen() const {
    const int kind = pen_.style & 0x0F;
    if (kind == wmf::PS_NULL) return QPen(Qt::NoPen);
    QPen pen(ToQColor(pen_.color));
    if (pen_.width <= 1) {
      pen.setWidth(0);  // cosmetic: the thinnest line at any scale
      pen.setCapStyle(Qt::FlatCap);
    } else {
      pen.setWidthF(pen_.width);
      const int cap = pen_.style & 0x0F00, join = pen_.style & 0xF000;
      Qt::PenCapStyle capStyle = Qt::RoundCap;
      if (cap == 0x0200) capStyle = Qt::FlatCap;
      if (cap == 0x0100) capStyle = Qt::SquareCap;
      Qt::PenJoinStyle joinStyle = Qt::RoundJoin;
      if (join == 0x2000) joinStyle = Qt::MiterJoin;
      if (join == 0x1000) joinStyle = Qt::BevelJoin;
      pen.setCapStyle(capStyle);
      pen.setJoinStyle(joinStyle);
    }
    if (kind == wmf::PS_DOT) pen.setDashPattern({3, 3});
    if (kind == wmf::PS_DASH) pen.setDashPattern({18, 6});
    return pen;
  }
  QBrush Brush() const {
    if (brush_.style == wmf::BS_NULL) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush_.color));
  }

  bool Dashed() const {
    const int kind = pen_.style & 0x0F;
    return kind == wmf::PS_DOT || kind == wmf::PS_DASH;
  }
  double PenWidthOnDevice() const { return std::max(1.0, pen_.width * p_.transform().m11()); }
  // The device pixels a shape with these logical bounds can touch, inside the target.
  double AreaOnDevice(const QRectF& bounds) const {
    const QRectF r = p_.transform().mapRect(bounds).intersected(base_.mapRect(target_));
    return r.isValid() ? (r.width() + 1) * (r.height() + 1) : 0;
  }
  static double Length(const QPointF& a, const QPointF& b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

  // Work of a filled and outlined shape: its pixels inside the target; its outline's length
  // on the device by the pen's width (a dashed one dashed over its whole length, a solid one as
  // far as it can show); filled, the scan lines each of its edges crosses.
  void SpendShape(const QRectF& bounds, int points, const std::vector<QPolygonF>& outline) {
    double w = AreaOnDevice(bounds.adjusted(-pen_.width, -pen_.width, pen_.width, pen_.width));
    if ((pen_.style & 0x0F) != wmf::PS_NULL) w += OutlineOnDevice(outline);
    work_->Pixels += w;
    work_->Points += points;
    if (brush_.style != wmf::BS_NULL) work_->Crossings += ScanLineCrossings(outline);
  }
  double OutlineOnDevice(const std::vector<QPolygonF>& outline) const {
    const QRectF clip = DashClip();
    const QTransform& t = p_.transform();
    double length = 0;
    for (const QPolygonF& poly : outline)
      for (int i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
        double t0 = 0, t1 = 1;
        if (!Dashed() && !ClipSegment(a, b, clip, t0, t1)) continue;
        length += (t1 - t0) * Length(t.map(a), t.map(b));
      }
    return length * PenWidthOnDevice();
  }
  // The scan lines whose centres the closed polygons' edges cross, with the target stretched to
  // the tile's height on a screen page.
  double ScanLineCrossings(const std::vector<QPolygonF>& outline) const {
    const QTransform& t = p_.transform();
    const QRectF target = base_.mapRect(target_);
    if (!(target.height() > 0)) return 0;
    const double scale = kTileScanLines / target.height();
    const auto line = [&](const QPointF& p) {
      return std::clamp((t.map(p).y() - target.top()) * scale, 0.0, kTileScanLines);
    };
    double crossings = 0;
    for (const QPolygonF& poly : outline)
      for (int i = 0; i < poly.size(); ++i) {
        const double y0 = line(poly[i]), y1 = line(poly[(i + 1) % poly.size()]);
        crossings += std::abs(std::ceil(std::max(y0, y1) - 0.5) - std::ceil(std::min(y0, y1) - 0.5));
      }
    return crossings;
  }

  void StrokeAndFill(const std::vector<QPolygonF>& outline, int points, const std::function<void()>& draw) {
    if (work_) {
      QRectF bounds;
      for (const QPolygonF& poly : outline) bounds |= poly.boundingRect();
      return SpendShape(bounds, points, outline);
    }
    p_.setPen(Pen());
    p_.setBrush(Brush());
    draw();
  }

  // Where a dashed line may be cut: the target on the device, widened by the pen, in logical units.
  QRectF DashClip() const {
    const QPaintDevice* d = p_.device();
    QRectF r = base_.mapRect(target_);
    if (d && !work_) r = r.intersected(QRectF(0, 0, d->width(), d->height()));
    const double m = PenWidthOnDevice() + 2;
    return p_.transform().inverted().mapRect(r.adjusted(-m, -m, m, m));
  }

  // Lines through the points with the current pen. A dashed line is cut to what can show before
  // it is dashed, since dashing runs along its whole length. The cut is moved back to a whole
  // number of pattern lengths from the line's start, so that the dashes stay where they were:
  // a cosmetic pen's pattern runs in device pixels along the line's longer axis, a wide pen's in
  // pen widths along the line.
  void Lines(const QPolygonF& points, bool polyline) {
    if (work_) {
      const QRectF clip = DashClip();
      double w = 0;
      for (int i = 1; i < points.size(); ++i) {
        double t0, t1;
        if (ClipSegment(points[i - 1], points[i], clip, t0, t1))
          w += (t1 - t0) * Length(p_.transform().map(points[i - 1]), p_.transform().map(points[i])) *
               PenWidthOnDevice();
      }
      work_->Pixels += w;
      work_->Points += points.size();
      return;
    }
    QPen pen = Pen();
    if (polyline) p_.setBrush(Qt::NoBrush);
    p_.setPen(pen);
    const QRectF clip = Dashed() ? DashClip() : QRectF();
    if (!Dashed() || clip.contains(points.boundingRect())) {
      if (polyline) p_.drawPolyline(points);
      else p_.drawLine(points[0], points[1]);
      return;
    }
    double period = 0;
    for (double d : pen.dashPattern()) period += d;
    const bool cosmetic = pen.widthF() == 0;
    for (int i = 1; i < points.size(); ++i) {
      const QPointF a = points[i - 1], b = points[i];
      double t0, t1;
      if (!ClipSegment(a, b, clip, t0, t1)) continue;
      double along;  // the segment's length in pattern units
      if (cosmetic) {
        const QPointF d = p_.transform().map(b) - p_.transform().map(a);
        along = std::max(std::abs(d.x()), std::abs(d.y()));
      } else {
        along = Length(a, b) / pen.widthF();
      }
      if (along > 0) t0 = std::floor(t0 * along / period) * period / along;
      p_.drawLine(a + (b - a) * t0, a + (b - a) * t1);
    }
  }

  void Create(Object obj) {
    auto free = std::find_if(objects_.begin(), objects_.end(), [](const Object& o) { return o.index() == 0; });
    if (free == objects_.end())
      objects_.push_back(std::move(obj));
    else
      *free = std::move(obj);
  }

  QPolygonF Points(const Metafile::Record& r, std::size_t first, int count) const {
    QPolygonF poly;
    for (int i = 0; i < count; ++i) poly << QPointF(S(r, first + 2 * i), S(r, first + 2 * i + 1));
    return poly;
  }

  void Text(int x, int y, const std::string& bytes) {
    // Nothing to draw: not even a font to look up.
    if (bytes.empty()) return;
    if (work_) {
      // Bounded by the glyph cells of the text, without asking the font; each face, style and
      // size is one look-up, whatever the text it draws.
      const double em = std::abs(font_.height) + 1.0;
      const double n = double(bytes.size());
      work_->Pixels += AreaOnDevice(QRectF(x - em * n, y - em, 2 * em * n + em, 3 * em));
      work_->Characters += n;
      fontsUsed_.insert(FontKey());
      return;
    }
    const QString s = QString::fromStdString(DecodeText(bytes, CodePageOfCharset(font_.charset)));
    // Heights: negative is the em size, positive the cell height (em plus internal leading).
    TFontStyles style = 0;
    if (font_.weight >= 600) style |= fsBold;
    if (font_.italic) style |= fsItalic;
    if (font_.underline) style |= fsUnderline;
    if (font_.strikeOut) style |= fsStrikeOut;
    QFont f = MakeQFont(font_.face, 100, style);
    const double ref = QFontMetricsF(f).height();
    double em = font_.height < 0 ? -font_.height : font_.height * 100.0 / (ref > 0 ? ref : 100.0);
    if (em < 0.5) em = 12;
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    // Fractional sizes are kept by scaling, since pixel sizes are whole numbers.
    const double fine = em / f.pixelSize();
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(s) * fine;
    double dx = 0, dy = 0;
    if ((textAlign_ & 6) == wmf::TA_CENTER) dx = -w / 2;
    else if ((textAlign_ & 6) == wmf::TA_RIGHT) dx = -w;
    if ((textAlign_ & 24) == wmf::TA_BASELINE) dy = -fm.ascent() * fine;
    else if ((textAlign_ & 24) == wmf::TA_BOTTOM) dy = -fm.height() * fine;
    p_.save();
    p_.translate(x + dx, y + dy);
    p_.scale(fine, fine);
    if (bkMode_ == wmf::OPAQUE) p_.fillRect(QRectF(0, 0, fm.horizontalAdvance(s), fm.height()), ToQColor(bkColor_));
    p_.setFont(f);
    p_.setPen(ToQColor(textColor_));
    p_.drawText(QPointF(0, fm.ascent()), s);
    p_.restore();
  }

  void Do(const Metafile::Record& r) {
    using namespace wmf;
    switch (r.function) {
      case META_SETWINDOWORG: orgY_ = S(r, 0); orgX_ = S(r, 1); ApplyTransform(); break;
      case META_SETWINDOWEXT: extY_ = S(r, 0); extX_ = S(r, 1); ApplyTransform(); break;
      case META_SETTEXTCOLOR: textColor_ = ColorRef(r, 0); break;
      case META_SETBKCOLOR: bkColor_ = ColorRef(r, 0); break;
      case META_SETBKMODE: bkMode_ = U(r, 0); break;
      case META_SETTEXTALIGN: textAlign_ = U(r, 0); break;
      case META_SETPOLYFILLMODE: winding_ = U(r, 0) == WINDING; break;
      case META_CREATEPENINDIRECT: Create(PenObj{U(r, 0), S(r, 1), ColorRef(r, 3)}); break;
      case META_CREATEBRUSHINDIRECT: Create(BrushObj{U(r, 0), ColorRef(r, 1)}); break;
      case META_CREATEFONTINDIRECT: {
        FontObj f;
        f.height = S(r, 0);
        f.weight = S(r, 4);
        f.italic = (U(r, 5) & 0xFF) != 0;
        f.underline = (U(r, 5) >> 8) != 0;
        f.strikeOut = (U(r, 6) & 0xFF) != 0;
        f.charset = U(r, 6) >> 8;
        std::string face = Bytes(r, 9, 32);
        face = face.substr(0, face.find('\0'));
        if (!face.empty()) f.face = DecodeText(face, CodePage::CP1252);
        Create(f);
        break;
      }
      case META_CREATEPALETTE: case META_CREATEPATTERNBRUSH: case META_CREATEREGION:
        Create(BrushObj{BS_NULL, clWhite});  // keeps the object numbering; drawn as nothing
        break;
      case META_SELECTOBJECT: {
        const std::size_t i = U(r, 0);
        if (i >= objects_.size()) break;
        if (auto* pen = std::get_if<PenObj>(&objects_[i])) pen_ = *pen;
        else if (auto* brush = std::get_if<BrushObj>(&objects_[i])) brush_ = *brush;
        else if (auto* font = std::get_if<FontObj>(&objects_[i])) font_ = *font;
        break;
      }
      case META_DELETEOBJECT:
        if (U(r, 0) < objects_.size()) objects_[U(r, 0)] = std::monostate{};
        break;
      case META_MOVETO: curX_ = S(r, 1); curY_ = S(r, 0); break;
      case META_LINETO:
        Lines(QPolygonF{QPointF(curX_, curY_), QPointF(S(r, 1), S(r, 0))}, false);
        curX_ = S(r, 1);
        curY_ = S(r, 0);
        break;
      case META_POLYLINE:
        Lines(Points(r, 1, std::min<int>(S(r, 0), (int(r.params.size()) - 1) / 2)), true);
        break;
      case META_POLYGON: {
        const QPolygonF poly = Points(r, 1, std::min<int>(S(r, 0), (int(r.params.size()) - 1) / 2));
        StrokeAndFill({poly}, int(poly.size()),
                      [&] { p_.drawPolygon(poly, winding_ ? Qt::WindingFill : Qt::OddEvenFill); });
        break;
      }
      case META_POLYPOLYGON: {
        const int n = U(r, 0);
        QPainterPath path;
        path.setFillRule(winding_ ? Qt::WindingFill : Qt::OddEvenFill);
        std::vector<QPolygonF> outline;
        std::size_t at = 1 + std::size_t(n);
        for (int k = 0; k < n; ++k) {
          const int count = U(r, 1 + k);
          if (at + 2 * std::size_t(count) > r.params.size()) break;
          QPolygonF poly = Points(r, at, count);
          if (!poly.isEmpty()) {
            poly << poly.first();
            path.addPolygon(poly);
            if (work_) outline.push_back(poly);
          }
          at += 2 * std::size_t(count);
        }
        StrokeAndFill(outline, path.elementCount(), [&] { p_.drawPath(path); });
        break;
      }
      case META_RECTANGLE: {
        const QRectF box(QPointF(S(r, 3), S(r, 2)), QPointF(S(r, 1), S(r, 0)));
        StrokeAndFill({QPolygonF(box.normalized())}, 4, [&] { p_.drawRect(box); });
        break;
      }
      case META_ROUNDRECT: {
        const QRectF box(QPointF(S(r, 5), S(r, 4)), QPointF(S(r, 3), S(r, 2)));
        StrokeAndFill({QPolygonF(box.normalized())}, 16, [&] {
          p_.drawRoundedRect(box, S(r, 1) / 2.0, S(r, 0) / 2.0, Qt::AbsoluteSize);
        });
        break;
      }
      case META_ELLIPSE: {
        const QRectF box(QPointF(S(r, 3), S(r, 2)), QPointF(S(r, 1), S(r, 0)));
        StrokeAndFill({QPolygonF(box.normalized())}, 16, [&] { p_.drawEllipse(box); });
        break;
      }
      case META_TEXTOUT: {
        const std::size_t n = U(r, 0);
        const std::size_t after = 1 + (n + 1) / 2;
        Text(S(r, after + 1), S(r, after), Bytes(r, 1, n));
        break;
      }
      case META_EXTTEXTOUT: {
        const std::size_t n = U(r, 2);
        const bool rect = (U(r, 3) & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
        Text(S(r, 1), S(r, 0), Bytes(r, rect ? 8 : 4, n));
        break;
      }
      default: break;  // everything else (palettes, mapping modes, bitmaps, regions) is skipped
    }
  }

  // What the font engine is asked for: faces differing only in letter case are one face.
  std::string FontKey() const {
    std::string face = font_.face;
    for (char& c : face)
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return face + '\0' + std::to_string(font_.height) + '\0' + std::to_string(font_.weight >= 600) +
           std::to_string(font_.italic) + std::to_string(font_.charset);
  }

  QPainter& p_;
  QRectF target_;
  const Metafile& mf_;
  MetafileWork* work_;
  std::set<std::string> fontsUsed_;
  QTransform base_;
  int orgX_, orgY_, extX_, extY_;
  std::vector<Object> objects_;
  PenObj pen_{};
  BrushObj brush_{0, clWhite};
  FontObj font_{};
  TColor textColor_ = clBlack, bkColor_ = clWhite;
  int bkMode_ = wmf::OPAQUE;
  int textAlign_ = 0;
  bool winding_ = false;
  int curX_ = 0, curY_ = 0;
};

}  // namespace

void PlayMetafile(QPainter& painter, const QRectF& target, const Metafile& mf) {
  painter.save();
  Player(painter, target, mf).Play();
  painter.restore();
}

MetafileWork MetafilePlayWork(const Metafile& mf) {
  QImage device(1, 1, QImage::Format_RGB32);
  QPainter painter(&device);
  MetafileWork work;
  Player(painter, QRectF(0, 0, mf.WidthAt96(), mf.HeightAt96()), mf, &work).Play();
  return work;
}

}  // namespace ui
