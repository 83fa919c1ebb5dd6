// The printed overall-cost pages of both screens: the yearly energy cost over the thickness,
// the energy, insulation and total costs at the standard thicknesses, a mark at the thickness
// each slot of the RH list (chilled) or the surface-temperature list (hot) needs, and the
// economic thickness. One design, two descriptions.
#include <cmath>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "reports/graph_curve.h"
#include "reports/graph_page_list.h"

namespace {

using F = TVORNForm;

struct TCostPage {
  TWaterCalc Id;
  int Title;  // MessageTexts slot
  ui::ComboBox* F::*PpSz;
  ui::ComboBox* F::*K;
  ui::Edit* F::*Th;
};

const TCostPage ChillOvallCst{TWaterCalc::ChillOvallCst, 34, &F::ChillOvallCstPpSzComboBox,
                              &F::ChillOvallCstkComboBox, &F::ChillOvallCstThEdit};
const TCostPage HotOvallCst{TWaterCalc::HotOvallCst, 42, &F::HotOvallCstPpSzComboBox, &F::HotOvallCstkComboBox,
                            &F::HotOvallCstThEdit};

template <class C>
C& Ctl(C* F::*M) {
  return *(VORNForm->*M);
}

bool IsChill(const TCostPage& D) { return SideOf(D.Id) == TWaterSide::Chill; }

std::string EconText(std::string (TParamSource::*Edit)() const) {
  const TParamSource* src = GetParamSource();
  return src ? (src->*Edit)() : std::string();
}

// A price the engine cannot give (gas or oil with an energy content of 0) is printed as not
// available rather than as a number.
std::string PriceText() {
  const long double price = EnergyUnitCost();
  return IsPlottable(price) ? FmtNum(0, 3, price) : std::string("N/A");
}

void PrintCostHeader(const TCostPage& D) {
  PrintCurvePageHeader(SideOf(D.Id), Ctl(D.PpSz), Ctl(D.K));
  PrintHeaderLine(1, true, MessageTexts[41] + " " + PriceText() + " " + water_panel::CurrencyText() + "/kWhr");
  PrintHeaderLine(3, false,
                  MessageTexts[35] + " " + EconText(&TParamSource::EconHpDEdit) + " " + MessageTexts[36] + " x " +
                      EconText(&TParamSource::EconDpYEdit) + " " + MessageTexts[37]);
  PrintXAxisTitle(MessageTexts[6] + "(" + Unit(4) + ")");
}

// The page state beyond the 41-point curve's: whether the cost arrays and the marks belong to
// this page's calculation.
struct TCostState {
  TCurvePageState Curve;
  bool HasCosts = false, HasMarks = false;
};

void ScaleCostPage(TCostState& St) {
  ScaleCurve41Page(St.Curve, CurveEnergy, PrintCurveEnergyY);
  PrintCostThicknessX = {};
  PrintAnnualInsCostY = {};
  PrintAnnualEnergyCostY = {};
  PrintAnnualTotalCostY = {};
  if (!St.HasCosts || !St.Curve.X.Valid || !St.Curve.Y.Valid) return;
  const TPrnAxis& x = St.Curve.X;
  const TPrnAxis& y = St.Curve.Y;
  for (int j = 1; j <= 15; ++j) {
    PrintCostThicknessX[j] = x.Offset(ConvertUnit(4, 2, std::uint8_t(UnitSystemForTables()), InsThicknessMM[j]));
    PrintAnnualInsCostY[j] = y.Offset(AnnualInsCost[j]);
    PrintAnnualEnergyCostY[j] = y.Offset(AnnualEnergyCost[j]);
    PrintAnnualTotalCostY[j] = y.Offset(AnnualTotalCost[j]);
  }
}

// A point of a cost series is drawn when left of or on the frame's right edge (the thickness
// at the x maximum is on the graph) and strictly below its top edge.
TPrnPoint CostPoint(const TCostState& St, const TPrnFrame& Fr, int J, const TCostByThickness& Cost,
                    const TCostByThickness& PrintY) {
  const bool known = St.HasCosts && St.Curve.X.Valid && St.Curve.Y.Valid && IsPlottable(Cost[J]);
  const long double x = Fr.L + PrintCostThicknessX[J], y = Fr.B - PrintY[J];
  return {x, y, known && x <= Fr.R + 1e-9L && y > Fr.T};
}

void PrintThicknessMarks(const TCostPage& D, const TCostState& St, const TPrnFrame& Fr) {
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFont(FontNames[7], 10, ui::clBlue, 0);
  SetPrnPen(ui::clBlue, ui::TPenStyle::Solid, 0.4L);
  if (!St.HasMarks || !St.Curve.X.Valid) return;
  const long double rowHeight = Fr.Height() / 12, tick = Fr.Width() / 40;
  const bool chill = IsChill(D);
  for (int s = 1; s <= 10; ++s) {
    const long double v = CurveFamily[s][1];
    // An empty slot or an unreachable target has no mark; nor has one at the x maximum or beyond.
    if (!IsPlottable(v) || !(v < St.Curve.X.Max)) continue;
    // Marks stand at whole millimetres from the frame's left edge.
    const long double x = Fr.L + Round(St.Curve.X.Offset(v)), ys = Fr.T + s * rowHeight;
    PrnLine(x, Fr.T, x, Fr.B);
    PrnLine(x, ys, x + tick, ys);
    const std::string& slot = chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    PrnText(0, 1, slot + Unit(chill ? 5 : 1), x + tick + 1, ys);
  }
}

// A cost series: the segment to each point that is drawn (the point before it is not tested),
// the label beside the last point so reached, then the markers.
void PrintCostSeries(const TCostState& St, const TPrnFrame& Fr, const TCostByThickness& Cost,
                     const TCostByThickness& PrintY, ui::TColor Fill, const std::string& Label) {
  SetPrnCurvePen();
  std::vector<TPrnPoint> points;
  for (int j = 1; j <= 15; ++j) points.push_back(CostPoint(St, Fr, j, Cost, PrintY));
  const auto known = [&](int j) { return St.HasCosts && St.Curve.X.Valid && St.Curve.Y.Valid && IsPlottable(Cost[j]); };
  TPrnPoint anchor{Fr.L + PrintCostThicknessX[1], Fr.B - PrintY[1], known(1)};
  for (int j = 2; j <= 15; ++j) {
    const TPrnPoint& b = points[std::size_t(j - 1)];
    if (!b.Drawn) continue;
    if (known(j - 1)) PrnLine(Fr.L + PrintCostThicknessX[j - 1], Fr.B - PrintY[j - 1], b.X, b.Y);
    anchor = b;
  }
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  if (anchor.Drawn) PrnText(0, 1, Label, anchor.X + 2, anchor.Y);
  PrintMarkers(points, Fill);
}

void PrintCostCurves(const TCostPage& D, const TCostState& St, const TPrnFrame& Fr) {
  PrintThicknessMarks(D, St, Fr);
  SetPrnLabelFont();
  SetPrnCurvePen();
  PrintChain(Curve41PagePoints(St.Curve, CurveEnergy, PrintCurveEnergyY, Fr));
  std::vector<TPrnPoint> energy;
  for (int j = 1; j <= 15; ++j) energy.push_back(CostPoint(St, Fr, j, AnnualEnergyCost, PrintAnnualEnergyCostY));
  PrintMarkers(energy, ui::clAqua);
  PrintCostSeries(St, Fr, AnnualInsCost, PrintAnnualInsCostY, ui::clYellow, MessageTexts[38]);
  PrintCostSeries(St, Fr, AnnualTotalCost, PrintAnnualTotalCostY, ui::clWhite, MessageTexts[39]);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  PrnText(0, 0, MessageTexts[40] + " " + (St.HasCosts ? OptimumThicknessName : std::string()), (Fr.L + Fr.R) / 2,
          Fr.T + 3);
}

void PrintCostPage(const TCostPage& D) {
  if (!VORNForm) return;
  PrintPageTitle(MessageTexts[D.Title]);
  PrintCostHeader(D);
  const TPrnFrame fr = PrnPlotFrame(2);
  TCostState st;
  // Every array of this page comes from one run of its calculation, for the inputs it shows.
  st.Curve.HasData = st.HasCosts = st.HasMarks = WaterArraysHold(D.Id);
  st.Curve.X = ExactAxis(StrToNum(Ctl(D.Th).Text()), fr.Width());
  // The axis follows the energy-cost curve only; the standard-thickness series do not widen it.
  st.Curve.Y = WidenedAxis(0, 1.1L * (st.Curve.HasData ? LargestOf(CurveEnergy) : 0), fr.Height());
  ScaleCostPage(st);
  PrintCurvePageAxes(st.Curve, fr, water_panel::ThicknessDecimals(), st.Curve.HasData, water_panel::CostUnitText());
  PrintCostCurves(D, st, fr);
}

}  // namespace

void PrintChillOvallCstPage() { PrintCostPage(ChillOvallCst); }
void PrintHotOvallCstPage() { PrintCostPage(HotOvallCst); }
