// The printed R-value pages: the background alone with neither mode down, the tube labels in
// one row up to 10 intervals and in two from 11, the legend slots by list position, marker
// colours by row, and the y-axis titles of the two pages.
#include <algorithm>
#include <cmath>

#include "graph_support.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/water/water_graph_page.h"

using namespace graph_test;

namespace {

class RValuePages : public GraphPages {
 protected:
  void SetUp() override {
    GraphPages::SetUp();
    RValueDlg->kConstSpdBtn->SetDown(false);
    RValueDlg->RConstSpdBtn->SetDown(false);
  }
  void TearDown() override {
    RValueDlg->kConstSpdBtn->SetDown(false);
    RValueDlg->RConstSpdBtn->SetDown(false);
    GraphPages::TearDown();
  }
  // The R-value screen with a typed k of 0.035 W/m.°C, the mode's button pressed, the tube
  // range and the curve range chosen by list item.
  static void DriveRValue(bool RMode, int TubeFrom, int TubeTo, int RowFrom, int RowTo) {
    OpenRValueScreen();
    RValueDlg->kLblClick(nullptr);
    Type(*RValueDlg->kEdit, "0.035");
    ui::SpeedButton* b = RMode ? RValueDlg->kConstSpdBtn : RValueDlg->RConstSpdBtn;
    if (!b->Down()) b->Click();
    TVORNForm& f = *VORNForm;
    ui::ComboBox& rowFr = RMode ? *f.RValueNomThFrCbBox : *f.RValueRValueFrCbBox;
    ui::ComboBox& rowTo = RMode ? *f.RValueNomThToCbBox : *f.RValueRValueToCbBox;
    Choose(*f.RValueNomIDToCbBox, f.RValueNomIDToCbBox->ItemCount() - 1);
    Choose(*f.RValueNomIDFrCbBox, TubeFrom);
    Choose(*f.RValueNomIDToCbBox, TubeTo);
    Choose(rowTo, rowTo.ItemCount() - 1);
    Choose(rowFr, RowFrom);
    Choose(rowTo, RowTo);
  }
  static TPagePdf PrintRValue(const std::string& LookName = "") {
    const std::string before = ui::Printer::Instance().LastOutputFile();
    VORNForm->RValuePrtGrhBitBtn->Click();
    const std::string pdf = ui::Printer::Instance().LastOutputFile();
    EXPECT_NE(pdf, before) << "no page printed";
    if (!LookName.empty())
      testsupport::RunTool("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, (OutputDir() / LookName).string()});
    return ReadPdf(pdf == before ? std::string() : pdf);
  }
};

TEST_F(RValuePages, NeitherModeDownPrintsTheBackgroundAlone) {
  OpenRValueScreen();
  const TPagePdf page = PrintRValue();
  ASSERT_FALSE(page.File.empty());
  EXPECT_EQ(InfoField(statetest::PdfInfo(page.File), "Title"), "VORN2000-GRAPH");
  EXPECT_TRUE(page.Words.empty());
}

TEST_F(RValuePages, TubeLabelsTakeASecondRowFromElevenIntervals) {
  struct Case {
    int from, to;
    bool twoRows;
  } cases[] = {{0, 10, false}, {0, 11, true}};
  for (const Case& c : cases) {
    DriveRValue(true, c.from, c.to, 0, 3);
    const TPagePdf page = PrintRValue();
    const auto& names = InsTubeIDTable[2][1];
    for (int j = c.from + 1; j <= c.to + 1; ++j) {
      const std::vector<TWordBox> phrases = page.Phrases();
      const TWordBox* w = nullptr;
      for (const TWordBox& b : phrases)
        if (b.yMin > 160 && std::abs((b.xMin + b.xMax) / 2 - (28 + double(PrintTubeRValueX[j]))) < 0.5) w = &b;
      ASSERT_NE(w, nullptr) << "tube " << j << " " << names[j];
      std::string text = w->text;
      for (std::size_t q; (q = text.find("&quot;")) != std::string::npos;) text.replace(q, 6, "\"");
      EXPECT_EQ(text, names[j]);
      EXPECT_NEAR(w->yMin, c.twoRows && j % 2 == 1 ? 169 : 163, 0.5) << "tube " << j;
    }
  }
}

TEST_F(RValuePages, LegendSlotsAndMarkersFollowTheListPosition) {
  struct Case {
    bool rMode;
    double slot;  // mm
  } cases[] = {{true, 7.84}, {false, 9.52}};
  for (const Case& c : cases) {
    DriveRValue(c.rMode, 2, 9, 2, 4);  // rows 3..5: slot 3 whatever the range's first entry
    const TPagePdf page = PrintRValue(c.rMode ? "rvalue-R" : "rvalue-thickness");
    const auto name = [&](int i) { return c.rMode ? InsSheetTable[2][1][i] : RValueTable[2][1][i]; };
    for (int i = 3; i <= 5; ++i) {
      bool found = false;
      for (const TWordBox& w : page.Find(FirstWord(name(i))))
        if (std::abs(w.xMin - 228.4) < 0.5) {
          found = true;
          EXPECT_NEAR((w.yMin + w.yMax) / 2, 160 - i * c.slot, 0.5) << "row " << i;
        }
      EXPECT_TRUE(found) << "legend of row " << i << " " << name(i);
      for (int j = 3; j <= 10; ++j)
        if (i == 3) {
          EXPECT_TRUE(page.NearPoint(28 + double(PrintTubeRValueX[j]), 160 - double(PrintTubeRValueY[i][j]), ColorOfIndex(i)))
              << "marker of row " << i << " tube " << j;
        }
    }
    // The R unit's title starts at 20 mm; the thickness unit's ends 3 mm left of the frame.
    const std::string title = "(" + Unit(c.rMode ? Qty::Resistance : Qty::Thickness) + ")";
    const auto t = page.Find(title);
    ASSERT_FALSE(t.empty()) << title;
    if (c.rMode) {
      EXPECT_NEAR(t.front().xMin, 20, 0.5);
    } else {
      EXPECT_NEAR(t.front().xMax, 25, 0.5);
    }
    EXPECT_NEAR(t.front().yMax, 51, 0.5) << "3 mm above the top tick";
  }
}

// The header shows the k as it stands now; under a refused k no curve of the last run prints.
TEST_F(RValuePages, ARefusedInputPrintsNoCurveUnderItsHeader) {
  for (bool rMode : {true, false}) {
    SCOPED_TRACE(rMode ? "R by nominal thickness" : "thickness by R value");
    DriveRValue(rMode, 2, 9, 0, 1);
    const auto curves = [] {
      int drawn = 0;
      for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 40; ++j) drawn += PrintTubeRValueY[i][j] != 0;
      return drawn;
    };
    // The curves' names, in the legend column 228.4 mm from the left.
    const auto legend = [](const TPagePdf& Page) {
      return std::any_of(Page.Words.begin(), Page.Words.end(),
                         [](const TWordBox& w) { return std::abs(w.xMin - 228.4) < 0.5; });
    };
    TPagePdf page = PrintRValue();
    ASSERT_GT(curves(), 0);
    ASSERT_TRUE(legend(page));
    Type(*RValueDlg->kEdit, "0");
    page = PrintRValue(rMode ? "rvalue-R-refused" : "rvalue-thickness-refused");
    ASSERT_FALSE(page.File.empty());
    EXPECT_TRUE(page.Has("0.0000")) << "the header's k";
    EXPECT_EQ(curves(), 0);
    EXPECT_FALSE(legend(page));
    EXPECT_EQ(page.At(28, 100), ui::clBlack) << "the frame";
  }
}

TEST_F(RValuePages, ASingleTubeOrAnUnchosenListStillPrints) {
  DriveRValue(true, 4, 4, 0, 2);
  TPagePdf page = PrintRValue();
  ASSERT_FALSE(page.File.empty());
  EXPECT_NEAR(double(PrintTubeRValueX[5]), 91, 1e-9) << "in the middle of the frame";
  VORNForm->RValueNomThFrCbBox->SetItemIndex(-1);
  page = PrintRValue();
  ASSERT_FALSE(page.File.empty());
  EXPECT_EQ(page.At(28, 100), ui::clBlack);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(PrintTubeRValueY[i][5], 0);
}

}  // namespace
