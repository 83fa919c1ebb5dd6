#pragma once
// One drawing surface with the rules of the Windows canvas the screens were laid out for:
// text placed by its top-left corner, line end point excluded, rectangles filled up to but
// not including their right and bottom edge, dotted pens 3 on 3 off, pen width 0 the
// thinnest line, font sizes in points turned into whole pixels at the device's dpi,
// whole-pixel glyph advances. The same class draws on an image (96 dpi) and on the printer.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ui {

class Picture;
class CanvasImpl;

// Drawing may copy pixels it drew before instead of drawing them again: the graph markers come
// from a sprite per size and colour, and an image control can put back a layer it saved
// (Image::RestoreLayer). Both give exactly the pixels that drawing anew gives. The program
// always copies; the tests turn copies off to compare (every pixel drawn anew).
bool DrawingCopies();

class Canvas {
 public:
  explicit Canvas(std::unique_ptr<CanvasImpl> impl);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Font. An empty name leaves the face unchanged. Size is in points; SetFontHeight sets pixels.
  void SetFontName(const std::string& name);
  std::string FontName() const;
  void SetFontSize(int points);
  int FontSize() const;
  void SetFontHeight(int pixels);
  int FontHeight() const;
  void SetFontColor(TColor color);
  TColor FontColor() const;
  void SetFontStyle(TFontStyles style);
  TFontStyles FontStyle() const;
  void SetFontCharset(int charset);  // accepted and ignored: faces are chosen by name

  void SetPenColor(TColor color);
  TColor PenColor() const;
  void SetPenStyle(TPenStyle style);
  TPenStyle PenStyle() const;
  void SetPenWidth(int width);  // 0 = thinnest line
  int PenWidth() const;

  // Setting a colour on a clear brush makes it solid, as the Windows canvas does.
  void SetBrushColor(TColor color);
  TColor BrushColor() const;
  void SetBrushStyle(TBrushStyle style);
  TBrushStyle BrushStyle() const;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // end point excluded; the pen position moves to (x, y)
  void Rectangle(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);
  void FillRect(int x1, int y1, int x2, int y2);  // brush only, no outline
  // Text by its top-left corner; its cell is filled with the brush when the brush is solid.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  // The rows from the top of the text's cell to the first row of its ink, as TextOut draws it
  // (below 0 where a face sets marks above the cell); 0 for an empty text.
  int TextInkTop(const std::string& text);
  // Pictures: stretched into (x1, y1)-(x2, y2), or at their own size.
  void StretchDraw(int x1, int y1, int x2, int y2, const Picture& picture);
  void Draw(int x, int y, const Picture& picture);

  int Dpi() const;     // 96 on an image, the printer's resolution on paper
  int Width() const;   // of the surface, in device pixels
  int Height() const;

  CanvasImpl& Impl() { return *impl_; }

 private:
  std::unique_ptr<CanvasImpl> impl_;
};

// Where a line of a UTF-8 text may end, as byte offsets of the first byte of the next line:
// after blanks and hyphens, between ideographs, between Thai words (0 and the text's end are
// not listed). CharacterOffsets gives every boundary between two characters as the reader sees
// them (a Thai consonant and its marks stay together), for a word wider than its room.
std::vector<std::size_t> LineBreakOffsets(const std::string& text);
std::vector<std::size_t> CharacterOffsets(const std::string& text);

}  // namespace ui
