// The message and menu files shipped in the program folder, one edition at a time: that they
// load completely, that the fonts they name have the glyphs of their
// texts, and that the opening notice draws in real glyphs.
#include <gtest/gtest.h>

#include <QFontInfo>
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

using namespace langtest;
namespace fs = std::filesystem;

namespace {

struct Edition {
  int languageNo;
  const char* code;
};
void PrintTo(const Edition& e, std::ostream* os) { *os << e.code; }

const Edition kEditions[] = {{1, "EN"}, {2, "EU"}, {3, "CN"}, {4, "JP"}, {5, "THAI"}, {6, "SIMBREX"}};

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

// Characters of `texts` that the face, as the project's font configuration resolves it, has
// no glyph for (blanks and control characters aside).
std::u32string MissingGlyphs(const std::string& face, const std::vector<std::string>& texts,
                             std::string& resolved) {
  QRawFont raw = QRawFont::fromFont(ui::MakeQFont(face, 20, 0));
  resolved = raw.familyName().toStdString();
  std::u32string missing;
  for (const std::string& text : texts)
    for (char32_t ch : ToUtf32(text))
      if (ch > U' ' && !raw.supportsCharacter(ch) && missing.find(ch) == std::u32string::npos)
        missing += ch;
  return missing;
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

// The product pages' titles and body text in the faces of the product slots.
TEST_P(ShippedEdition, ProductFontsHaveTheGlyphsOfTheProductPages) {
  LoadMessageFile();
  const struct {
    const char* suffix;
    int titleSlot, bodySlot;
  } files[] = {{"prd.qul", 12, 13}, {"pdp.qul", 15, 16}};
  int checked = 0;
  for (const auto& f : files) {
    auto lines = ui::ReadTextLines(ShippedFile(GetParam(), f.suffix),
                                   ui::CodePageOfLanguage(GetParam().languageNo));
    if (!lines) continue;
    ++checked;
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
  if (!checked) GTEST_SKIP() << "no product page texts yet";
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
