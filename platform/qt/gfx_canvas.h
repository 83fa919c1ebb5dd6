#pragma once
// Inside the layer only: the state and the Qt binding behind a Canvas.
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace ui {

// The pen, brush and pen position of a canvas (what a layer of lines, fills and pictures
// leaves set).
struct TCanvasTools {
  TColor penColor = clBlack;
  TPenStyle penStyle = TPenStyle::Solid;
  int penWidth = 1;
  TColor brushColor = clWhite;
  TBrushStyle brushStyle = TBrushStyle::Solid;
  int penX = 0, penY = 0;
};

class CanvasImpl : public TCanvasTools {
 public:
  CanvasImpl(QPaintDevice* device, int dpi);
  CanvasImpl(QPainter* painter, int dpi, int widthDots, int heightDots);
  ~CanvasImpl();

  // Drawing target. With no device and no painter the canvas only measures (the printer
  // between jobs): drawing does nothing, text metrics still follow the font.
  void BindDevice(QPaintDevice* device);
  void BindPainter(QPainter* painter, int widthDots, int heightDots);
  void Unbind();
  void EndPainting();

  // The painter, opened on demand and set up with the given tools; nullptr when unbound.
  QPainter* PainterForLines();
  QPainter* PainterForFill();
  QPainter* PainterForText();
  QPainter* RawPainter();
  QPaintDevice* Device() const { return device_; }  // null on a printer's painter

  QFont Font() const;
  int Ascent() const;
  // Advance width of a text in the current font, remembered per face, size and text.
  int Advance(const std::string& text) const;
  TCanvasTools Tools() const;
  void SetTools(const TCanvasTools& t);
  // Drawing goes straight onto an image, without clip or transform: pixels can be copied in.
  bool DrawsOnPlainImage();

  // While tracking, every drawing adds an area that holds every pixel it may change (clipped to
  // the surface), so that its owner can put back, repaint and report only that area.
  void TrackTouched(bool on);
  void Touch(const QRect& r);
  QRegion TakeTouched();

  std::string fontName = "MS Sans Serif";
  int fontPoints = 8;
  int fontPixels = 0;  // em height in device pixels
  TColor fontColor = clBlack;
  TFontStyles fontStyle = 0;

  // The pen, the brush and the pen position are the canvas's TCanvasTools (its base).
  int dpi = 96;
  int width = 0, height = 0;

 private:
  QPainter* Painter();

  bool tracking_ = false;
  // A few rectangles rather than an exact region: a picture's hundreds of drawings mostly fall
  // inside its few large ones (the plot's frame), and the area need not be tight.
  std::vector<QRect> touched_;
  std::size_t lastTouched_ = 0;  // the rectangle that took the last drawing
  QPaintDevice* device_ = nullptr;
  QPainter* external_ = nullptr;
  std::unique_ptr<QPainter> own_;
};

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
// Points to pixels as the Windows canvas does: MulDiv, halves away from zero.
int MulDiv(int number, int numerator, int denominator);

}  // namespace ui
