// The product screen and its printed pages with the shipped texts and pictures.
#include "tests/reports/product_support.h"

using namespace product_test;

namespace {

class ShippedProductPages : public ProductScreen {};

// Every tab draws its whole page on the screen and prints it on one sheet, without an error;
// the PNGs and PDFs stay in the test output for a look.
TEST_F(ShippedProductPages, EveryTabDrawsAndPrintsItsPage) {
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
  }
}

// The ten screen pages of other editions, in their own fonts, for a look; every page draws
// without an error.
TEST_F(ShippedProductPages, OtherEditionsDrawEveryPage) {
  for (const auto& [no, code] : {std::pair{3, "CN"}, std::pair{5, "THAI"}, std::pair{6, "SIMBREX"}}) {
    LanguageNo = static_cast<std::uint16_t>(no);
    LoadMessageFile();
    for (int tab = 0; tab < 10; ++tab) {
      SCOPED_TRACE(std::string(code) + " tab " + std::to_string(tab));
      Open(tab);
      ASSERT_TRUE(errors_.empty()) << errors_.front();
      Page().copy(0, 0, F().PRODImage->Width(), 1750)
          .save(QString::fromStdString((OutputDir() / (std::string(code) + "-screen-" + std::to_string(tab + 1) + ".png")).string()));
    }
  }
  LanguageNo = 1;
  LoadMessageFile();
}

}  // namespace
