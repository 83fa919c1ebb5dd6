// The printed 41-point pages of both screens: the surface temperature against the thickness,
// the line temperature along the length and over the standing time, the heat flow and its
// yearly cost against the thickness. One design, ten descriptions.
#include "reports/graph_curve.h"

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_record.h"
#include "reports/graph_page_list.h"

// ---------------------------------------------------------------------------------------------
// Shared with the overall-cost page.

void ScaleCurve41Page(const TCurvePageState& St, const TCurve41& Y, TCurve41& PrintY) {
  PrintCurveX = TCurve41{};
  PrintY = TCurve41{};
  if (!St.HasData) return;
  for (int i = 0; i <= 40; ++i) {
    if (St.X.Valid && IsPlottable(CurveX[i])) PrintCurveX[i] = St.X.Offset(CurveX[i]);
    if (St.Y.Valid && IsPlottable(Y[i])) PrintY[i] = St.Y.Offset(Y[i]);
  }
}

long double LargestOf(const TCurve41& Y) {
  long double m = 0;
  for (long double v : Y)
    if (IsPlottable(v) && v > m) m = v;
  return m;
}

void PrintCurvePageAxes(const TCurvePageState& St, const TPrnFrame& Fr, int XDecimals, bool YTicks,
                        const std::string& YUnit) {
  BeginPrnAxes();
  if (St.X.Valid)
    ForEachTick(0, St.X.Max, St.X.Step, [&](long double v) {
      const long double x = Fr.L + St.X.Offset(v);
      PrnText(1, 0, TickLabel(v, XDecimals, St.X.Step), x, Fr.B + 3);
      PrnLine(x, Fr.T, x, Fr.B);
    });
  if (St.Y.Valid && YTicks)
    ForEachTick(St.Y.Min, St.Y.Max, St.Y.Step, [&](long double v) {
      const long double y = Fr.B - St.Y.Offset(v);
      PrnText(2, 1, TickLabel(v, 1, St.Y.Step), Fr.L - 3, y);
      PrnLine(Fr.L, y, Fr.R, y);
    });
  SetPrnLabelFont();
  PrnText(2, 2, "(" + YUnit + ")", Fr.L - 3, Fr.T - 5);
  PrintPlotFrame(Fr);
}

std::vector<TPrnPoint> Curve41PagePoints(const TCurvePageState& St, const TCurve41& Y, const TCurve41& PrintY,
                                         const TPrnFrame& Fr) {
  std::vector<TPrnPoint> points;
  const bool axes = St.HasData && St.X.Valid && St.Y.Valid;
  for (int i = 0; i <= 40; ++i)
    points.push_back({Fr.L + PrintCurveX[i], Fr.B - PrintY[i], axes && IsPlottable(CurveX[i]) && IsPlottable(Y[i])});
  return points;
}

namespace {


bool IsTemperature(const TWaterCalcDesc& D) {
  return D.Kind == TWaterKind::Tsuf || D.Kind == TWaterKind::Tln || D.Kind == TWaterKind::Ttime;
}

// The x maximum as the panel holds it now: 40 steps of a fortieth, as the screen sums them.
long double XMaxOf(const TWaterCalcDesc& D) {
  long double typed = 0;
  switch (D.Kind) {
    case TWaterKind::Tln: typed = StrToNum(ControlOf(D.In<TWaterInput::Len>()).Text()); break;
    case TWaterKind::Ttime: typed = static_cast<long double>(ControlOf(D.In<TWaterInput::Hours>()).Position()); break;
    default: typed = StrToNum(ControlOf(D.In<TWaterInput::Th>()).Text()); break;
  }
  return 40 * (typed / 40);
}

int XDecimalsOf(const TWaterCalcDesc& D) { return D.Kind == TWaterKind::Ttime ? 1 : water_panel::ThicknessDecimals(); }

struct TReferenceLine {
  long double T;
  std::string Prefix;
  bool Above;
};

// Table 4: on the chilled side the room air lies above the water, on the hot side below it;
// the dew point below the surface, the hot side's target above it.
std::vector<TReferenceLine> ReferenceLines(const TWaterCalcDesc& D, const TLocalInputs& In) {
  const bool chill = IsChill(D);
  std::vector<TReferenceLine> lines{{In.Tdb, MessageTexts[Msg::RoomTemp], chill}};
  if (D.Kind == TWaterKind::Tsuf) {
    const long double second = StrToNum(ControlOf(D.In<TWaterInput::Second>()).Text());
    if (chill)
      lines.push_back({CalcDewPoint(In.Tdb, second), MessageTexts[Msg::DewPoint], false});
    else
      lines.push_back({second, MessageTexts[Msg::HotTsufTitle], true});
  }
  lines.push_back({In.Top, MessageTexts[Msg::OperatingTemp], !chill});
  return lines;
}

void PrintReferenceLines(const TWaterCalcDesc& D, const TCurvePageState& St, const TPrnFrame& Fr) {
  if (!St.Y.Valid) return;
  SetPrnPen(ui::clRed, ui::TPenStyle::Solid, 0.4L);
  const TLocalInputs in = ReadLocalInputs(SideOf(D.Id));
  for (const TReferenceLine& l : ReferenceLines(D, in)) {
    // A dew point the engine could not give has no line.
    if (!IsPlottable(l.T)) continue;
    const long double y = Fr.B - St.Y.Offset(l.T);
    PrnLine(Fr.L, y, Fr.R, y);
    const std::string label = l.Prefix + TemperatureText(l.T);
    // A label that would cross the frame (half its 0.8 mm pen inside it) goes to the other
    // side of its line.
    const long double h = PrnTextHeight(label), halfPen = 0.4L;
    bool above = l.Above;
    if (above && y - 1 - h < Fr.T + halfPen) above = false;
    else if (!above && y + 1 + h > Fr.B - halfPen) above = true;
    if (above)
      PrnText(0, 2, label, 0.5L * PrintPageWidth, y - 1);
    else
      PrnText(0, 0, label, 0.5L * PrintPageWidth, y + 1);
  }
}

}  // namespace

void PrintCurvePage(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  const bool temperature = IsTemperature(D);
  PrintPageTitle(MessageTexts[D.Title]);
  PrintGraphHeader(D);

  const TPrnFrame fr = PrnPlotFrame(2);
  TCurvePageState st;
  st.HasData = WaterArraysHold(D.Id);
  st.X = ExactAxis(XMaxOf(D), fr.Width());
  if (temperature) {
    // The cold and the warm temperature by the side of the screen, as the page reads them now.
    const TLocalInputs in = ReadLocalInputs(SideOf(D.Id));
    const long double cold = IsChill(D) ? in.Top : in.Tdb, hot = IsChill(D) ? in.Tdb : in.Top;
    st.Y = WidenedAxis(cold - 0.05L * hot, 1.1L * hot, fr.Height());
  } else {
    st.Y = WidenedAxis(0, 1.1L * (st.HasData ? LargestOf(CurveEnergy) : 0), fr.Height());
  }
  const TCurve41& y = temperature ? CurveTemp : CurveEnergy;
  TCurve41& printY = temperature ? PrintCurveTempY : PrintCurveEnergyY;
  ScaleCurve41Page(st, y, printY);

  const std::string yUnit = temperature                           ? Unit(Qty::Temperature)
                            : D.Kind == TWaterKind::HeatFlowCost ? water_panel::CostUnitText()
                                                                 : Unit(Qty::HeatPerLength);
  // The energy axis follows the curve: without this page's curve it has no ticks.
  PrintCurvePageAxes(st, fr, XDecimalsOf(D), temperature || st.HasData, yUnit);

  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnLabelFont();
  if (temperature) PrintReferenceLines(D, st, fr);
  const std::vector<TPrnPoint> points = Curve41PagePoints(st, y, printY, fr);
  SetPrnCurvePen();
  PrintChain(points);
  PrintMarkers(points, ui::clAqua);
}
