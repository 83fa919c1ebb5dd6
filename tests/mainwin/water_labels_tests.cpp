// Where the labels of the overall-cost graphs go, on a small plot of obstacles laid out by
// hand (the same routines place them on the screen in pixels and on paper in millimetres): a
// series label is kept on its own side of another series, and a thickness mark's label on a
// tick from its mark's line, clear of every curve, marker and text.
#include <gtest/gtest.h>

#include <string>

#include "mainwin/water/water_labels.h"

namespace {

// A plot 200 wide and 100 high; y runs down.
const TLabelBox Plot{0, 0, 200, 100};

// A series ends at its label's anchor (100, 50), coming from the left; a second series runs
// 10 above it the whole width, and a text lies below both, from 53 to 75. The label (20 x 10,
// 3 from the anchor, 1 clear) has no room between the two series, nor between its own and the
// text; the nearest free place is above the second series (13 from the anchor), the nearest on
// its own side below the text (26 from it). Above, it would read as the second series' label.
TEST(SeriesLabel, StaysOnItsOwnSideOfAnotherSeries) {
  TGraphObstacles o;
  o.Line(0, 50, 100, 50, 1, true, 1);
  o.Line(0, 40, 200, 40, 1, true, 2);
  o.Box({0, 53, 200, 75});
  TLabelRequest r;
  r.Series = 1;
  r.AnchorX = 100, r.AnchorY = 50;
  r.Width = 20, r.Height = 10;
  r.Gap = 3, r.Margin = 1, r.Step = 1;
  r.Inside = Plot;
  const TLabelBox b = PlaceSeriesLabel(o, r);
  EXPECT_GE(b.Y1, 75) << "below the text, not above the other series: from (" << b.X1 << ", " << b.Y1 << ") to ("
                      << b.X2 << ", " << b.Y2 << ")";
  EXPECT_LE(b.Y1, 78) << "as near as the text lets it";
  EXPECT_EQ(o.Meet(b, r.Margin), 0) << "clear of everything";
}

// A thickness mark's label on a mark at X 50 (at 180 near the right edge, at 20 near the left
// one), its row at Y 30: a tick of 10, the label (30 x 10) 3 after it, 1 clear; its usual place
// runs from 63 to 93 across and 25 to 35 down, the left one from 7 to 37.
struct TMarkCase {
  const char* name;
  long double markX, below;
  void (*obstacles)(TGraphObstacles&);
  // Expected.
  long double y;
  bool left;
  long double tickEnd, labelLeft;
  bool clear;
};
void PrintTo(const TMarkCase& C, std::ostream* Os) { *Os << C.name; }

constexpr long double None = -std::numeric_limits<long double>::infinity();

const TMarkCase kMarkCases[] = {
    {"FreeRowKeepsItsPlace", 50, None, [](TGraphObstacles&) {}, 30, false, 60, 63, true},
    // Another mark's line (soft) may run beneath the label, which is drawn on its own white.
    {"AnotherMarksLineBeneath", 50, None, [](TGraphObstacles& o) { o.Line(70, 0, 70, 100, 1, false); }, 30, false, 60,
     63, true},
    // A marker on the right of its row: the left side of the same row.
    {"MarkerOnTheRightGoesLeft", 50, None, [](TGraphObstacles& o) { o.Dot(80, 30, 2, 1); }, 30, true, 40, 7, true},
    {"RightEdgeGoesLeft", 180, None, [](TGraphObstacles&) {}, 30, true, 170, 137, true},
    // A curve along the row, the whole width: the cell and its reach keep 1 + 1 from it, so
    // the nearest free heights are 8 away; the lower one first.
    {"CurveAlongTheRowLowerFirst", 50, None, [](TGraphObstacles& o) { o.Line(0, 30, 200, 30, 1, true, 1); }, 38, false,
     60, 63, true},
    // The same with a text from 40 to 60 below: the higher place, 8 away...
    {"CurveAndTextBelowGoesHigher", 50, None,
     [](TGraphObstacles& o) {
       o.Line(0, 30, 200, 30, 1, true, 1);
       o.Box({0, 40, 200, 60});
     },
     22, false, 60, 63, true},
    // ... but not above the label of the row above (ending at 20): below the text, at 66.
    {"KeepsBelowTheRowAbove", 50, 20,
     [](TGraphObstacles& o) {
       o.Line(0, 30, 200, 30, 1, true, 1);
       o.Box({0, 40, 200, 60});
     },
     66, false, 60, 63, true},
    // A steep curve beside a mark at the left edge: no usual tick at any height clears it; a
    // tick half a text height longer crosses it, the label beyond it.
    {"LongerTickOverACurve", 20, None, [](TGraphObstacles& o) { o.Line(28, 0, 28, 100, 1, true, 1); }, 30, false, 35,
     38, true},
    // A marker on that tick's way: the tick keeps 2 + 1 from its centre, 3 lower.
    {"LongerTickNeverOverAMarker", 20, None,
     [](TGraphObstacles& o) {
       o.Line(28, 0, 28, 100, 1, true, 1);
       o.Dot(32, 30, 2, 1);
     },
     33, false, 35, 38, true},
    // Nowhere free: its usual place, to be drawn clear.
    {"NowhereFree", 50, None, [](TGraphObstacles& o) { o.Box({0, 0, 200, 100}); }, 30, false, 60, 63, false},
};

class MarkLabel : public ::testing::TestWithParam<TMarkCase> {};

TEST_P(MarkLabel, Placed) {
  const TMarkCase& c = GetParam();
  TGraphObstacles o;
  o.Line(c.markX, 0, c.markX, 100, 0.5L, false);  // the mark's own line
  c.obstacles(o);
  TMarkLabelRequest r;
  r.MarkX = c.markX, r.RowY = 30;
  r.Tick = 10, r.Gap = 3;
  r.Width = 30, r.Height = 10;
  r.Margin = 1, r.Step = 1;
  r.Inside = Plot;
  r.Below = c.below;
  const TMarkLabelPlace p = PlaceMarkLabel(o, r);
  EXPECT_EQ(p.Y, c.y);
  EXPECT_EQ(p.Left, c.left);
  EXPECT_EQ(p.TickEnd, c.tickEnd);
  EXPECT_EQ(p.Box.X1, c.labelLeft);
  EXPECT_EQ(p.Box.X2 - p.Box.X1, 30);
  EXPECT_EQ(p.Box.Y1, c.y - 5);
  EXPECT_EQ(p.Clear, c.clear);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkLabel, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
