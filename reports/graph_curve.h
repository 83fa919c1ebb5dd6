#pragma once
// What the printed 41-point pages (temperature, heat flow and cost) and the overall-cost page
// share: the scaling of CurveX against a y
// series, the grid with its tick labels and the plotted points.
#include <string>
#include <vector>

#include "foundation/engine/engine_types.h"
#include "reports/graph_frame.h"


// The page state: the two axes and whether the work arrays hold this page's calculation.
struct TCurvePageState {
  TPrnAxis X, Y;
  bool HasData = false;
};

// Fills PrintCurveX and the page positions of Y (PrintCurveTempY or PrintCurveEnergyY) from
// CurveX and Y; both are cleared first. A point is left at 0 where it is not drawn.
void ScaleCurve41Page(const TCurvePageState& St, const TCurve41& Y, TCurve41& PrintY);
// The largest drawable value of the series, not below 0.
long double LargestOf(const TCurve41& Y);
// Grid, tick labels (x with XDecimals, y with 1 decimal), the y-axis title "(" + YUnit + ")"
// and the frame. No y ticks unless YTicks.
void PrintCurvePageAxes(const TCurvePageState& St, const TPrnFrame& Fr, int XDecimals, bool YTicks,
                        const std::string& YUnit);
// The 41 points on the page; one is drawn when both axes exist, the arrays hold this page's
// calculation and both of its values could be computed.
std::vector<TPrnPoint> Curve41PagePoints(const TCurvePageState& St, const TCurve41& Y, const TCurve41& PrintY,
                                         const TPrnFrame& Fr);
