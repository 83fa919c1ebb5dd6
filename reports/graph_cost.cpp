// The printed overall-cost pages of both screens: the yearly energy cost over the thickness,
// the energy, insulation and total costs at the standard thicknesses, a mark at the thickness
// each slot of the RH list (chilled) or the surface-temperature list (hot) needs, and the
// economic thickness. One design, two descriptions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_labels.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_record.h"
#include "reports/graph_curve.h"
#include "reports/graph_page_list.h"

namespace {

// The cost axes, when the work arrays belong to this page's calculation.
void ScaleCostPage(TCurvePageState& St) {
  ScaleCurve41Page(St, CurveEnergy, PrintCurveEnergyY);
  PrintCostThicknessX = {};
  PrintAnnualInsCostY = {};
  PrintAnnualEnergyCostY = {};
  PrintAnnualTotalCostY = {};
  if (!St.HasData || !St.X.Valid || !St.Y.Valid) return;
  const TPrnAxis& x = St.X;
  const TPrnAxis& y = St.Y;
  for (int j = 1; j <= 15; ++j) {
    PrintCostThicknessX[j] =
        x.Offset(ConvertUnit(Qty::Thickness, 2, std::uint8_t(UnitSystemForTables()), InsThicknessMM[j]));
    PrintAnnualInsCostY[j] = y.Offset(AnnualInsCost[j]);
    PrintAnnualEnergyCostY[j] = y.Offset(AnnualEnergyCost[j]);
    PrintAnnualTotalCostY[j] = y.Offset(AnnualTotalCost[j]);
  }
}

// A point of a cost series is drawn when strictly left of the frame's right edge (as on the
// screen: the thickness at the x maximum stands on the frame line) and strictly below its top.
TPrnPoint CostPoint(const TCurvePageState& St, const TPrnFrame& Fr, int J, const TCostByThickness& Cost,
                    const TCostByThickness& PrintY) {
  const bool known = St.HasData && St.X.Valid && St.Y.Valid && IsPlottable(Cost[J]);
  const long double x = Fr.L + PrintCostThicknessX[J], y = Fr.B - PrintY[J];
  return {x, y, known && x < Fr.R - 1e-9L && y > Fr.T};
}

// The pens' half widths and the markers' reach, mm.
constexpr long double HalfPen = 0.2L, MarkerReach = 1.2L;

// A thickness mark: its line, its tick (at the height its label found room) and its label,
// printed after every line and marker on its own white where nothing but another mark's line
// or tick lies beneath it, so that those do not cross it.
struct TMarkLabel {
  std::string Text;
  long double X = 0, TickY = 0, TickEnd = 0;
  TMarkLabelPlace Place;
};

void SetMarkFont() { SetPrnFont(FontNames[7], 10, ui::clBlue, 0); }

// The marks with their labels placed clear of every curve, marker and text already in
// Obstacles; their lines and ticks, and what each label covers, join the obstacles.
std::vector<TMarkLabel> PlaceThicknessMarks(const TWaterCalcDesc& D, const TCurvePageState& St, const TPrnFrame& Fr,
                                            TGraphObstacles& Obstacles) {
  std::vector<TMarkLabel> marks;
  if (!St.HasData || !St.X.Valid) return marks;
  SetMarkFont();
  const long double rowHeight = Fr.Height() / 12, tick = Fr.Width() / 40;
  const bool chill = IsChill(D);
  for (int s = 1; s <= 10; ++s) {
    const long double v = CurveFamily[s][1];
    // An empty slot or an unreachable target has no mark; nor has one at the x maximum or beyond.
    if (!IsPlottable(v) || !(v < St.X.Max)) continue;
    // Marks stand at whole millimetres from the frame's left edge.
    const long double x = Fr.L + Round(St.X.Offset(v));
    Obstacles.Line(x, Fr.T, x, Fr.B, HalfPen, false);
    const std::string& slot = chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    marks.push_back({slot + Unit(chill ? Qty::RelHumidity : Qty::Temperature), x, Fr.T + s * rowHeight, 0, {}});
  }
  TMarkLabelRows rows;
  for (TMarkLabel& m : marks) {
    TMarkLabelRequest r;
    r.MarkX = m.X, r.RowY = m.TickY;
    r.Tick = tick;
    r.Gap = 1;
    r.Width = PrnTextWidth(m.Text), r.Height = PrnTextHeight(m.Text);
    r.Margin = 0.3L;
    r.Step = 0.25L;
    // 0.6 mm clear of the frame's 0.8 mm line.
    r.Inside = {Fr.L + 1, Fr.T + 1, Fr.R - 1, Fr.B - 1};
    rows.Next(r);
    m.Place = PlaceMarkLabel(Obstacles, r);
    if (!m.Place.Drawn) continue;
    m.TickY = m.Place.Y;
    m.TickEnd = m.Place.TickEnd;
    Obstacles.Line(m.X, m.TickY, m.TickEnd, m.TickY, HalfPen, false);
    Obstacles.Box(m.Place.Reach);
    rows.Placed(m.X, m.Place.Box.Y2);
  }
  return marks;
}

void PrintThicknessMarks(const std::vector<TMarkLabel>& Marks, const TPrnFrame& Fr) {
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetMarkFont();
  SetPrnPen(ui::clBlue, ui::TPenStyle::Solid, 0.4L);
  for (const TMarkLabel& m : Marks) {
    PrnLine(m.X, Fr.T, m.X, Fr.B);
    if (m.Place.Drawn) PrnLine(m.X, m.TickY, m.TickEnd, m.TickY);
  }
}

void PrintMarkLabels(const std::vector<TMarkLabel>& Marks) {
  SetMarkFont();
  for (const TMarkLabel& m : Marks) {
    if (!m.Place.Drawn) continue;
    SetPrnBrush(ui::clWhite, m.Place.Clear ? ui::TBrushStyle::Solid : ui::TBrushStyle::Clear);
    PrnText(0, 1, m.Text, m.Place.Box.X1, m.TickY);
  }
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
}

// A cost series as it is printed: the segment to each point that is drawn from the point
// before it wherever that one's cost is known, drawn or not; the last point so reached (where
// the label belongs); the markers.
struct TCostSeries {
  int No = 0;
  std::vector<std::pair<TPrnPoint, TPrnPoint>> Segments;
  std::vector<TPrnPoint> Points;
  TPrnPoint Anchor;
  std::string Label;
  long double LabelX = 0, LabelY = 0;  // left, vertical centre
};

TCostSeries CostSeries(int No, const TCurvePageState& St, const TPrnFrame& Fr, const TCostByThickness& Cost,
                       const TCostByThickness& PrintY, const std::string& Label) {
  TCostSeries s;
  s.No = No;
  s.Label = Label;
  for (int j = 1; j <= 15; ++j) s.Points.push_back(CostPoint(St, Fr, j, Cost, PrintY));
  const auto known = [&](int j) { return St.HasData && St.X.Valid && St.Y.Valid && IsPlottable(Cost[j]); };
  s.Anchor = {Fr.L + PrintCostThicknessX[1], Fr.B - PrintY[1], known(1)};
  for (int j = 2; j <= 15; ++j) {
    const TPrnPoint& b = s.Points[std::size_t(j - 1)];
    if (!b.Drawn) continue;
    if (known(j - 1)) s.Segments.emplace_back(TPrnPoint{Fr.L + PrintCostThicknessX[j - 1], Fr.B - PrintY[j - 1], true}, b);
    s.Anchor = b;
  }
  return s;
}

void AddSeries(TGraphObstacles& O, const TCostSeries& S) {
  for (const auto& [a, b] : S.Segments) O.Line(a.X, a.Y, b.X, b.Y, HalfPen, true, S.No);
  for (const TPrnPoint& p : S.Points)
    if (p.Drawn) O.Dot(p.X, p.Y, MarkerReach, S.No);
}

// The series label beside its last point reached, clear of everything on the page (in the
// label font).
void PutSeriesLabel(TCostSeries& S, const TPrnFrame& Fr, TGraphObstacles& Obstacles) {
  if (!S.Anchor.Drawn) return;
  TLabelRequest r;
  r.Series = S.No;
  r.AnchorX = S.Anchor.X, r.AnchorY = S.Anchor.Y;
  r.Width = PrnTextWidth(S.Label), r.Height = PrnTextHeight(S.Label);
  r.Gap = 2;
  r.Margin = 0.3L;
  r.Step = 0.25L;
  // 0.6 mm clear of the frame's 0.8 mm line.
  r.Inside = {Fr.L + 1, Fr.T + 1, Fr.R - 1, Fr.B - 1};
  const TLabelBox b = PlaceSeriesLabel(Obstacles, r);
  S.LabelX = b.X1, S.LabelY = (b.Y1 + b.Y2) / 2;
  Obstacles.Box(b);
}

void PrintCostSeries(const TCostSeries& S, ui::TColor Fill) {
  SetPrnCurvePen();
  for (const auto& [a, b] : S.Segments) PrnLine(a.X, a.Y, b.X, b.Y);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  if (S.Anchor.Drawn) PrnText(0, 1, S.Label, S.LabelX, S.LabelY);
  PrintMarkers(S.Points, Fill);
}

void PrintCostCurves(const TWaterCalcDesc& D, const TCurvePageState& St, const TPrnFrame& Fr) {
  // The note is printed last but its place is fixed: the labels keep clear of it. A page
  // without this calculation's results has no economic thickness to name.
  SetPrnLabelFont();
  const std::string note = MessageTexts[Msg::EconomicThickness] + " " + OptimumThicknessName;
  const long double noteX = (Fr.L + Fr.R) / 2, noteY = Fr.T + 3;
  TGraphObstacles obstacles;
  if (St.HasData) obstacles.Box({noteX, noteY, noteX + PrnTextWidth(note), noteY + PrnTextHeight(note)});
  // Every curve and marker before any label is placed, so that the labels keep clear of them all.
  const std::vector<TPrnPoint> curve = Curve41PagePoints(St, CurveEnergy, PrintCurveEnergyY, Fr);
  for (std::size_t i = 1; i < curve.size(); ++i)
    if (curve[i - 1].Drawn && curve[i].Drawn)
      obstacles.Line(curve[i - 1].X, curve[i - 1].Y, curve[i].X, curve[i].Y, HalfPen, true, EnergySeries);
  std::vector<TPrnPoint> energy;
  for (int j = 1; j <= 15; ++j) energy.push_back(CostPoint(St, Fr, j, AnnualEnergyCost, PrintAnnualEnergyCostY));
  for (const TPrnPoint& p : energy)
    if (p.Drawn) obstacles.Dot(p.X, p.Y, MarkerReach, EnergySeries);
  TCostSeries ins = CostSeries(InsSeries, St, Fr, AnnualInsCost, PrintAnnualInsCostY, MessageTexts[Msg::InsCostLegend]),
              total = CostSeries(TotalSeries, St, Fr, AnnualTotalCost, PrintAnnualTotalCostY,
                                 MessageTexts[Msg::TotalCostLegend]);
  AddSeries(obstacles, ins);
  AddSeries(obstacles, total);
  const std::vector<TMarkLabel> marks = PlaceThicknessMarks(D, St, Fr, obstacles);

  PrintThicknessMarks(marks, Fr);
  SetPrnLabelFont();
  SetPrnCurvePen();
  PrintChain(curve);
  PrintMarkers(energy, ui::clAqua);
  SetPrnLabelFont();
  PutSeriesLabel(ins, Fr, obstacles);
  PutSeriesLabel(total, Fr, obstacles);
  PrintCostSeries(ins, ui::clYellow);
  PrintCostSeries(total, ui::clWhite);
  PrintMarkLabels(marks);
  if (!St.HasData) return;
  // On its own white as well: a mark line runs through the top of the frame.
  SetPrnLabelFont();
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Solid);
  PrnText(0, 0, note, noteX, noteY);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
}

}  // namespace

void PrintCostPage(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  PrintPageTitle(MessageTexts[D.Title]);
  PrintGraphHeader(D);
  const TPrnFrame fr = PrnPlotFrame(2);
  TCurvePageState st;
  // Every array of this page comes from one run of its calculation, for the inputs it shows.
  st.HasData = WaterArraysHold(D.Id);
  st.X = ExactAxis(StrToNum(ControlOf(D.In<TWaterInput::Th>()).Text()), fr.Width());
  // The axis follows the energy-cost curve only; the standard-thickness series do not widen it.
  st.Y = WidenedAxis(0, 1.1L * (st.HasData ? LargestOf(CurveEnergy) : 0), fr.Height());
  ScaleCostPage(st);
  PrintCurvePageAxes(st, fr, water_panel::ThicknessDecimals(), st.HasData, water_panel::CostUnitText());
  PrintCostCurves(D, st, fr);
}
