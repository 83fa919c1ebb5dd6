// The product screen and its printed pages with the shipped texts and pictures.
#include "tests/reports/product_support.h"

#include <algorithm>
#include <sstream>

#include "foundation/engine/numtext.h"
#include "foundation/engine/tanks_economics.h"

using namespace product_test;

namespace {

class ShippedProductPages : public ProductScreen {
 protected:
  // The words of the printed page that stand on the line whose bottom is Bottom mm below the
  // printable origin (found from the footer "PAGE n", bottom at 265 mm), joined by blanks;
  // and the number the footer gives.
  static std::string LineAt(const std::vector<Word>& Words, double Bottom, std::string& Footer) {
    double originY = -1;
    for (std::size_t i = 0; i + 1 < Words.size(); ++i)
      if (Words[i].text == "PAGE") {
        originY = Words[i].yMax - 265;
        Footer = Words[i + 1].text;
      }
    EXPECT_GE(originY, 0) << "no footer";
    std::string line;
    for (const Word& w : Words)
      if (std::abs(w.yMax - originY - Bottom) < 1.0) line += (line.empty() ? "" : " ") + w.text;
    return line;
  }
};

// Every tab draws its whole page on the screen and prints it on one sheet, without an error,
// with the page's title on its line and its number in the footer; the PNGs and PDFs stay in
// the test output for a look.
TEST_F(ShippedProductPages, EveryTabDrawsAndPrintsItsPage) {
  // The titles of the shipped English texts, their bottoms 30 mm below the printable origin;
  // page 4 has an empty title, and its heading stands beside the logo, 2 mm lower.
  const struct {
    const char* title;
    double bottom;
  } pages[10] = {{"TEVRALON Insulation: Introduction", 30}, {"Products and Applications", 30},
                 {"Advantages", 30},
                 {"Technical Data: TEVRALON Tubes and Sheets", 32},
                 {"Hot-Water Piping", 30}, {"Chilled-Water Piping", 30}, {"In Service Worldwide", 30},
                 {"Standard Packing (inch sizes)", 30}, {"Standard Packing (metric sizes)", 30},
                 {"International Distribution", 30}};
  for (int tab = 0; tab < 10; ++tab) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    Open(tab);
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_TRUE(F().PRODPanel->Visible());
    EXPECT_TRUE(F().PRODPrintBitBtn->Visible());
    EXPECT_FALSE(VORNWaitDlg->Visible());
    const QImage page = Page();
    for (int half = 0; half < 2; ++half)
      page.copy(0, half * 1750, page.width(), 1750)
          .save(QString::fromStdString((OutputDir() / ("EN-screen-" + std::to_string(tab + 1) + "-" +
                                                       std::to_string(half + 1) + ".png")).string()));
    const std::string pdf = PrintTab(tab);
    ASSERT_FALSE(pdf.empty());
    fs::copy_file(pdf, OutputDir() / ("EN-paper-" + std::to_string(tab + 1) + ".pdf"), fs::copy_options::overwrite_existing);
    EXPECT_NE(PdfInfo(pdf).find("Pages:           1\n"), std::string::npos) << PdfInfo(pdf);
    std::string footer;
    EXPECT_EQ(LineAt(PdfWords(pdf), pages[tab].bottom, footer), pages[tab].title);
    EXPECT_EQ(footer, std::to_string(tab + 1));
  }
}

// The first line of a paper section of an edition's page texts, from the texts' source (UTF-8).
std::string SourceLine(const std::string& Code, const std::string& Tag) {
  std::istringstream in(testsupport::ReadBytes(testsupport::SourceDir() / "data" / "lang" / Code / (Code + "-pdp.qul")));
  for (std::string line; std::getline(in, line);)
    if (line == Tag || line == Tag + "\r") {
      std::getline(in, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
  return {};
}

// A text as pdftotext gives it back in every script: without blanks and marks (Thai tone marks
// come back as the font's private glyphs or not at all, the vowel AM split into its parts as
// the compatibility form splits it).
std::string Skeleton(const std::string& Text) {
  QString out;
  for (QChar c : QString::fromStdString(Text).normalized(QString::NormalizationForm_KD))
    if (!c.isSpace() && !c.isMark() && c.category() != QChar::Other_PrivateUse) out += c;
  return out.toStdString();
}

// The ten pages of other editions, in their own fonts, on the screen for a look and on paper:
// every page draws without an error and prints on one sheet with the title of its texts on the
// title's line and its number in the footer.
TEST_F(ShippedProductPages, OtherEditionsDrawAndPrintEveryPage) {
  const char* titleTags[10] = {"@P_INTROT", "@P_APPLIT", "@P_ADVTGT", "@P_SPEC-H", "@P_HOTT",
                               "@P_CHILLEDT", "@P_WWT", "@P_PACKIMP", "@P_PACKMTR", "@P_INTERT"};
  for (const auto& [no, code] : {std::pair{2, "EU"}, std::pair{3, "CN"}, std::pair{4, "JP"}, std::pair{5, "THAI"}, std::pair{6, "SIMBREX"}}) {
    LanguageNo = static_cast<std::uint16_t>(no);
    LoadMessageFile();
    for (int tab = 0; tab < 10; ++tab) {
      SCOPED_TRACE(std::string(code) + " tab " + std::to_string(tab));
      Open(tab);
      ASSERT_TRUE(errors_.empty()) << errors_.front();
      Page().copy(0, 0, F().PRODImage->Width(), 1750)
          .save(QString::fromStdString((OutputDir() / (std::string(code) + "-screen-" + std::to_string(tab + 1) + ".png")).string()));
      const std::string pdf = PrintTab(tab);
      ASSERT_FALSE(pdf.empty());
      fs::copy_file(pdf, OutputDir() / (std::string(code) + "-paper-" + std::to_string(tab + 1) + ".pdf"),
                    fs::copy_options::overwrite_existing);
      EXPECT_NE(PdfInfo(pdf).find("Pages:           1\n"), std::string::npos) << PdfInfo(pdf);
      const std::string title = SourceLine(code, titleTags[tab]);
      ASSERT_FALSE(title.empty()) << titleTags[tab];
      std::string footer;
      EXPECT_EQ(Skeleton(LineAt(PdfWords(pdf), tab == 3 ? 32 : 30, footer)), Skeleton(title));
      EXPECT_EQ(footer, std::to_string(tab + 1));
    }
  }
  LanguageNo = 1;
  LoadMessageFile();
}

// The conductivities of the product data page at its mean temperatures, worked by hand from
// the conductivity's line, on paper in every edition.
TEST_F(ShippedProductPages, DataPageConductivitiesAtTheirMeanTemperatures) {
  const std::uint8_t unit = UnitSystem;
  UnitSystem = 2;
  for (std::uint16_t no = 1; no <= 6; ++no) {
    SCOPED_TRACE("edition " + std::to_string(no));
    LanguageNo = no;
    LoadMessageFile();
    Open(3);
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    const std::string pdf = PrintTab(3);
    ASSERT_FALSE(pdf.empty());
    const auto words = PdfWords(pdf);
    // k = 0.0354 + 0.00011 T W/m.°C at 0, 20, 40, 70 and 100 °C.
    for (const std::string k : {"0.0354", "0.0376", "0.0398", "0.0431", "0.0464"}) {
      EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == k; })) << k;
    }
  }
  UnitSystem = unit;
  LanguageNo = 1;
  LoadMessageFile();
}

}  // namespace
