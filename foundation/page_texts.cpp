// Page-text section readers.
#include "foundation/page_texts.h"

#include <algorithm>
#include <functional>

#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"

namespace {

constexpr int MenuTextFontSlot = 10;
constexpr TTextAlign AlignLeft = 0, AlignBottom = 2;

bool IsTagLine(const std::string& line) { return !line.empty() && line[0] == '@'; }

using TDrawLine = std::function<void(const std::string& line, std::int32_t y)>;

std::int32_t DrawSection(const std::string& suffix, const std::string& key, std::uint16_t y0,
                         std::uint16_t step, const std::function<void()>& onOpen,
                         const TDrawLine& drawLine) {
  std::optional<std::vector<std::string>> lines = ReadPageSection(suffix, key);
  if (!lines) return y0;
  if (onOpen) onOpen();
  std::int32_t y = y0;
  for (const std::string& line : *lines) {
    drawLine(line, y);
    y += step;
  }
  return y;
}

}  // namespace

std::string PageTextFileName(const std::string& Suffix) {
  if (!IsValidLanguageNo(LanguageNo)) return {};
  const std::string& code = LanguageCodes[LanguageNo];
  return AppDir + code + "\\" + code + "-" + Suffix;
}

std::optional<std::vector<std::string>> ReadPageSection(const std::string& Suffix,
                                                        const std::string& Key) {
  const std::string path = PageTextFileName(Suffix);
  if (path.empty()) return std::nullopt;
  std::optional<std::vector<std::string>> file = ReadLanguageTextFile(path);
  if (!file) return std::nullopt;
  std::vector<std::string> section;
  auto line = file->begin();
  while (line != file->end() && *line != Key) ++line;
  if (line == file->end()) return section;
  for (++line; line != file->end() && !IsTagLine(*line); ++line) section.push_back(*line);
  return section;
}

std::int32_t DrawPrdSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  return DrawSection("prd.qul", Key, Y0, Step, nullptr, [&](const std::string& line, std::int32_t y) {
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
  const std::int32_t end = DrawSection("mnu.qul", Key, Y0, Step, setFont, [&](const std::string& line, std::int32_t y) {
    DrawImageText(Image, AlignLeft, AlignBottom, X, y + shift, line);
  });
  return end + shift;
}

std::int32_t DrawApdSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  return DrawSection("apd.qul", Key, Y0, Step, nullptr, [&](const std::string& line, std::int32_t y) {
    DrawRichText(Image, X, y, line);
  });
}

std::int32_t DrawCnvSection(const std::string& Key, ui::Image& Image, std::uint16_t X,
                            std::uint16_t Y0, std::uint16_t Step) {
  return DrawSection("cnv.qul", Key, Y0, Step, nullptr, [&](const std::string& line, std::int32_t y) {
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
