#include "mainwin/water/water_labels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr long double Infinite = std::numeric_limits<long double>::infinity();

// Whether the segment runs through the box (Liang-Barsky clipping).
bool SegmentMeetsBox(long double X1, long double Y1, long double X2, long double Y2, const TLabelBox& B) {
  long double t0 = 0, t1 = 1;
  const long double dx = X2 - X1, dy = Y2 - Y1;
  const long double p[4] = {-dx, dx, -dy, dy}, q[4] = {X1 - B.X1, B.X2 - X1, Y1 - B.Y1, B.Y2 - Y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Whether two segments cross (touching ends left out).
bool SegmentsCross(long double Ax, long double Ay, long double Bx, long double By, long double Cx, long double Cy,
                   long double Dx, long double Dy) {
  auto side = [](long double Px, long double Py, long double Qx, long double Qy, long double Rx, long double Ry) {
    const long double c = (Qx - Px) * (Ry - Py) - (Qy - Py) * (Rx - Px);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
  };
  return side(Ax, Ay, Bx, By, Cx, Cy) * side(Ax, Ay, Bx, By, Dx, Dy) < 0 &&
         side(Cx, Cy, Dx, Dy, Ax, Ay) * side(Cx, Cy, Dx, Dy, Bx, By) < 0;
}

TLabelBox Grown(const TLabelBox& B, long double By) { return {B.X1 - By, B.Y1 - By, B.X2 + By, B.Y2 + By}; }

bool Within(const TLabelBox& B, const TLabelBox& Area) {
  return B.X1 >= Area.X1 && B.X2 <= Area.X2 && B.Y1 >= Area.Y1 && B.Y2 <= Area.Y2;
}

// Squared distances, so that a search compares without a root.
long double Square(long double V) { return V * V; }
long double SquaredDistance(const TLabelBox& B, long double X, long double Y) {
  return Square(std::max({B.X1 - X, 0.0L, X - B.X2})) + Square(std::max({B.Y1 - Y, 0.0L, Y - B.Y2}));
}
long double SquaredDistance(const TLabelBox& A, const TLabelBox& B) {
  return Square(std::max({A.X1 - B.X2, 0.0L, B.X1 - A.X2})) + Square(std::max({A.Y1 - B.Y2, 0.0L, B.Y1 - A.Y2}));
}
long double DistanceTo(const TLabelBox& B, long double X, long double Y) { return std::sqrt(SquaredDistance(B, X, Y)); }

// The point of the segment nearest the box (one on it where they meet), and its squared
// distance.
void NearestOnSegment(long double X1, long double Y1, long double X2, long double Y2, const TLabelBox& B,
                      long double& X, long double& Y, long double& D2) {
  X = X1, Y = Y1, D2 = SquaredDistance(B, X1, Y1);
  auto take = [&](long double Px, long double Py) {
    const long double d = SquaredDistance(B, Px, Py);
    if (d < D2) X = Px, Y = Py, D2 = d;
  };
  take(X2, Y2);
  // The segment's points nearest each corner of the box.
  const long double dx = X2 - X1, dy = Y2 - Y1, len2 = dx * dx + dy * dy;
  if (len2 > 0)
    for (const long double cx : {B.X1, B.X2})
      for (const long double cy : {B.Y1, B.Y2}) {
        const long double t = std::clamp(((cx - X1) * dx + (cy - Y1) * dy) / len2, 0.0L, 1.0L);
        take(X1 + t * dx, Y1 + t * dy);
      }
  if (D2 > 0 && SegmentMeetsBox(X1, Y1, X2, Y2, B)) D2 = 0;
}

}  // namespace

void TGraphObstacles::Line(long double X1, long double Y1, long double X2, long double Y2, long double Half,
                           bool Hard, int Series) {
  const TLabelBox bounds{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
  lines_.push_back({X1, Y1, X2, Y2, Half, Hard, Series, bounds});
}

void TGraphObstacles::Dot(long double X, long double Y, long double R, int Series) { dots_.push_back({X, Y, R, Series}); }

void TGraphObstacles::Box(const TLabelBox& B) { boxes_.push_back(B); }

int TGraphObstacles::Meet(const TLabelBox& B, long double Margin) const {
  for (const TDot& d : dots_)
    if (SquaredDistance(B, d.X, d.Y) < Square(d.R + Margin)) return -1;
  const TLabelBox grown = Grown(B, Margin);
  for (const TLabelBox& o : boxes_)
    if (grown.Meets(o)) return -1;
  int soft = 0;
  for (const TLine& l : lines_) {
    const TLabelBox reach = Grown(B, l.Half + Margin);
    if (reach.X2 < l.Bounds.X1 || l.Bounds.X2 < reach.X1 || reach.Y2 < l.Bounds.Y1 || l.Bounds.Y2 < reach.Y1) continue;
    if (SegmentMeetsBox(l.X1, l.Y1, l.X2, l.Y2, reach)) {
      if (l.Hard) return -1;
      ++soft;
    }
  }
  return soft;
}

bool TGraphObstacles::MeetsDotOrBox(const TLabelBox& B, long double Margin) const {
  const TLabelBox grown = Grown(B, Margin);
  return std::any_of(dots_.begin(), dots_.end(), [&](const TDot& d) { return SquaredDistance(B, d.X, d.Y) < Square(d.R + Margin); }) ||
         std::any_of(boxes_.begin(), boxes_.end(), [&](const TLabelBox& o) { return grown.Meets(o); });
}

std::vector<std::pair<long double, long double>> TGraphObstacles::BlockedHeights(long double X1, long double X2,
                                                                                long double H, long double Margin,
                                                                                bool Lines) const {
  std::vector<std::pair<long double, long double>> spans;
  for (const TDot& d : dots_) {
    const long double dx = std::max({X1 - d.X, 0.0L, d.X - X2}), reach = d.R + Margin;
    if (dx >= reach) continue;
    const long double dy = std::sqrt(reach * reach - dx * dx);
    spans.emplace_back(d.Y - H / 2 - dy, d.Y + H / 2 + dy);
  }
  for (const TLabelBox& o : boxes_)
    if (X1 - Margin < o.X2 && o.X1 < X2 + Margin) spans.emplace_back(o.Y1 - H / 2 - Margin, o.Y2 + H / 2 + Margin);
  if (Lines)
    for (const TLine& l : lines_) {
      if (!l.Hard) continue;
      // The piece of the line within the box's reach across, and the heights it spans.
      const long double d = l.Half + Margin, left = X1 - d, right = X2 + d;
      if (l.Bounds.X2 < left || right < l.Bounds.X1) continue;
      long double ya = l.Y1, yb = l.Y2;
      if (l.X1 != l.X2) {
        auto yAt = [&](long double X) { return l.Y1 + (l.Y2 - l.Y1) * (X - l.X1) / (l.X2 - l.X1); };
        ya = yAt(std::clamp(l.X1, left, right));
        yb = yAt(std::clamp(l.X2, left, right));
      }
      spans.emplace_back(std::min(ya, yb) - H / 2 - d, std::max(ya, yb) + H / 2 + d);
    }
  return spans;
}

int TGraphObstacles::CurvesCrossed(long double X1, long double Y1, long double X2, long double Y2, int Series) const {
  const TLabelBox way{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
  return int(std::count_if(lines_.begin(), lines_.end(), [&](const TLine& l) {
    return l.Hard && l.Series != Series && way.X1 <= l.Bounds.X2 && l.Bounds.X1 <= way.X2 && way.Y1 <= l.Bounds.Y2 &&
           l.Bounds.Y1 <= way.Y2 && SegmentsCross(X1, Y1, X2, Y2, l.X1, l.Y1, l.X2, l.Y2);
  }));
}

bool TGraphObstacles::NearestOf(int Series, const TLabelBox& B, long double& X, long double& Y,
                                long double& Distance) const {
  long double best = Infinite;
  for (const TLine& l : lines_) {
    if (l.Series != Series || !(SquaredDistance(B, l.Bounds) < best)) continue;
    long double x = 0, y = 0, d = 0;
    NearestOnSegment(l.X1, l.Y1, l.X2, l.Y2, B, x, y, d);
    if (d < best) X = x, Y = y, best = d;
  }
  for (const TDot& o : dots_)
    if (o.Series == Series && SquaredDistance(B, o.X, o.Y) < best) X = o.X, Y = o.Y, best = SquaredDistance(B, o.X, o.Y);
  Distance = std::sqrt(best);
  return std::isfinite(best);
}

TGraphObstacles TGraphObstacles::OnlySeries(int Series) const {
  TGraphObstacles o;
  std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(o.lines_), [&](const TLine& l) { return l.Series == Series; });
  std::copy_if(dots_.begin(), dots_.end(), std::back_inserter(o.dots_), [&](const TDot& d) { return d.Series == Series; });
  return o;
}

bool TGraphObstacles::OtherSeriesWithin(int Series, const TLabelBox& B, long double Distance) const {
  const long double d2 = Square(Distance);
  for (const TLine& l : lines_) {
    if (l.Series == Series || l.Series == 0 || !(SquaredDistance(B, l.Bounds) < d2)) continue;
    long double x = 0, y = 0, d = 0;
    NearestOnSegment(l.X1, l.Y1, l.X2, l.Y2, B, x, y, d);
    if (d < d2) return true;
  }
  return std::any_of(dots_.begin(), dots_.end(), [&](const TDot& o) {
    return o.Series != Series && o.Series != 0 && SquaredDistance(B, o.X, o.Y) < d2;
  });
}

TLabelBox PlaceSeriesLabel(const TGraphObstacles& Obstacles, const TLabelRequest& R) {
  const TLabelBox& in = R.Inside;
  const long double w = R.Width, h = R.Height, lo = in.Y1 + h / 2, hi = in.Y2 - h / 2;
  auto boxAt = [&](long double Left, long double Y) { return TLabelBox{Left, Y - h / 2, Left + w, Y + h / 2}; };
  const TLabelBox first = boxAt(R.AnchorX + R.Gap, std::isfinite(R.AnchorY) ? R.AnchorY : lo);
  if (!(lo <= hi) || !(R.Step > 0) || !std::isfinite(R.AnchorX) || !std::isfinite(R.AnchorY)) return first;
  if (Within(first, in) && Obstacles.Meet(first, R.Margin) == 0) return first;

  // A soft obstacle run through, a curve between the label and its series, or another series
  // nearer the label than its own (either would make it read as that curve's label) counts as a
  // way of four text heights.
  const long double penalty = 4 * h;
  const TGraphObstacles own = Obstacles.OnlySeries(R.Series);
  TLabelBox best = first;
  long double bestCost = Infinite;
  // The cheap parts first: a place that cannot beat the best so far is not looked at further.
  auto consider = [&](const TLabelBox& B) {
    if (!Within(B, in)) return;
    const long double toAnchor = DistanceTo(B, R.AnchorX, R.AnchorY) / 4;
    if (!(toAnchor < bestCost)) return;
    long double px = R.AnchorX, py = R.AnchorY, toSeries = DistanceTo(B, px, py);
    long double x = 0, y = 0, d = 0;
    if (own.NearestOf(R.Series, B, x, y, d) && d < toSeries) px = x, py = y, toSeries = d;
    long double cost = toAnchor + toSeries;
    if (!(cost < bestCost)) return;
    const int soft = Obstacles.Meet(B, R.Margin);
    if (soft < 0) return;
    cost += soft * penalty;
    if (!(cost < bestCost)) return;
    // The way from the series to the label's nearest edge.
    cost += Obstacles.CurvesCrossed(px, py, std::clamp(px, B.X1, B.X2), std::clamp(py, B.Y1, B.Y2), R.Series) * penalty;
    if (cost < bestCost && Obstacles.OtherSeriesWithin(R.Series, B, toSeries)) cost += penalty;
    if (cost < bestCost) best = B, bestCost = cost;
  };
  // Beside the anchor, the nearer heights first, the lower one before the higher at each
  // distance, the right side before the left.
  const long double y0 = std::clamp(R.AnchorY, lo, hi);
  for (int k = 0; k * R.Step <= hi - lo; ++k)
    for (const long double y : {y0 + k * R.Step, y0 - k * R.Step})
      for (const long double left : {R.AnchorX + R.Gap, R.AnchorX - R.Gap - w})
        if (y >= lo && y <= hi) consider(boxAt(left, y));
  // Anywhere in the plot.
  const long double step = std::max(R.Step, h / 2);
  for (long double left = in.X1; left + w <= in.X2; left += step)
    for (long double y = lo; y <= hi; y += step) consider(boxAt(left, y));
  if (std::isfinite(bestCost)) return best;
  const long double left = std::clamp(first.X1, in.X1, std::max(in.X1, in.X2 - w));
  return boxAt(left, y0);
}

TMarkLabelPlace PlaceMarkLabel(const TGraphObstacles& Obstacles, const TMarkLabelRequest& R) {
  const TLabelBox& in = R.Inside;
  const long double w = R.Width, h = R.Height, lo = in.Y1 + h / 2, hi = in.Y2 - h / 2;
  auto placeAt = [&](long double Y, bool Left, long double Longer) {
    TMarkLabelPlace p;
    p.Y = Y;
    p.Left = Left;
    const long double tick = R.Tick + Longer;
    p.TickEnd = Left ? R.MarkX - tick : R.MarkX + tick;
    const long double nearEnd = Left ? p.TickEnd - R.Gap : p.TickEnd + R.Gap;
    p.Box = Left ? TLabelBox{nearEnd - w, Y - h / 2, nearEnd, Y + h / 2} : TLabelBox{nearEnd, Y - h / 2, nearEnd + w, Y + h / 2};
    p.Reach = Left ? TLabelBox{p.Box.X1, p.Box.Y1, R.MarkX, p.Box.Y2} : TLabelBox{R.MarkX, p.Box.Y1, p.Box.X2, p.Box.Y2};
    return p;
  };
  auto fits = [&](const TMarkLabelPlace& P) { return Within(P.Box, in); };
  // A tick of the usual length goes with its label: nothing hard beneath either (the mark's
  // own line runs along the reach's near edge, and soft obstacles may run beneath). A longer
  // one may cross a curve.
  auto free = [&](const TMarkLabelPlace& P, bool Longer) {
    if (!fits(P)) return false;
    if (!Longer) return Obstacles.Meet(P.Reach, R.Margin) >= 0;
    const TLabelBox tick{std::min(R.MarkX, P.TickEnd), P.Y, std::max(R.MarkX, P.TickEnd), P.Y};
    return Obstacles.Meet(P.Box, R.Margin) >= 0 && !Obstacles.MeetsDotOrBox(tick, R.Margin);
  };
  // The heights blocked for a side and a tick length, merged and in order, so that each
  // height of the search is looked up rather than met against every obstacle.
  using TSpans = std::vector<std::pair<long double, long double>>;
  auto blocked = [&](const TMarkLabelPlace& P, bool Longer) {
    TSpans spans = Longer ? Obstacles.BlockedHeights(P.Box.X1, P.Box.X2, h, R.Margin, true)
                          : Obstacles.BlockedHeights(P.Reach.X1, P.Reach.X2, h, R.Margin, true);
    if (Longer) {
      const TSpans tick = Obstacles.BlockedHeights(std::min(R.MarkX, P.TickEnd), std::max(R.MarkX, P.TickEnd), 0,
                                                   R.Margin, false);
      spans.insert(spans.end(), tick.begin(), tick.end());
    }
    std::sort(spans.begin(), spans.end());
    TSpans merged;
    for (const auto& sp : spans)
      if (!merged.empty() && sp.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, sp.second);
      else
        merged.push_back(sp);
    return merged;
  };
  // The steps k (the height y0 + k Step) from y0 to the heights within Top and hi that no span
  // holds, the nearest in each gap between the spans, nearest first, the lower first at equal
  // distance. A span's end may be free (a marker or text only blocks what comes nearer than
  // Margin): the height on it and the next one are both offered, to be looked at in full.
  auto freeSteps = [&](const TSpans& Spans, long double Y0, long double Top) {
    std::vector<long long> steps;
    auto offer = [&](long long K, long double A, long double B) {
      const long double y = Y0 + K * R.Step;
      if (y >= A && y <= B && y >= Top && y <= hi) steps.push_back(K);
    };
    auto gap = [&](long double A, long double B) {  // free heights between A and B
      if (!(A <= B)) return;
      if (A >= Y0) {
        const long long k = static_cast<long long>(std::ceil((A - Y0) / R.Step));
        offer(k, A, B), offer(k + 1, A, B);
      } else if (B <= Y0) {
        const long long k = -static_cast<long long>(std::ceil((Y0 - B) / R.Step));
        offer(k, A, B), offer(k - 1, A, B);
      } else {
        offer(0, A, B);
      }
    };
    long double from = -std::numeric_limits<long double>::infinity();
    for (const auto& sp : Spans) {
      gap(from, sp.first);
      from = std::max(from, sp.second);
    }
    gap(from, std::numeric_limits<long double>::infinity());
    std::sort(steps.begin(), steps.end(), [](long long a, long long b) {
      return std::llabs(a) != std::llabs(b) ? std::llabs(a) < std::llabs(b) : a > b;
    });
    return steps;
  };
  constexpr long double None = std::numeric_limits<long double>::infinity();
  const long double longerStep = std::max(R.Step, h / 2), widest = in.X2 - in.X1;
  // The cheapest free place whose centre lies at Top or lower, into Found.
  auto search = [&](long double Top, TMarkLabelPlace& Found) {
    if (!(Top <= hi)) return false;
    const long double y0 = std::clamp(R.RowY, Top, hi), rowCost = std::abs(y0 - R.RowY);
    long double bestCost = None;
    for (long double longer = 0; longer <= widest && rowCost + 2 * longer < bestCost; longer += longerStep)
      for (const bool left : {false, true}) {
        const TMarkLabelPlace across = placeAt(y0, left, longer);
        if (across.Box.X1 < in.X1 || across.Box.X2 > in.X2) continue;
        for (const long long k : freeSteps(blocked(across, longer > 0), y0, Top)) {
          const long double cost = rowCost + std::llabs(k) * R.Step + 2 * longer;
          if (!(cost < bestCost)) break;
          if (TMarkLabelPlace p = placeAt(y0 + k * R.Step, left, longer); free(p, longer > 0)) {
            p.Clear = true;
            Found = p;
            bestCost = cost;
            break;
          }
        }
      }
    return bestCost < None;
  };
  TMarkLabelPlace found;
  if (lo <= hi && R.Step > 0 && std::isfinite(R.MarkX) && std::isfinite(R.RowY) &&
      (search(std::max({lo, R.Below + R.Margin + h / 2, R.CrowdBelow + R.Margin + h / 2}), found) ||
       (R.CrowdBelow < R.Below && search(std::max(lo, R.CrowdBelow + R.Margin + h / 2), found))))
    return found;
  const TMarkLabelPlace right = placeAt(R.RowY, false, 0);
  TMarkLabelPlace row = fits(right) ? right : placeAt(R.RowY, true, 0);
  // A crowded mark's label with no room in its order: drawn on its row, over the graph and
  // out of order, it could name any of the crowded lines.
  row.Drawn = !std::isfinite(R.CrowdBelow);
  return row;
}

void TMarkLabelRows::Next(TMarkLabelRequest& R) const {
  R.Below = placed_.empty() ? -Infinite : placed_.back().Bottom;
  R.CrowdBelow = -Infinite;
  for (const TPlaced& p : placed_)
    if (std::abs(p.MarkX - R.MarkX) < R.Tick) R.CrowdBelow = std::max(R.CrowdBelow, p.Bottom);
}

void TMarkLabelRows::Placed(long double MarkX, long double Bottom) { placed_.push_back({MarkX, Bottom}); }
