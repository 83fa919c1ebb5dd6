// The printed overall-cost pages: the marks at the thickness of each list slot (whole
// millimetres, their labels on ticks from them, in rows a twelfth of the frame apart where
// nothing else stands there, in the rows' order), the economic-thickness note (none on a
// refused page), the standard thicknesses short of the x maximum, the same as the screen
// shows, a label near the right edge kept inside the frame, and a price that cannot be
// computed.
#include <algorithm>
#include <cmath>

#include "graph_support.h"
#include "foundation/message_slots.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_record.h"

using namespace graph_test;

namespace {

class CostPages : public GraphPages {
 protected:
  EconomicInputs economics_;
};

TEST_F(CostPages, MarksStandAtWholeMillimetresAndTheNoteNamesTheEconomicThickness) {
  for (TWaterCalc calc : {TWaterCalc::ChillOvallCst, TWaterCalc::HotOvallCst}) {
    Drive(calc);
    const TPagePdf page = PrintPage(SideOf(calc), "cost-" + std::to_string(int(calc)));
    const bool chill = IsChill(calc);
    int marks = 0;
    double above = 0;  // the lower edge of the label of the row above
    for (int s = 1; s <= 10; ++s) {
      const long double v = CurveFamily[s][1];
      const std::string label =
          (chill ? RHTable[s] : TsufTable[2][s]) + Unit(chill ? Qty::RelHumidity : Qty::Temperature);
      if (v == InvalidResult || !(v < 100)) {
        EXPECT_FALSE(page.Has(label)) << "slot " << s;
        continue;
      }
      ++marks;
      const double x = 42 + std::nearbyint(double(v) * 196 / 100), row = 70 + s * 100.0 / 12;
      const auto words = page.Find(label);
      ASSERT_FALSE(words.empty()) << label;
      const TWordBox& w = words.front();
      const double y = (w.yMin + w.yMax) / 2;
      EXPECT_TRUE(NearColour(page.At(x, 70 + 0.6), ui::clBlue)) << "mark line of slot " << s;
      // Its tick: a 4.9 mm one ending 1 mm before the label, or a longer one.
      EXPECT_GE(w.xMin, x + 4.9 + 1 - 0.5) << label;
      EXPECT_TRUE(NearColour(page.At(x + 3, y), ui::clBlue)) << "tick of slot " << s;
      EXPECT_TRUE(NearColour(page.At(w.xMin - 1.5, y), ui::clBlue)) << "tick of slot " << s << " up to its label";
      EXPECT_GT(w.yMin, above) << label << " below the label of the row above";
      above = w.yMax;
      // The top rows are clear of the curves at these inputs: there the labels keep their rows.
      if (s <= 3) {
        EXPECT_NEAR(w.xMin, x + 4.9 + 1, 0.5) << label;
        EXPECT_NEAR(y, row, 0.5) << label;
      }
    }
    EXPECT_GT(marks, 0);
    ASSERT_FALSE(OptimumThicknessName.empty());
    std::vector<TWordBox> note;
    for (const TWordBox& w : page.Find(FirstWord(MessageTexts[Msg::EconomicThickness])))
      if (w.yMin > 70) note.push_back(w);  // not the word of the title
    ASSERT_FALSE(note.empty());
    EXPECT_NEAR(note.front().xMin, 140, 0.5);
    EXPECT_NEAR(note.front().yMin, 73, 0.5);
    EXPECT_TRUE(page.Has(FirstWord(OptimumThicknessName)));
  }
}

// The screen and the page draw the same standard thicknesses: those short of the x maximum.
// One that stands on the maximum would stand on the frame's right edge.
TEST_F(CostPages, StandardThicknessesShortOfTheMaximumAreDrawnOnScreenAndPaper) {
  struct Case {
    int unit;
    const char* xmax;
    int lastDrawn;  // of the 15 standard thicknesses
  } cases[] = {{2, "50", 9}, {1, "2.0", 10}, {2, "75", 13}, {2, "76", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("x maximum ") + c.xmax);
    UnitSystem = std::uint16_t(c.unit);
    Drive(TWaterCalc::ChillOvallCst);
    SetXMax(TWaterCalc::ChillOvallCst, c.xmax);
    const TPagePdf page = PrintPage(TWaterSide::Chill);
    ui::Image& img = ImageOf(TWaterCalc::ChillOvallCst);
    std::int32_t L = 0, T = 0, R = 0, B = 0;
    GetPlotFrame(2, L, T, R, B);
    // The last one drawn and none beyond it; the thinner ones may lie under the markers of
    // the other two series.
    for (int j = c.lastDrawn; j <= 15; ++j) {
      const double x = 42 + double(PrintCostThicknessX[j]), y = 170 - double(PrintAnnualEnergyCostY[j]);
      EXPECT_EQ(page.NearPoint(x, y, ui::clAqua), j == c.lastDrawn) << "thickness " << j << " on paper";
      if (j > c.lastDrawn) {
        EXPECT_FALSE(page.NearPoint(x, 170 - double(PrintAnnualInsCostY[j]), ui::clYellow)) << "thickness " << j;
      }
      const int sx = L + CostThicknessX[j], sy = B - AnnualEnergyCostY[j];
      EXPECT_EQ(NearColour(img.PixelAt(sx, sy), ui::clAqua), j == c.lastDrawn) << "thickness " << j << " on screen";
    }
    // 50 mm in the unit system's thickness unit, on the 196 mm wide frame.
    EXPECT_NEAR(double(PrintCostThicknessX[10]), 196 * (c.unit == 1 ? 50 / 25.4 : 50) / std::stod(c.xmax), 1e-6);
  }
}

// A series whose last point stands near the frame's right edge: its label stays inside the
// frame instead of running over the edge onto the logo beyond it.
TEST_F(CostPages, ALabelNearTheRightEdgeStaysInsideTheFrame) {
  Drive(TWaterCalc::HotOvallCst);
  SetXMax(TWaterCalc::HotOvallCst, "76");  // 75 mm, the 14th thickness, 2.6 mm inside the edge
  const TPagePdf page = PrintPage(TWaterSide::Hot, "cost-right-edge");
  ASSERT_LT(double(PrintAnnualTotalCostY[14]), 100) << "the total at 75 mm is inside the frame";
  const auto phrases = page.Phrases();
  for (const std::string& label : {MessageTexts[Msg::TotalCostLegend], MessageTexts[Msg::InsCostLegend]}) {
    const auto it = std::find_if(phrases.begin(), phrases.end(), [&](const TWordBox& w) { return w.text == label; });
    ASSERT_NE(it, phrases.end()) << label;
    EXPECT_LT(it->xMax, 238 - 0.4) << label;
    EXPECT_GT(it->xMin, 42 + 0.4) << label;
    EXPECT_GT(it->yMin, 70) << label;
    EXPECT_LT(it->yMax, 170) << label;
  }
}

// A page whose inputs were refused names no economic thickness: the note would end in
// nothing, as the other values of the page are left out.
TEST_F(CostPages, ARefusedPageNamesNoEconomicThickness) {
  Drive(TWaterCalc::ChillOvallCst);
  Type(*VORNForm->ChillOvallCstIntrEdit, "0");
  ASSERT_FALSE(WaterArraysHold(TWaterCalc::ChillOvallCst));
  const TPagePdf page = PrintPage(TWaterSide::Chill, "cost-refused");
  const std::string first = FirstWord(MessageTexts[Msg::EconomicThickness]);
  for (const TWordBox& w : page.Find(first)) EXPECT_LT(w.yMin, 70) << "only the title's word " << first;
  EXPECT_TRUE(page.Has(FirstWord(MessageTexts[Msg::ChillOvallCstTitle])));
}

TEST_F(CostPages, APriceThatCannotBeComputedPrintsAsNotAvailable) {
  Drive(TWaterCalc::HotOvallCst);
  // Gas with an energy content of 0 in the parameters dialog.
  EnergySource = 2;
  economics_.Texts().SrcGasCost = "0.5";
  economics_.Texts().SrcGas = "0";
  const TPagePdf page = PrintPage(TWaterSide::Hot);
  ASSERT_FALSE(page.File.empty());
  EXPECT_TRUE(page.Has("N/A"));
  EXPECT_TRUE(page.Has(FirstWord(MessageTexts[Msg::HotOvallCstTitle])));
}

}  // namespace
