#pragma once
// Where the label of a graph's series goes, on the screen (pixels) and on paper (millimetres)
// alike: beside the series' last point where nothing is in the way, else next to its own
// series wherever no curve, marker or text comes within reach of it and no other curve runs
// between the two. A thickness mark's label goes on a tick from its mark's line, on its own
// row where that is free; where marks crowd, their labels keep the rows' order. Positions run
// right and down from the top-left corner, in the graph's own unit.
#include <limits>
#include <utility>
#include <vector>

struct TLabelBox {
  long double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Meets(const TLabelBox& O) const { return X1 < O.X2 && O.X1 < X2 && Y1 < O.Y2 && O.Y1 < Y2; }
};

// What a label must keep clear of. A hard obstacle (a curve, a marker, a text) is never run
// through where any place is free of it; a soft one (a thickness mark's line and tick) where
// going round it would take the label much farther from its series. Lines and markers carry
// the number of the series they draw (0 for none), so that a label finds its own.
class TGraphObstacles {
 public:
  // A line of the pen's half width.
  void Line(long double X1, long double Y1, long double X2, long double Y2, long double Half, bool Hard = true,
            int Series = 0);
  // A marker: a disc of radius R, its outline included.
  void Dot(long double X, long double Y, long double R, int Series = 0);
  void Box(const TLabelBox& B);
  // -1 where a hard obstacle comes within Margin of the box, else the number of soft ones
  // that do.
  int Meet(const TLabelBox& B, long double Margin) const;
  // Whether a marker or a text comes within Margin of the box.
  bool MeetsDotOrBox(const TLabelBox& B, long double Margin) const;
  // The heights of the centre of a box from X1 to X2 and H high at which a marker or a text,
  // and with Lines a hard line, would come within Margin of it: spans, ends included.
  std::vector<std::pair<long double, long double>> BlockedHeights(long double X1, long double X2, long double H,
                                                                  long double Margin, bool Lines) const;
  // How many hard lines of other series than Series the segment crosses.
  int CurvesCrossed(long double X1, long double Y1, long double X2, long double Y2, int Series) const;
  // The point of the series' lines and markers nearest the box, and its distance; false for a
  // series with neither.
  bool NearestOf(int Series, const TLabelBox& B, long double& X, long double& Y, long double& Distance) const;
  // The lines and markers of one series alone.
  TGraphObstacles OnlySeries(int Series) const;
  // Whether a line or marker of another series comes nearer the box than Distance.
  bool OtherSeriesWithin(int Series, const TLabelBox& B, long double Distance) const;

 private:
  struct TLine {
    long double X1, Y1, X2, Y2, Half;
    bool Hard;
    int Series;
    TLabelBox Bounds;
  };
  struct TDot {
    long double X, Y, R;
    int Series;
  };
  std::vector<TLine> lines_;
  std::vector<TDot> dots_;
  std::vector<TLabelBox> boxes_;
};

// The series of the overall-cost graphs, screen and paper, as their lines are numbered.
enum TCostSeriesNo { EnergySeries = 1, InsSeries, TotalSeries };

struct TLabelRequest {
  int Series = 0;                        // the series the label names, as its lines are numbered
  long double AnchorX = 0, AnchorY = 0;  // the series' last point drawn
  long double Width = 0, Height = 0;     // the label's text cell
  long double Gap = 0;                   // from the point to the label's near end
  long double Margin = 0;                // clear room kept round the label
  long double Step = 1;                  // of the search
  TLabelBox Inside;                      // the plot within its frame's pen
};

// The box of the place found. The place Gap right of the anchor on its height where nothing
// comes within Margin of it; else, of the places free of the hard obstacles (beside the anchor,
// starting Gap to its right or ending Gap to its left, at every height by Step, and over the
// whole plot), the one nearest its own series and, less, nearest the anchor, each soft
// obstacle it runs through, each curve between it and its series and a series nearer it than
// its own counting as a longer way.
// Where no place is free of the hard obstacles, the first place, kept inside the plot.
TLabelBox PlaceSeriesLabel(const TGraphObstacles& Obstacles, const TLabelRequest& R);

// A thickness mark's label: on a tick from the mark's line, drawn on its own white, so that its
// cell must keep clear of every curve, marker and text (the other marks' lines and ticks may
// run beneath it), and so must its tick where it has its usual length; a longer tick may
// cross a curve, never a marker or a text.
struct TMarkLabelRequest {
  long double MarkX = 0;             // the mark's line
  long double RowY = 0;              // the row the label belongs on
  long double Tick = 0;              // the tick's usual length from the line
  long double Gap = 0;               // from the tick's end to the label's near end
  long double Width = 0, Height = 0; // the label's text cell
  long double Margin = 0;            // clear room kept round the tick and the cell
  long double Step = 1;              // of the search along the line
  TLabelBox Inside;                  // the plot within its frame's pen
  // The lower edge of the label of the row above, so that the labels keep the rows' order
  // where they can.
  long double Below = -std::numeric_limits<long double>::infinity();
  // The lowest lower edge of the labels of the rows above whose marks crowd this one: their
  // order is all that tells which of the crowded lines a label names, so the label keeps below
  // them or is left out.
  long double CrowdBelow = -std::numeric_limits<long double>::infinity();
};

struct TMarkLabelPlace {
  long double Y = 0;        // the tick's height and the label's vertical centre
  bool Left = false;        // tick and label left of the line
  long double TickEnd = 0;  // the tick runs from the line to here
  TLabelBox Box;            // the label's cell
  TLabelBox Reach;          // what the tick and the label cover: from the line to the label's far end
  bool Clear = false;       // nothing of the graph lies beneath the cell
  bool Drawn = true;        // false: the label and its tick are left out, the mark's line kept
};

// The label's place: on its row right of the line, else left of it where the right side is
// taken or leaves the plot; else the place of the least way, counted as the height moved
// along the line (by Step) plus twice what the tick grows (by half a text height), the right
// side before the left, the lower before the higher, below the label of the row above (and
// CrowdBelow) where there is such a place, else anywhere below CrowdBelow. Where no place is
// free, its row on the side that stays inside the plot, not Clear: it is then drawn clear, so
// that it hides nothing; but a label whose mark crowds the mark of a label above is left out.
TMarkLabelPlace PlaceMarkLabel(const TGraphObstacles& Obstacles, const TMarkLabelRequest& R);

// The labels of the marks placed so far, in the rows' order: what the next one keeps below.
// Marks crowd where their lines stand less than a tick's length apart, so that a tick passes
// over the other line on its way to its label.
class TMarkLabelRows {
 public:
  // Sets R.Below and R.CrowdBelow for the label of the mark at R.MarkX.
  void Next(TMarkLabelRequest& R) const;
  // The label just drawn for the mark at MarkX, its lower edge at Bottom.
  void Placed(long double MarkX, long double Bottom);

 private:
  struct TPlaced {
    long double MarkX, Bottom;
  };
  std::vector<TPlaced> placed_;
};
