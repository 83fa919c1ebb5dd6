// The message and menu files shipped in the program folder, one edition at a time: that they
// load completely, that the fonts they name have the glyphs of their
// texts, and that the opening notice draws in real glyphs.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "platform/forms.h"
#include "platform/qt/canvas_qt.h"
#include "platform/textfile.h"
#include "tests/foundation/lang_support.h"
#include "tests/support/env.h"
#include "tests/support/editions.h"

using namespace langtest;
namespace fs = std::filesystem;

namespace {

using testsupport::Edition;
using testsupport::kEditions;

// Slots that nothing reads may stay empty; every other slot must be filled.
const std::set<int> kUnusedTexts{0, 32, 62};
const std::set<int> kUnusedFonts{3, 21};
const int kMonospacedFonts[] = {11, 14};  // the product tables align columns with blanks

std::string ProgramFolder() { return (testsupport::BuiltProgramDir() / "").string(); }

std::string ShippedFile(const Edition& e, const std::string& suffix) {
  return ProgramFolder() + e.code + "/" + e.code + "-" + suffix;
}

std::u32string ToUtf32(const std::string& utf8) {
  return QString::fromStdString(utf8).toStdU32String();
}

class ShippedEdition : public ::testing::TestWithParam<Edition> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(ProgramFolder().empty()) << "VORN_APP_DIR is not set";
    ASSERT_TRUE(fs::exists(ShippedFile(GetParam(), "msg.qul")))
        << "no " << GetParam().code << " message file in the program folder";
    ResetLanguageState();
    AppDir = ProgramFolder();
    LanguageNo = static_cast<std::uint16_t>(GetParam().languageNo);
  }
  void TearDown() override { ResetLanguageState(); }

  // Every text the edition shows, decoded: the message texts, the lists and the captions.
  std::vector<std::string> AllTexts() {
    auto lines = ui::ReadTextLines(ShippedFile(GetParam(), "msg.qul"),
                                   ui::CodePageOfLanguage(GetParam().languageNo));
    std::vector<std::string> texts;
    int part = 0;
    for (const std::string& line : *lines) {
      if (part < 2 && !line.empty() && line[0] == '@') {
        ++part;
        continue;
      }
      if (part != 1) texts.push_back(line);  // not the font names
    }
    return texts;
  }
};

TEST_P(ShippedEdition, MessageFileFillsEverySlotItShould) {
  LoadMessageFile();
  for (int i = 0; i <= 72; ++i) {
    if (!kUnusedTexts.count(i)) {
      EXPECT_FALSE(MessageTexts[i].empty()) << "text slot " << i;
    }
  }
  for (int i = 0; i <= 22; ++i) {
    if (!kUnusedFonts.count(i)) {
      EXPECT_FALSE(FontNames[i].empty()) << "font slot " << i;
    }
  }
  auto filled = [](const auto& list, const char* name) {
    for (const std::string& s : list) EXPECT_FALSE(s.empty()) << name;
  };
  filled(MainMenuNames, "MainMenuNames");
  filled(UnitSystemNames, "UnitSystemNames");
  filled(QuantityNames, "QuantityNames");
  filled(PipeTypeNames, "PipeTypeNames");
  filled(CoefMethodNames, "CoefMethodNames");
  filled(SurfaceShapeNames, "SurfaceShapeNames");
  filled(EmittanceChoiceNames, "EmittanceChoiceNames");
  filled(EnergySourceNames, "EnergySourceNames");
  filled(ProductChapterNames, "ProductChapterNames");
  filled(AppendixChapterNames, "AppendixChapterNames");
  filled(ConversionNames, "ConversionNames");
  filled(TankShapeNames, "TankShapeNames");
  for (int u = 1; u <= 3; ++u)
    for (int q = 1; q <= 12; ++q) EXPECT_FALSE(UnitLabels[u][q].empty()) << "unit " << u << "," << q;
  EXPECT_EQ(LogoFileName, GetParam().languageNo == 6 ? "SIMBREX.WMF" : "TEVRALON.WMF");
}

// Whether a character is one that draws nothing by design.
bool IsBlank(char32_t ch) {
  return ch <= U' ' || QChar::category(ch) == QChar::Separator_Space || QChar::category(ch) == QChar::Other_Control;
}

// Characters of `texts` that the face, as the project's font configuration resolves it, has no
// glyph for or only an empty one (a face may map a character to a blank glyph).
std::u32string MissingGlyphs(const std::string& face, const std::vector<std::string>& texts,
                             std::string& resolved) {
  QRawFont raw = QRawFont::fromFont(ui::MakeQFont(face, 20, 0));
  resolved = raw.familyName().toStdString();
  std::u32string missing;
  for (const std::string& text : texts)
    for (char32_t ch : ToUtf32(text)) {
      if (IsBlank(ch) || missing.find(ch) != std::u32string::npos) continue;
      const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromStdU32String(std::u32string(1, ch)));
      const bool drawn = !glyphs.isEmpty() && glyphs.front() != 0 && !raw.pathForGlyph(glyphs.front()).isEmpty();
      if (!drawn) missing += ch;
    }
  return missing;
}

// A text drawn as a screen draws it: black on white, the face at 13 pixels with the fallback
// faces filling in what it lacks.
QImage DrawnText(const std::string& face, const QString& text) {
  const QFont font = ui::MakeQFont(face, 13, 0);
  const QFontMetrics fm(font);
  QImage img(fm.horizontalAdvance(text) + 8, fm.height() + 4, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(4, 2 + fm.ascent(), text);
  return img;
}

bool HasInk(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 160) return true;
  return false;
}

// Characters of `texts` that come out blank or as the missing-glyph box when drawn in the face.
// A combining mark is drawn on the character before it and must add ink to it.
std::u32string BlankOrBoxedCharacters(const std::string& face, const std::vector<std::string>& texts) {
  const QImage box = DrawnText(face, QString::fromStdU32String(U"\U00000378"));  // unassigned: no face has it
  std::u32string bad, seen;
  for (const std::string& text : texts) {
    const std::u32string chars = ToUtf32(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const char32_t ch = chars[i];
      if (IsBlank(ch) || seen.find(ch) != std::u32string::npos) continue;
      seen += ch;
      const bool mark = QChar::isMark(ch) && i > 0;
      const QImage drawn = DrawnText(face, QString::fromStdU32String(mark ? chars.substr(i - 1, 2) : chars.substr(i, 1)));
      const bool ok = mark ? drawn != DrawnText(face, QString::fromStdU32String(chars.substr(i - 1, 1)))
                           : HasInk(drawn) && drawn != box;
      if (!ok) bad += ch;
    }
  }
  return bad;
}

// Every font slot that draws the message file's texts (all but the product-page slots 11 to
// 16, which draw the product files) must cover them in the face it names.
TEST_P(ShippedEdition, NamedFontsHaveTheGlyphsOfTheTexts) {
  LoadMessageFile();
  const std::vector<std::string> texts = AllTexts();
  for (int slot = 0; slot <= 22; ++slot) {
    if (FontNames[slot].empty() || (slot >= 11 && slot <= 16)) continue;
    std::string resolved;
    std::u32string missing = MissingGlyphs(FontNames[slot], texts, resolved);
    EXPECT_TRUE(missing.empty()) << "font slot " << slot << " " << FontNames[slot] << " resolved to "
                                 << resolved << ", lacks "
                                 << QString::fromStdU32String(missing.substr(0, 40)).toStdString();
  }
  for (int slot : kMonospacedFonts) {
    QFontInfo info(ui::MakeQFont(FontNames[slot], 20, 0));
    EXPECT_TRUE(info.fixedPitch()) << "font slot " << slot << " " << FontNames[slot] << " resolved to "
                                   << info.family().toStdString();
  }
}

// The list lines (unit labels among them) as they are drawn: in the faces of the slots that
// draw message texts, and in the design faces of the controls whose font the loader leaves.
TEST_P(ShippedEdition, UnitLabelsAndListLinesDrawInEveryFaceThatShowsThem) {
  LoadMessageFile();
  auto lines = ui::ReadTextLines(ShippedFile(GetParam(), "msg.qul"), ui::CodePageOfLanguage(GetParam().languageNo));
  ASSERT_TRUE(lines.has_value());
  const std::size_t listsAt = 73 + 1 + 23 + 1;  // the 120 list lines that the loader keeps follow here
  ASSERT_GE(lines->size(), listsAt + 120);
  const std::vector<std::string> lists(lines->begin() + listsAt, lines->begin() + listsAt + 120);
  std::set<std::string> faces = {"MS Sans Serif", "Arial"};
  for (int slot = 0; slot <= 22; ++slot)
    if (!FontNames[slot].empty() && (slot < 11 || slot > 16)) faces.insert(FontNames[slot]);
  for (const std::string& face : faces) {
    const std::u32string bad = BlankOrBoxedCharacters(face, lists);
    EXPECT_TRUE(bad.empty()) << face << " draws blank or boxed: " << QString::fromStdU32String(bad).toStdString();
  }
}

// The product pages' titles and body text in the faces of the product slots.
TEST_P(ShippedEdition, ProductFontsHaveTheGlyphsOfTheProductPages) {
  LoadMessageFile();
  const struct {
    const char* suffix;
    int titleSlot, bodySlot;
  } files[] = {{"prd.qul", 12, 13}, {"pdp.qul", 15, 16}};
  for (const auto& f : files) {
    auto lines = ui::ReadTextLines(ShippedFile(GetParam(), f.suffix),
                                   ui::CodePageOfLanguage(GetParam().languageNo));
    ASSERT_TRUE(lines.has_value()) << f.suffix << " is not shipped";
    std::vector<std::string> texts;
    for (const std::string& line : *lines)
      if (line.empty() || line[0] != '@') texts.push_back(line);
    for (int slot : {f.titleSlot, f.bodySlot}) {
      std::string resolved;
      std::u32string missing = MissingGlyphs(FontNames[slot], texts, resolved);
      EXPECT_TRUE(missing.empty()) << f.suffix << ": font slot " << slot << " " << FontNames[slot]
                                   << " resolved to " << resolved << ", lacks "
                                   << QString::fromStdU32String(missing.substr(0, 40)).toStdString();
    }
  }
}

TEST_P(ShippedEdition, MenuFileHasTheNoticeAndEveryDescription) {
  ASSERT_TRUE(fs::exists(ShippedFile(GetParam(), "mnu.qul"))) << "no menu file";
  for (const char* key : {"@IMPORTANT", "@PROD", "@CHILLED", "@HOT", "@DUCT", "@STORAGE",
                          "@OPERATING", "@RVALUE", "@APPENDIX", "@CONVERSION", "@QUIT"}) {
    auto lines = ReadPageSection("mnu.qul", key);
    ASSERT_TRUE(lines.has_value());
    EXPECT_FALSE(lines->empty()) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedEdition, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.code); });

// The opening notice as the menu draws it after Start, one edition per script.
class OpeningNotice : public ShippedEdition {
 protected:
  static ui::Form* TestForm() {
    static ui::Form* form = new ui::Form("NoticeRenderForm");
    return form;
  }
  // Draws the lines as the menu reader draws them, for comparison.
  std::unique_ptr<ui::Image> NewDescImage(const char* name) {
    auto image = std::make_unique<ui::Image>(TestForm(), name);
    image->SetBounds(225, 169, 717, 538);  // the description area of a 1024 x 768 screen
    ClearImage(*image, ui::clYellow);
    return image;
  }
  static int DarkPixels(ui::Image& image) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        ui::TColor c = image.PixelAt(x, y);
        if (ui::RedOf(c) + ui::GreenOf(c) + ui::BlueOf(c) < 3 * 100) ++n;
      }
    return n;
  }
  static int DifferentPixels(ui::Image& a, ui::Image& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) n += a.PixelAt(x, y) != b.PixelAt(x, y);
    return n;
  }
};

TEST_P(OpeningNotice, ImportantNoticeDrawsInRealGlyphs) {
  ASSERT_TRUE(fs::exists(ShippedFile(GetParam(), "mnu.qul"))) << "no menu file";
  LoadMessageFile();
  MenuFontSize = 11;   // the layout pass on a 1024-pixel-wide screen
  const int s = 10;    // Round(1024 / 100)
  auto notice = NewDescImage("DescImage");
  const std::int32_t next = DrawMnuSection("@IMPORTANT", *notice, 20, 20, 2 * s);
  const std::string png = TestOutputDir() + "/important-" + GetParam().code + ".png";
  notice->SaveToPng(png);
  ASSERT_GT(next, 20 + 3 * 2 * s) << "the notice has a few lines";
  const int dark = DarkPixels(*notice);
  EXPECT_GT(dark, 1500) << png;

  // The same lines with every character outside ASCII swapped for one no font has: drawn as
  // missing-glyph boxes. Real glyphs must look clearly different from that.
  auto lines = ReadPageSection("mnu.qul", "@IMPORTANT");
  bool nonAscii = false;
  auto boxes = NewDescImage("BoxImage");
  SetImageFont(*boxes, FontNames[10], MenuFontSize, ui::clBlack, 0);
  for (std::size_t n = 0; n < lines->size(); ++n) {
    std::u32string text = ToUtf32((*lines)[n]);
    for (char32_t& ch : text)
      if (ch > 0x7F) ch = 0x0378, nonAscii = true;
    DrawImageText(*boxes, 0, 2, 20, 20 + int(n) * 2 * s,
                  QString::fromStdU32String(text).toStdString());
  }
  boxes->SaveToPng(TestOutputDir() + "/important-" + GetParam().code + "-boxes.png");
  if (nonAscii) {
    EXPECT_GT(DifferentPixels(*notice, *boxes), dark / 2) << png;
  }
}

const Edition kScripts[] = {{1, "EN"}, {3, "CN"}, {4, "JP"}, {5, "THAI"}};
INSTANTIATE_TEST_SUITE_P(Scripts, OpeningNotice, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
