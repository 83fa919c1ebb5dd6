// Where the labels of the overall-cost graphs go, on a small plot of obstacles laid out by
// hand (the same routines place them on the screen in pixels and on paper in millimetres): a
// series label is kept on its own side of another series, away from another series' marker,
// beside its own sloping curve and off a mark's line; a thickness mark's label on a tick from
// its mark's line, clear of every curve, marker and text, and where marks crowd, in their
// order or left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The label of series 1 in the cases below, the series ending at the anchor: 20 x 10, placed 3
// from it and kept 1 clear.
TLabelRequest SeriesLabelAt(long double AnchorX, long double AnchorY) {
  TLabelRequest r;
  r.Series = 1;
  r.AnchorX = AnchorX, r.AnchorY = AnchorY;
  r.Width = 20, r.Height = 10;
  r.Gap = 3, r.Margin = 1, r.Step = 1;
  r.Inside = Plot;
  return r;
}

std::string Where(const TLabelBox& B) {
  return "from (" + std::to_string(double(B.X1)) + ", " + std::to_string(double(B.Y1)) + ") to (" +
         std::to_string(double(B.X2)) + ", " + std::to_string(double(B.Y2)) + ")";
}

// The series runs level into its anchor between two texts, one from 40 to 47 above it and one
// from 53 to 59 below; right of the anchor a text fills the plot. The nearest free places lie
// left of the anchor, below the lower text (10 from the series) or above the upper one (11
// from it); a marker of the second series stands 5 below the lower place, nearer it than its own
// series: there it would read as that series' label, so it goes above.
TEST(SeriesLabel, KeepsAwayFromAnotherSeriesNearerThanItsOwn) {
  TGraphObstacles o;
  o.Line(0, 50, 100, 50, 1, true, 1);
  o.Box({0, 40, 200, 47});
  o.Box({0, 53, 200, 59});
  o.Box({103, 0, 200, 100});
  o.Dot(90, 75, 2, 2);
  const TLabelBox b = PlaceSeriesLabel(o, SeriesLabelAt(100, 50));
  EXPECT_EQ(b.Y2, 39) << "above the upper text, as near as it lets it: " << Where(b);
  EXPECT_EQ(o.Meet(b, 1), 0) << "clear of everything";
}

// The series falls to its anchor (120, 30) from (0, 99), at a slope of 0.575; a text fills the
// plot right of the anchor. The nearest free place lies left of the anchor above the curve, 97
// to 117 across, its lower edge at the lowest whole step where the cell grown by 2 (half the
// pen and the margin) keeps off the curve: 28, the curve running at 30.575 under the grown
// cell's corner at 119. The way to the label starts on the curve, at a point worked out on
// the slope and so not exactly on it: the curve it starts from is no curve between the label
// and its own series.
TEST(SeriesLabel, BesideItsOwnSlopingCurveCrossesNoCurve) {
  TGraphObstacles o;
  o.Line(0, 99, 120, 30, 1, true, 1);
  o.Box({123, 0, 200, 100});
  const TLabelBox b = PlaceSeriesLabel(o, SeriesLabelAt(120, 30));
  EXPECT_EQ(b.X1, 97) << Where(b);
  EXPECT_EQ(b.Y2, 28) << Where(b);
  EXPECT_EQ(o.Meet(b, 1), 0) << "clear of everything";
}

// The place beside the anchor is free of every curve, marker and text but for a thickness mark's
// line 10 right of the anchor (soft: drawn under a label on its own white). A free place
// without it lies left of the anchor, below the series (the cell grown by 2 off the line), so
// the label goes there and not over the mark's line.
TEST(SeriesLabel, LeavesItsFirstPlaceWhereAMarksLineRunsUnderIt) {
  TGraphObstacles o;
  o.Line(0, 50, 100, 50, 1, true, 1);
  o.Line(110, 0, 110, 100, 0.5L, false);
  const TLabelBox b = PlaceSeriesLabel(o, SeriesLabelAt(100, 50));
  EXPECT_EQ(b.X2, 97) << "left of the anchor: " << Where(b);
  EXPECT_EQ(b.Y1, 53) << "just below the series: " << Where(b);
  EXPECT_EQ(o.Meet(b, 1), 0) << "clear of the mark's line too";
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

// Ten marks, each with its line (soft), in a plot 500 wide and 150 high: their rows 10 apart
// from 40 down to 130, a tick of 16, the labels 30 x 8 three after it, 1 clear. A text covers
// the plot from 100 down, over the last four rows; a marker stands on the third row, 27 right of
// its mark. The labels are placed as the graphs place them: row after row, each tick and what
// each label covers joining the obstacles.
struct TPlacedMark {
  long double X;
  TMarkLabelPlace Place;
};

std::vector<TPlacedMark> PlaceTenMarks(long double Spacing, TGraphObstacles& Obstacles) {
  const TLabelBox plot{0, 0, 500, 150};
  Obstacles.Box({0, 100, 500, 150});
  for (int s = 1; s <= 10; ++s) Obstacles.Line(s * Spacing, 0, s * Spacing, 150, 0.5L, false);
  Obstacles.Dot(3 * Spacing + 27, 60, 2, 1);
  TMarkLabelRows rows;
  std::vector<TPlacedMark> marks;
  for (int s = 1; s <= 10; ++s) {
    TMarkLabelRequest r;
    r.MarkX = s * Spacing, r.RowY = 30 + 10 * s;
    r.Tick = 16, r.Gap = 3;
    r.Width = 30, r.Height = 8;
    r.Margin = 1, r.Step = 1;
    r.Inside = plot;
    rows.Next(r);
    const TMarkLabelPlace p = PlaceMarkLabel(Obstacles, r);
    marks.push_back({r.MarkX, p});
    if (!p.Drawn) continue;
    Obstacles.Line(r.MarkX, p.Y, p.TickEnd, p.Y, 0.5L, false);
    Obstacles.Box(p.Reach);
    rows.Placed(r.MarkX, p.Box.Y2);
  }
  return marks;
}

// Every mark within the first fiftieth of the axis (1 apart): no tick tells the lines apart,
// so the labels keep the marks' order top to bottom, each at the end of a tick from its own
// line, clear of the text and the marker. The third goes below the marker, the next three below
// it; the last four have no room below the sixth and are left out, their lines kept.
TEST(MarkLabels, CrowdedMarksKeepTheirOrderOrAreLeftOut) {
  TGraphObstacles o;
  const std::vector<TPlacedMark> marks = PlaceTenMarks(1, o);
  TGraphObstacles hard;
  hard.Box({0, 100, 500, 150});
  hard.Dot(3 + 27, 60, 2, 1);
  long double above = -1;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const TMarkLabelPlace& p = marks[i].Place;
    SCOPED_TRACE("mark " + std::to_string(i + 1));
    EXPECT_EQ(p.Drawn, i < 6);
    if (!p.Drawn) continue;
    EXPECT_GE(p.Box.Y1, above) << "below the label of the mark before";
    above = p.Box.Y2;
    EXPECT_FALSE(p.Left);
    EXPECT_EQ(p.Reach.X1, marks[i].X) << "its tick starts at its own line";
    EXPECT_EQ(p.Box.Y1 + 4, p.Y) << "and ends at the label's middle";
    EXPECT_TRUE(p.Clear);
    EXPECT_EQ(hard.Meet(p.Box, 1), 0) << "clear of the text and the marker";
  }
  EXPECT_EQ(marks[2].Place.Box.Y1, 63) << "the third below the marker";
}

// Marks 45 apart, each label beside its own line: the labels whose rows lie under the text
// may stand higher than the one before, where each still reads as its own line's.
TEST(MarkLabels, MarksApartKeepNoOrder) {
  TGraphObstacles o;
  const std::vector<TPlacedMark> marks = PlaceTenMarks(45, o);
  ASSERT_TRUE(marks[6].Place.Drawn);
  EXPECT_LT(marks[6].Place.Box.Y1, marks[5].Place.Box.Y2) << "the seventh beside the sixth";
  for (const TPlacedMark& m : marks) {
    EXPECT_TRUE(m.Place.Drawn && m.Place.Clear) << "mark at " << double(m.X);
    EXPECT_LE(m.Place.Box.Y2, 100) << "mark at " << double(m.X) << ": above the text";
  }
}

}  // namespace
