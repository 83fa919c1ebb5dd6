// Page-text section readers.
#include "foundation/page_texts.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "base/state_registry.h"
#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/textfile.h"

namespace {

constexpr int MenuTextFontSlot = 10;
constexpr TTextAlign AlignLeft = 0, AlignBottom = 2;

bool IsTagLine(const std::string& line) { return !line.empty() && line[0] == '@'; }

using TDrawLine = std::function<void(const std::string& line, std::int32_t y)>;

// Every line counts for the y returned; only those that can reach the image are drawn, so that
// a section of a hundred thousand lines costs no more than a page of them.
std::int32_t DrawSection(const std::string& suffix, const std::string& key, ui::Image& image,
                         std::uint16_t y0, std::uint16_t step, const std::function<void()>& onOpen,
                         const TDrawLine& drawLine) {
  std::optional<std::vector<std::string>> lines = ReadPageSection(suffix, key);
  if (!lines) return y0;
  if (onOpen) onOpen();
  const std::int32_t below = LastDrawnLineY(image, step);
  std::int32_t y = y0;
  for (const std::string& line : *lines) {
    if (y <= below) drawLine(line, y);
    y += step;
  }
  return y;
}

}  // namespace

std::int32_t LastDrawnLineY(ui::Image& Image, std::uint16_t Step) {
  // Lines hang from their y or stand on it, a bigger size of rich text among them.
  return Image.Canvas().Height() + 2 * Image.Canvas().TextHeight("Ag") + Step;
}

std::string PageTextFileName(const std::string& Suffix) {
  if (!IsValidLanguageNo(LanguageNo)) return {};
  const std::string& code = LanguageCodes[LanguageNo];
  return AppDir + code + "\\" + code + "-" + Suffix;
}

namespace {

// A page-text file as read, with the line after the first of each tag line.
struct TPageTextFile {
  ui::TFileStamp Stamp;
  std::optional<std::vector<std::string>> Lines;  // none: there, but not read (said once)
  std::unordered_map<std::string, std::size_t> Sections;
};

// The files read, by resolved path: a page drawn again, a menu item hovered again, reads
// nothing again unless the file changed.
std::map<std::string, TPageTextFile> PageTextFiles;

}  // namespace
VORN_STATE(PageTextFiles)

namespace {

const TPageTextFile* PageTextFile(const std::string& path) {
  const std::string resolved = ui::ResolvePath(path);
  const std::optional<ui::TFileStamp> stamp = ui::StampOf(resolved);
  if (!stamp) {
    PageTextFiles.erase(resolved);
    // No stamp is no file only for the reader: a name that is there but leads nowhere (a link
    // loop, a folder that may not be entered) is said, once, as any file that cannot be read.
    ReadLanguageTextFile(path);
    return nullptr;
  }
  if (const auto kept = PageTextFiles.find(resolved); kept != PageTextFiles.end() && kept->second.Stamp == *stamp)
    return &kept->second;
  TPageTextFile file{*stamp, ReadLanguageTextFile(path), {}};
  if (file.Lines)
    for (std::size_t i = file.Lines->size(); i-- > 0;)
      if (IsTagLine((*file.Lines)[i])) file.Sections[(*file.Lines)[i]] = i + 1;
  return &(PageTextFiles[resolved] = std::move(file));
}

}  // namespace

std::optional<std::vector<std::string>> ReadPageSection(const std::string& Suffix,
                                                        const std::string& Key) {
  const std::string path = PageTextFileName(Suffix);
  if (path.empty()) return std::nullopt;
  const TPageTextFile* file = PageTextFile(path);
  if (!file || !file->Lines) return std::nullopt;
  const std::vector<std::string>& lines = *file->Lines;
  std::size_t first = lines.size();
  if (IsTagLine(Key)) {
    if (const auto at = file->Sections.find(Key); at != file->Sections.end()) first = at->second;
  } else {
    // A key that is no tag line is looked for line by line, as any key once was.
    const auto at = std::find(lines.begin(), lines.end(), Key);
    if (at != lines.end()) first = std::size_t(at - lines.begin()) + 1;
  }
  std::vector<std::string> section;
  for (std::size_t i = first; i < lines.size() && !IsTagLine(lines[i]); ++i) section.push_back(lines[i]);
  return section;
}

std::int32_t DrawPrdSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  return DrawSection("prd.qul", Key, Image, Y0, Step, nullptr, [&](const std::string& line, std::int32_t y) {
    DrawImageText(Image, AlignLeft, AlignBottom, X, y, line);
  });
}

std::int32_t DrawMnuSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  // A face or size taller than the first line's place moves the whole text down, so that the
  // first line stays inside the area with a margin above it.
  constexpr std::int32_t MinTop = 4;
  std::int32_t shift = 0;
  auto setFont = [&] {
    SetImageFont(Image, FontNames[MenuTextFontSlot], MenuFontSize, ui::clBlack, 0);
    shift = std::max<std::int32_t>(0, MinTop + Image.Canvas().TextHeight("A") - Y0);
  };
  const std::int32_t end = DrawSection("mnu.qul", Key, Image, Y0, Step, setFont, [&](const std::string& line, std::int32_t y) {
    DrawImageText(Image, AlignLeft, AlignBottom, X, y + shift, line);
  });
  return end + shift;
}

std::int32_t DrawApdSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  return DrawSection("apd.qul", Key, Image, Y0, Step, nullptr, [&](const std::string& line, std::int32_t y) {
    DrawRichText(Image, X, y, line);
  });
}

std::int32_t DrawCnvSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  return DrawSection("cnv.qul", Key, Image, Y0, Step, nullptr, [&](const std::string& line, std::int32_t y) {
    DrawRichText(Image, X, y, line);
  });
}

long double PrintPdpSection(const std::string& Key, long double X, long double Y0,
                            long double Step) {
  std::optional<std::vector<std::string>> lines = ReadPageSection("pdp.qul", Key);
  if (!lines) return Y0;
  long double n = 0.0L;
  for (const std::string& line : *lines) {
    PrnText(AlignLeft, AlignBottom, line, X, Y0 + n * Step);
    n += 1.0L;
  }
  return Y0 + n * Step;
}
