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
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_panel.h"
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

// A point of a cost series is drawn when left of or on the frame's right edge (the thickness
// at the x maximum is on the graph) and strictly below its top edge.
TPrnPoint CostPoint(const TCurvePageState& St, const TPrnFrame& Fr, int J, const TCostByThickness& Cost,
                    const TCostByThickness& PrintY) {
  const bool known = St.HasData && St.X.Valid && St.Y.Valid && IsPlottable(Cost[J]);
  const long double x = Fr.L + PrintCostThicknessX[J], y = Fr.B - PrintY[J];
  return {x, y, known && x <= Fr.R + 1e-9L && y > Fr.T};
}

// A text's box on the page, mm.
struct TPrnBox {
  long double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Meets(const TPrnBox& O) const { return X1 < O.X2 && O.X1 < X2 && Y1 < O.Y2 && O.Y1 < Y2; }
};

// Whether a label starting Gap right of X would cross the frame's right edge.
bool CrossesRight(const std::string& Label, long double X, long double Gap, const TPrnFrame& Fr) {
  return X + Gap + PrnTextWidth(Label) > Fr.R;
}

// A label beside a point at (X, Y), centred on Y: starting Gap to its right, or ending Gap to
// its left. Returns its box.
TPrnBox LabelBox(const std::string& Label, long double X, long double Y, long double Gap, bool Left) {
  const long double w = PrnTextWidth(Label), h = PrnTextHeight(Label);
  return Left ? TPrnBox{X - Gap - w, Y - h / 2, X - Gap, Y + h / 2} : TPrnBox{X + Gap, Y - h / 2, X + Gap + w, Y + h / 2};
}

// A mark's label, printed after every line and dot on its own white so that no other mark
// line, curve or dot crosses it.
struct TMarkLabel {
  std::string Text;
  long double X = 0, Y = 0;
  bool Left = false;
};

void PrintThicknessMarks(const TWaterCalcDesc& D, const TCurvePageState& St, const TPrnFrame& Fr,
                         std::vector<TPrnBox>& Taken, std::vector<TMarkLabel>& Labels) {
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFont(FontNames[7], 10, ui::clBlue, 0);
  SetPrnPen(ui::clBlue, ui::TPenStyle::Solid, 0.4L);
  if (!St.HasData || !St.X.Valid) return;
  const long double rowHeight = Fr.Height() / 12, tick = Fr.Width() / 40;
  const bool chill = IsChill(D);
  for (int s = 1; s <= 10; ++s) {
    const long double v = CurveFamily[s][1];
    // An empty slot or an unreachable target has no mark; nor has one at the x maximum or beyond.
    if (!IsPlottable(v) || !(v < St.X.Max)) continue;
    // Marks stand at whole millimetres from the frame's left edge.
    const long double x = Fr.L + Round(St.X.Offset(v)), ys = Fr.T + s * rowHeight;
    PrnLine(x, Fr.T, x, Fr.B);
    const std::string& slot = chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    const std::string label = slot + Unit(chill ? Qty::RelHumidity : Qty::Temperature);
    // Tick and label to the right of the mark, or to its left near the frame's right edge.
    const bool left = CrossesRight(label, x + tick, 1, Fr);
    const long double tickEnd = left ? x - tick : x + tick;
    PrnLine(x, ys, tickEnd, ys);
    Taken.push_back(LabelBox(label, tickEnd, ys, 1, left));
    Labels.push_back({label, tickEnd, ys, left});
  }
}

void PrintMarkLabels(const std::vector<TMarkLabel>& Labels) {
  SetPrnFont(FontNames[7], 10, ui::clBlue, 0);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Solid);
  for (const TMarkLabel& l : Labels) PrnText(l.Left ? 2 : 0, 1, l.Text, l.Left ? l.X - 1 : l.X + 1, l.Y);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
}

// Where the label of a series goes: beside its anchor, moved up or down by whole text heights
// where it would meet a text already on the graph, and kept inside the frame.
long double FreeLabelY(const std::string& Label, long double X, long double Y, bool Left, const TPrnFrame& Fr,
                       const std::vector<TPrnBox>& Taken) {
  const long double h = PrnTextHeight(Label), lo = Fr.T + h / 2 + 0.5L, hi = Fr.B - h / 2 - 0.5L;
  if (!(lo < hi)) return Y;
  const long double y0 = std::clamp(Y, lo, hi);
  auto free = [&](long double y) {
    const TPrnBox b = LabelBox(Label, X, y, 2, Left);
    return std::none_of(Taken.begin(), Taken.end(), [&](const TPrnBox& t) { return b.Meets(t); });
  };
  for (int k = 0; k * h <= hi - lo; ++k)
    for (long double y : {y0 + k * h, y0 - k * h})
      if (y >= lo && y <= hi && free(y)) return y;
  return y0;
}

// A cost series: the segment to each point that is drawn from the point before it wherever
// that one's cost is known, drawn or not; the label beside the last point so reached; then the
// markers.
void PrintCostSeries(const TCurvePageState& St, const TPrnFrame& Fr, const TCostByThickness& Cost,
                     const TCostByThickness& PrintY, ui::TColor Fill, const std::string& Label,
                     std::vector<TPrnBox>& Taken) {
  SetPrnCurvePen();
  std::vector<TPrnPoint> points;
  for (int j = 1; j <= 15; ++j) points.push_back(CostPoint(St, Fr, j, Cost, PrintY));
  const auto known = [&](int j) { return St.HasData && St.X.Valid && St.Y.Valid && IsPlottable(Cost[j]); };
  TPrnPoint anchor{Fr.L + PrintCostThicknessX[1], Fr.B - PrintY[1], known(1)};
  for (int j = 2; j <= 15; ++j) {
    const TPrnPoint& b = points[std::size_t(j - 1)];
    if (!b.Drawn) continue;
    if (known(j - 1)) PrnLine(Fr.L + PrintCostThicknessX[j - 1], Fr.B - PrintY[j - 1], b.X, b.Y);
    anchor = b;
  }
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  if (anchor.Drawn) {
    // The label ends at its anchor where it would cross the frame's right edge (the brand logo
    // stands beyond it).
    const bool left = CrossesRight(Label, anchor.X, 2, Fr);
    const long double y = FreeLabelY(Label, anchor.X, anchor.Y, left, Fr, Taken);
    PrnText(left ? 2 : 0, 1, Label, left ? anchor.X - 2 : anchor.X + 2, y);
    Taken.push_back(LabelBox(Label, anchor.X, y, 2, left));
  }
  PrintMarkers(points, Fill);
}

void PrintCostCurves(const TWaterCalcDesc& D, const TCurvePageState& St, const TPrnFrame& Fr) {
  // The note is printed last but its place is fixed: the labels keep clear of it.
  SetPrnLabelFont();
  const std::string note =
      MessageTexts[Msg::EconomicThickness] + " " + (St.HasData ? OptimumThicknessName : std::string());
  const long double noteX = (Fr.L + Fr.R) / 2, noteY = Fr.T + 3;
  std::vector<TPrnBox> taken{{noteX, noteY, noteX + PrnTextWidth(note), noteY + PrnTextHeight(note)}};
  std::vector<TMarkLabel> markLabels;
  PrintThicknessMarks(D, St, Fr, taken, markLabels);
  SetPrnLabelFont();
  SetPrnCurvePen();
  PrintChain(Curve41PagePoints(St, CurveEnergy, PrintCurveEnergyY, Fr));
  std::vector<TPrnPoint> energy;
  for (int j = 1; j <= 15; ++j) energy.push_back(CostPoint(St, Fr, j, AnnualEnergyCost, PrintAnnualEnergyCostY));
  PrintMarkers(energy, ui::clAqua);
  PrintCostSeries(St, Fr, AnnualInsCost, PrintAnnualInsCostY, ui::clYellow, MessageTexts[Msg::InsCostLegend], taken);
  PrintCostSeries(St, Fr, AnnualTotalCost, PrintAnnualTotalCostY, ui::clWhite, MessageTexts[Msg::TotalCostLegend],
                  taken);
  PrintMarkLabels(markLabels);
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
