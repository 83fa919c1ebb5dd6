// The printed 41-point pages: the x axis exactly from 0 to the maximum held by the panel, the
// reference lines in red with their labels on the sides the screen uses, the dew point left
// out when it cannot be computed, and the cases that cannot be drawn (an x maximum of 0, an
// empty temperature range, another calculation's curve): header and frame, nothing else of it.
#include <algorithm>
#include <cmath>

#include "graph_support.h"
#include "foundation/message_slots.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_graph_page.h"

using namespace graph_test;

namespace {

// The words on the x tick row, B + 3 = 173 mm, left to right.
std::vector<TWordBox> XTickLabels(const TPagePdf& Page) {
  std::vector<TWordBox> r;
  for (const TWordBox& w : Page.Words)
    if (std::abs(w.yMin - 173) < 0.5) r.push_back(w);
  std::sort(r.begin(), r.end(), [](const TWordBox& a, const TWordBox& b) { return a.xMin < b.xMin; });
  return r;
}

class CurvePages : public GraphPages {
 protected:
  EconomicInputs economics_;
};

TEST_F(CurvePages, TheXAxisRunsExactlyFromZeroToTheMaximum) {
  struct Case {
    TWaterCalc calc;
    int unit;
    const char* xmax;
    std::vector<std::string> labels;
  } cases[] = {
      {TWaterCalc::ChillTsuf, 2, "75", {"0", "10", "20", "30", "40", "50", "60", "70"}},
      {TWaterCalc::ChillTsuf, 2, "80", {"0", "10", "20", "30", "40", "50", "60", "70", "80"}},
      {TWaterCalc::HotElos, 2, "47", {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45"}},
      {TWaterCalc::HotElos, 2, "50", {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
      {TWaterCalc::HotTtime, 2, "1", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
      {TWaterCalc::ChillTtime, 2, "48", {"0.0", "5.0", "10.0", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0"}},
      {TWaterCalc::ChillECsInsTh, 1, "2", {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"}},
      // A step finer than the unit system's decimals takes the decimals it needs.
      {TWaterCalc::ChillTsuf, 2, "3", {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
  };
  for (const Case& c : cases) {
    UnitSystem = std::uint16_t(c.unit);
    Drive(c.calc);
    SetXMax(c.calc, c.xmax);
    const TPagePdf page = PrintPage(SideOf(c.calc));
    const std::vector<TWordBox> ticks = XTickLabels(page);
    std::vector<std::string> texts;
    for (const TWordBox& w : ticks) texts.push_back(w.text);
    EXPECT_EQ(texts, c.labels) << "calculation " << int(c.calc) << " to " << c.xmax;
    if (ticks.empty()) continue;
    EXPECT_NEAR((ticks.front().xMin + ticks.front().xMax) / 2, 42, 0.5);
    const double xmax = std::stod(c.xmax), last = std::stod(c.labels.back());
    EXPECT_NEAR((ticks.back().xMin + ticks.back().xMax) / 2, 42 + 196 * last / xmax, 0.5) << c.xmax;
  }
}

TEST_F(CurvePages, ReferenceLinesInRedWithTheirLabelsOnTheScreensSides) {
  struct Line {
    long double t;
    bool above;
  };
  struct Case {
    TWaterCalc calc;
    std::vector<Line> lines;
  } cases[] = {
      // Chilled: room 30 above, dew point (70 % RH) below; hot: room 20 below, target 45 and
      // water 80 above. The chilled water's line at 7 lies too near the frame's bottom for its
      // label below it (the frame line would strike it): the label goes above the line. The dew
      // point of 30 C (86 F, 0.615572 psia) at 70 %: 0.430900 psia, 75.068 F, 23.927 C.
      {TWaterCalc::ChillTsuf, {{30, true}, {23.927L, false}, {7, true}}},
      {TWaterCalc::ChillTln, {{30, true}, {7, true}}},
      {TWaterCalc::HotTsuf, {{20, false}, {45, true}, {80, true}}},
      {TWaterCalc::HotTtime, {{20, false}, {80, true}}},
  };
  for (const Case& c : cases) {
    Drive(c.calc);
    const TPagePdf page = PrintPage(SideOf(c.calc), "curve-" + std::to_string(int(c.calc)));
    const bool chill = IsChill(c.calc);
    // The axis from 5 % of the warmer temperature below the colder to 110 % of the warmer, out
    // to whole steps around the cut middle: chilled 5.5 to 33, step 5 about 10, gives 5 to 35;
    // hot 16 to 88, step 10 about 50, gives 10 to 90.
    const long double lo = chill ? 5 : 10, hi = chill ? 35 : 90;
    for (const Line& l : c.lines) {
      const double y = 170 - double((l.t - lo) * 100 / (hi - lo));
      EXPECT_TRUE(NearColour(page.At(45, y), ui::clRed)) << double(l.t);
      const std::string value = FmtNum(0, 1, l.t) + Unit(Qty::Temperature);
      const auto words = page.Find(value);
      ASSERT_FALSE(words.empty()) << value;
      const TWordBox& w = words.front();
      if (l.above)
        EXPECT_NEAR(w.yMax, y - 1, 0.5) << value;
      else
        EXPECT_NEAR(w.yMin, y + 1, 0.5) << value;
    }
    // The curve's markers in aqua at its printed points.
    for (int i = 0; i <= 40; i += 10)
      EXPECT_TRUE(page.NearPoint(42 + double(PrintCurveX[i]), 170 - double(PrintCurveTempY[i]), ui::clAqua))
          << "point " << i;
  }
}

TEST_F(CurvePages, WhatCannotBeDrawnLeavesHeaderAndFrame) {
  struct Case {
    const char* name;
    TWaterCalc calc;
    std::function<void()> change;  // after the calculation, before PRINT
    bool reference;                // the room line is still drawn
  } cases[] = {
      {"x maximum 0", TWaterCalc::ChillTsuf, [] { Type(*VORNForm->ChillTsufThEdit, "0"); }, true},
      {"x maximum empty", TWaterCalc::HotElosCst, [] { Type(*VORNForm->HotElosCstThEdit, ""); }, false},
      // Cold above 1.15 x the hot temperature: both limits on one value.
      {"empty temperature range", TWaterCalc::HotTln,
       [] {
         Type(*HotLocalDlg->TdbEdit, "-10");
         Type(*HotLocalDlg->TopEdit, "-20");
       },
       false},
      {"dew point not computable", TWaterCalc::ChillTsuf, [] { Type(*VORNForm->ChillTsufRHComboBox, "0"); }, true},
  };
  for (const Case& c : cases) {
    Drive(c.calc);
    c.change();
    const TPagePdf page = PrintPage(SideOf(c.calc), std::string("cannot-") + c.name);
    ASSERT_FALSE(page.File.empty()) << c.name;
    EXPECT_TRUE(page.Has(FirstWord(MessageTexts[Msg::PipeSize]))) << c.name << ": the header";
    EXPECT_EQ(page.At(42, 120), ui::clBlack) << c.name << ": the frame";
    EXPECT_FALSE(page.Has(FmtNum(0, 1, InvalidResult) + Unit(Qty::Temperature))) << c.name;
    if (std::string(c.name) == "dew point not computable") {
      EXPECT_FALSE(page.Has(FirstWord(MessageTexts[Msg::DewPoint]))) << "no dew-point line";
    }
    int aqua = 0, red = 0;
    for (double x = 43; x < 238; x += 0.5)
      for (double y = 71; y < 170; y += 0.5) {
        const ui::TColor p = page.At(x, y);
        aqua += NearColour(p, ui::clAqua, 20);
        red += NearColour(p, ui::clRed, 20);
      }
    if (std::string(c.name) != "dew point not computable") {
      EXPECT_EQ(aqua, 0) << c.name << ": no curve";
    }
    EXPECT_EQ(red > 0, c.reference) << c.name << ": reference lines";
  }
}

TEST_F(CurvePages, AnotherCalculationsCurveIsNotDrawnUnderThisHeader) {
  Drive(TWaterCalc::ChillTsuf);
  Drive(TWaterCalc::ChillTln);
  // Back on the surface-temperature page with an input the screen refuses: the arrays keep
  // the line-temperature curve, which nothing records as shown.
  VORNForm->ChillTsufThEdit->SetText("");
  ChillLocalDlg->CalcSpdBtns[ButtonIndexOf(TWaterCalc::ChillTsuf)]->Click();
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::None);
  const TPagePdf page = PrintPage(TWaterSide::Chill);
  EXPECT_TRUE(page.Has(FirstWord(MessageTexts[Msg::ChillTsufTitle])));
  for (int i = 0; i <= 40; ++i) ASSERT_EQ(PrintCurveTempY[i], 0) << i;
  int aqua = 0;
  for (double x = 43; x < 238; x += 0.5)
    for (double y = 71; y < 170; y += 0.5) aqua += NearColour(page.At(x, y), ui::clAqua, 20);
  EXPECT_EQ(aqua, 0);
}

// The page's own calculation refused (the room air typed below the water): the header prints
// the new temperature, and no curve of the last accepted run lies under it.
TEST_F(CurvePages, ARefusedInputPrintsNoCurveUnderTheNewHeader) {
  Drive(TWaterCalc::ChillTsuf);
  const auto plotted = [] {
    int n = 0;
    for (int i = 0; i <= 40; ++i) n += PrintCurveTempY[i] != 0;
    return n;
  };
  TPagePdf page = PrintPage(TWaterSide::Chill);
  ASSERT_GT(plotted(), 0);
  Type(*ChillLocalDlg->TdbEdit, "5");
  page = PrintPage(TWaterSide::Chill, "curve-refused");
  EXPECT_TRUE(page.Has("5" + UnitLabels[2][Qty::Temperature])) << "the room temperature as typed";
  EXPECT_EQ(plotted(), 0);
  int aqua = 0;
  for (double x = 43; x < 238; x += 0.5)
    for (double y = 71; y < 170; y += 0.5) aqua += NearColour(page.At(x, y), ui::clAqua, 20);
  EXPECT_EQ(aqua, 0) << "no markers";
}

}  // namespace

namespace {

// A point the engine could not compute stays out of the scale and out of its curve: the
// other points keep their heights and it never prints as 99999.
TEST_F(CurvePages, AnUncomputedPointNeitherFlattensTheCurveNorPrints) {
  Drive(TWaterCalc::HotElos);
  const TCurve41 computed = CurveEnergy;
  PrintPage(TWaterSide::Hot);
  const auto heights = PrintCurveEnergyY;  // of the whole curve; the bare pipe loses the most
  CurveEnergy[20] = InvalidResult;
  const TPagePdf page = PrintPage(TWaterSide::Hot);
  EXPECT_EQ(PrintCurveEnergyY[20], 0);
  for (int i = 0; i <= 40; ++i) {
    if (i == 20) continue;
    EXPECT_EQ(double(PrintCurveEnergyY[i]), double(heights[i])) << "point " << i;
  }
  EXPECT_GT(double(PrintCurveEnergyY[0]), 50);
  EXPECT_FALSE(page.Has("99999.0"));
  CurveEnergy = computed;
}

}  // namespace
