// The printed overall-cost pages: the marks at the thickness of each list slot (whole
// millimetres, one row a twelfth of the frame apart), the economic-thickness note, the standard
// thicknesses up to and including the x maximum (a point on the right edge is on the graph),
// a label beside that point, and a price that cannot be computed.
#include <algorithm>
#include <cmath>

#include "graph_support.h"
#include "foundation/message_slots.h"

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
    for (int s = 1; s <= 10; ++s) {
      const long double v = CurveFamily[s][1];
      const std::string label =
          (chill ? RHTable[s] : TsufTable[2][s]) + Unit(chill ? Qty::RelHumidity : Qty::Temperature);
      if (v == InvalidResult || !(v < 100)) {
        EXPECT_FALSE(page.Has(label)) << "slot " << s;
        continue;
      }
      ++marks;
      const double x = 42 + std::nearbyint(double(v) * 196 / 100), y = 70 + s * 100.0 / 12;
      const auto words = page.Find(label);
      ASSERT_FALSE(words.empty()) << label;
      EXPECT_NEAR(words.front().xMin, x + 4.9 + 1, 0.5) << label;
      EXPECT_NEAR((words.front().yMin + words.front().yMax) / 2, y, 0.5) << label;
      EXPECT_TRUE(NearColour(page.At(x, 70 + 0.6), ui::clBlue)) << "mark line of slot " << s;
      EXPECT_TRUE(NearColour(page.At(x + 3, y), ui::clBlue)) << "tick of slot " << s;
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

TEST_F(CostPages, StandardThicknessesUpToTheMaximumAreDrawnThoseBeyondAreNot) {
  struct Case {
    int unit;
    const char* xmax;
    int lastDrawn;  // of the 15 standard thicknesses
  } cases[] = {{2, "50", 10}, {1, "2.0", 10}, {2, "75", 14}};
  for (const Case& c : cases) {
    UnitSystem = std::uint16_t(c.unit);
    Drive(TWaterCalc::ChillOvallCst);
    SetXMax(TWaterCalc::ChillOvallCst, c.xmax);
    const TPagePdf page = PrintPage(TWaterSide::Chill);
    // The last one drawn (on the right edge at 50 mm and 2.0 in.) and none beyond it; the
    // thinner ones may lie under the markers of the other two series.
    for (int j = c.lastDrawn; j <= 15; ++j) {
      const double x = 42 + double(PrintCostThicknessX[j]), y = 170 - double(PrintAnnualEnergyCostY[j]);
      EXPECT_EQ(page.NearPoint(x, y, ui::clAqua), j == c.lastDrawn) << "thickness " << j << " with x maximum " << c.xmax;
      const double yi = 170 - double(PrintAnnualInsCostY[j]);
      if (j > c.lastDrawn) {
        EXPECT_FALSE(page.NearPoint(x, yi, ui::clYellow)) << "thickness " << j;
      }
    }
    // 50 mm in the unit system's thickness unit, on the 196 mm wide frame.
    EXPECT_NEAR(double(PrintCostThicknessX[10]), 196 * (c.unit == 1 ? 50 / 25.4 : 50) / std::stod(c.xmax), 1e-6);
  }
}

// A series whose last point stands on the frame's right edge: its label ends 2 mm left of the
// point instead of running over the edge onto the logo beyond it.
TEST_F(CostPages, ALabelAtTheRightEdgeEndsAtItsPoint) {
  Drive(TWaterCalc::HotOvallCst);  // up to 100 mm, the last standard thickness
  const TPagePdf page = PrintPage(TWaterSide::Hot, "cost-right-edge");
  ASSERT_NEAR(double(PrintCostThicknessX[15]), 196, 1e-6);
  ASSERT_LT(double(PrintAnnualTotalCostY[15]), 100) << "the last total is inside the frame";
  const std::string label = MessageTexts[Msg::TotalCostLegend];
  const auto phrases = page.Phrases();
  const auto it = std::find_if(phrases.begin(), phrases.end(), [&](const TWordBox& w) { return w.text == label; });
  ASSERT_NE(it, phrases.end()) << label;
  EXPECT_NEAR(it->xMax, 238 - 2, 0.5);
  EXPECT_GT(it->yMin, 70);
  EXPECT_LT(it->yMax, 170);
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
