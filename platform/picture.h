#pragma once
// A picture loaded by its file's extension: bitmap (.bmp), JPEG (.jpg, through libjpeg) or
// placeable Windows metafile (.wmf, played as vectors on whatever canvas draws it).
#include <memory>
#include <string>

#include "platform/types.h"

namespace ui {

class PictureData;

class Picture {
 public:
  enum class Kind { Empty, Bitmap, Jpeg, Metafile };

  Picture();
  ~Picture();
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);

  // The name may use backslashes and any letter case; it is resolved against the real
  // file system (see ResolvePath). Raises EPictureError when missing, unreadable or unknown.
  void LoadFromFile(const std::string& fileName);
  void Clear();
  Kind GetKind() const;
  bool Empty() const;
  int Width() const;   // pixels (a metafile: its frame at 96 dpi)
  int Height() const;
  // Colour of the bottom-left pixel: the transparent colour of a transparent image control.
  TColor BottomLeftColor() const;

  const PictureData* Data() const { return data_.get(); }
  PictureData* MutableData();
  explicit Picture(std::shared_ptr<PictureData> data);

 private:
  std::shared_ptr<PictureData> data_;
};

// Loads a picture the program can do without (a button face, a screen's illustration): a
// missing or broken file leaves it empty without a word, one that cannot be read is reported
// (ReportUnreadableFile) and leaves it empty too. True when it loaded.
bool LoadOptionalPicture(Picture& picture, const std::string& fileName);

}  // namespace ui
