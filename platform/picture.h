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
  // file system (see ResolvePath). Raises EPictureError when the file does not load: its
  // message is the report of the fault (FileReportText), naming the file as it was found.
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

// Says what kept a picture from loading, once per file in a run (ReportFile), in the words of
// its fault: missing, unreadable, no regular file, too large, damaged or refused.
void ReportPictureError(const EPictureError& e);

// Loads a picture the program goes on without (a button face, a screen's illustration): a file
// that does not load is reported (ReportPictureError) and leaves the picture empty. True when it
// loaded.
bool LoadOptionalPicture(Picture& picture, const std::string& fileName);

}  // namespace ui
