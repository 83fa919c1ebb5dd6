#pragma once
// Inside the layer only: what a Picture holds, and the decoders behind LoadFromFile.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace ui {

// A placeable metafile, parsed into its records; played as vectors at draw time.
struct Metafile {
  struct Record {
    std::uint16_t function = 0;
    std::vector<std::uint16_t> params;  // the record's parameter words, little-endian decoded
  };
  int left = 0, top = 0, right = 0, bottom = 0;  // frame in logical units
  int unitsPerInch = 96;
  std::vector<Record> records;

  int WidthAt96() const;
  int HeightAt96() const;
};

class PictureData {
 public:
  Picture::Kind kind = Picture::Kind::Empty;
  QImage image;  // bitmap and JPEG, Format_RGB32
  std::shared_ptr<const Metafile> metafile;
};

// Beyond anything the program ships (1024 x 768 at most) or draws: a file whose header asks
// for more is refused before it is decoded or anything is allocated for it.
constexpr int kMaxPictureSide = 4096;
constexpr long long kMaxPicturePixels = 8LL * 1024 * 1024;
// The bytes of the largest picture those bounds allow (a bitmap of 4 bytes a pixel) and its
// headers: a larger file is refused before it is read.
constexpr std::size_t kMaxPictureFileBytes = std::size_t(kMaxPicturePixels) * 4 + (std::size_t(1) << 20);
inline bool PictureSizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

// A file beyond these bounds, or beyond the work its decoder allows, is refused as one that
// cannot be read: reported in the same words, and the program goes on without it.
EPictureError PictureRefused(const std::string& path);

// The picture in a file's bytes, of the kind its lower-case extension names ("bmp", "wmf", else
// JPEG); raises EPictureError in the decoder's words, or as refused (PictureRefused).
std::shared_ptr<PictureData> DecodePicture(const std::string& ext, const std::string& bytes, const std::string& path);
// Each raises EPictureError with the file name when the bytes are not a picture of its kind.
QImage DecodeBmp(const std::string& bytes, const std::string& fileName);
QImage DecodeJpeg(const std::string& bytes, const std::string& fileName);
std::shared_ptr<const Metafile> ParseMetafile(const std::string& bytes, const std::string& fileName);

// Plays the metafile with its frame mapped onto `target` (device units of the painter).
void PlayMetafile(QPainter& painter, const QRectF& target, const Metafile& mf);
// The drawing work of one play into the frame at 96 dpi, counted without drawing: about the
// device pixels it touches, and what does not shrink with its target.
struct MetafileWork {
  double Pixels = 0;
  double Records = 0, Points = 0, Characters = 0;
  double Crossings = 0;  // scan lines crossed by the edges of fills, the tile's height stretched to 64 lines
  std::size_t FontLookups = 0;  // faces, styles and sizes its texts ask for
  // Nanoseconds of a play spent on records, points, characters, fonts and crossings.
  double FixedNs() const;
  // Whether a file of that work is shown: within the pixels its frame allows, and within the
  // time one play of the page background's tiles may take.
  bool Allowed(int frameWidth, int frameHeight) const;
};
MetafileWork MetafilePlayWork(const Metafile& mf);

}  // namespace ui
