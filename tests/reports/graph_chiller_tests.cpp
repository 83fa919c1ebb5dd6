// The chilled-water heat-gain pages show the chiller power that removes the heat gain, and its
// yearly cost: in every edition their titles and the heat-flow and cost headings fit where
// they are drawn, on the screen at 1024 x 768, on the preview page and on both printed pages.
#include <algorithm>

#include "foundation/lang_texts.h"
#include "graph_support.h"
#include "reports/preview_dlg.h"
#include "reports/table_medium.h"
#include "reports/table_water.h"
#include "tests/support/editions.h"

using namespace graph_test;

namespace {

using testsupport::Edition;
using testsupport::kEditions;

// Blue ink (smoothed text edges included) of an image inside the rectangle.
int RightmostBlue(ui::Image& Img, int X1, int Y1, int X2, int Y2) {
  int right = -1;
  for (int y = std::max(Y1, 0); y < std::min(Y2, Img.Height()); ++y)
    for (int x = std::max(X1, 0); x < std::min(X2, Img.Width()); ++x) {
      const ui::TColor c = Img.PixelAt(x, y);
      if (ui::BlueOf(c) > 150 && ui::RedOf(c) + 60 < ui::BlueOf(c) && ui::GreenOf(c) + 60 < ui::BlueOf(c))
        right = std::max(right, x);
    }
  return right;
}

class ChillerPowerTexts : public GraphPages, public ::testing::WithParamInterface<Edition> {
 protected:
  void SetUp() override {
    GraphPages::SetUp();
    LanguageNo = std::uint16_t(GetParam().languageNo);
    LoadMessageFile();
  }
  void TearDown() override {
    LanguageNo = 1;
    LoadMessageFile();
    GraphPages::TearDown();
  }
  EconomicInputs economics_;
};

TEST_P(ChillerPowerTexts, TitlesAndHeadingsFitTheirPages) {
  // kCal: the longest unit labels.
  UnitSystem = 3;
  for (TWaterCalc c : {TWaterCalc::ChillEInsTh, TWaterCalc::ChillECsInsTh}) {
    const int title = c == TWaterCalc::ChillEInsTh ? 19 : 20;
    SCOPED_TRACE(MessageTexts[title]);
    ASSERT_FALSE(MessageTexts[title].empty());
    Drive(c);
    const std::string look = std::string("chiller-") + GetParam().code + "-" + std::to_string(title);

    ui::Image& screen = ImageOf(c);
    SaveScreen(screen, look + "-screen");
    std::int32_t X1 = 0, X2 = 0, Y = 0, S = 0;
    GetScreenTextLayout(X1, X2, Y, S);
    EXPECT_LT(RightmostBlue(screen, X1, Y - 2 * S, screen.Width(), Y + 2), GraphRight) << "screen title";

    ui::Image& page = *PreviewDlg->PvwImage;
    {
      TScreenMedium M(page);
      DrawWaterTablePage(M, c);
    }
    SaveScreen(page, look + "-preview");
    // Title and the five header lines: 105 .. 210 px.
    EXPECT_LT(RightmostBlue(page, 0, 85, page.Width(), 214), PreviewPageRight) << "preview title and header";

    ASSERT_TRUE(RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, [c] {
      TPaperMedium M;
      DrawWaterTablePage(M, c);
    }));
    const std::vector<TWordBox> table = statetest::PdfWords(ui::Printer::Instance().LastOutputFile());
    ASSERT_FALSE(table.empty());
    // The left column starts at 25 mm; every other text lies to its right.
    const double origin =
        std::min_element(table.begin(), table.end(), [](const TWordBox& a, const TWordBox& b) {
          return a.xMin < b.xMin;
        })->xMin - 25;
    for (const TWordBox& w : table) EXPECT_LE(w.xMax - origin, 200) << "printed table: " << w.text;

    const TPagePdf graph = PrintPage(TWaterSide::Chill, look + "-graph");
    ASSERT_FALSE(graph.Words.empty());
    for (const TWordBox& w : graph.Words) EXPECT_LE(w.xMax, PrintPageWidth) << "printed graph: " << w.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, ChillerPowerTexts, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
