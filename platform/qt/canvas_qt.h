#pragma once
// Inside the layer only: binding a Canvas to a Qt paint device, and drawing pictures with Qt.
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <memory>
#include <utility>

#include "platform/canvas.h"
#include "platform/picture.h"

namespace ui {

// A canvas drawing on `device` (an image, or the printer between begin and end of a job),
// with `dpi` turning point sizes into pixels. The painter is opened lazily and can be
// closed (End) so that the device can be shown or resized; the next drawing reopens it,
// with the canvas's font, pen, brush and pen position kept.
std::unique_ptr<Canvas> MakeCanvas(QPaintDevice* device, int dpi);
void EndCanvasPainting(Canvas& canvas);            // closes the painter, keeps the state
// Same state, new device. Call it (or EndCanvasPainting) while the old device still exists:
// the open painter is ended on it.
void RebindCanvas(Canvas& canvas, QPaintDevice* device);
// For the printer: a painter already opened by the layer on the printer (the canvas uses it,
// never begins or ends it), with its page scale already set.
std::unique_ptr<Canvas> MakeCanvasOnPainter(QPainter* painter, int dpi, int widthDots, int heightDots);

// Pictures drawn by Qt: stretched into `target` (device pixels). A metafile plays as vectors.
void DrawPicture(QPainter& painter, const QRect& target, const Picture& picture);
// A picture as a raster image at its own size (a metafile rendered at 96 dpi); for display.
QImage PictureToImage(const Picture& picture);
// A metafile played at `size` (a bitmap or JPEG comes back as it is).
QImage PictureToImage(const Picture& picture, const QSize& size);
// A raster picture made from an image (what an image control's bitmap canvas holds).
Picture PictureFromImage(const QImage& image);

// Told of every text a canvas writes while set: the canvas, the text cell's top-left corner
// in its pixels (dots on paper) and the font as drawn. Null: nobody listens.
using TTextWriteObserver = void (*)(const void* Canvas, int X, int Y, const std::string& Text,
                                    const std::string& FontName, int FontPixels, unsigned FontStyle);
extern TTextWriteObserver TextWriteObserver;
// Whether drawing may copy pixels drawn before (DrawingCopies); only the tests turn it off.
extern bool drawingCopies;

// Qt font for a face name the program uses, through the project's fontconfig mapping.
QFont MakeQFont(const std::string& name, int pixelHeight, unsigned style);
// Advance width of a text in that font (whole pixels), remembered.
int TextAdvance(const std::string& name, int pixelHeight, unsigned style, const std::string& text);
// The pixels a text drawn in that font may cover, from its baseline origin, remembered.
QRect TextInkBounds(const std::string& name, int pixelHeight, unsigned style, const std::string& text);
// The rows a text drawn in that font inks, from the top of its line as a label sets it (the
// faces it takes set the line): the first, and one past
// the last (both 0 without ink), remembered.
std::pair<int, int> TextInkRows(const std::string& name, int pixelHeight, unsigned style, const std::string& text);
// The rows from the top of a text's cell to its first row of ink (below 0: marks above the cell).
int TextInkTop(const std::string& name, int pixelHeight, unsigned style, const std::string& text);
// The height of a text laid out in that font within Width pixels by Qt's text Flags (a label's
// wrapping or one line), as QFontMetrics::boundingRect gives it, remembered.
int TextBoxHeight(const std::string& name, int pixelHeight, unsigned style, int Width, int Flags, const QString& text);

}  // namespace ui
