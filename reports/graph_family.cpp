// The printed pipe-size family pages of both screens: one design, four descriptions. For each
// pipe size of the range (x) the thickness the screen computed (y), one curve per entry of a
// range of a parameter list, with a legend right of the frame.
#include <algorithm>

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_family.h"
#include "mainwin/water/water_record.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/column_graph.h"
#include "mainwin/water/water_inputs.h"
#include "reports/graph_frame.h"
#include "reports/graph_page_list.h"

namespace {


// The page state its three steps share.
struct TFamilyState {
  std::vector<int> Slots, Pipes;  // table rows, in list order
  bool HasData = false;           // the work arrays hold this page's calculation
  TPrnAxis Y;
};

bool Plotted(const TFamilyState& St, int S, int C) { return St.HasData && IsPlottable(CurveFamily[S][C]); }

// The first size on the frame's left edge, the last on its right edge; a single size stands in
// the middle. Heights are whole millimetres up from the bottom.
void ScaleFamilyPage(const TWaterCalcDesc& D, TFamilyState& St, long double W, long double H) {
  (void)D;
  PrintCurveFamilyY = TCurveFamily{};
  PrintCurveFamilyX = {};
  TColumnScale sc;
  const auto point = [&St](int s, int c, long double& v) {
    v = CurveFamily[s][c];
    return Plotted(St, s, c);
  };
  St.Y = ColumnAxis(ScaleColumnGraph(St.Slots, St.Pipes, W, H, false, point, sc), sc);
  for (std::size_t i = 0; i < St.Pipes.size(); ++i) PrintCurveFamilyX[St.Pipes[i]] = sc.X[i];
  if (!St.Y.Valid) return;
  for (int s : St.Slots)
    for (int c : St.Pipes)
      if (Plotted(St, s, c)) PrintCurveFamilyY[s][c] = sc.Height(CurveFamily[s][c]);
}

void PrintFamilyAxes(const TWaterCalcDesc& D, const TFamilyState& St, const TPrnFrame& Fr) {
  BeginPrnAxes();
  const TCellList names = PipeNameCells();
  // From 11 intervals on, the labels alternate between two rows by the size's row number.
  const bool twoRows = St.Pipes.size() >= 12;
  for (int c : St.Pipes) {
    const long double x = Fr.L + PrintCurveFamilyX[c];
    PrnText(1, 0, names[std::size_t(c - 1)], x, Fr.B + (twoRows && c % 2 == 1 ? 9 : 3));
    PrnLine(x, Fr.T, x, Fr.B);
  }
  // Without ticks the unit stands where the top tick's would.
  long double lastY = Fr.Height();
  const bool anyPoint = std::any_of(St.Slots.begin(), St.Slots.end(), [&](int s) {
    return std::any_of(St.Pipes.begin(), St.Pipes.end(), [&](int c) { return Plotted(St, s, c); });
  });
  if (St.Y.Valid && anyPoint)
    ForEachTick(0, St.Y.Max, St.Y.Step, [&](long double v) {
      lastY = v * St.Y.Scale;
      PrnText(2, 1, TickLabel(v, UnitSystem == 1 ? 2 : 1, St.Y.Step), Fr.L - 3, Fr.B - lastY);
      PrnLine(Fr.L, Fr.B - lastY, Fr.R, Fr.B - lastY);
    });
  PrnText(2, 2, "(" + Unit(Qty::Thickness) + ")", Fr.L - 3, Fr.B - lastY - 3);
  PrintPlotFrame(Fr);
  SetPrnFont(LegendTitleFace(SlotVar(D), PrnLabelFontSlot), 14, ui::clBlue, 0);
  PrnText(0, 0, LegendTitle(SlotVar(D)), Fr.R + 0.03L * PrintPageWidth, Fr.T);
  SetPrnLabelFont();
}

void PrintFamilyCurves(const TWaterCalcDesc& D, const TFamilyState& St, const TPrnFrame& Fr) {
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnLabelFont();
  const TCellList cells = CellsOf(SlotVar(D), D.Side);
  const long double W = PrintPageWidth, lx = Fr.R + 0.03L * W;
  // The first slot's curve is drawn last, on top.
  for (auto it = St.Slots.rbegin(); it != St.Slots.rend(); ++it) {
    const int s = *it;
    std::vector<TPrnPoint> points;
    for (int c : St.Pipes)
      points.push_back({Fr.L + PrintCurveFamilyX[c], Fr.B - PrintCurveFamilyY[s][c], Plotted(St, s, c)});
    SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
    SetPrnCurvePen();
    PrintChain(points);
    // The slot's place in its list decides the legend height, not its place in the range.
    const long double ly = LegendDown(D) ? Fr.T + s * 0.034L * W : Fr.B - s * 0.034L * W;
    const auto end = std::find_if(points.rbegin(), points.rend(), [](const TPrnPoint& p) { return p.Drawn; });
    if (end != points.rend()) PrnLine(end->X, end->Y, lx, ly);
    PrnLine(lx, ly, Fr.R + 0.055L * W, ly);
    PrnText(0, 1, cells[std::size_t(s - 1)] + LegendUnit(SlotVar(D)), Fr.R + 0.055L * W + 3, ly);
    PrintMarkers(points, ColorOfIndex(s));
  }
}

}  // namespace

void PrintFamilyPage(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  PrintPageTitle(MessageTexts[D.Title]);
  PrintGraphHeader(D);
  TFamilyState st;
  st.Slots = ListRowRange(ControlOf(D.In<TWaterInput::SlotFr>()), ControlOf(D.In<TWaterInput::SlotTo>()));
  st.Pipes = ListRowRange(ControlOf(D.In<TWaterInput::PpSzFr>()), ControlOf(D.In<TWaterInput::PpSzTo>()));
  std::erase_if(st.Slots, [](int s) { return s < 1 || s > 10; });
  std::erase_if(st.Pipes, [](int c) { return c < 1 || c > 40; });
  st.HasData = WaterArraysHold(D.Id);
  const TPrnFrame fr = PrnPlotFrame(1);
  ScaleFamilyPage(D, st, fr.Width(), fr.Height());
  PrintFamilyAxes(D, st, fr);
  PrintFamilyCurves(D, st, fr);
}
