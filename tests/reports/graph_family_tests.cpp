// The printed family pages: the pipe-size labels in one row up to 10 intervals and in two from
// 11, the legend slots by list position (upwards on three pages, downwards from the top on the
// hot k-constant page), marker colours by slot, heights truncated to whole millimetres, and
// the cases that cannot be drawn: a single size, a list with nothing chosen, another
// calculation's arrays, an unreachable thickness.
#include <cmath>

#include "graph_support.h"
#include "foundation/message_slots.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"

using namespace graph_test;

namespace {


class FamilyPages : public GraphPages {
 protected:
  // The pipe-size label of table row C among the words below the frame.
  static const TWordBox* SizeLabel(const TPagePdf& Page, int C) {
    const std::string name = PipeSizeTable[1][2][C][1];
    for (const TWordBox& w : Page.Words)
      if (w.text == name && w.yMin > 160) return &w;
    return nullptr;
  }
};

TEST_F(FamilyPages, PipeSizeLabelsTakeASecondRowFromElevenIntervals) {
  struct Case {
    int from, to;  // list items; rows item + 1
    bool twoRows;
  } cases[] = {{2, 12, false}, {2, 13, true}};
  for (const Case& c : cases) {
    Drive(TWaterCalc::ChillkConst);
    ChooseFamilyRanges(TWaterCalc::ChillkConst, c.from, c.to, 2, 5);
    const TPagePdf page = PrintPage(TWaterSide::Chill);
    for (int row = c.from + 1; row <= c.to + 1; ++row) {
      const TWordBox* w = SizeLabel(page, row);
      ASSERT_NE(w, nullptr) << "row " << row;
      const double top = c.twoRows && row % 2 == 1 ? 169 : 163;  // B + 9, B + 3
      EXPECT_NEAR(w->yMin, top, 0.5) << "row " << row << " of " << c.from + 1 << ".." << c.to + 1;
      const double x = 28 + double(PrintCurveFamilyX[row]);
      EXPECT_NEAR((w->xMin + w->xMax) / 2, x, 0.5) << "row " << row;
    }
    EXPECT_NEAR(double(PrintCurveFamilyX[c.from + 1]), 0, 1e-9) << "the first size on the left edge";
    EXPECT_NEAR(double(PrintCurveFamilyX[c.to + 1]), 182, 1e-9) << "the last on the right edge";
  }
}

TEST_F(FamilyPages, LegendSlotsStandByListPositionAndMarkersTakeTheSlotColour) {
  struct Case {
    TWaterCalc calc;
    bool down;
  } cases[] = {{TWaterCalc::ChillkConst, false}, {TWaterCalc::ChillRHConst, false},
               {TWaterCalc::HotkConst, true}, {TWaterCalc::HotTConst, false}};
  for (const Case& c : cases) {
    Drive(c.calc);
    ChooseFamilyRanges(c.calc, 4, 17, 3, 5);  // slots 4..6
    const TPagePdf page = PrintPage(SideOf(c.calc), "family-" + std::to_string(int(c.calc)));
    const TCellList cells = c.calc == TWaterCalc::ChillkConst ? RHCells()
                            : c.calc == TWaterCalc::HotkConst ? TsufCells()
                            : c.calc == TWaterCalc::ChillRHConst ? KChillCells()
                                                                   : KHotCells();
    const std::string unit = c.calc == TWaterCalc::ChillkConst ? Unit(Qty::RelHumidity)
                             : c.calc == TWaterCalc::HotkConst ? Unit(Qty::Temperature)
                                                               : "";
    for (int s = 4; s <= 6; ++s) {
      const double ly = c.down ? 54 + s * 9.52 : 160 - s * 9.52;
      const std::string label = cells[std::size_t(s - 1)] + unit;
      bool found = false;
      for (const TWordBox& w : page.Find(label))
        if (std::abs(w.xMin - 228.4) < 0.5) {
          found = true;
          EXPECT_NEAR((w.yMin + w.yMax) / 2, ly, 0.5) << "slot " << s;
        }
      EXPECT_TRUE(found) << "legend of slot " << s << " (" << label << ") of calculation " << int(c.calc);
      // Markers in the slot colour at the printed positions: the first slot's (4) on top.
      if (s == 4)
        for (int row = 5; row <= 18; ++row) {
          const double x = 28 + double(PrintCurveFamilyX[row]), y = 160 - double(PrintCurveFamilyY[s][row]);
          EXPECT_TRUE(page.NearPoint(x, y, ColorOfIndex(s))) << "marker of row " << row;
          EXPECT_EQ(double(PrintCurveFamilyY[s][row]), std::trunc(double(PrintCurveFamilyY[s][row])));
        }
    }
    EXPECT_FALSE(page.Has(cells[1] + unit)) << "slot 2 is out of the range: no legend entry";
  }
}

TEST_F(FamilyPages, WhatCannotBeDrawnIsLeftOutAndTheSheetStillPrints) {
  Drive(TWaterCalc::HotTConst);
  TVORNForm& f = *VORNForm;
  {
    SCOPED_TRACE("a single pipe size stands in the middle of the frame");
    ChooseFamilyRanges(TWaterCalc::HotTConst, 7, 7, 1, 3);
    const TPagePdf page = PrintPage(TWaterSide::Hot);
    EXPECT_NEAR(double(PrintCurveFamilyX[8]), 91, 1e-9);
    const double y = 160 - double(PrintCurveFamilyY[2][8]);
    EXPECT_TRUE(page.NearPoint(28 + 91, y, ColorOfIndex(2)));
  }
  {
    SCOPED_TRACE("a range list with nothing chosen: header, frame and no curve");
    Choose(*f.HotTConstkToComboBox, 5);
    f.HotTConstkFrComboBox->SetItemIndex(-1);
    const TPagePdf page = PrintPage(TWaterSide::Hot);
    EXPECT_TRUE(page.Has(FirstWord(MessageTexts[Msg::HotMinThickTitle])));
    EXPECT_EQ(page.At(28, 100), ui::clBlack);
    EXPECT_FALSE(page.Has(KHotCells()[1])) << "no legend entry";
  }
  {
    SCOPED_TRACE("another calculation's arrays are not drawn under this header");
    // The k-constant family computed last; back on the T-constant page, whose typed surface
    // temperature the refresh has dropped, the calculation is refused.
    Drive(TWaterCalc::HotTConst);
    Drive(TWaterCalc::HotkConst);
    HotLocalDlg->CalcSpdBtns[ButtonIndexOf(TWaterCalc::HotTConst)]->Click();
    Type(*f.HotTConstTsufComboBox, "");
    ASSERT_EQ(WorkRecord.Calc, TWaterCalc::None);
    const TPagePdf page = PrintPage(TWaterSide::Hot);
    for (int s = 1; s <= 10; ++s)
      for (int c = 1; c <= 40; ++c) ASSERT_EQ(PrintCurveFamilyY[s][c], 0) << s << "," << c;
    EXPECT_EQ(page.At(28, 100), ui::clBlack);
  }
}

TEST_F(FamilyPages, AnUnreachableThicknessTakesNoPartInTheScale) {
  Drive(TWaterCalc::ChillkConst);
  ChooseFamilyRanges(TWaterCalc::ChillkConst, 4, 8, 2, 3);  // rows 5..9, slots 3..4
  const TCurveFamily computed = CurveFamily;
  // A point the engine could not reach, as the calculation stores it.
  CurveFamily[3][7] = InvalidResult;
  long double largest = 0;
  for (int s = 3; s <= 4; ++s)
    for (int c = 5; c <= 9; ++c)
      if (CurveFamily[s][c] != InvalidResult) largest = std::max(largest, CurveFamily[s][c]);
  long double lo = 0, top = 1.1L * largest;
  CalcAxisScale(lo, top);
  const TPagePdf page = PrintPage(TWaterSide::Chill);
  EXPECT_EQ(PrintCurveFamilyY[3][7], 0) << "left out of its curve";
  EXPECT_EQ(PrintCurveFamilyY[4][7], Trunc(computed[4][7] * 106 / top)) << "the others keep their scale";
  EXPECT_FALSE(page.Has("99999.0")) << "never printed as a number";
  CurveFamily = computed;
}

}  // namespace
