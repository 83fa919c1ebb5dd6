#pragma once
// Writes placeable Windows metafiles (.wmf) with the records the layer's player draws:
// pens, brushes, fonts, move-to/line-to, polyline, polygon, poly-polygon, rectangle,
// rounded rectangle, ellipse and text. Coordinates are logical units, 16-bit signed,
// origin at the top left of the frame, y growing downwards. No Qt needed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "platform/types.h"

namespace ui {

struct WmfPoint {
  int x = 0;
  int y = 0;
};

class WmfWriter {
 public:
  // A frame of width x height logical units; unitsPerInch sets its size on paper and on a
  // 96-dpi screen (the default draws one unit per screen pixel).
  WmfWriter(int width, int height, int unitsPerInch = 96);

  // Each tool replaces the one of its kind. Defaults: black pen of width 0, white solid
  // brush, Arial of height -12 in black; text is drawn with a transparent background.
  void SetPen(TColor color, int width = 0, TPenStyle style = TPenStyle::Solid);
  void SetBrush(TColor color, TBrushStyle style = TBrushStyle::Solid);
  // height: negative = the em size, positive = the cell height, in logical units.
  // charset: 0 Western, 134 Chinese, 128 Japanese, 222 Thai: the text's code page.
  void SetFont(const std::string& face, int height, TFontStyles style = 0, TColor color = clBlack,
               int charset = 0);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const std::vector<WmfPoint>& points);
  void Polygon(const std::vector<WmfPoint>& points);
  void PolyPolygon(const std::vector<std::vector<WmfPoint>>& polygons);
  void Rectangle(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);
  void Ellipse(int x1, int y1, int x2, int y2);
  // UTF-8 text by its top-left corner, stored in the code page of the font's charset.
  void TextOut(int x, int y, const std::string& text);

  // The finished file: header, records and the end record.
  std::string Bytes() const;
  bool SaveToFile(const std::string& path) const;

 private:
  void Record(std::uint16_t function, const std::vector<std::uint16_t>& params);
  void Replace(int& slot, std::uint16_t createFunction, const std::vector<std::uint16_t>& params);
  int width_, height_, unitsPerInch_;
  int charset_ = 0;
  int penSlot_ = -1, brushSlot_ = -1, fontSlot_ = -1;
  std::vector<bool> used_;
  std::vector<std::uint16_t> words_;
  std::uint32_t maxRecordWords_ = 0;
};

}  // namespace ui
