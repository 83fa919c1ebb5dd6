// The R-value tables driven from the R-value screen: the conductivity line with and without
// the mean temperature, the decimals of the two modes, and a tube range longer than a page.
#include <cmath>

#include "foundation/engine/numtext.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "tests/reports/preview_support.h"
#include "foundation/message_slots.h"

namespace {

using namespace preview_test;

class RValuePreview : public WaterScreens {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    RValueDlg->kConstSpdBtn->SetDown(false);
    RValueDlg->RConstSpdBtn->SetDown(false);
  }
  void TearDown() override {
    RValueDlg->kConstSpdBtn->SetDown(false);
    RValueDlg->RConstSpdBtn->SetDown(false);
    WaterScreens::TearDown();
  }
  // The screen with a typed k (or a mean temperature), a mode and its ranges chosen.
  static void Drive(bool KMode, bool Tmean, int LastTube, int LastCol) {
    OpenRValueScreen();
    TRValueDlg& d = *RValueDlg;
    if (Tmean) {
      d.TmeanRdoBtn->SetChecked(true);
      Type(*d.TmeanEdit, "20");
    } else {
      d.kRdoBtn->SetChecked(true);
      Type(*d.kEdit, "0.035");
    }
    (KMode ? d.kConstSpdBtn : d.RConstSpdBtn)->Click();
    TVORNForm& f = *VORNForm;
    Choose(*f.RValueNomIDFrCbBox, 0);
    Choose(*f.RValueNomIDToCbBox, LastTube);
    Choose(KMode ? *f.RValueNomThFrCbBox : *f.RValueRValueFrCbBox, 0);
    Choose(KMode ? *f.RValueNomThToCbBox : *f.RValueRValueToCbBox, LastCol);
  }
  static std::string PrintFromPreview(const std::string& Png) {
    std::string pdf;
    WithPreview(*VORNForm->RValueTblBitBtn, [&] {
      SaveScreen(*PreviewDlg->PvwImage, Png);
      pdf = PressPrint();
    });
    return pdf;
  }
  OwnPrintFolder print_;
};

std::string Joined(const std::vector<TWordBox>& W) {
  std::string s;
  for (const TWordBox& b : W) s += b.text + " ";
  return s;
}

// The tube rows of a printed page: the texts that end where tube labels end, 62 mm from the
// printable origin (found from the title, which starts at 25 mm).
int TubeLabelRows(const std::vector<TWordBox>& W) {
  const TWordBox* title = FindWord(W, FirstWord(MessageTexts[Msg::RByThicknessTitle]));
  if (title == nullptr) return -1;
  const double ox = title->xMin - 25;
  std::vector<double> rows;
  for (const TWordBox& b : W)
    if (std::abs(b.xMax - ox - 62) < 0.5 && b.yMin > title->yMax + 60) rows.push_back(b.yMax);
  return int(rows.size());
}

TEST_F(RValuePreview, ConductivityLineAndValuesOfBothModes) {
  struct Case {
    bool kMode, tmean;
  } cases[] = {{true, false}, {false, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kMode ? "constant k" : "constant R") + (c.tmean ? ", mean temperature" : ""));
    Drive(c.kMode, c.tmean, 2, 2);
    const std::string pdf = PrintFromPreview(c.kMode ? "preview-rvalue-k" : "preview-rvalue-r");
    const auto words = WordsOf(pdf);
    const std::string all = Joined(words);
    const std::string k = FmtNum(0, 4, GetRValueK());
    EXPECT_NE(FindWord(words, k), nullptr) << "the k with 4 decimals: " << k << " in " << all;
    // With the mean temperature the line ends with its text, a blank, the typed 20 and the unit.
    EXPECT_EQ(all.find(" 20" + UnitLabels[2][Qty::Temperature]) != std::string::npos, c.tmean) << all;
    EXPECT_EQ(FindWord(words, FirstWord(MessageTexts[Msg::RMeanTempPrefix])) != nullptr, c.tmean) << all;
    const int dec = c.kMode ? 4 : 1;  // SI
    const std::vector<int> cols = RValueCurveRows(), tubes = RValueTubeRows();
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_NE(FindWord(words, FmtNum(0, dec, SheetRValues[cols[1]])), nullptr);
    EXPECT_NE(FindWord(words, FmtNum(0, dec, TubeRValues[cols[2]][tubes[2]])), nullptr);
    EXPECT_NE(FindWord(words, FirstWord(MessageTexts[c.kMode ? Msg::RByThicknessTitle : Msg::ThicknessByRTitle])),
              nullptr)
        << "the title";
  }
}

// Forty tubes (a size table of the test's own, SI): the preview grows, the print runs on two
// pages (25 + 15 tube rows), each numbered after its title.
TEST_F(RValuePreview, LongTubeRangeContinuesOnAFurtherPage) {
  InsSheetTable[2] = {};
  InsTubeIDTable[2] = {};
  InsTubeThickTable[2] = {};
  const char* walls[2] = {"9", "13"};
  for (int i = 1; i <= 2; ++i) InsSheetTable[2][1][i] = InsSheetTable[2][2][i] = walls[i - 1];
  for (int j = 1; j <= 40; ++j) {
    InsTubeIDTable[2][1][j] = std::to_string(10 + 2 * j);  // its name: the inside diameter
    InsTubeIDTable[2][2][j] = std::to_string(10 + 2 * j);
    for (int i = 1; i <= 2; ++i) InsTubeThickTable[2][i][j] = walls[i - 1];
  }
  Drive(true, false, 39, 1);
  const std::vector<int> tubes = RValueTubeRows();
  ASSERT_EQ(tubes.size(), 40u);
  const std::string pdf = PrintFromPreview("preview-rvalue-long");
  const std::string info = InfoOf(pdf);
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  const auto p1 = PageWords(pdf, 1), p2 = PageWords(pdf, 2);
  EXPECT_EQ(TubeLabelRows(p1), 25);
  EXPECT_EQ(TubeLabelRows(p2), int(tubes.size()) - 25);
  for (const auto& [words, place] : {std::pair{&p1, "(1/2)"}, std::pair{&p2, "(2/2)"}}) {
    const TWordBox *title = FindWord(*words, FirstWord(MessageTexts[Msg::RByThicknessTitle])),
                   *n = FindWord(*words, place);
    ASSERT_TRUE(title && n) << place;
    EXPECT_NEAR(n->yMax, title->yMax, 0.3) << place << " on the title's line";
  }
}

// No mode down: the background alone, on screen and on paper.
TEST_F(RValuePreview, NoModeDownGivesTheBackgroundAlone) {
  OpenRValueScreen();
  std::string pdf;
  WithPreview(*VORNForm->RValueTblBitBtn, [&] {
    Snapshot(*PreviewDlg->PvwImage);
    DrawPreviewBackground(*PreviewDlg->PvwImage);
    EXPECT_TRUE(Unchanged(*PreviewDlg->PvwImage));
    pdf = PressPrint();
  });
  EXPECT_FALSE(PreviewRValueTable);
  EXPECT_TRUE(WordsOf(pdf).empty());
  EXPECT_NE(InfoOf(pdf).find("Pages:           1"), std::string::npos);
}

// More R values than the page width holds (a list of ten of the test's own, SI): the columns
// past the seventh continue in a second section, under the first on screen and on a second
// printed page.
TEST_F(RValuePreview, ColumnsPastThePageWidthContinue) {
  RValueTable[2] = {};
  for (int i = 1; i <= 10; ++i) {
    RValueTable[2][1][i] = "RSI-" + std::to_string(i);
    RValueTable[2][2][i] = std::to_string(i) + ".5";
  }
  OpenRValueScreen();
  const int names = VORNForm->RValueRValueFrCbBox->ItemCount();
  ASSERT_EQ(names, 10);
  Drive(false, false, 2, names - 1);
  const std::vector<int> cols = RValueCurveRows();
  std::string pdf;
  WithPreview(*VORNForm->RValueTblBitBtn, [&] {
    ui::Image& img = *PreviewDlg->PvwImage;
    SaveScreen(img, "preview-rvalue-wide");
    // Nothing drawn right of the page; the second section's sheet table lies under the first.
    EXPECT_FALSE(AnyPixel(img, 606, 100, img.Width(), 400, ui::clBlue));
    EXPECT_TRUE(AnyPixel(img, 45, 420, 400, 600, ui::clBlue));
    pdf = PressPrint();
  });
  EXPECT_NE(InfoOf(pdf).find("Pages:           2"), std::string::npos) << InfoOf(pdf);
  const auto p1 = PageWords(pdf, 1), p2 = PageWords(pdf, 2);
  const std::string eighth = FmtNum(0, 1, SheetRValues[cols[7]]), first = FmtNum(0, 1, SheetRValues[cols[0]]);
  EXPECT_NE(FindWord(p1, first), nullptr);
  EXPECT_NE(FindWord(p2, eighth), nullptr) << eighth;
}

// With the input refused the page keeps its frame and labels and shows no values.
TEST_F(RValuePreview, RefusedInputShowsNoValues) {
  Drive(true, false, 2, 2);
  const std::string shown = FmtNum(0, 4, SheetRValues[RValueCurveRows()[0]]);
  Type(*RValueDlg->kEdit, "0");
  const auto words = WordsOf(PrintFromPreview("preview-rvalue-refused"));
  EXPECT_EQ(FindWord(words, shown), nullptr) << shown;
  EXPECT_EQ(TubeLabelRows(words), 3) << "the tube labels stay";
}

}  // namespace
