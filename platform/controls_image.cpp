// The image control and the glyphs of buttons: everything that shows a picture.
#include <QIcon>
#include <QMetaObject>
#include <QPainter>
#include <QRegion>
#include <cstring>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt/canvas_qt.h"
#include "platform/qt/control_buttons.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/control_paint.h"
#include "platform/qt/gfx_canvas.h"

namespace ui {

namespace {

// The picture with every pixel of its bottom-left pixel's colour made see-through.
QImage WithTransparentKey(const QImage& src) {
  if (src.isNull()) return src;
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = out.pixel(0, out.height() - 1) & 0xFFFFFFu;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == key) line[x] = 0;
  }
  return out;
}

class ImageImpl : public ControlImpl {
 public:
  explicit ImageImpl(QWidget* parent) : ControlImpl(new PaintWidget(parent), StackLayer::Graphic) {
    static_cast<PaintWidget*>(widget)->paint = [this](QPainter& p) { Render(p); };
  }
  ~ImageImpl() override {
    canvas.reset();
  }

  ui::Picture picture;  // the loaded picture (a copy of the bitmap while the canvas is used)
  QImage pictureImage;  // the loaded picture as a raster, for display
  // The bitmap lives as long as the control, so a canvas bound to it never dangles.
  QImage bitmap;
  bool bitmapMode = false;
  std::unique_ptr<ui::Canvas> canvas;
  bool stretch = false, transparent = false;
  // A repaint is asked for once per picture, not at every line drawn into it, and only for
  // what changed: the areas the canvas drew on and the areas put back from a layer.
  bool repaintAsked = false;
  QRegion unshown;
  // The layer the bitmap was last put back from or saved as, and the area that may differ
  // from it since (besides what the canvas has drawn and not yet reported): putting the same
  // layer back copies only that area. No layer: the bitmap is unrelated to any.
  std::shared_ptr<const ImageLayer::Data> base;
  QRegion sinceBase;
  // A bitmap of one colour (SetBlank) that is made only when it is drawn on or read: the
  // colour over blankArea, white beyond it, as a bitmap grown since would be.
  bool blankPending = false;
  QSize blankArea;
  QColor blankColour;

  QSize WidgetSize() const { return QSize(std::max(1, widget->width()), std::max(1, widget->height())); }

  void MakeBlank() {
    if (!blankPending) return;
    blankPending = false;
    bitmap = BlankBitmap(widget->width(), widget->height());
    base.reset();
    if (blankColour != QColor(Qt::white)) {
      QPainter p(&bitmap);
      p.fillRect(QRect(QPoint(0, 0), blankArea), blankColour);
    }
    if (canvas) RebindCanvas(*canvas, &bitmap);
  }

  // What the canvas drew since it was last asked.
  void CollectTouched() {
    if (!canvas) return;
    const QRegion drawn = canvas->Impl().TakeTouched();
    if (drawn.isEmpty()) return;
    unshown += drawn;
    if (base) sinceBase += drawn;
  }

  // The changed areas are handed to the window once the drawing of this event is done.
  void AskRepaint() {
    if (repaintAsked) return;
    repaintAsked = true;
    QMetaObject::invokeMethod(this, [this] { ShowChanges(); }, Qt::QueuedConnection);
  }

  void ShowChanges() {
    repaintAsked = false;
    CollectTouched();
    // A stretched bitmap is shown at other places than it is drawn: all of it again.
    if (stretch) widget->update();
    else if (!unshown.isEmpty()) widget->update(unshown);
    unshown = QRegion();
  }

  // The bitmap was replaced or changed as a whole.
  void ChangedWhole() {
    base.reset();
    sinceBase = QRegion();
    if (canvas) canvas->Impl().TakeTouched();
    unshown = QRegion();
    widget->update();
  }

  void ApplyColor() override { widget->update(); }

  // A bitmap shown as it is covers the whole control: nothing under it needs painting first.
  void UpdateOpacity() { widget->setAttribute(Qt::WA_OpaquePaintEvent, bitmapMode && !transparent); }

  void ClosePainter() {
    if (canvas) EndCanvasPainting(*canvas);
  }

  static QImage BlankBitmap(int w, int h) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
  }

  void EnterBitmapMode() {
    ClosePainter();
    QImage img = BlankBitmap(widget->width(), widget->height());
    if (!picture.Empty()) {
      QPainter p(&img);
      DrawLoaded(p, img.rect());
    }
    bitmap = img;
    bitmapMode = true;
    picture.Clear();
    pictureImage = QImage();
    if (canvas) RebindCanvas(*canvas, &bitmap);
    ChangedWhole();
    UpdateOpacity();
  }

  ui::Canvas& Canvas() {
    if (!bitmapMode) EnterBitmapMode();
    MakeBlank();
    if (!canvas) NewCanvas();
    AskRepaint();
    return *canvas;
  }

  void NewCanvas() {
    canvas = MakeCanvas(&bitmap, 96);
    canvas->Impl().TrackTouched(true);
  }

  void SetPicture(const ui::Picture& p) {
    ClosePainter();
    picture = p;
    pictureImage = picture.GetKind() == ui::Picture::Kind::Metafile || picture.Empty() ? QImage() : PictureToImage(picture);
    bitmapMode = false;
    blankPending = false;
    base.reset();
    UpdateOpacity();
    widget->update();
  }

  // The bitmap follows the control's size and keeps what was drawn.
  void Resized() override {
    if (bitmapMode && blankPending) {
      blankArea = blankArea.boundedTo(WidgetSize());
      widget->update();
      return;
    }
    if (!bitmapMode || bitmap.size() == QSize(std::max(1, widget->width()), std::max(1, widget->height()))) return;
    ClosePainter();
    QImage img = BlankBitmap(widget->width(), widget->height());
    {
      QPainter p(&img);
      p.drawImage(0, 0, bitmap);
    }
    bitmap = img;
    if (canvas) RebindCanvas(*canvas, &bitmap);
    ChangedWhole();
  }

  QRect PictureRect(const QRect& area) const {
    return stretch ? area : QRect(area.topLeft(), QSize(picture.Width(), picture.Height()));
  }

  void DrawLoaded(QPainter& p, const QRect& area) {
    if (picture.Empty()) return;
    const QRect target = PictureRect(area);
    if (!pictureImage.isNull()) {
      p.drawImage(target, transparent ? WithTransparentKey(pictureImage) : pictureImage);
    } else if (transparent) {
      p.drawImage(target, WithTransparentKey(PictureToImage(picture, target.size())));
    } else {
      DrawPicture(p, target, picture);
    }
  }

  void Render(QPainter& p) {
    const QRect area = widget->rect();
    if (bitmapMode && blankPending && !transparent) {
      p.fillRect(area, Qt::white);
      p.fillRect(QRect(QPoint(0, 0), blankArea), blankColour);
      return;
    }
    if (bitmapMode) {
      MakeBlank();
      ClosePainter();
      const QImage& shown = transparent ? WithTransparentKey(bitmap) : bitmap;
      if (stretch) p.drawImage(area, shown);
      else p.drawImage(0, 0, shown);
      return;
    }
    DrawLoaded(p, area);
  }

  QPoint MapMouse(const QPoint& pt) const override {
    if (bitmapMode || !stretch || picture.Empty() || widget->width() <= 0 || widget->height() <= 0) return pt;
    return QPoint(int((long long)pt.x() * picture.Width() / widget->width()),
                  int((long long)pt.y() * picture.Height() / widget->height()));
  }

  QImage Shown() {
    QImage out(std::max(1, widget->width()), std::max(1, widget->height()), QImage::Format_ARGB32);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    out.fill(Qt::transparent);
    QPainter p(&out);
    Render(p);
    return out;
  }
};

ImageImpl& II(const Image* i) { return static_cast<ImageImpl&>(i->Impl()); }

}  // namespace

struct ImageLayer::Data {
  QImage pixels;
  TCanvasTools tools;
};

namespace {

QIcon GlyphIcon(const ui::Picture& p) {
  if (p.Empty()) return QIcon();
  // Glyphs show through where they have their bottom-left pixel's colour.
  return QIcon(QPixmap::fromImage(WithTransparentKey(PictureToImage(p))));
}

}  // namespace

Image::Image(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<ImageImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 105, 105);
}

ui::Canvas& Image::Canvas() { return II(this).Canvas(); }

ui::Picture& Image::Picture() {
  ImageImpl& ii = II(this);
  if (ii.bitmapMode) {
    ii.ClosePainter();
    ii.MakeBlank();
    ii.picture = PictureFromImage(ii.bitmap);
  }
  return ii.picture;
}

void Image::LoadPicture(const std::string& fileName) {
  ui::Picture p;
  p.LoadFromFile(fileName);
  II(this).SetPicture(p);
}

void Image::SetPicture(const ui::Picture& p) { II(this).SetPicture(p); }

void Image::SetBlank(TColor Colour) {
  ImageImpl& ii = II(this);
  ii.ClosePainter();
  ii.picture.Clear();
  ii.pictureImage = QImage();
  ii.bitmap = QImage();
  ii.bitmapMode = true;
  ii.blankPending = true;
  ii.blankArea = ii.WidgetSize();
  ii.blankColour = ToQColor(Colour);
  if (ii.canvas)
    RebindCanvas(*ii.canvas, &ii.bitmap);
  else
    ii.NewCanvas();
  ii.ChangedWhole();
  ui::Canvas& c = *ii.canvas;
  c.SetBrushColor(Colour);
  c.SetBrushStyle(TBrushStyle::Solid);
  c.SetPenColor(Colour);
  c.SetPenWidth(1);
  ii.UpdateOpacity();
  impl_->widget->update();
}

void Image::SetStretch(bool v) {
  II(this).stretch = v;
  impl_->widget->update();
}

void Image::SetTransparent(bool v) {
  II(this).transparent = v;
  II(this).UpdateOpacity();
  impl_->widget->update();
}

bool Image::Transparent() const { return II(this).transparent; }

int Image::BitmapWidth() {
  ImageImpl& ii = II(this);
  if (ii.bitmapMode && ii.blankPending) return ii.WidgetSize().width();
  return ii.bitmapMode ? ii.bitmap.width() : ii.picture.Width();
}

int Image::BitmapHeight() {
  ImageImpl& ii = II(this);
  if (ii.bitmapMode && ii.blankPending) return ii.WidgetSize().height();
  return ii.bitmapMode ? ii.bitmap.height() : ii.picture.Height();
}

void Image::SaveToPng(const std::string& fileName) { II(this).Shown().save(ToQ(fileName), "PNG"); }

TColor Image::PixelAt(int x, int y) {
  ImageImpl& ii = II(this);
  if (ii.bitmapMode && !ii.transparent && !ii.stretch) {
    ii.ClosePainter();
    ii.MakeBlank();
    if (!ii.bitmap.valid(x, y)) return clBlack;
    return FromQColor(QColor(ii.bitmap.pixel(x, y)));
  }
  const QImage shown = ii.Shown();
  if (!shown.valid(x, y)) return clBlack;
  return FromQColor(QColor(shown.pixel(x, y)));
}

ImageLayer::ImageLayer() = default;
ImageLayer::~ImageLayer() = default;
ImageLayer::ImageLayer(const ImageLayer&) = default;
ImageLayer& ImageLayer::operator=(const ImageLayer&) = default;
bool ImageLayer::Empty() const { return !data_ || data_->pixels.isNull(); }

ImageLayer Image::SaveLayer() {
  ImageImpl& ii = II(this);
  ui::Canvas& canvas = ii.Canvas();
  ii.ClosePainter();
  ii.CollectTouched();
  auto data = std::make_shared<ImageLayer::Data>();
  data->pixels = ii.bitmap.copy();
  data->tools = canvas.Impl().Tools();
  ii.base = data;
  ii.sinceBase = QRegion();
  ImageLayer layer;
  layer.data_ = std::move(data);
  return layer;
}

bool Image::RestoreLayer(const ImageLayer& Layer) {
  if (Layer.Empty() || !DrawingCopies()) return false;
  ImageImpl& ii = II(this);
  ui::Canvas& canvas = ii.Canvas();
  const QImage& from = Layer.data_->pixels;
  QImage& to = ii.bitmap;
  if (from.size() != to.size() || from.format() != to.format() || from.bytesPerLine() != to.bytesPerLine())
    return false;
  ii.ClosePainter();
  ii.CollectTouched();
  // Into the bitmap's own buffer: no new image for each picture. From the layer it came from,
  // only what was drawn over it since.
  if (ii.base == Layer.data_) {
    const qsizetype line = from.bytesPerLine(), pixel = from.depth() / 8;
    uchar* into = to.bits();
    for (const QRect& r : ii.sinceBase.intersected(to.rect()))
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const qsizetype at = y * line + r.left() * pixel;
        std::memcpy(into + at, from.constBits() + at, std::size_t(r.width() * pixel));
      }
    ii.unshown += ii.sinceBase;
  } else {
    std::memcpy(to.bits(), from.constBits(), std::size_t(from.sizeInBytes()));
    ii.unshown = QRegion(to.rect());
  }
  ii.base = Layer.data_;
  ii.sinceBase = QRegion();
  canvas.Impl().SetTools(Layer.data_->tools);
  return true;
}

void SpeedButton::SetGlyph(const ui::Picture& p) {
  SpeedButtonImpl& s = SB(this);
  const QIcon icon = GlyphIcon(p);
  s.button->setIcon(icon);
  if (!p.Empty()) s.button->setIconSize(QSize(p.Width(), p.Height()));
  s.UpdateStyle();
}

void BitBtn::SetGlyph(const ui::Picture& p) {
  auto* b = static_cast<QPushButton*>(impl_->widget);
  b->setIcon(GlyphIcon(p));
  if (!p.Empty()) b->setIconSize(QSize(p.Width(), p.Height()));
}

}  // namespace ui
