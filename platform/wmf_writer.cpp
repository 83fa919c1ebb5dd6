// The metafile writer. Objects take the lowest free slot of the object table, as the format
// numbers them; a new tool is created and selected before the old one is deleted.
#include "platform/wmf_writer.h"

#include <algorithm>
#include <cstdio>

#include "platform/qt/gfx_wmf_records.h"

namespace ui {
namespace {

std::uint16_t W(int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768, 32767))); }
void PutColor(std::vector<std::uint16_t>& p, TColor c) {
  p.push_back(static_cast<std::uint16_t>(c & 0xFFFF));
  p.push_back(static_cast<std::uint16_t>((c >> 16) & 0xFF));
}
void PutBytes(std::vector<std::uint16_t>& p, const std::string& s, std::size_t padTo = 0) {
  std::string b = s;
  if (b.size() < padTo) b.resize(padTo, '\0');
  if (b.size() % 2) b.push_back('\0');
  for (std::size_t i = 0; i < b.size(); i += 2)
    p.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) |
                                           (static_cast<unsigned char>(b[i + 1]) << 8)));
}
CodePage CodePageOfCharset(int charset) {
  switch (charset) {
    case 134: return CodePage::CP936;
    case 128: return CodePage::CP932;
    case 222: return CodePage::CP874;
    case 255: return CodePage::CP437;
    default: return CodePage::CP1252;
  }
}

}  // namespace

WmfWriter::WmfWriter(int width, int height, int unitsPerInch)
    : width_(width), height_(height), unitsPerInch_(unitsPerInch > 0 ? unitsPerInch : 96) {
  Record(wmf::META_SETWINDOWORG, {0, 0});
  Record(wmf::META_SETWINDOWEXT, {W(height_), W(width_)});
  Record(wmf::META_SETBKMODE, {wmf::TRANSPARENT});
  SetPen(clBlack, 0);
  SetBrush(clWhite);
  SetFont("Arial", -12);
}

void WmfWriter::Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
  const std::uint32_t size = static_cast<std::uint32_t>(3 + params.size());
  words_.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
  words_.push_back(static_cast<std::uint16_t>(size >> 16));
  words_.push_back(function);
  words_.insert(words_.end(), params.begin(), params.end());
  maxRecordWords_ = std::max(maxRecordWords_, size);
}

void WmfWriter::Replace(int& slot, std::uint16_t createFunction, const std::vector<std::uint16_t>& params) {
  auto free = std::find(used_.begin(), used_.end(), false);
  const int index = static_cast<int>(free - used_.begin());
  if (free == used_.end())
    used_.push_back(true);
  else
    *free = true;
  Record(createFunction, params);
  Record(wmf::META_SELECTOBJECT, {W(index)});
  if (slot >= 0) {
    Record(wmf::META_DELETEOBJECT, {W(slot)});
    used_[std::size_t(slot)] = false;
  }
  slot = index;
}

void WmfWriter::SetPen(TColor color, int width, TPenStyle style) {
  const int ps = style == TPenStyle::Clear ? wmf::PS_NULL : style == TPenStyle::Dot ? wmf::PS_DOT : wmf::PS_SOLID;
  std::vector<std::uint16_t> p{W(ps), W(std::max(0, width)), 0};
  PutColor(p, color);
  Replace(penSlot_, wmf::META_CREATEPENINDIRECT, p);
}

void WmfWriter::SetBrush(TColor color, TBrushStyle style) {
  std::vector<std::uint16_t> p{W(style == TBrushStyle::Clear ? wmf::BS_NULL : wmf::BS_SOLID)};
  PutColor(p, color);
  p.push_back(0);
  Replace(brushSlot_, wmf::META_CREATEBRUSHINDIRECT, p);
}

void WmfWriter::SetFont(const std::string& face, int height, TFontStyles style, TColor color, int charset) {
  charset_ = charset;
  std::vector<std::uint16_t> p{W(height), 0, 0, 0, W((style & fsBold) ? 700 : 400),
                               static_cast<std::uint16_t>(((style & fsItalic) ? 1 : 0) | ((style & fsUnderline) ? 0x100 : 0)),
                               static_cast<std::uint16_t>(((style & fsStrikeOut) ? 1 : 0) | ((charset & 0xFF) << 8)),
                               0, 0};
  std::string name = EncodeText(face, CodePage::CP1252).substr(0, 31);
  PutBytes(p, name, 32);
  Replace(fontSlot_, wmf::META_CREATEFONTINDIRECT, p);
  std::vector<std::uint16_t> c;
  PutColor(c, color);
  Record(wmf::META_SETTEXTCOLOR, c);
}

void WmfWriter::MoveTo(int x, int y) { Record(wmf::META_MOVETO, {W(y), W(x)}); }
void WmfWriter::LineTo(int x, int y) { Record(wmf::META_LINETO, {W(y), W(x)}); }

static std::vector<std::uint16_t> PointList(const std::vector<WmfPoint>& points) {
  std::vector<std::uint16_t> p{W(static_cast<int>(points.size()))};
  for (const auto& pt : points) {
    p.push_back(W(pt.x));
    p.push_back(W(pt.y));
  }
  return p;
}

void WmfWriter::Polyline(const std::vector<WmfPoint>& points) { Record(wmf::META_POLYLINE, PointList(points)); }
void WmfWriter::Polygon(const std::vector<WmfPoint>& points) { Record(wmf::META_POLYGON, PointList(points)); }

void WmfWriter::PolyPolygon(const std::vector<std::vector<WmfPoint>>& polygons) {
  std::vector<std::uint16_t> p{W(static_cast<int>(polygons.size()))};
  for (const auto& poly : polygons) p.push_back(W(static_cast<int>(poly.size())));
  for (const auto& poly : polygons)
    for (const auto& pt : poly) {
      p.push_back(W(pt.x));
      p.push_back(W(pt.y));
    }
  Record(wmf::META_POLYPOLYGON, p);
}

void WmfWriter::Rectangle(int x1, int y1, int x2, int y2) { Record(wmf::META_RECTANGLE, {W(y2), W(x2), W(y1), W(x1)}); }
void WmfWriter::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
  Record(wmf::META_ROUNDRECT, {W(ellipseH), W(ellipseW), W(y2), W(x2), W(y1), W(x1)});
}
void WmfWriter::Ellipse(int x1, int y1, int x2, int y2) { Record(wmf::META_ELLIPSE, {W(y2), W(x2), W(y1), W(x1)}); }

void WmfWriter::TextOut(int x, int y, const std::string& text) {
  const std::string bytes = EncodeText(text, CodePageOfCharset(charset_));
  std::vector<std::uint16_t> p{W(static_cast<int>(bytes.size()))};
  PutBytes(p, bytes);
  p.push_back(W(y));
  p.push_back(W(x));
  Record(wmf::META_TEXTOUT, p);
}

std::string WmfWriter::Bytes() const {
  std::vector<std::uint16_t> out;
  // Placeable header: key, handle, frame, units per inch, reserved, checksum.
  const std::uint32_t key = wmf::kPlaceableKey;
  out.insert(out.end(), {static_cast<std::uint16_t>(key & 0xFFFF), static_cast<std::uint16_t>(key >> 16), 0, 0, 0,
                         W(width_), W(height_), static_cast<std::uint16_t>(unitsPerInch_), 0, 0});
  std::uint16_t sum = 0;
  for (auto w : out) sum ^= w;
  out.push_back(sum);
  // Metafile header: memory metafile, 9 words, version 3.0, total size, objects, largest record.
  const std::uint32_t total = static_cast<std::uint32_t>(9 + words_.size() + 3);
  const std::uint32_t maxRecord = std::max<std::uint32_t>(maxRecordWords_, 3);
  out.insert(out.end(), {1, 9, 0x0300, static_cast<std::uint16_t>(total & 0xFFFF), static_cast<std::uint16_t>(total >> 16),
                         static_cast<std::uint16_t>(used_.size()), static_cast<std::uint16_t>(maxRecord & 0xFFFF),
                         static_cast<std::uint16_t>(maxRecord >> 16), 0});
  out.insert(out.end(), words_.begin(), words_.end());
  out.insert(out.end(), {3, 0, wmf::META_EOF});
  std::string bytes;
  bytes.reserve(out.size() * 2);
  for (auto w : out) {
    bytes.push_back(static_cast<char>(w & 0xFF));
    bytes.push_back(static_cast<char>(w >> 8));
  }
  return bytes;
}

bool WmfWriter::SaveToFile(const std::string& path) const {
  const std::string bytes = Bytes();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace ui
