// Pictures: loading by extension, and drawing with Qt.
#include <QBuffer>
#include <QImageReader>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/picture.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/gfx_canvas.h"
#include "platform/qt/gfx_picture.h"
#include "platform/textfile.h"

namespace ui {

int Metafile::WidthAt96() const {
  return unitsPerInch > 0 ? MulDiv(right - left, 96, unitsPerInch) : 0;
}
int Metafile::HeightAt96() const {
  return unitsPerInch > 0 ? MulDiv(bottom - top, 96, unitsPerInch) : 0;
}

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture& other) = default;
Picture& Picture::operator=(const Picture& other) = default;
Picture::Picture(std::shared_ptr<PictureData> data) : data_(std::move(data)) {}

PictureData* Picture::MutableData() {
  if (!data_)
    data_ = std::make_shared<PictureData>();
  else if (data_.use_count() > 1)
    data_ = std::make_shared<PictureData>(*data_);
  return data_.get();
}

static std::string LowerExtension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return ext;
}

namespace {

// The words of a picture's fault.
TFileReport ReportOf(EPictureError::TFault fault) {
  using F = EPictureError::TFault;
  switch (fault) {
    case F::Missing: return TFileReport::PictureMissing;
    case F::Unreadable: return TFileReport::Unreadable;
    case F::NotRegular: return TFileReport::NotRegular;
    case F::TooLarge: return TFileReport::TooLarge;
    case F::Refused: return TFileReport::PictureTooLarge;
    case F::NotAPicture: break;
  }
  return TFileReport::PictureDamaged;
}

EPictureError PictureFault(EPictureError::TFault fault, const std::string& path) {
  return EPictureError(FileReportText(ReportOf(fault), path), fault, path);
}

EPictureError::TFault FaultOfStatus(TReadStatus status) {
  using F = EPictureError::TFault;
  switch (status) {
    case TReadStatus::Missing: return F::Missing;
    case TReadStatus::NotRegular: return F::NotRegular;
    case TReadStatus::TooLarge: return F::TooLarge;
    default: return F::Unreadable;
  }
}

}  // namespace

std::shared_ptr<PictureData> DecodePicture(const std::string& ext, const std::string& bytes, const std::string& path) {
  auto data = std::make_shared<PictureData>();
  if (ext == "bmp") {
    data->kind = Picture::Kind::Bitmap;
    data->image = DecodeBmp(bytes, path);
  } else if (ext == "wmf") {
    data->kind = Picture::Kind::Metafile;
    data->metafile = ParseMetafile(bytes, path);
  } else {
    data->kind = Picture::Kind::Jpeg;
    data->image = DecodeJpeg(bytes, path);
  }
  return data;
}

void Picture::LoadFromFile(const std::string& fileName) {
  // Messages name the file as it is found, with one kind of separator.
  const std::string path = ResolvePath(fileName);
  const std::string ext = LowerExtension(path);
  using F = EPictureError::TFault;
  if (ext != "bmp" && ext != "jpg" && ext != "jpeg" && ext != "wmf") {
    // A file of an unknown kind is named for what it is not; a missing one for being missing.
    const TFileContent probe = ReadWholeFile(path, 0);
    throw PictureFault(probe.Status == TReadStatus::Missing ? F::Missing : F::NotAPicture, path);
  }
  const TFileContent file = ReadWholeFile(path, kMaxPictureFileBytes);
  if (file.Status != TReadStatus::Ok) throw PictureFault(FaultOfStatus(file.Status), path);
  try {
    data_ = DecodePicture(ext, file.Bytes, path);
  } catch (const EPictureError& e) {
    // The decoders say what is wrong in their own words; the program names the fault.
    throw PictureFault(e.Fault() == F::Refused ? F::Refused : F::NotAPicture, path);
  }
}

EPictureError PictureRefused(const std::string& path) { return PictureFault(EPictureError::TFault::Refused, path); }

void ReportPictureError(const EPictureError& e) {
  if (e.Path().empty()) {
    DeliverFileReport(e.what());
    return;
  }
  ReportFile(ReportOf(e.Fault()), e.Path());
}

bool LoadOptionalPicture(Picture& picture, const std::string& fileName) {
  try {
    picture.LoadFromFile(fileName);
    return true;
  } catch (const EPictureError& e) {
    ReportPictureError(e);
  }
  picture.Clear();
  return false;
}

void Picture::Clear() { data_.reset(); }

Picture::Kind Picture::GetKind() const { return data_ ? data_->kind : Kind::Empty; }
bool Picture::Empty() const { return GetKind() == Kind::Empty; }

int Picture::Width() const {
  if (!data_) return 0;
  if (data_->kind == Kind::Metafile) return data_->metafile ? data_->metafile->WidthAt96() : 0;
  return data_->image.width();
}

int Picture::Height() const {
  if (!data_) return 0;
  if (data_->kind == Kind::Metafile) return data_->metafile ? data_->metafile->HeightAt96() : 0;
  return data_->image.height();
}

TColor Picture::BottomLeftColor() const {
  if (Empty()) return clWhite;
  if (data_->kind == Kind::Metafile) {
    // Only the frame's bottom-left pixel is played, into a one-pixel image.
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0 || !data_->metafile) return clWhite;
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    QPainter p(&pixel);
    PlayMetafile(p, QRectF(0, -(h - 1), w, h), *data_->metafile);
    p.end();
    return FromQColor(pixel.pixelColor(0, 0));
  }
  const QImage& img = data_->image;
  if (img.isNull()) return clWhite;
  return FromQColor(img.pixelColor(0, img.height() - 1));
}

namespace {

std::int32_t LittleEndian(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
  return bytes == 2 ? static_cast<std::int32_t>(v & 0xFFFF) : static_cast<std::int32_t>(v);
}

// Width and height as the bitmap's own header gives them, before the decoder sees it: the
// decoder's size query says nothing for a top-down bitmap (negative height). An old core
// header holds 16-bit sizes, every later one 32-bit sizes at the same place.
std::optional<QSize> BmpHeaderSize(const std::string& b) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const std::int32_t header = LittleEndian(b, 14, 4);
  if (header == 12) return QSize(LittleEndian(b, 18, 2), LittleEndian(b, 20, 2));
  const std::int32_t w = LittleEndian(b, 18, 4), h = LittleEndian(b, 22, 4);
  if (header < 16 || w <= 0 || h == 0 || h == INT32_MIN) return std::nullopt;
  return QSize(w, h < 0 ? -h : h);
}

// Where the bitmap's pixels end by its own header: its pixel rows (each padded to 4 bytes) when
// it is not compressed, the compressed size when a run-length header gives one; nullopt where
// the header does not say. The image reader takes a bitmap shorter than that without a word
// and leaves the missing rows black.
std::optional<std::uint64_t> BmpPixelsEnd(const std::string& b, const QSize& size) {
  // The file header (14 bytes), then the bitmap's own header of the size it begins with.
  const std::uint64_t headerEnd = 14 + std::uint64_t(std::uint32_t(LittleEndian(b, 14, 4)));
  const bool core = headerEnd == 26;
  if (b.size() < std::min<std::uint64_t>(headerEnd, 38)) return headerEnd;
  const std::uint64_t pixelsAt = std::max<std::uint64_t>(std::uint32_t(LittleEndian(b, 10, 4)), headerEnd);
  const std::uint64_t bits = std::uint64_t(LittleEndian(b, core ? 24 : 28, 2));
  // The core header and the shortest later ones end before the compression field.
  const std::int32_t compression = headerEnd < 34 ? 0 : LittleEndian(b, 30, 4);
  constexpr std::int32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
  if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
    const std::uint64_t rowBytes = (std::uint64_t(size.width()) * bits + 31) / 32 * 4;
    return pixelsAt + rowBytes * std::uint64_t(size.height());
  }
  if ((compression == kRle8 || compression == kRle4) && headerEnd >= 38) {
    const std::uint64_t packed = std::uint32_t(LittleEndian(b, 34, 4));
    if (packed > 0) return pixelsAt + packed;
  }
  return std::nullopt;
}

}  // namespace

QImage DecodeBmp(const std::string& bytes, const std::string& fileName) {
  const std::optional<QSize> size = BmpHeaderSize(bytes);
  if (!size) throw EPictureError("Not a readable bitmap: " + fileName);
  if (!PictureSizeAllowed(size->width(), size->height())) throw PictureRefused(fileName);
  if (const auto end = BmpPixelsEnd(bytes, *size); end && bytes.size() < *end)
    throw EPictureError("A bitmap shorter than its header says: " + fileName);
  QByteArray raw = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  QImage img = reader.read();
  if (img.isNull()) throw EPictureError("Not a readable bitmap: " + fileName);
  return img.convertToFormat(QImage::Format_RGB32);
}

void DrawPicture(QPainter& painter, const QRect& target, const Picture& picture) {
  const PictureData* d = picture.Data();
  if (!d || target.isEmpty()) return;
  if (d->kind == Picture::Kind::Metafile) {
    if (d->metafile) PlayMetafile(painter, QRectF(target), *d->metafile);
    return;
  }
  if (d->image.isNull()) return;
  painter.save();
  // Stretched pixels are repeated, not blended, as on the Windows canvas.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, d->image);
  painter.restore();
}

QImage PictureToImage(const Picture& picture) {
  const PictureData* d = picture.Data();
  if (!d) return QImage();
  if (d->kind != Picture::Kind::Metafile) return d->image;
  return PictureToImage(picture, QSize(picture.Width(), picture.Height()));
}

QImage PictureToImage(const Picture& picture, const QSize& size) {
  const PictureData* d = picture.Data();
  if (!d) return QImage();
  if (d->kind != Picture::Kind::Metafile) return d->image;
  const int w = size.width(), h = size.height();
  if (w <= 0 || h <= 0 || !d->metafile) return QImage();
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(Qt::white);
  QPainter p(&img);
  PlayMetafile(p, QRectF(0, 0, w, h), *d->metafile);
  p.end();
  return img;
}

Picture PictureFromImage(const QImage& image) {
  auto data = std::make_shared<PictureData>();
  if (!image.isNull()) {
    data->kind = Picture::Kind::Bitmap;
    data->image = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  }
  return Picture(std::move(data));
}

}  // namespace ui
